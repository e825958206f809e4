#pragma once

#include "ui/common/document_viewers.h"

#include <QObject>

#include <functional>
#include <map>
#include <string>

namespace rooftop {

class CapitolatoWindow;
class PageOutput;

// The six supply document windows. Each is created the first time it is
// shown, hidden (keeping its scroll position) when the user moves on, and
// closed by printing, so that its next showing starts anew at the top.
class CapitolatoViewers final : public QObject, public DocumentViewers {
    Q_OBJECT
  public:
    // `showOptionsScreen` brings the options screen back: the way back from a
    // document, and where a print ends.
    CapitolatoViewers(PageOutput& output, std::function<void()> showOptionsScreen);
    ~CapitolatoViewers() override;

    // Unknown names show nothing.
    void show(std::string_view window) override;

    // The window of that name while it exists, or null.
    CapitolatoWindow* window(std::string_view name) const;

  private:
    CapitolatoWindow* windowFor(std::string_view name);
    void closeAfterPrint(CapitolatoWindow* window);

    PageOutput& output_;
    std::function<void()> showOptionsScreen_;
    std::map<std::string, CapitolatoWindow*, std::less<>> windows_;
};

} // namespace rooftop
