#include "core/thermo/liquid_water.h"

#include <cmath>

namespace rooftop {

namespace {

// IAPWS R7-97(2012), section 5.1: the dimensionless Gibbs free energy of
// region 1, gamma = sum n (7.1 - pi)^I (tau - 1.222)^J, table 2.
struct Region1Term {
    int I;
    int J;
    double n;
};

// clang-format off
constexpr Region1Term kRegion1[] = {
    {0,  -2,  0.14632971213167},     {0,  -1, -0.84548187169114},
    {0,   0, -0.37563603672040e1},   {0,   1,  0.33855169168385e1},
    {0,   2, -0.95791963387872},     {0,   3,  0.15772038513228},
    {0,   4, -0.16616417199501e-1},  {0,   5,  0.81214629983568e-3},
    {1,  -9,  0.28319080123804e-3},  {1,  -7, -0.60706301565874e-3},
    {1,  -1, -0.18990068218419e-1},  {1,   0, -0.32529748770505e-1},
    {1,   1, -0.21841717175414e-1},  {1,   3, -0.52838357969930e-4},
    {2,  -3, -0.47184321073267e-3},  {2,   0, -0.30001780793026e-3},
    {2,   1,  0.47661393906987e-4},  {2,   3, -0.44141845330846e-5},
    {2,  17, -0.72694996297594e-15}, {3,  -4, -0.31679644845054e-4},
    {3,   0, -0.28270797985312e-5},  {3,   6, -0.85205128120103e-9},
    {4,  -5, -0.22425281908000e-5},  {4,  -2, -0.65171222895601e-6},
    {4,  10, -0.14341729937924e-12}, {5,  -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},  {8,  -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18}, {23, -31,  0.14478307828521e-19},
    {29, -38,  0.26335781662795e-22}, {30, -39, -0.11947622640071e-22},
    {31, -40,  0.18228094581404e-23}, {32, -41, -0.93537087292458e-25},
};
// clang-format on

// Same release: the specific gas constant of water, kJ/(kg K), and the
// reducing pressure (MPa) and temperature (K) of region 1.
constexpr double kGasConstant = 0.461526;
constexpr double kReducingPressure = 16.53;
constexpr double kReducingTemperature = 1386;
constexpr double kKelvinOffset = 273.15;

} // namespace

LiquidWater region1Water(double temperature, double pressure) {
    const double pi = pressure / kReducingPressure;
    const double tau = kReducingTemperature / temperature;
    const double a = 7.1 - pi;
    const double b = tau - 1.222;
    // Table 4: gamma_pi and gamma_tautau.
    double gammaPi = 0;
    double gammaTauTau = 0;
    for (const Region1Term& t : kRegion1) {
        gammaPi += -t.n * t.I * std::pow(a, t.I - 1) * std::pow(b, t.J);
        gammaTauTau += t.n * std::pow(a, t.I) * t.J * (t.J - 1) * std::pow(b, t.J - 2);
    }
    // Table 3: v = (R T / p) pi gamma_pi and cp = -R tau^2 gamma_tautau; the
    // kJ of R T over the MPa of p give m3/kg once divided by 1000.
    const double specificVolume = kGasConstant * temperature / (pressure * 1000) * pi * gammaPi;
    return {1 / specificVolume, -kGasConstant * tau * tau * gammaTauTau};
}

std::optional<LiquidWater> liquidWater(double temperature) {
    if (!(temperature >= kLowestWaterTemperature && temperature <= kHighestWaterTemperature)) {
        return std::nullopt;
    }
    return region1Water(temperature + kKelvinOffset, kHeatingCircuitPressure);
}

} // namespace rooftop
