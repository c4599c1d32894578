// ZUSTAND: the one global state record of zv. Every view reads and writes
// its fields directly; the names are the program's own. Strings hold code
// page 437 and are kept within the maximum length noted at each field.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/real.h"

// The mouse pointer's home, where it stands at start-up and after every
// text-screen answer: the bottom right of the text screen, in text-mode
// mouse pixels (8 per column and row).
constexpr std::int16_t kMausGrundX = 632;
constexpr std::int16_t kMausGrundY = 192;

// Screen y of altitude 0 in the planetarium's default view, pixels.
constexpr std::int16_t kHorizontGrundY = 160;

// Colour index of the star pixels in the charts (white).
constexpr std::int16_t kSternFarbe = 15;

struct Zustand {
    // The moment (set by the input screen unless noted).
    std::int16_t JAHR = 0;              // historical year: -1 = 1 BC, no year 0
    std::int16_t JAHR_ANZEIGE = 0;      // year as entered (historical)
    std::int16_t MONAT = 0;             // month 1..12
    std::int16_t TAG = 0;               // day of month as entered, as shown
    real TAG_EINGABE = 0;               // day of month as entered, whole days
    real TAG_UT = 0;                    // days: TAG_EINGABE + (ZEIT_DEZIMAL - ZONEN_DIFFERENZ) / 24
    std::int16_t MONATS_TAGE = 0;       // days in the entered month
    real ZEIT = 0;                      // zone (clock) time, hours.minutes (15.30 = 15 h 30 min)
    real ZEIT_DEZIMAL = 0;              // zone time, decimal hours
    real ZONEN_DIFFERENZ = 1.0;         // zone time minus UT, whole hours -12..12
    real WELTZEIT = 0;                  // UT, decimal hours 0..24
    real WELTZEIT_ANZEIGE = 0;          // UT, hours.minutes
    real JUL_DATUM = 0;                 // Julian date (UT), days
    real TAGESNUMMER = 0;               // Julian day number of the civil date, days
    real DELTA_T = 0;                   // ephemeris time minus UT, days
    real ZEIT_T = 0;                    // Julian centuries of ephemeris time since JD 2415020.0
    real ZEIT_T2 = 0;                   // ZEIT_T squared, Julian centuries^2
    real ZEIT_T3 = 0;                   // ZEIT_T cubed, Julian centuries^3
    real SCHIEFE = 0;                   // mean obliquity of the ecliptic of date, radians
    real ORTSZEIT = 0;                  // local mean time rounded to the minute, decimal hours
    std::int16_t ORTSZEIT_STUNDE = 0;   // hours 0..23 of ORTSZEIT
    std::int16_t ORTSZEIT_MINUTE = 0;   // minutes 0..59 of ORTSZEIT
    real STERNZEIT = 0;                 // local mean sidereal time, decimal sidereal hours 0..24
    std::int16_t STERNZEIT_STUNDE = 0;  // hours of STERNZEIT
    std::int16_t STERNZEIT_MINUTE = 0;  // minutes of STERNZEIT
    real KALENDER_JAHR = 0;             // historical year of TAGESNUMMER
    real KALENDER_MONAT = 0;            // month 1..12 of TAGESNUMMER
    real KALENDER_TAG = 0;              // day of month of TAGESNUMMER; the input screen's default day
    std::int16_t AERA = 0;              // 1 = BC, 2 = AD
    std::int16_t WOCHENTAG = 0;         // 1 = Monday .. 7 = Sunday
    bool TAGESNUMMER_GESETZT = false;
    bool PHASEN_DATUM_GESETZT = false;

    // The site, in degrees.minutes (52.32 = 52 deg 32 min), north and west positive.
    real BREITE = 52.0;    // latitude, degrees.minutes, north positive
    real LAENGE = -7.0;    // longitude, degrees.minutes, west positive
    std::string ORT_NAME;  // max 15

