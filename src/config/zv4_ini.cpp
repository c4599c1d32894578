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

Drucker drucker(int taste) {
    const std::string esc = "\x1b";
    Drucker d;
    d.NORMABSTAND = esc + "2";
    d.PRINTERRESET = esc + "@";
    if (taste == 1 || taste == 2) {
        d.DRUCKGRAFIK = esc + "Z";
        d.ZEILENABSTAND = esc + "3" + static_cast<char>(taste == 1 ? 24 : 21);
        d.DRUCKER_ART = "Nadel_9";
        return d;
    }
    d.DRUCKGRAFIK = esc + "*'";
    d.ZEILENABSTAND = esc + "3" + static_cast<char>(19);
    switch (taste) {
        case 8: d.DRUCKER_ART = "HPLaser"; break;
        case 9: d.DRUCKER_ART = "HP_Jet "; break;
        case 0: d.DRUCKER_ART = "NOPrint"; break;
        default: d.DRUCKER_ART = "Nadel24"; break;  // 3 to 7
    }
    return d;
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

Ort vorgabe_ort(int nummer) {
    if (nummer == 1) return {std::string("Münster"_cp), -7.36L, 52.0L, 1};
    return {"St. Lucia", 61.0L, 14.0L, -4};
}

std::string datei(const Ort& ort1, const Ort& ort2, int drucker_taste, std::string_view monitor,
                  const int (&fuellzahlen)[5]) {
    std::vector<std::string> z;
    for (const Ort* o : {&ort1, &ort2}) {
        z.push_back(name_zeile(o->name));
        z.push_back(laengen_zeile(o->laenge));
        z.push_back(breiten_zeile(o->breite));
        z.push_back(zonen_zeile(o->zone));
    }
    const Drucker d = drucker(drucker_taste);
    for (const std::string* s : {&d.DRUCKGRAFIK, &d.ZEILENABSTAND, &d.NORMABSTAND, &d.PRINTERRESET, &d.DRUCKER_ART})
        z.push_back(*s);
    z.emplace_back(monitor);
    for (int zahl : fuellzahlen) z.push_back(fuell_zeile(zahl));
    z.emplace_back(kSchlussZeile);
    std::string out;
    for (const std::string& s : z) out += s + std::string(kZeilenEnde);
    return out;
}

}  // namespace zv4ini
