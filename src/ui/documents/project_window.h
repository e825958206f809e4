#pragma once

#include <QMainWindow>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace rooftop {

struct ProgramState;
class ProjectSession;

// Progetto: the open project's fields (Cliente, NomeProgetto, Riferimento,
// Note), the schedule of its units (Unita) with a mark for a unit whose
// results changed or that has none, and the commands on the chosen unit. It
// shows the session's project and hands every command to the session.
class ProjectWindow final : public QMainWindow {
    Q_OBJECT
  public:
    ProjectWindow(ProjectSession& session, ProgramState& state, QWidget* parent = nullptr);

    // The chosen unit's row; -1 for none.
    int currentUnit() const;
    void chooseUnit(int row);

    void openUnit();
    void duplicateUnit();
    void removeUnit();
    void moveUnit(int step);
    void exportPdf();
    void exportSpreadsheet();
    // The words of the language in use, on every caption, heading and menu.
    void applyTexts();

  protected:
    // Closing the window closes the project, once unsaved changes are
    // settled; kept open when the user says so.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void refresh();
    void fillTable();
    void updateCommands();

    ProjectSession& session_;
    ProgramState& state_;
    QLabel* dates_ = nullptr;
    QLineEdit* name_ = nullptr;         // NomeProgetto
    QLineEdit* client_ = nullptr;       // Cliente
    QLineEdit* reference_ = nullptr;    // Riferimento
    QPlainTextEdit* notes_ = nullptr;   // Note
    QTableWidget* units_ = nullptr;     // Unita
    QLabel* totals_ = nullptr;          // TotaliProgetto
    QPushButton* open_ = nullptr;       // ApriUnita
    QPushButton* duplicate_ = nullptr;  // DuplicaUnita
    QPushButton* remove_ = nullptr;     // RimuoviUnita
    QPushButton* up_ = nullptr;         // SuUnita
    QPushButton* down_ = nullptr;       // GiuUnita
    QPushButton* export_ = nullptr;     // EsportaPdf
    QPushButton* exportXlsx_ = nullptr; // EsportaXlsx
    QCheckBox* charts_ = nullptr;       // DiagrammiNelPdf
    QCheckBox* ratings_ = nullptr;      // PrestazioniNelPdf
    bool refreshing_ = false;
};

} // namespace rooftop
