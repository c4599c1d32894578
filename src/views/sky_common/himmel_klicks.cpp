/*
 * Maps clicks on four spots of row 16 to S, 5, 6 and 7.
 */
#include "views/sky_common/himmel_klicks.h"

namespace {
constexpr TextFeld kGrossFelder[] = {
    {16, 16, 20, 22, 'S'}, {16, 16, 24, 26, '5'}, {16, 16, 28, 30, '6'}, {16, 16, 32, 34, '7'}};
}

const TextKontext GROSS_TEXT_KLICKS{"Gross", kGrossFelder};
