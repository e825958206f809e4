#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/ratings/part_load_page.h"
#include "core/ratings/rating_basis.h"
#include "core/strings/text_table.h"
#include "ui/platform/page_output.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;

namespace rooftop {

class FileChooser;
class FileOutput;
class MessagePresenter;
struct PartLoadView;
struct RatingTable;

// "Carico parziale e prestazioni stagionali": a unit's capacity steps, its
// IEER, EN 14825 part-load points and SEERon, and a chart of each step's
// capacity and EER over the outdoor temperature, with CSV and PDF exports.
// Three boxes take the fans' and controls' powers that put the ratings on the
// unit basis. Everything is computed before the window first paints; a change
// of the powers rates the same steps again.
class PartLoadWindow : public QWidget {
    Q_OBJECT
  public:
    PartLoadWindow(const CalculationRequest& request, int languageCode, MessagePresenter& messages,
                   QWidget* parent = nullptr, const RatingPowers& powers = {});
    ~PartLoadWindow() override;

    // The desktop's dialogs by default; window tests pass recorders.
    void setOutputs(PageOutput& pdf, FileOutput& files);

    // None when the request names no model of the catalogue.
    const std::optional<PartLoadPage>& content() const { return page_; }
    const RatingPowers& ratingPowers() const { return powers_; }
    Page page() const;

    void exportCsv();
    void exportPdf();

  signals:
    // The powers in the boxes changed, and the ratings with them.
    void ratingPowersChanged();

  private:
    void buildControls();
    void fillBody();
    void takePowers();
    PartLoadView view() const;
    QTableWidget* addTable(const char* name, const RatingTable& table);
    std::string fileStem() const;

    CalculationRequest request_;
    MessageLanguage language_;
    MessagePresenter& messages_;
    std::unique_ptr<FileChooser> desktopFiles_;
    std::unique_ptr<PageOutput> desktopPdf_;
    std::unique_ptr<FileOutput> desktopFileOutput_;
    PageOutput* pdf_ = nullptr;
    FileOutput* files_ = nullptr;
    RatingPowers powers_;
    std::optional<PartLoadPage> page_;
    std::string conditions_;
    std::array<QLineEdit*, 3> powerBoxes_{};
    QLabel* basis_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
};

} // namespace rooftop
