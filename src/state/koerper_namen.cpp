/*
 * Defines the blank-padded name table, with an empty entry at index 0.
 */
#include "state/koerper_namen.h"

const std::string KOERPER_NAMEN[12] = {
    "",           "Sonne     ", "Merkur    ", "Venus     ", "Mars      ", "Jupiter   ",
    "Saturn    ", "Uranus    ", "Neptun    ", "Pluto     ", "Mond      ", "Fix-Stern ",
};
