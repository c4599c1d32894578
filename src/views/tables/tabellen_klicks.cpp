/*
 * Holds the tables that turn a click into the answer character of a dialog or chart page. Their
 * bounds repeat where tabellen_fragen.cpp and blaetter_feld put their texts, so moving a text
 * means moving its field.
 */
#include "views/tables/tabellen_klicks.h"

#include "platform/keys.h"

namespace {

// The answer of the first field depends on the row; the Moon breaks the run of digits and needs
// its own.
constexpr TextFeld kObjekFelder[] = {{9, 17, 31, 51, ZIFFER_DER_ZEILE}, {18, 18, 31, 51, 'M'}};
constexpr TextFeld kDarstFelder[] = {
    {18, 18, 24, 26, 'R'}, {18, 18, 28, 30, 'H'}, {18, 18, 32, 34, 'E'}, {18, 18, 36, 38, 'D'},
    {18, 18, 40, 42, 'S'}, {18, 18, 44, 46, 'K'}, {11, 11, 27, 56, 'R'}, {12, 12, 27, 56, 'H'},
    {13, 13, 27, 56, 'E'}, {14, 14, 27, 56, 'D'}, {15, 15, 27, 56, 'S'}, {16, 16, 27, 56, 'K'},
};
constexpr TextFeld kZeitrFelder[] = {{14, 14, 25, 28, 'V'}, {14, 14, 30, 33, 'J'}};
constexpr GrafikFeld kKalenFelder[] = {
    {316, 331, Bezug::links, 2, Bezug::links, 48, 'I'},
    {331, 345, Bezug::links, 2, Bezug::links, 48, 'Q'},
    {295, 315, Bezug::links, 2, Bezug::links, 48, key::ESC},
    {1, 15, Bezug::links, 523, Bezug::rechts, -1, 'P'},
};
constexpr ZeigerStart kKalenStart{Bezug::links, 15, 325};
// PgUp and PgDn page as the letters "I" and "Q" do.
constexpr key::Answer kKalenTasten[] = {{key::PGUP, 'I'}, {key::PGDN, 'Q'}};

}  // namespace

const TextKontext OBJEK_KLICKS{"Objek", kObjekFelder};
const TextKontext DARST_KLICKS{"Darst", kDarstFelder};
const TextKontext ZEITR_KLICKS{"Zeitr", kZeitrFelder};
const GrafikKontext KALEN_KLICKS{"Kalen", kKalenFelder, "IPQ", &kKalenStart, kKalenTasten};
