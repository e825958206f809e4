/*
 * Holds the Italian and English words of projects in one constant table, with a row per
 * ProjectText, and hands them out by enumerator. The rows must stand in the enumerators' order,
 * because projectText finds a row by using the enumerator's value as its index; a compile-time
 * check stops the build when they do not. Alongside the table, languageBeforeChoice picks the
 * language code to use before the user has chosen one, and withArguments fills the %1 to %9 marks
 * that several rows carry.
 */
#include "core/texts/project_texts.h"

#include "core/texts/language_texts.h"

#include <array>

namespace rooftop {

namespace {

// One row of the table: the enumerator it belongs to and its two wordings. The string_views point
// at string literals, so the views projectText returns stay valid for the whole run.
struct ProjectTextRow {
    // Not read when a text is looked up; it is kept so rowsInOrder can prove that each row sits at
    // the index of its own enumerator.
    ProjectText which;
    std::string_view italian;
    std::string_view english;
};

using T = ProjectText;

// clang-format off
constexpr std::array<ProjectTextRow, kProjectTextCount> kTexts{{
    {T::ProjectMenu,         "&Progetto",                 "&Project"},
    {T::NewProject,          "Nuovo progetto",            "New project"},
    {T::OpenProject,         "Apri progetto…",            "Open project…"},
    {T::SaveProject,         "Salva progetto",            "Save project"},
    {T::SaveProjectAs,       "Salva progetto con nome…",  "Save project as…"},
    {T::RecentProjects,      "Progetti recenti",          "Recent projects"},
    {T::NoRecentProjects,    "(nessuno)",                 "(none)"},
    {T::CloseProject,        "Chiudi progetto",           "Close project"},

    {T::WindowTitle,         "Progetto",                  "Project"},
    {T::Untitled,            "Senza nome",                "Untitled"},
    {T::ClientCaption,       "Cliente",                   "Client"},
    {T::NameCaption,         "Progetto",                  "Project"},
    {T::ReferenceCaption,    "Riferimento / cantiere",    "Site / reference"},
    {T::NotesCaption,        "Note",                      "Notes"},
    {T::CreatedCaption,      "Creato",                    "Created"},
    {T::ModifiedCaption,     "Modificato",                "Modified"},
    {T::UnitsCaption,        "Unità",                     "Units"},
    {T::TagColumn,           "Sigla",                     "Tag"},
    {T::QuantityColumn,      "Q.tà",                      "Qty"},
    {T::ModelColumn,         "Modello",                   "Model"},
    {T::RefrigerantColumn,   "Refrigerante",              "Refrigerant"},
    {T::ModeColumn,          "Tipo di calcolo",           "Mode"},
    {T::CapacityColumn,      "Resa kW",                   "Capacity kW"},
    {T::AbsorbedPowerColumn, "Pot. assorbita kW",         "Absorbed power kW"},
    {T::CopColumn,           "COP",                       "COP"},
    {T::SupplyTemperatureColumn, "T mandata °C",          "Supply air °C"},
    {T::SoundPressureColumn, "Press. sonora dB(A)",       "Sound pressure dB(A)"},
    {T::StateColumn,         "Stato",                     "Status"},
    {T::StateChanged,        "Risultati cambiati",        "Results changed"},
    {T::StateNoResult,       "Nessun risultato",          "No result"},
    {T::OpenUnitButton,      "Apri unità",                "Open unit"},
    {T::DuplicateButton,     "Duplica",                   "Duplicate"},
    {T::RemoveButton,        "Rimuovi",                   "Remove"},
    {T::MoveUpButton,        "Su",                        "Up"},
    {T::MoveDownButton,      "Giù",                       "Down"},
    {T::ExportPdfButton,     "Esporta PDF…",              "Export PDF…"},
    {T::ChartsInPdf,         "Con i diagrammi psicrometrici", "With psychrometric charts"},
    {T::CoolingMode,         "Raffreddamento",            "Cooling"},
    {T::HeatingMode,         "Riscaldamento",             "Heating"},
    {T::ProjectFileFilter,   "Progetti Rooftop (*.rooftop)", "Rooftop projects (*.rooftop)"},
    {T::PdfFileFilter,       "Documenti PDF (*.pdf)",     "PDF documents (*.pdf)"},

    {T::AddToProjectTitle,   "Aggiungi al progetto",      "Add to project"},
    {T::TagCaption,          "Sigla",                     "Tag"},
    {T::QuantityCaption,     "Quantità",                  "Quantity"},
    {T::TagReplacesUnit,     "La sigla %1 è già nel progetto: l'unità sarà aggiornata.",
                             "Tag %1 is already in the project: the unit will be updated."},
    {T::OkButton,            "OK",                        "OK"},
    {T::CancelButton,        "Annulla",                   "Cancel"},

    {T::UnsavedQuestion,     "Il progetto \"%1\" ha modifiche non salvate. Salvarle?",
                             "The project \"%1\" has unsaved changes. Save them?"},
    {T::SaveAnswer,          "Salva",                     "Save"},
    {T::DiscardAnswer,       "Non salvare",               "Don't save"},
    {T::RestoreQuestion,     "Il programma si è chiuso senza salvare le modifiche al progetto \"%1\" "
                             "(copia di recupero del %2). Ripristinarle ora?\n\n"
                             "\"Più tardi\" conserva la copia per il prossimo avvio; "
                             "\"Elimina\" la cancella per sempre.",
                             "The program ended without saving the changes to the project \"%1\" "
                             "(recovery copy of %2). Restore them now?\n\n"
                             "\"Later\" keeps the copy for the next start; "
                             "\"Discard\" deletes it for good."},
    {T::RestoreAnswer,       "Ripristina",                "Restore"},
    {T::LaterAnswer,         "Più tardi",                 "Later"},
    {T::DiscardCopyAnswer,   "Elimina",                   "Discard"},
    {T::RemoveUnitQuestion,  "Rimuovere l'unità %1 dal progetto?", "Remove the unit %1 from the project?"},
    {T::RemoveAnswer,        "Rimuovi",                   "Remove"},

    {T::TagEmpty,            "Scrivere la sigla dell'unità", "Enter the unit's tag"},
    {T::TagTooLong,          "Sigla troppo lunga: al massimo %1 caratteri", "Tag too long: %1 characters at most"},
    {T::TagControlCharacter, "La sigla contiene un carattere di controllo (%1, carattere %2)",
                             "The tag holds a control character (%1, character %2)"},
    {T::TagNotUtf8,          "La sigla non è testo UTF-8", "The tag is not UTF-8 text"},
    {T::TagWhiteSpace,       "La sigla può avere solo spazi singoli tra le parole (%1, carattere %2)",
                             "A tag may hold single blanks between words only (%1, character %2)"},
    {T::TagInvisible,        "La sigla contiene un carattere invisibile (%1, carattere %2)",
                             "The tag holds an invisible character (%1, character %2)"},
    {T::TagBidiControl,      "La sigla contiene un controllo della direzione del testo (%1, carattere %2)",
                             "The tag holds a text-direction control (%1, character %2)"},
    {T::TagNotACharacter,    "La sigla contiene un carattere non assegnato o a uso privato (%1, carattere %2)",
                             "The tag holds an unassigned or private-use character (%1, character %2)"},
    {T::FileNotReadable,     "Impossibile leggere il file %1: %2", "Cannot read the file %1: %2"},
    {T::FileNotSaved,        "Impossibile salvare il file %1: %2. Il file precedente non è stato toccato.",
                             "Cannot save the file %1: %2. The previous file has not been touched."},
    {T::FileRefused,         "%1 non è un progetto leggibile: %2. Nulla è stato aperto.",
                             "%1 is not a readable project: %2. Nothing was opened."},
    {T::WhereMember,         " (in %1)",                  " (at %1)"},
    {T::WhereText,           " (riga %1, colonna %2)",    " (line %1, column %2)"},
    {T::WhereMemberInText,   " (in %1, riga %2, colonna %3)", " (at %1, line %2, column %3)"},
    {T::UnitsDiffer,         "Ricalcolate oggi, %1 unità del progetto danno risultati diversi da quelli salvati o nessun risultato:",
                             "Recomputed today, %1 of the project's units differ from their saved results or give no result:"},
    {T::UnitChangedLine,     "%1: risultati cambiati (%2)", "%1: results changed (%2)"},
    {T::UnitNoResultLine,    "%1: nessun risultato (%2)", "%1: no result (%2)"},
    {T::UnitRefusedLine,     "%1: nessun risultato, condizioni non accettate dalla maschera di calcolo (%2)",
                             "%1: no result, conditions its calculation screen does not accept (%2)"},
    {T::MoreUnits,           "… e altre %1",              "… and %1 more"},
    {T::UnitsWithoutSheet,   "Unità senza risultato, elencate senza scheda: %1",
                             "Units without a result, listed without a data sheet: %1"},
    {T::ResultWord,          "risultato",                 "result"},
    {T::MessagesWord,        "messaggi",                  "messages"},

    {T::ProblemEmpty,        "il file è vuoto",           "the file is empty"},
    {T::ProblemTooLarge,     "il file è troppo grande (%1 byte, al massimo %2)",
                             "the file is too large (%1 bytes, %2 at most)"},
    {T::ProblemNotJson,      "il testo non è JSON valido: %1", "the text is not valid JSON: %1"},
    {T::ProblemTruncated,    "il file è troncato: finisce prima del progetto",
                             "the file is truncated: it ends before the project does"},
    {T::ProblemTooDeep,      "annidamento oltre %1 livelli", "nested deeper than %1 levels"},
    {T::ProblemNotAProject,  "non è un progetto di questo programma (manca \"format\": \"rooftop-project\")",
                             "it is not a project of this program (no \"format\": \"rooftop-project\")"},
    {T::ProblemNewerVersion, "salvato da una versione più recente del programma (formato %1; questo programma legge il formato %2)",
                             "saved by a newer version of the program (format %1; this program reads format %2)"},
    {T::ProblemMissing,      "manca un campo richiesto",  "a required member is missing"},
    {T::ProblemWrongType,    "tipo errato, atteso %1",    "wrong type, %1 expected"},
    {T::ProblemBadValue,     "valore non ammesso: %1",    "value not allowed: %1"},
    {T::ProblemUnknownModel, "modello sconosciuto \"%1\"", "unknown model \"%1\""},
    {T::ProblemDuplicateTag, "sigla ripetuta \"%1\"",     "repeated tag \"%1\""},
    {T::ProblemTooMany,      "troppi elementi (al massimo %1)", "too many entries (%1 at most)"},
    {T::ProblemTooLong,      "testo troppo lungo (al massimo %1 caratteri)", "text too long (%1 characters at most)"},
    {T::ProblemDuplicateKey, "il campo \"%1\" è scritto due volte nello stesso oggetto",
                             "the member \"%1\" is written twice in one object"},
    {T::ProblemTrailingBytes, "altro testo dopo la fine del progetto: \"%1\"",
                             "more text after the end of the project: \"%1\""},

    {T::SubmittalTitle,      "Selezione unità rooftop",   "Rooftop unit selection"},
    {T::CoverProject,        "Progetto",                  "Project"},
    {T::CoverClient,         "Cliente",                   "Client"},
    {T::CoverReference,      "Riferimento",               "Site / reference"},
    {T::CoverDate,           "Data",                      "Date"},
    {T::CoverProgramVersion, "Versione programma",        "Program version"},
    {T::CoverNotes,          "Note",                      "Notes"},
    {T::ScheduleHeading,     "ELENCO UNITÀ",              "UNIT SCHEDULE"},
    {T::ScheduleContinued,   "ELENCO UNITÀ (segue)",      "UNIT SCHEDULE (continued)"},
    {T::TotalUnits,          "%1 unità, %2 macchine in tutto", "%1 units, %2 machines in all"},
    {T::PageNumber,          "Pagina %1 di %2",           "Page %1 of %2"},
    {T::SheetFooter,         "%1 · %2 · quantità %3",     "%1 · %2 · quantity %3"},
    {T::NoResultNote,        "nessun risultato",          "no result"},
}};
// clang-format on

constexpr bool rowsInOrder() {
    // Walks every row and compares its enumerator's value with its position. Because the array has
    // exactly kProjectTextCount rows, a row left out is caught too: with 106 rows written, the
    // 107th is value-initialized with which equal to ProjectMenu (0), and 0 differs from 106, so
    // the check fails. A row moved or dropped in the middle shifts every following row off its
    // index in the same way.
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (static_cast<std::size_t>(kTexts[i].which) != i) {
            return false;
        }
    }
    return true;
}
// Evaluated at compile time, so a misplaced row stops the build instead of showing the wrong words
// at run time. Writing more rows than kProjectTextCount is refused by the array's own initializer.
static_assert(rowsInOrder(), "one row a text, in the order of ProjectText");

} // namespace

