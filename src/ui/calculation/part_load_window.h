#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/calculation/part_load_page.h"
#include "core/texts/rating_texts.h"
#include "ui/platform/page_output.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QChartView;
class QLabel;
class QTableWidget;

namespace rooftop {

class FileChooser;
class MessagePresenter;
struct PartLoadView;
struct RatingTable;

// "Carico parziale e prestazioni stagionali": a unit's capacity steps, its
// IEER and EN 14825 part-load points, and a chart of each step's capacity and
// EER over the outdoor temperature, with CSV and PDF exports. Everything is
// computed before the window first paints.
class PartLoadWindow : public QWidget {
    Q_OBJECT
  public:
    PartLoadWindow(const CalculationRequest& request, int languageCode, MessagePresenter& messages,
                   QWidget* parent = nullptr);
    ~PartLoadWindow() override;

    // The desktop's dialogs by default; window tests pass recorders.
    void setOutputs(PageOutput& pdf, FileChooser& files);

    // None when the request names no model of the catalogue.
    const std::optional<PartLoadPage>& content() const { return page_; }
    Page page() const;

    void exportCsv();
    void exportPdf();

  private:
    void buildControls();
    PartLoadView view() const;
    QTableWidget* addTable(const char* name, const RatingTable& table);
    std::string fileStem() const;

    CalculationRequest request_;
    MessageLanguage language_;
    const RatingTexts& texts_;
    MessagePresenter& messages_;
    std::unique_ptr<FileChooser> desktopFiles_;
    std::unique_ptr<PageOutput> desktopPdf_;
    PageOutput* pdf_ = nullptr;
    FileChooser* files_ = nullptr;
    std::optional<PartLoadPage> page_;
    std::string conditions_;
};

} // namespace rooftop
