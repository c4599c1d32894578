// The installation defaults of ZV4.INI: what `setup --vorgaben` writes and
// what an installed zv writes on its first start.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv4ini {

// The default texts of a personal site's questions.
struct OrtsVorgabe {
    std::string_view name, laenge, breite, zone;
    int kleinste_zone;  // the zone difference accepted from here to 12
};
extern const OrtsVorgabe kOrtsVorgaben[2];

// Lines 15 to 20: five random filler numbers from the seed, the closing line.
std::vector<std::string> schluss_zeilen(std::uint32_t saat);

// All 20 lines of the default file: the two default sites, the 9-pin
// printer, colour display, then the closing lines from the seed.
std::vector<std::string> vorgabe_zeilen(std::uint32_t saat);

}  // namespace zv4ini