// Indexes the table directly with the enumerator's value, which rowsInOrder guarantees to be the
// row's position, so which must be one of the declared enumerators. Only a code equal to kEnglish
// gives the English words; every other code, 0 included, gives the Italian ones. For example,
// TotalUnits with kEnglish gives "%1 units, %2 machines in all", and with any other code "%1
// unità, %2 macchine in tutto".
std::string_view projectText(ProjectText which, int languageCode) {
    const ProjectTextRow& row = kTexts[static_cast<std::size_t>(which)];
    return languageCode == kEnglish ? row.english : row.italian;
}

// A nonzero code means the user has already chosen, and it is returned as it is, even when it is a
// code for a language other than Italian or English. With 0, only the system locale decides, and
// the result is kItalian or kEnglish.
int languageBeforeChoice(int languageCode, std::string_view systemLocale) {
    if (languageCode != 0) {
        return languageCode;
    }
    // Compares the part of the locale before its first '_', '-', '.' or '@' with "it".
    // "it_IT.UTF-8" is cut at index 2 to "it" and gives Italian. "it" has no separator, so
    // find_first_of returns npos, substr keeps the whole name, and the result is Italian. "en_US",
    // "IT" or an empty locale give English, because the comparison is exact and case-sensitive.
    const bool italian = systemLocale.substr(0, systemLocale.find_first_of("_-.@")) == "it";
    return italian ? kItalian : kEnglish;
}

// Copies text one character at a time in a single pass, replacing each '%' followed by a digit
// from 1 to 9 with the argument at that position. A mark whose argument is missing stays as
// written, so "%3" with two arguments is copied as "%3". Only one digit is read, so "%12" becomes
// the first argument followed by "2". Inserted arguments are not scanned again, so an argument
// holding "%1" appears literally. For example, "Page %1 of %2" with {"3", "7"} gives "Page 3 of
// 7".
std::string withArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character next is '\0', which is not a digit, so a '%' that ends the text is
        // copied as it is rather than read past the end.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // When next is not a digit this wraps to a huge unsigned value. It is only tested after
        // next is known to lie between '1' and '9', because the && stops at the first false test.
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            out += *(arguments.begin() + index);
            // Skips the digit just consumed so that it is not copied after the argument.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace rooftop
