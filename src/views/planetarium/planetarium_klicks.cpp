/*
 * Holds the click regions of the planetarium's dialogs as constant tables, each field ending in
 * the letter it stands for, and wraps each table in the named context that the header makes
 * available to the dialogs.
 */
#include "views/planetarium/planetarium_klicks.h"

namespace {

constexpr TextFeld kPlaneFelder[] = {{18, 18, 3, 5, 'M'}, {18, 18, 7, 9, 'K'}, {18, 18, 11, 13, 'P'}};
constexpr TextFeld kPolarFelder[] = {{16, 16, 43, 45, 'A'}, {16, 16, 47, 49, 'B'}, {16, 16, 51, 53, 'C'}};
// "C" is tested after "B" and wins where they overlap.
constexpr GrafikFeld kZeitFelder[] = {
    {228, 245, Bezug::mitte, -95, Bezug::mitte, -70, 'A'},
    {228, 245, Bezug::mitte, -65, Bezug::mitte, -40, 'B'},
    {228, 245, Bezug::mitte, -45, Bezug::mitte, -5, 'C'},
    {228, 245, Bezug::mitte, 0, Bezug::mitte, 25, 'D'},
};

}  // namespace

const TextKontext PLANE_KLICKS{"Plane", kPlaneFelder};
const TextKontext POLAR_KLICKS{"Polar", kPolarFelder};
const GrafikKontext ZEIT_KLICKS{"Zeit-", kZeitFelder, "ABCD"};
