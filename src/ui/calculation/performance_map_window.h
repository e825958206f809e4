#pragma once

#include "core/calculation/performance_map.h"
#include "core/calculation/performance_map_table.h"
#include "core/calculation/report_data.h"
#include "ui/platform/page_output.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace rooftop {

class FileChooser;
class FileOutput;
class MessagePresenter;
struct MapView;

// The performance map of a calculation screen's inputs: a chart of capacity
// and COP over the swept input and the table of every point, with CSV and PDF
// exports. The map is computed before the window first paints.
class PerformanceMapWindow : public QWidget {
    Q_OBJECT
  public:
    PerformanceMapWindow(const CalculationRequest& request, const ReportData& report,
                         int languageCode, MessagePresenter& messages, QWidget* parent = nullptr);
    ~PerformanceMapWindow() override;

    // The desktop's dialogs by default; window tests pass recorders.
    void setOutputs(PageOutput& pdf, FileOutput& files);

    const PerformanceMap& map() const { return map_; }
    // The chart over the table on an A4 page, for the PDF.
    Page page() const;

    void showVariable(MapVariable variable);
    void exportCsv();
    void exportPdf();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void scrollToOperatingPoint();
    void compareRefrigerants(bool on);
    void fillTable();
    void drawChart();
    MapView view() const;

    CalculationRequest request_;
    ReportData report_;
    int languageCode_;
    MessagePresenter& messages_;
    std::unique_ptr<FileChooser> desktopFiles_;
    std::unique_ptr<PageOutput> desktopPdf_;
    std::unique_ptr<FileOutput> desktopFileOutput_;
    PageOutput* pdf_ = nullptr;
    FileOutput* files_ = nullptr;

    PerformanceMap map_;
    MapTable table_;
    std::vector<PerformanceMap> otherRefrigerants_; // while the comparison is on

    QLabel* subject_ = nullptr;
    QLabel* conditions_ = nullptr;
    QComboBox* variable_ = nullptr;
    QCheckBox* compare_ = nullptr;
    QChart* chart_ = nullptr;
    QChartView* chartView_ = nullptr;
    QTableWidget* tableWidget_ = nullptr;
};

} // namespace rooftop
