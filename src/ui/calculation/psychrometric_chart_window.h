#pragma once

#include "core/calculation/air_path.h"
#include "ui/platform/page_output.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace rooftop {

class FileChooser;
class FileOutput;
class MessagePresenter;
class PsychrometricChartView;

// The air's path of a calculation screen's result on the psychrometric chart,
// with PNG and PDF exports. It follows its screen: each calculation there
// shows its path here, or none when it has no result.
class PsychrometricChartWindow : public QWidget {
    Q_OBJECT
  public:
    PsychrometricChartWindow(std::optional<AirPath> path, int languageCode, char decimalSeparator,
                             MessagePresenter& messages, QWidget* parent = nullptr);
    ~PsychrometricChartWindow() override;

    // The desktop's dialogs by default; window tests pass recorders.
    void setOutputs(PageOutput& pdf, FileOutput& files);

    void showPath(std::optional<AirPath> path);

    const PsychrometricChartView& chart() const { return *chart_; }
    // The chart, its table and notes on an A4 page, for the PDF.
    Page page() const;
    // The chart alone, for the PNG.
    Page picture() const;

    void exportPng();
    void exportPdf();

  private:
    QString fileStem() const;

    int languageCode_;
    char decimalSeparator_;
    std::unique_ptr<FileChooser> desktopFiles_;
    std::unique_ptr<PageOutput> desktopPdf_;
    std::unique_ptr<FileOutput> desktopFileOutput_;
    PageOutput* pdf_ = nullptr;
    FileOutput* files_ = nullptr;

    QLabel* subject_ = nullptr;
    QLabel* conditions_ = nullptr;
    QLabel* note_ = nullptr; // how the rating forms the mix and the supply
    PsychrometricChartView* chart_ = nullptr;
    QPushButton* exportPngButton_ = nullptr;
    QPushButton* exportPdfButton_ = nullptr;
};

} // namespace rooftop
