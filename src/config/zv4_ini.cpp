#include "config/zv4_ini.h"

#include "platform/cp437.h"
#include "platform/number_text.h"

namespace zv4ini {

std::vector<std::string_view> zeilen(std::string_view bytes, std::size_t max_lines) {
    std::vector<std::string_view> out;
    std::size_t end = bytes.find('\x1a');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    std::size_t i = 0;
    while (i < bytes.size() && out.size() < max_lines) {
        std::size_t j = bytes.find_first_of("\r\n", i);
        if (j == std::string_view::npos) j = bytes.size();
        out.push_back(bytes.substr(i, j - i));
        if (j < bytes.size() && bytes[j] == '\r' && j + 1 < bytes.size() && bytes[j + 1] == '\n') ++j;
        i = j + 1;
    }
    return out;
}

namespace {

bool ist_real(std::string_view text) {
    real x = 0;
    return val_real(text, x) == 0;
}

bool ist_integer(std::string_view text) {
    std::int16_t v = 0;
    return val_int(text, v) == 0;
}

}  // namespace

bool lesen(std::string_view bytes, Konfiguration& out) {
    const std::vector<std::string_view> z = zeilen(bytes, 14);
    auto zeile = [&](std::size_t nummer, std::size_t max) {
        return nummer <= z.size() ? std::string(z[nummer - 1].substr(0, max)) : std::string();
    };
    out = Konfiguration{};
    for (int ort = 1; ort <= 2; ++ort) {
        const std::size_t basis = ort == 1 ? 0 : 4;
        out.ORTS_NAME[ort] = zeile(basis + 1, 11);
        out.ORTS_LAENGE[ort] = zeile(basis + 2, 11);
        if (!ist_real(out.ORTS_LAENGE[ort])) return false;
        out.ORTS_BREITE[ort] = zeile(basis + 3, 11);
        if (!ist_real(out.ORTS_BREITE[ort])) return false;
        out.ORTS_ZONE[ort] = zeile(basis + 4, 11);
        if (!ist_integer(out.ORTS_ZONE[ort])) return false;
    }
    out.DRUCKGRAFIK = zeile(9, 3);
    out.ZEILENABSTAND = zeile(10, 3);
    out.NORMABSTAND = zeile(11, 3);
    out.PRINTERRESET = zeile(12, 3);
    out.DRUCKER_ART = zeile(13, 7);
    out.MONITOR_ART = zeile(14, 5);
    return true;
}

std::array<std::string, 5> drucker_zeilen(int taste) {
    const std::string esc = "\x1b", normal = esc + "2", reset = esc + "@";
    switch (taste) {
        case 1: return {esc + "Z", esc + "3" + char(24), normal, reset, "Nadel_9"};
        case 2: return {esc + "Z", esc + "3" + char(21), normal, reset, "Nadel_9"};
        default: break;
    }
    const char* art = taste == 8 ? "HPLaser" : taste == 9 ? "HP_Jet " : taste == 0 ? "NOPrint" : "Nadel24";
    return {esc + "*'", esc + "3" + char(19), normal, reset, art};
}

std::string name_zeile(std::string_view name) {
    std::string s(name.substr(0, 11));
    s.resize(11, ' ');
    return s;
}

std::string laengen_zeile(real laenge) { return fmt_real(laenge, 7, 2); }
std::string breiten_zeile(real breite) { return fmt_real(breite, 6, 2); }
std::string zonen_zeile(int zone) { return fmt_int(zone, 3); }
std::string fuell_zeile(int zahl) { return fmt_int(zahl, 6); }

const std::string_view kSchlussZeile = "Erstellt vom Setup-Programm des ZENITHOVAR für Linux"_cp;

}  // namespace zv4ini
