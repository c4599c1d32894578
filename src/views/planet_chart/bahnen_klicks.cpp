/*
 * Ties screen areas to key letters, so that a click yields the same character as typing it. The
 * menu areas follow the 22-pixel spacing of the buttons drawn in bahnen_teile.cpp, and both must
 * change together.
 */
#include "views/planet_chart/bahnen_klicks.h"

namespace {
constexpr TextFeld kInAusFelder[] = {{15, 15, 37, 39, 'I'}, {15, 15, 41, 43, 'U'}};

// Bounds exclusive: x 20 to 35 and the y span of each button.
constexpr GrafikFeld kMenueFelder[] = {
    {72, 90, Bezug::links, 19, Bezug::links, 36, '1'},   {94, 112, Bezug::links, 19, Bezug::links, 36, '2'},
    {116, 133, Bezug::links, 19, Bezug::links, 36, '3'}, {138, 155, Bezug::links, 19, Bezug::links, 36, '4'},
    {160, 177, Bezug::links, 19, Bezug::links, 36, '5'}, {182, 199, Bezug::links, 19, Bezug::links, 36, '6'},
    {204, 221, Bezug::links, 19, Bezug::links, 36, '7'}, {226, 243, Bezug::links, 19, Bezug::links, 36, '8'},
    {249, 264, Bezug::links, 19, Bezug::links, 36, '9'}, {271, 286, Bezug::links, 19, Bezug::links, 36, 'P'},
    {293, 308, Bezug::links, 19, Bezug::links, 36, 'M'},
};
}  // namespace

const TextKontext INAUS_KLICKS{"InAus", kInAusFelder};
// The string lists the same eleven keys as the table, in the same order.
const GrafikKontext BAHNEN_KLICKS{"Bahnen", kMenueFelder, "123456789PM"};
