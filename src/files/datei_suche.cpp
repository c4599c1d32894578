/*
 * Finds a file by scanning the current directory, because the file system may tell upper and lower
 * case apart.
 */
#include "files/datei_suche.h"

#include <dirent.h>

#include <memory>

namespace konfig {

namespace {

bool gleich_ohne_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (klein(a[i]) != klein(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string datei_finden(std::string_view name) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("."), closedir);
    if (!dir) return {};
    std::string gefunden;
    while (const dirent* e = readdir(dir.get())) {
        std::string_view eintrag = e->d_name;
        // An exact match ends the scan; a match in other case is only remembered, as the exact one
        // may still follow.
        if (eintrag == name) return std::string(eintrag);
        if (gefunden.empty() && gleich_ohne_case(eintrag, name)) gefunden = eintrag;
    }
    return gefunden;
}

}  // namespace konfig
