// ZUSTAND: the one global state record of zv. Every view reads and writes
// its fields directly; the names are the program's own. Strings hold code
// page 437 and are kept within the maximum length noted at each field.
#pragma once
#include <cstdint>
#include <string>

#include "platform/real.h"

struct Zustand {
    // The moment (set by the input screen unless noted).
    std::int16_t JAHR = 0;          // historical year: -1 = 1 BC, no year 0
    std::int16_t JAHR_ANZEIGE = 0;  // the year as entered
    std::int16_t MONAT = 0;
    std::int16_t TAG = 0;           // the entered day, as shown
    real TAG_EINGABE = 0;
    real TAG_UT = 0;                // TAG_EINGABE + (ZEIT_DEZIMAL - ZONEN_DIFFERENZ) / 24
    std::int16_t MONATS_TAGE = 0;
    real ZEIT = 0;                  // clock time, hours.minutes (15.30 = 15 h 30 min)
    real ZEIT_DEZIMAL = 0;
    real ZONEN_DIFFERENZ = 1.0;     // zone time minus UT in hours
    real WELTZEIT = 0;              // UT, decimal hours 0..24
    real WELTZEIT_ANZEIGE = 0;      // UT, hours.minutes
    real JUL_DATUM = 0;             // Julian date (UT)
    real TAGESNUMMER = 0;           // Julian day number of the civil date
    real DELTA_T = 0;               // days
    real ZEIT_T = 0;                // Julian centuries of ephemeris time since JD 2415020.0
    real ZEIT_T2 = 0;
    real ZEIT_T3 = 0;
    real SCHIEFE = 0;               // obliquity, radians
    real ORTSZEIT = 0;              // local mean time, hours
    std::int16_t ORTSZEIT_STUNDE = 0;
    std::int16_t ORTSZEIT_MINUTE = 0;
    real STERNZEIT = 0;             // local sidereal time, hours
    std::int16_t STERNZEIT_STUNDE = 0;
    std::int16_t STERNZEIT_MINUTE = 0;
    real KALENDER_JAHR = 0;
    real KALENDER_MONAT = 0;
    real KALENDER_TAG = 0;          // also the default day of the input screen
    std::int16_t AERA = 0;
    std::int16_t WOCHENTAG = 0;
    bool TAGESNUMMER_GESETZT = false;
    bool PHASEN_DATUM_GESETZT = false;

    // The site, in degrees.minutes (52.32 = 52 deg 32 min), north and west positive.
    real BREITE = 52.0;
    real LAENGE = -7.0;
    std::string ORT_NAME;           // max 15

    // Installation settings from ZV4.INI; index 1 and 2.
    std::string ORTS_NAME[3];       // max 11 each
    std::string ORTS_LAENGE[3];
    std::string ORTS_BREITE[3];
    std::string ORTS_ZONE[3];
    std::string DRUCKGRAFIK;        // max 3
    std::string ZEILENABSTAND;      // max 3
    std::string NORMABSTAND;        // max 3
    std::string PRINTERRESET;       // max 3, stored and not used
    std::string DRUCKER_ART;        // max 7: "Nadel_9", "Nadel24", "HPLaser", "HP_Jet ", "NOPrint"
    std::string MONITOR_ART;        // max 5: "Color" or "Mono "

    // Display and devices.
    std::int16_t HINTERGRUND = 0;   // 1 with a colour monitor, else 0
    std::uint8_t TEXTFARBE = 14;
    bool FARBE_AN = false;
    bool MAUS_DA = false;
    std::int16_t MAUS_X = 632;      // text-mode mouse pixels
    std::int16_t MAUS_Y = 192;
    std::int16_t GRAFIK_TREIBER = 0;
    std::int16_t GRAFIK_MODUS = 1;
    std::int16_t GRAFIK_FEHLER = 0;
    bool GRAFIK_AKTIV = false;
    real X_FAKTOR = 0;              // getmaxx / 720
    std::int16_t STERN_FARBE = 15;
    std::int16_t STERN_ANZAHL = 6366;

    // Dialog state.
    unsigned char TASTE = 0;        // upper case; 13 = RETURN
    unsigned char MENUE_TASTE = 0;
    unsigned char ENDE_TASTE = 0;
    bool BEENDEN = false;
    std::uint8_t ERSTER_DURCHGANG = 1;
    std::int16_t OBJEKT_NR = -1;
    std::string BILDSCHIRM_KONTEXT;      // max 7
    std::string EINGABE_KASTEN;          // max 15
    std::string UEBERGABE_ZAHL_STRING;   // max 15
    std::string EINGABE_ZAHL;            // max 10
    real REAL_ZAHL = 0;
    std::int16_t INTEGER_ZAHL = 0;
    std::int16_t ERROR = 0;
    bool LISTEN_MODUS = false;

