/*
 * Builds the default lines of the installation file: a block of four lines for each of the two
 * sites, the printer lines, the display word, then the seeded numbers and the closing line. Site
 * values go from text to number and back to text, which gives them the fixed column widths of the
 * file.
 */
#include "config/zv4_vorgaben.h"

#include "config/zv4_ini.h"
#include "runtime/cp437.h"
#include "runtime/number_text.h"
#include "runtime/rng.h"

namespace zv4ini {

// Longitudes east of Greenwich and southern latitudes are negative; -7.36 means 7 degrees 36
// minutes east.
const OrtsVorgabe kOrtsVorgaben[2] = {{"Münster"_cp, "-7.36", "52.0", "1", 0}, {"St. Lucia", "61", "14", "-4", -12}};

// Seeds the shared generator anew, so equal seeds give equal lines.
std::vector<std::string> schluss_zeilen(std::uint32_t saat) {
    rng::randseed(saat);
    std::vector<std::string> zeilen;
    for (int i = 0; i < 5; ++i) zeilen.push_back(fuell_zeile(rng::random(9999)));
    zeilen.emplace_back(kSchlussZeile);
    return zeilen;
}

std::vector<std::string> vorgabe_zeilen(std::uint32_t saat) {
    std::vector<std::string> zeilen;
    for (const OrtsVorgabe& ort : kOrtsVorgaben) {
        real laenge = 0, breite = 0;
        std::int16_t zone = 0;
        val_real(ort.laenge, laenge);
        val_real(ort.breite, breite);
        val_int(ort.zone, zone);
        zeilen.push_back(name_zeile(ort.name));
        zeilen.push_back(laengen_zeile(laenge));
        zeilen.push_back(breiten_zeile(breite));
        zeilen.push_back(zonen_zeile(zone));
    }
    for (const std::string& z : drucker_zeilen(0)) zeilen.push_back(z);
    zeilen.emplace_back("Color");
    for (std::string& z : schluss_zeilen(saat)) zeilen.push_back(std::move(z));
    return zeilen;
}

}  // namespace zv4ini
