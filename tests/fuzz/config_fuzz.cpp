// Arbitrary bytes as ZV4.INI: the reader must neither crash nor read out of
// bounds, and what it stores keeps the maximum lengths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "angenommen.h"
#include "config/zv4_ini.h"
#include "files/zeilen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zv4ini::Konfiguration k;
    if (zv4ini::lesen(konfig::zeilen(bytes, zv4ini::kGelesenZeilen, zv4ini::kZeilenLaenge), k)) {
        fuzz::angenommen.zaehlen();
        for (int i = 1; i <= 2; ++i)
            if (k.ORTS_NAME[i].size() > 11 || k.ORTS_LAENGE[i].size() > 11 || k.ORTS_ZONE[i].size() > 11) std::abort();
        if (k.DRUCKGRAFIK.size() > 3 || k.DRUCKER_ART.size() > 7 || k.MONITOR_ART.size() > 5) std::abort();
    }
    for (const std::string& z : konfig::zeilen(bytes, 20, 40))
        if (z.size() > 40 || z.find_first_of("\r\n") != std::string::npos) std::abort();
    return 0;
}
