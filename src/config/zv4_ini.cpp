#include "config/zv4_ini.h"

#include <cmath>

#include "runtime/cp437.h"
#include "runtime/number_text.h"

namespace zv4ini {

namespace {

// A real number within -grenze..grenze (degrees).
bool real_bis(std::string_view text, real grenze) {
    real x = 0;
    // Both limits are allowed: 180 passes as a longitude, 180.01 does not.
    return val_real(text, x) == 0 && std::isfinite(x) && x >= -grenze && x <= grenze;
}

// An integer within -grenze..grenze (hours).
bool integer_bis(std::string_view text, int grenze) {
    std::int16_t v = 0;
    return val_int(text, v) == 0 && v >= -grenze && v <= grenze;
}

constexpr real kMaxLaenge = 180;  // degrees
constexpr real kMaxBreite = 90;   // degrees
constexpr int kMaxZone = 12;      // hours

}  // namespace

bool lesen(const std::vector<std::string>& z, Konfiguration& out) {
    auto zeile = [&](std::size_t nummer, std::size_t max) {
        return nummer <= z.size() ? std::string(z[nummer - 1].substr(0, max)) : std::string();
    };
    // Begins from the defaults; on false, out holds the fields up to and including the refused
    // one, with defaults after it.
    out = Konfiguration{};
    for (int ort = 1; ort <= 2; ++ort) {
        const std::size_t basis = ort == 1 ? 0 : 4;
        out.ORTS_NAME[ort] = zeile(basis + 1, 11);
        out.ORTS_LAENGE[ort] = zeile(basis + 2, 11);
        if (!real_bis(out.ORTS_LAENGE[ort], kMaxLaenge)) return false;
        out.ORTS_BREITE[ort] = zeile(basis + 3, 11);
        if (!real_bis(out.ORTS_BREITE[ort], kMaxBreite)) return false;
        out.ORTS_ZONE[ort] = zeile(basis + 4, 11);
        if (!integer_bis(out.ORTS_ZONE[ort], kMaxZone)) return false;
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
    // esc is joined on separately because in a literal "\x1b2" the 2 would count as another hex
    // digit.
    const std::string esc = "\x1b", normal = esc + "2", reset = esc + "@";
    switch (taste) {
        case 1: return {esc + "Z", esc + "3" + char(24), normal, reset, "Nadel_9"};
        case 2: return {esc + "Z", esc + "3" + char(21), normal, reset, "Nadel_9"};
        default: break;
    }
    // Names are filled to seven characters, hence the blank after HP_Jet. Keys 8, 9 and 0 change
    // only the name; other keys reaching this line give Nadel24.
    const char* art = taste == 8 ? "HPLaser" : taste == 9 ? "HP_Jet " : taste == 0 ? "NOPrint" : "Nadel24";
    return {esc + "*'", esc + "3" + char(19), normal, reset, art};
}

std::string name_zeile(std::string_view name) {
    // Cuts or pads to exactly 11 characters, the length lesen takes: "Berlin" gets five blanks.
    std::string s(name.substr(0, 11));
    s.resize(11, ' ');
    return s;
}

// The widths hold the longest permitted values: -180.00 takes 7 characters, -90.00 takes 6 and -12
// takes 3.
std::string laengen_zeile(real laenge) { return fmt_real(laenge, 7, 2); }
std::string breiten_zeile(real breite) { return fmt_real(breite, 6, 2); }
std::string zonen_zeile(int zone) { return fmt_int(zone, 3); }
std::string fuell_zeile(int zahl) { return fmt_int(zahl, 6); }

const std::string_view kSchlussZeile = "Erstellt vom Setup-Programm des ZENITHOVAR für Linux"_cp;

}  // namespace zv4ini
