#include "astro/jupitermonde.h"

#include <cmath>

#include "astro/zeit.h"

const std::array<JupiterMond, 4> JUPITER_MONDE = {{
    {84.55061L, 203.405863L, 5.906L, 15},    // Io
    {41.50155L, 101.291632L, 9.397L, 11},    // Europa
    {109.97702L, 50.2345169L, 14.989L, 13},  // Ganymede
    {176.35864L, 21.4879802L, 26.364L, 3},   // Callisto
}};

namespace {
constexpr real kRad = 0.01745329L;      // degrees to radians
constexpr real kZweiRad = 0.03490658L;  // twice that
}  // namespace

std::array<real, 4> MONDE_POSITION(real d) {
    // Mean anomalies of the Earth and of Jupiter, and the great inequality.
    const real m = 358.476L + 0.9856003L * d;
    const real n = 221.647L + 0.9025179L * d;
    const real j = 225.328L + 0.0830853L * d;
    const real n1 = n + std::sin(kRad * m) / 0.521L + std::sin(kZweiRad * m) / 50;
    const real b = 5.5372L * std::sin(kRad * j) + 0.1673L * std::sin(kZweiRad * j);
    // Earth-Jupiter distance (AU) and the phase angle of Jupiter seen from the Earth.
    const real k = n1 - b;
    const real r = std::sqrt(28.07L - 10.406L * std::cos(kRad * k));
    const real x = std::sin(kRad * k) / r;
    const real psi = std::atan(x / std::sqrt(1 - x * x));
    const real tau = r / 173;  // light time, days
    std::array<real, 4> offsets{};
    for (std::size_t i = 0; i < JUPITER_MONDE.size(); ++i) {
        const JupiterMond& mond = JUPITER_MONDE[i];
        const real u = psi + kRad * ((mond.laenge + mond.bewegung * d) - b - mond.bewegung * tau);
        offsets[i] = -mond.radius * std::sin(u);
    }
    return offsets;
}

real MONATSANFANG_JD(std::int32_t jahr, int monat) {
    // The day number counts from noon; day 1 starts half a day earlier.
    return tagesnummer_aus_datum(jahr > 0 ? jahr : jahr - 1, monat, 1) - 0.5L;
}
