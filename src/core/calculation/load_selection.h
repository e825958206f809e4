#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/calculation/input_rules.h"
#include "core/calculation/quantities.h"
#include "core/data/model_catalogue.h"
#include "core/strings/message.h"
#include "core/strings/message_texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Selection by required load: the Calculate command run for every model of the
// chosen series and refrigerants, and the models that meet the load ranked.

namespace rooftop {

// The design conditions as texts typed into the boxes of a calculation screen.
// They are read once, as each model's screen would read them, so a listed
// figure is what that model's screen shows for the same texts.
struct SelectionConditions {
    std::string mode; // an entry of a mode list
    // An empty air flow: each model's nominal flow. The outdoor share is
    // ignored when only the Bristane is chosen.
    ConditionTexts conditions;
};

// What a model choice fills in for the mode, with the air flow left to each
// model; empty texts for a mode text of neither class.
SelectionConditions selectionDefaults(std::string_view mode, char decimalSeparator);

// A unit much larger than the load cycles on and off and costs more than it
// needs to: by default one more than a quarter above it is left out.
inline constexpr double kDefaultMaxOversize = 25;

struct LoadSelectionRequest {
    // kW, compared with the capacity as the capacity box shows it: the total
    // cooling capacity, or the heating capacity with the compressor power.
    double requiredCapacity = 0;
    std::optional<double> requiredSensible; // kW, cooling only
    std::optional<Series> series;           // nullopt: the four series
    std::optional<Refrigerant> refrigerant; // nullopt: the three refrigerants
    // How far, in % of the load, the capacity may exceed it; nullopt: no limit.
    std::optional<double> maxOversize = kDefaultMaxOversize;
    SelectionConditions conditions;
    int languageCode = 0;
    char decimalSeparator = ','; // of the condition texts
};

enum class Rejection {
    FlowOutsideWindow, // skipped: the fixed flow is outside the model's accepted window
    NoOutdoorShare,    // skipped: the Bristane screen mixes in no outdoor air
    Stopped,           // the balance routine stopped at one of its checks
    NotConverged,      // no operating point
    OutdoorLimit,      // the outdoor temperature is beyond the unit's limit
    TooSmall,          // the capacity is below the load
    SensibleTooSmall,  // the total is met, the sensible capacity is not
    TooLarge,          // the capacity exceeds the load by more than the limit
};

// What the model's calculation found, unrounded, and the results as its
// screen shows them.
struct UnitPerformance {
    double capacity = 0;          // kW, before the screen rounds it
    double sensibleCapacity = 0;  // kW, as sensibleCapacity() gives it
    double absorbedPower = 0;     // kW
    double cop = 0;               // before the screen rounds it
    double supplyTemperature = 0; // degC
    double soundPressure = 0;     // dB(A) at the distance
    ShownResults shown;
};

struct Candidate {
    Series series = Series::Faroven;
    int size = 0;
    std::string model;
    Refrigerant refrigerant = Refrigerant::R407C;
    double nominalAirFlow = 0;                  // m3/h
    double airFlow = 0;                         // m3/h, the flow the model is calculated with
    double price = 0;                           // euro
    double weight = 0;                          // kg
    std::optional<UnitPerformance> performance; // none without a result
    double margin = 0;                          // % of the required capacity, with a performance
    std::optional<double> sensibleMargin;       // % of the required sensible capacity
    std::optional<Rejection> rejection;         // none for a ranked model
    Messages messages;                          // what the model's calculation screen shows
    SolvedBy solvedBy = SolvedBy::Iteration;    // how its operating point was found
    NoBalance noBalance;                        // why it has none, when it has none
};

struct LoadSelection {
    std::optional<Message> refusal; // a request that cannot be calculated: nothing ran
    // The conditions as read, without a refusal; the air flow 0 where each
    // model takes its nominal flow.
    std::optional<DesignConditions> conditions;
    // Smallest size first, then smallest margin; units of equal performance
    // (the same capacity and COP as the screen shows them) cheapest first.
    std::vector<Candidate> ranked;
    std::vector<Candidate> rejected; // in catalogue order: series, size, refrigerant
};

LoadSelection selectByLoad(const LoadSelectionRequest& request);

// The Calculate command's request for one model under the selection's
// conditions: what its screen holds once the model is chosen and the
// conditions are typed in.
CalculationRequest calculationRequestFor(const LoadSelectionRequest& request, Series series,
                                         std::string_view model, Refrigerant refrigerant);

// Why a model was left out, for people: the reason, then the routine's message,
// the accepted flow window or why there is no balance point, where there is one.
// The routine's message is told in `messages`, Italian as on the screens unless
// asked otherwise.
std::string rejectionText(const Candidate& candidate, int languageCode, char decimalSeparator,
                          MessageLanguage messages = MessageLanguage::Italian);

// What the ranking notes of a model: the warnings of its calculation, told in
// `messages`, and that the fallback solve found its point.
std::string candidateNote(const Candidate& candidate, int languageCode,
                          MessageLanguage messages = MessageLanguage::Italian);

// ---- the selection window's boxes ------------------------------------------

// The leave check of a condition box: the value must pass the check of every
// calculation screen the selection may open (each chosen series with each
// chosen refrigerant, in that order; the first refusal answers). The air flow
// is judged per model by the selection, so there only a number or nothing
// passes.
LeaveVerdict conditionLeaveCheck(Condition condition, std::string_view text, std::string_view mode,
                                 std::optional<Series> series,
                                 std::optional<Refrigerant> refrigerant, char decimalSeparator);

// The required capacities: digits and a decimal separator, as the return-air
// temperature takes them.
bool loadKeyAccepted(char32_t key, char localeDecimalSeparator);

// The sensible load is asked for, and shown, in cooling only.
bool asksSensibleLoad(std::string_view mode);

// An empty sensible box means no sensible requirement; the total is required.
LeaveVerdict loadLeaveCheck(bool sensible, std::string_view text, int languageCode,
                            char decimalSeparator);

} // namespace rooftop