    // Installation settings from ZV4.INI; index 1 and 2.
    std::string ORTS_NAME[3];    // max 11 each
    std::string ORTS_LAENGE[3];  // max 11, degrees.minutes as text, west positive
    std::string ORTS_BREITE[3];  // max 11, degrees.minutes as text, north positive
    std::string ORTS_ZONE[3];    // max 11, zone time minus UT as text, whole hours
    std::string DRUCKGRAFIK;     // max 3
    std::string ZEILENABSTAND;   // max 3
    std::string NORMABSTAND;     // max 3
    std::string PRINTERRESET;    // max 3, stored and not used
    std::string DRUCKER_ART;     // max 7: "Nadel_9", "Nadel24", "HPLaser", "HP_Jet ", "NOPrint"
    std::string MONITOR_ART;     // max 5: "Color" or "Mono "

    // Display and devices.
    std::int16_t HINTERGRUND = 0;  // 1 with a colour monitor, else 0
    std::uint8_t TEXTFARBE = 14;   // colour index 0..15
    bool FARBE_AN = false;
    bool MAUS_DA = false;
    std::int16_t MAUS_X = kMausGrundX;  // text-mode mouse pixels, 8 per column
    std::int16_t MAUS_Y = kMausGrundY;  // text-mode mouse pixels, 8 per row
    std::int16_t GRAFIK_TREIBER = 0;
    std::int16_t GRAFIK_MODUS = 1;
    std::int16_t GRAFIK_FEHLER = 0;
    bool GRAFIK_AKTIV = false;
    real X_FAKTOR = 0;                       // getmaxx / 720: screen pixels per pixel of a 720-pixel chart
    std::int16_t STERN_FARBE = kSternFarbe;  // colour index 0..15
    std::int16_t STERN_ANZAHL = 6366;        // number of catalogue stars the charts use

    // Dialog state.
    unsigned char TASTE = 0;  // upper case; 13 = RETURN
    unsigned char MENUE_TASTE = 0;
    unsigned char ENDE_TASTE = 0;
    bool BEENDEN = false;
    std::uint8_t ERSTER_DURCHGANG = 1;
    std::int16_t OBJEKT_NR = -1;        // a KOERPER_NR or an Objekt (state/koerper_nr.h)
    std::string BILDSCHIRM_KONTEXT;     // max 7
    std::string EINGABE_KASTEN;         // max 15
    std::string UEBERGABE_ZAHL_STRING;  // max 15
    std::string EINGABE_ZAHL;           // max 10
    real REAL_ZAHL = 0;                 // the number typed, in the unit the box asks for
    std::int16_t INTEGER_ZAHL = 0;      // the whole number typed
    std::int16_t ERROR = 0;             // 0, or the position of the character that stopped the conversion
    bool LISTEN_MODUS = false;

    // Results of the position computations, indexed by body number
    // (1 Sun, 2..9 Mercury..Pluto, 10 Moon, 11 the star of the star sheet).
    real HELLIGKEIT[12] = {};     // apparent visual magnitude, magnitudes
    real PHASENWINKEL[12] = {};   // phase angle Sun-body-Earth, radians
    real ENTFERNUNG[12] = {};     // distance from the Earth, AU
    real ELONGATION[12] = {};     // angular distance from the Sun, radians
    real REKTASZENSION[12] = {};  // right ascension, hours 0..24; [11] packed hours.minutes until converted
    real DEKLINATION[12] = {};    // declination, degrees; [11] packed degrees.minutes until converted
    real HALBMESSER[12] = {};     // apparent semidiameter, degrees
    real EKL_LAENGE[12] = {};     // geocentric ecliptic longitude of date, radians, not reduced
    real EKL_BREITE[12] = {};     // geocentric ecliptic latitude, radians
    real SONNEN_LAENGE = 0;       // the Sun's true geometric longitude, radians
    real SONNEN_ABSTAND = 0;      // Earth-Sun distance, AU
    bool POSITIONEN_GUELTIG = false;
    real SONNEN_REKTASZENSION = 0;  // the Sun's right ascension, hours
    real SONNEN_DEKLINATION = 0;    // the Sun's declination, degrees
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
    std::int16_t MASSSTAB = 1;   // planetarium: pixels per degree on a 720-pixel screen; ecliptic chart: zoom
    real PIXEL_MASSSTAB = 1.0;   // vertical pixels per degree
    real POLAR_MASSSTAB = 0.0;   // polar view: pixels per degree of zenith distance (times X_FAKTOR); 0 = not polar
    real EKLIPTIK_FAKTOR = 1.0;  // magnification of the ecliptic chart
    real HOEHEN_MASSSTAB = 1.0;  // scale of the ecliptic chart's horizon legend, equal to PIXEL_MASSSTAB