    // Results of the position computations, indexed by body number
    // (1 Sun, 2..9 Mercury..Pluto, 10 Moon, 11 the star of the star sheet).
    real HELLIGKEIT[12] = {};
    real PHASENWINKEL[12] = {};
    real ENTFERNUNG[12] = {};
    real ELONGATION[12] = {};
    real REKTASZENSION[12] = {};    // hours
    real DEKLINATION[12] = {};      // degrees
    real HALBMESSER[12] = {};       // degrees
    real EKL_LAENGE[12] = {};       // radians
    real EKL_BREITE[12] = {};       // radians
    real SONNEN_LAENGE = 0;
    real SONNEN_ABSTAND = 0;
    bool POSITIONEN_GUELTIG = false;
    real SONNEN_REKTASZENSION = 0;
    real SONNEN_DEKLINATION = 0;
    bool PRAEZESSION = false;

    // Star display and planetarium state.
    bool ABBRUCH = false;
    unsigned char STERN_AUSWAHL = 0;
    unsigned char PLANETARIUM_WAHL = 0;
    bool STERNE_GUELTIG = false;
    bool PLANETARIUM_AKTIV = false;
    bool SPIEGELN = false;
    bool INFO_FELD = false;
    bool OHNE_LOESCHEN = false;
    bool DRUCK_WUNSCH = false;
    bool SPUR = false;
    std::string ZEITSCHRITT = "10min";  // max 5

    // Chart scales; the main menu resets them before every view.
    std::int16_t MASSSTAB = 1;
    real PIXEL_MASSSTAB = 1.0;
    real POLAR_MASSSTAB = 0.0;
    real EKLIPTIK_FAKTOR = 1.0;
    real HOEHEN_MASSSTAB = 1.0;

    // The planetarium's view (set by its dialogs and commands).
    std::int16_t X_VERSATZ = 0;       // pixels: screen x of the strip's left edge, cartesian
    std::int16_t BLICK_AZIMUT = 180;  // degrees from north through east, 1..360 (L and R go beyond)
    std::int16_t HORIZONT_Y = 160;    // pixels: screen y of altitude 0, cartesian
    real POLAR_Y_MASSSTAB = 0;        // vertical pixels per degree of zenith distance, polar
    unsigned char GITTER = 'N';       // 'J': the cartesian grid lines are drawn
    bool FIGUREN = true;              // the constellation figure lines are drawn

    bool KARTE_WIEDERHOLEN = false;
    bool EKLIPTIK_MARKE = false;
    bool MONDPHASEN_SUCHE = false;
    real FINSTERNIS_GROESSE = 0.0;

    // Ecliptic chart and its marker of a data sheet's object.
    bool WEISSE_MARKEN = false;     // zv started with "m" or "M": every planet mark in white
    std::string STERNBLATT_NAME;    // max 40; the star of the star sheet, for its mark on the chart

    // The object last converted: right ascension (hours) and declination
    // (degrees), packed around the precession; after the Moon computation the
    // Moon's. The Moon's apparent data.
    real OBJ_REKTASZENSION = 0;
    real OBJ_DEKLINATION = 0;
    real MOND_HALBMESSER = 0;       // radians
    real MONDALTER = 0;             // days
    std::int32_t TERMINATOR = 0;    // whole degrees
    std::int16_t JAHR_GESICHERT = 0;
    real KALENDER_JAHR_GESICHERT = 0;
    real ZWEI_PI = 2 * 3.14159265358979323846264338327950288L;

    // Ephemeris charts: the body of the visibility and culmination-height
    // charts (1 Sun .. 9 Pluto, 10 Moon), kept from one call to the next.
    std::int16_t TABELLEN_KOERPER = 1;

    // Star list and star sheet (its name for the ecliptic chart is
    // STERNBLATT_NAME above).
    std::int16_t STERN_NR = 0;           // star of the list shown, 0 for typed coordinates
};

extern Zustand ZUSTAND;

// Degrees.minutes to decimal degrees: int(x) + frac(x) / 0.6
// (52.32 gives 52.5333, -7.36 gives -7.6).
real GRAD_AUS_GRADMINUTEN(real x);

// The site latitude in decimal degrees; 89.999 when BREITE is exactly 90.0.
real ORTS_BREITE_GRAD();

// The site longitude in decimal degrees, west positive.
real ORTS_LAENGE_GRAD();
