#include "ui/documents/capitolato_viewers.h"

#include "core/documents/capitolato.h"
#include "ui/documents/capitolato_window.h"
#include "ui/platform/qt_text.h"

namespace rooftop {

CapitolatoViewers::CapitolatoViewers(PageOutput& output, std::function<void()> showOptionsScreen)
    : output_(output), showOptionsScreen_(std::move(showOptionsScreen)) {}

CapitolatoViewers::~CapitolatoViewers() {
    for (const auto& [name, window] : windows_) {
        delete window;
    }
}

void CapitolatoViewers::show(std::string_view name) {
    if (CapitolatoWindow* w = windowFor(name)) {
        w->present();
    }
}

CapitolatoWindow* CapitolatoViewers::window(std::string_view name) const {
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

CapitolatoWindow* CapitolatoViewers::windowFor(std::string_view name) {
    if (CapitolatoWindow* existing = window(name)) {
        return existing;
    }
    const CapitolatoWindowData* data = findCapitolatoWindow(name);
    if (data == nullptr) {
        return nullptr;
    }
    auto* w = new CapitolatoWindow(*data, output_);
    windows_.emplace(std::string(name), w);
    connect(w, &CapitolatoWindow::optionsScreenWanted, this, [this] { showOptionsScreen_(); });
    connect(w, &CapitolatoWindow::windowWanted, this,
            [this](const QString& target) { show(stdText(target)); });
    connect(w, &CapitolatoWindow::printed, this, [this, w] { closeAfterPrint(w); });
    return w;
}

void CapitolatoViewers::closeAfterPrint(CapitolatoWindow* w) {
    if (const auto it = windows_.find(w->data().name); it != windows_.end()) {
        windows_.erase(it);
    }
    w->hide();
    // The print command is still running inside the window.
    w->deleteLater();
    showOptionsScreen_();
}

} // namespace rooftop
