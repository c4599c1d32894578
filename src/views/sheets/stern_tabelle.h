// The 50 bright stars of the star list: name, constellation and the
// J2000.0 position, each a text of 13 characters as the list shows it.
#pragma once
#include <array>
#include <string_view>

#include "runtime/real.h"

// One star; the coordinates are packed (hours.minutes, degrees.minutes),
// the declination text begins with a blank or a minus sign.
struct SternEintrag {
    std::string_view name;           // code page 437, blank-padded
    std::string_view sternbild;      // Greek letters are 224 (alpha), 225 (beta), 229 (sigma)
    std::string_view rektaszension;  // packed hours.minutes, J2000.0
    std::string_view deklination;    // packed degrees.minutes, J2000.0
};

// Stars 1..50 at index 1..50; index 0 is empty.
extern const std::array<SternEintrag, 51> STERN_TABELLE;

// A coordinate text of the table read as a number (the blanks after it are
// only padding).
real STERN_KOORDINATE(std::string_view text);