    // The planetarium's view (set by its dialogs and commands).
    std::int16_t X_VERSATZ = 0;                 // pixels: screen x of the strip's left edge, cartesian
    std::int16_t BLICK_AZIMUT = 180;            // degrees from north through east, 1..360 (L and R go beyond)
    std::int16_t HORIZONT_Y = kHorizontGrundY;  // pixels: screen y of altitude 0, cartesian
    real POLAR_Y_MASSSTAB = 0;                  // vertical pixels per degree of zenith distance, polar
    unsigned char GITTER = 'N';                 // 'J': the cartesian grid lines are drawn
    bool FIGUREN = true;                        // the constellation figure lines are drawn

    bool KARTE_WIEDERHOLEN = false;
    bool EKLIPTIK_MARKE = false;
    bool MONDPHASEN_SUCHE = false;
    real FINSTERNIS_GROESSE = 0.0;  // umbral eclipse magnitude, fraction of the Moon's diameter; 0 = none

    // Ecliptic chart and its marker of a data sheet's object.
    bool WEISSE_MARKEN = false;   // zv started with "m" or "M": every planet mark in white
    std::string STERNBLATT_NAME;  // max 40; the star of the star sheet, for its mark on the chart

    // The object last converted: right ascension (hours) and declination
    // (degrees), packed around the precession; after the Moon computation the
    // Moon's. The Moon's apparent data.
    real OBJ_REKTASZENSION = 0;        // hours (packed hours.minutes around the precession)
    real OBJ_DEKLINATION = 0;          // degrees (packed degrees.minutes around the precession)
    real MOND_HALBMESSER = 0;          // the Moon's apparent semidiameter, radians
    real MONDALTER = 0;                // the Moon's age, days
    std::int32_t TERMINATOR = 0;       // the Moon's sunrise terminator, whole degrees
    std::int16_t JAHR_GESICHERT = 0;   // historical year, JAHR before the view
    real KALENDER_JAHR_GESICHERT = 0;  // historical year, KALENDER_JAHR before the view
    real ZWEI_PI = 2 * 3.14159265358979323846264338327950288L;  // radians

    // Ephemeris charts: the body of the visibility and culmination-height
    // charts (1 Sun .. 9 Pluto, 10 Moon), kept from one call to the next.
    std::int16_t TABELLEN_KOERPER = 1;

    // Star list and star sheet (its name for the ecliptic chart is
    // STERNBLATT_NAME above).
    std::int16_t STERN_NR = 0;  // star of the list shown, 0 for typed coordinates
};

extern Zustand ZUSTAND;

// Degrees.minutes to decimal degrees: int(x) + frac(x) / 0.6
// (52.32 gives 52.5333, -7.36 gives -7.6).
real GRAD_AUS_GRADMINUTEN(real x);

// The site latitude in decimal degrees; 89.999 when BREITE is exactly 90.0.
real ORTS_BREITE_GRAD();

// The site longitude in decimal degrees, west positive.
real ORTS_LAENGE_GRAD();
