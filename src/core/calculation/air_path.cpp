/*
 * Builds the air states of a finished calculation for the psychrometric chart, together with the
 * strokes between them. airPath reads the balance arguments of the outcome's operating point and
 * turns each temperature and humidity into a full moist-air state. It orders the states as the air
 * flows. processLines draws strokes only between states the path holds, and chartFrame sizes the
 * chart around them.
 */
#include "core/calculation/air_path.h"

#include "core/thermo/psychrometrics.h"

#include <algorithm>

namespace rooftop {

namespace {

// AirState stores humidity ratios in g/kg, but the psychrometric functions take kg/kg; this factor
// converts between them.
constexpr double kGramsPerKilogram = 1000;

constexpr double kSaturation = 100;

// Enthalpy is formed from the ratio in kg/kg; only the stored ratio is scaled to g/kg.
AirState stateOf(AirStateKind kind, double t, double rh, double ratio, bool saturated = false) {
    return {kind, t, rh, ratio * kGramsPerKilogram, specificEnthalpy(t, ratio), saturated};
}

AirState stateAt(AirStateKind kind, double t, double rh) {
    return stateOf(kind, t, rh, humidityRatio(t, rh));
}

// Air of humidity ratio `ratio` (kg/kg) at t, held at saturation where it
// cannot carry that much water. The relative humidity is formed back with its
// own total pressure, so just under saturation it may read a little above
// 100: such air is at 100 %.
AirState stateWithRatio(AirStateKind kind, double t, double ratio) {
    const double saturationRatio = humidityRatio(t, kSaturation);
    if (ratio > saturationRatio) {
        return stateOf(kind, t, kSaturation, saturationRatio, true);
    }
    return stateOf(kind, t, std::min(relativeHumidity(t, ratio), kSaturation), ratio);
}

} // namespace

// Returns the first state of that kind, or nullptr; airPath pushes each kind at most once.
const AirState* AirPath::state(AirStateKind kind) const {
    for (const AirState& s : states) {
        if (s.kind == kind) {
            return &s;
        }
    }
    return nullptr;
}

std::optional<AirPath> airPath(const CalculationOutcome& outcome) {
    // Without both a result and a report there are no states; the report supplies the model,
    // refrigerant and mode texts.
    if (!outcome.hasResult() || !outcome.report) {
        return std::nullopt;
    }
    const ModeClass mode = outcome.point.mode;
    const HeatPumpBalanceArgs& a = outcome.point.args;
    AirPath path;
    path.mode = mode;
    path.model = outcome.report->Modello;
    path.refrigerant = outcome.report->Refrigerante;
    path.modeText = outcome.report->Tipo_calcolo;
    path.airFlow = a.Portata_totale;
    path.outdoorShare = a.Percentuale_esterna;

    path.states.push_back(stateAt(AirStateKind::Return, a.T_ricircolo, a.Umidita_ricircolo));
    // Outdoor air is added only with a share above 0, so pure recirculation gets no outdoor point
    // and no outdoor stroke.
    if (a.Percentuale_esterna > 0) {
        path.states.push_back(stateAt(AirStateKind::Outdoor, a.T_aria_esterna, a.Umidita_esterna));
    }
    path.states.push_back(stateAt(AirStateKind::Mixed, a.T_ingresso, a.Umidita_ingresso));

    const AirState leaving =
        stateWithRatio(AirStateKind::CoilLeaving, a.T_uscita, coilOutletHumidityRatio(mode, a));
    // A separate coil-leaving point exists only in cooling, and only when the supply temperature
    // differs; otherwise the supply stands for it.
    if (mode == ModeClass::Cooling && a.T_uscita != a.T_uscita_pompata) {
        path.states.push_back(leaving);
    }
    // The supply keeps the coil-leaving ratio, converted back to kg/kg. That state may already be
    // held at saturation at T_uscita, so the supply never carries more than that saturated ratio.
    path.states.push_back(stateWithRatio(AirStateKind::Supply, a.T_uscita_pompata,
                                         leaving.humidityRatio / kGramsPerKilogram));
    return path;
}

std::vector<ProcessLine> processLines(const AirPath& path) {
    // The stroke from return to mixed air is always drawn.
    std::vector<ProcessLine> lines{{AirStateKind::Return, AirStateKind::Mixed}};
    if (path.state(AirStateKind::Outdoor)) {
        lines.push_back({AirStateKind::Outdoor, AirStateKind::Mixed});
    }
    if (path.state(AirStateKind::CoilLeaving)) {
        lines.push_back({AirStateKind::Mixed, AirStateKind::CoilLeaving});
        lines.push_back({AirStateKind::CoilLeaving, AirStateKind::Supply});
    } else {
        lines.push_back({AirStateKind::Mixed, AirStateKind::Supply});
    }
    return lines;
}

PsychrometricFrame chartFrame(const AirPath& path) {
    std::vector<ChartPoint> points;
    for (const AirState& s : path.states) {
        points.push_back({s.temperature, s.humidityRatio});
    }
    return psychrometricFrame(points);
}

} // namespace rooftop
