/*
 * Answers the help and version options and takes the program to its working directory.
 * auskunft_geben scans the arguments and prints to standard output; its result tells the caller
 * whether to stop. arbeitsverzeichnis_einrichten leaves the work to arbeitsort and reports a
 * failure on standard error.
 */
#include "config/programmstart.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "config/arbeitsort.h"

namespace {

// Text only: of these options, auskunft_geben recognises just the first two.
constexpr std::string_view kOptionen =
    "Optionen:\n"
    "  -h, --help              diese Hilfe zeigen\n"
    "  -V, --version           Namen und Version zeigen\n"
    "  --headless              ohne Fenster; verlangt --script\n"
    "  --script DATEI          das Programm aus einem Skript steuern\n"
    "  --snapshot-dir VERZ     wohin ein Skript Bildschirmabzüge und tones.log schreibt\n"
    "                          (verlangt von --script)\n"
    "  --clock JJJJ-MM-TTTHH:MM  die Systemuhr beginnt zu dieser Zeit\n"
    "  --no-mouse              ohne Maustreiber\n"
    "  --printer ZIEL          wohin die Druckausgabe geht: ein Gerät, eine Datei,\n"
    "                          '|Befehl' (Druckerdaten), pdf:DATEI (eine PDF-Seite je\n"
    "                          Ausdruck) oder lp-raw (Druckerdaten an lp); ohne diese\n"
    "                          Option als PDF-Seite an den Standarddrucker (lp)\n";

// The order described here has to match arbeitsort::verzeichnis, which makes the choice.
constexpr std::string_view kDateien =
    "Dateien:\n"
    "  ZV4.INI                 die Einstellungen, geschrieben von zv-setup\n"
    "  STERNE.DAT              der Sternkatalog\n"
    "\n"
    "Arbeitsverzeichnis: das aktuelle Verzeichnis, wenn dort ZV4.INI oder\n"
    "STERNE.DAT liegt; sonst arbeitet das installierte Programm in $ZV_WORKDIR,\n"
    "ohne diese Variable in $XDG_DATA_HOME/zenithovar, in der Regel\n"
    "~/.local/share/zenithovar, und legt es beim ersten Start an.\n";

// Writes by length, since a string_view need not end in a null byte.
void text(std::string_view t) { std::fwrite(t.data(), 1, t.size(), stdout); }

void hilfe_zeigen(const ProgrammHilfe& h) {
    text("Aufruf: ");
    text(h.name);
    text(" [Optionen] ");
    text(h.aufruf);
    text("\n\n");
    // h.eigenes has to bring its own last newline; the one written after it makes the blank line
    // before the options.
    text(h.eigenes);
    text("\n");
    text(kOptionen);
    text("\n");
    text(kDateien);
    text("\nMehr im Handbuch: man ");
    text(h.name);
    text("\n");
}

}  // namespace

bool auskunft_geben(int argc, char** argv, const ProgrammHilfe& hilfe) {
    // Starts after the program name. The first match wins, so -V -h prints the version alone.
    for (int i = 1; i < argc; ++i) {
        const std::string_view wort(argv[i]);
        if (wort == "--help" || wort == "-h") {
            hilfe_zeigen(hilfe);
            return true;
        }
        if (wort == "--version" || wort == "-V") {
            std::printf("%.*s %s\n", static_cast<int>(hilfe.name.size()), hilfe.name.data(), ZV_VERSION);
            return true;
        }
    }
    return false;
}

bool arbeitsverzeichnis_einrichten(std::string_view programm) {
    std::string meldung;
    // Success may have changed the current directory, so relative paths opened later resolve
    // there. The clock seeds the filler numbers of a new ZV4.INI and plays no part when one
    // exists.
    if (arbeitsort::einrichten(arbeitsort::umgebung(), static_cast<std::uint32_t>(std::time(nullptr)), meldung))
        return true;
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programm.size()), programm.data(), meldung.c_str());
    return false;
}
