#pragma once

#include "core/calculation/load_selection.h"
#include "ui/platform/page_output.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace rooftop {

struct ProgramState;
class CalculationScreen;
class FileChooser;
class FileOutput;
class InputBoxGuard;
class MessagePresenter;

// "Selezione per carico": the required load and the design conditions in, the
// models that meet the load ranked in a table sortable by column, and the
// chosen one opened in a new calculation screen of its series; the ranking
// exported as CSV and PDF. The selection itself is the core's selectByLoad.
class LoadSelectionWindow : public QWidget {
    Q_OBJECT
  public:
    // Opens a new calculation screen of the series, as the options screen
    // does for a series pick, and hands it back; the caller owns it.
    using ScreenOpener = std::function<CalculationScreen*(Series)>;

    LoadSelectionWindow(ProgramState& state, MessagePresenter& messages, ScreenOpener openScreen,
                        QWidget* parent = nullptr);
    ~LoadSelectionWindow() override;

    // The desktop's dialogs by default; window tests pass recorders.
    void setOutputs(PageOutput& pdf, FileOutput& files);

    // The Seleziona command: runs the selection and fills the two tables.
    void select();
    // The Apri command: the ranking's current row in a new calculation screen,
    // filled in and calculated; nullptr when no row is chosen.
    CalculationScreen* openChosen();
    // The ranking and the models left out as the selection's CSV, and on A4
    // pages as a PDF; the file's name is asked, a name suggested.
    void exportCsv();
    void exportPdf();

  private:
    void buildControls();
    void connectHandlers();
    QLineEdit* box(const char* name) const;

    std::optional<Series> chosenSeries() const;
    std::optional<Refrigerant> chosenRefrigerant() const;
    std::string modeText() const;
    std::optional<LoadSelectionRequest> request();

    QString fileStem() const;
    void modeChosen();
    void scopeChosen();
    void emptyResults();
    void fillRanking();
    void fillRejected();

    bool keyAllowed(QLineEdit* box, char32_t key) const;
    bool leaveAllowed(QLineEdit* box);

    ProgramState& state_;
    MessagePresenter& messages_;
    ScreenOpener openScreen_;
    InputBoxGuard* guard_ = nullptr;
    std::unique_ptr<FileChooser> desktopFiles_;
    std::unique_ptr<PageOutput> desktopPdf_;
    std::unique_ptr<FileOutput> desktopFileOutput_;
    PageOutput* pdf_ = nullptr;
    FileOutput* files_ = nullptr;

    QComboBox* mode_ = nullptr;        // ComboModo
    QComboBox* series_ = nullptr;      // ComboSerie
    QComboBox* refrigerant_ = nullptr; // ComboRefrigerante
    std::map<std::string, QLineEdit*> boxes_;
    QSpinBox* maxOversize_ = nullptr;     // Sovradimensionamento_max; its minimum: no limit
    QPushButton* selectButton_ = nullptr; // Seleziona
    QPushButton* openButton_ = nullptr;   // Apri
    QPushButton* closeButton_ = nullptr;  // Chiudi
    QPushButton* csvButton_ = nullptr;    // EsportaCsv
    QPushButton* pdfButton_ = nullptr;    // EsportaPdf
    QGroupBox* rankedGroup_ = nullptr;
    QGroupBox* rejectedGroup_ = nullptr;
    QTableWidget* ranking_ = nullptr;  // Classifica
    QTableWidget* rejected_ = nullptr; // Esclusi

    // What the tables show, and the request they answer.
    LoadSelectionRequest shownRequest_;
    LoadSelection shown_;
};

} // namespace rooftop
