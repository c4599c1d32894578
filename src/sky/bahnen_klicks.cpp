#include "sky/bahnen_klicks.h"

namespace {
constexpr TextFeld kInAusFelder[] = {{15, 15, 37, 39, 'I'}, {15, 15, 41, 43, 'U'}};
}

const TextKontext INAUS_KLICKS{"InAus", kInAusFelder};
