// Arbitrary bytes as STERNE.DAT: the reader must neither crash nor read out
// of bounds; a successful read gives the anchor and 6369 linked records,
// a failed one a line of at most 40 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "angenommen.h"
#include "catalog/sterne.h"
#include "files/zeilen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<STERN> records;
    sterne::Lesefehler fehler;
    if (sterne::lesen(konfig::zeilen(bytes, 1 + kSternZeilen, kZeilenPuffer), records, fehler)) {
        fuzz::angenommen.zaehlen();
        if (records.size() != 1 + kSternSaetze || records.back().NAECHSTER) std::abort();
    } else if (fehler.daten.size() > kZeilenPuffer || fehler.name.size() > 9 || fehler.nummer < 1 ||
               fehler.nummer >= kSternZeilen) {
        std::abort();
    }
    for (std::size_t i = 0; i + 3 < size && i < 64; i += 4) {
        std::int16_t wert = 0;
        sterne::feld(bytes.substr(i, 4), wert);
    }
    return 0;
}
