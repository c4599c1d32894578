/*
 * Holds the fixed star data behind the list and the sheet, and turns its coordinate texts into
 * numbers. The coordinates stay padded text in the table and are converted by STERN_KOORDINATE
 * when a star is chosen and again when its sheet is drawn. The result is still packed: the digits
 * after the point are minutes, not a decimal fraction, so it has to be unpacked before it can
 * serve as an angle.
 */
#include "views/sheets/stern_tabelle.h"

#include "runtime/cp437.h"
#include "runtime/number_text.h"

// The index is the number the user picks and STERN_NR keeps, so the order of the rows matters: a
// star inserted in the middle renumbers those after it and shifts the split between the pages, 1
// to 25 and 26 to 50. Row 0 stays empty because 0 stands for typed coordinates. The padding to 13
// characters keeps the list columns aligned.
const std::array<SternEintrag, 51> STERN_TABELLE = {{
    {},
    {"Acrux        "_cp, "K. d. Suedens"_cp, "12.23        ", "-62.49       "},
    {"Acubens      "_cp, "α Krebs      "_cp, "08.58        ", " 11.51       "},
    {"Alderamin    "_cp, "α Cepheus    "_cp, "21.17        ", " 62.22       "},
    {"Aldebaran    "_cp, "α Stier      "_cp, "04.33        ", " 16.25       "},
    {"Alphard      "_cp, "α Hydra      "_cp, "09.25        ", "-08.26       "},
    {"Algol        "_cp, "ß Perseus    "_cp, "03.05        ", " 40.46       "},
    {"Algenib      "_cp, "α Perseus    "_cp, "00.11        ", " 14.54       "},
    {"Alrisha      "_cp, "α Fische     "_cp, "01.59        ", " 02.31       "},
    {"Altair       "_cp, "α Adler      "_cp, "19.50        ", " 08.52       "},
    {"Antares      "_cp, "α Skorpion   "_cp, "16.26        ", "-26.19       "},
    {"Arktur       "_cp, "α Bootes     "_cp, "14.13        ", " 19.26       "},
    {"Arneb        "_cp, "α Hase       "_cp, "03.31        ", "-17.51       "},
    {"Benetnash    "_cp, "Eta Gr.Baer  "_cp, "13.46        ", " 49.34       "},
    {"Betelgeuse   "_cp, "α Orion      "_cp, "05.52        ", " 07.24       "},
    {"Canopus      "_cp, "α Schiffskiel"_cp, "06.21        ", "-52.40       "},
    {"Capella      "_cp, "α Fuhrmann   "_cp, "05.13        ", " 45.57       "},
    {"Castor       "_cp, "α Gemini     "_cp, "07.31        ", " 32.00       "},
    {"Cor Caroli   "_cp, "α Jagdhunde  "_cp, "12.54        ", " 38.35       "},
    {"Deneb Cygni  "_cp, "α Schwan     "_cp, "20.40        ", " 45.06       "},
    {"Denebola     "_cp, "ß Loewe      "_cp, "11.47        ", " 14.51       "},
    {"Dubhe        "_cp, "α Gr. Wagen  "_cp, "11.01        ", " 62.01       "},
    {"Formalhaut   "_cp, "α Suedl.Fisch"_cp, "22.58        ", "-29.37       "},
    {"Gemma        "_cp, "αNoerdl.Krone"_cp, "15.33        ", " 26.53       "},
    {"Gredi        "_cp, "α Steinbock  "_cp, "20.15        ", "-12.42       "},
    {"Hamal        "_cp, "α Widder     "_cp, "02.04        ", " 23.14       "},
    {"Kochab       "_cp, "ß Kl. Wagen  "_cp, "14.51        ", " 74.22       "},
    {"M 45         "_cp, "Plejaden     "_cp, "03.45        ", " 24.00       "},
    {"Markab       "_cp, "α Pegasus    "_cp, "23.02        ", " 14.56       "},
    {"Menkar       "_cp, "α Walfisch   "_cp, "03.00        ", " 3.54        "},
    {"Mirach       "_cp, "ß Andromeda  "_cp, "01.07        ", " 35.21       "},
    {"Nunki        "_cp, "σ Schuetze   "_cp, "19.01        ", "-21.49       "},
    {"Polaris      "_cp, "α Kl. Wagen  "_cp, "01.49        ", " 89.02       "},
    {"Pollux       "_cp, "ß Gemini     "_cp, "07.42        ", " 18.09       "},
    {"Proccyon     "_cp, "α Kl. Hund   "_cp, "07.37        ", " 05.21       "},
    {"Ras Algethi  "_cp, "α Herkules   "_cp, "17.12        ", " 14.27       "},
    {"Ras Alhague  "_cp, "α Schlangentr"_cp, "17.33        ", " 12.36       "},
    {"Regulus      "_cp, "α Loewe      "_cp, "10.06        ", " 12.21       "},
    {"Rigel        "_cp, "ß Orion      "_cp, "05.12        ", "-08.15       "},
    {"Sadalmelek   "_cp, "α Wassermann "_cp, "22.03        ", "-00.34       "},
    {"Schedir      "_cp, "α Cassiopeia "_cp, "00.38        ", " 56.16       "},
    {"Sham         "_cp, "α Pfeil      "_cp, "19.40        ", " 18.01       "},
    {"Sirius       "_cp, "α Gr. Hund   "_cp, "06.43        ", "-16.39       "},
    {"Sirrah       "_cp, "α Andromeda  "_cp, "00.06        ", " 28.49       "},
    {"Spica        "_cp, "α Jungfrau   "_cp, "13.23        ", "-10.54       "},
    {"Svalocin     "_cp, "α Delphin    "_cp, "20.37        ", " 15.44       "},
    {"Thuban       "_cp, "α Drache     "_cp, "14.03        ", " 64.37       "},
    {"Toliman      "_cp, "α Centauri   "_cp, "14.36        ", "-60.38       "},
    {"Unuc Elhaia  "_cp, "α Schlange   "_cp, "15.44        ", " 06.26       "},
    {"Wega         "_cp, "α Leier      "_cp, "18.35        ", " 38.44       "},
    {"Zuben Elgenub"_cp, "α Waage      "_cp, "14.48        ", "-15.50       "},
}};

real STERN_KOORDINATE(std::string_view text) {
    // Only the blanks at the end are cut; the leading blank of a northern declination such as "
    // 16.25" is passed on. For Aldebaran's "04.33" the last digit is at index 4, so five
    // characters remain and the result is 4.33, that is 4 h 33 min. An empty or blank text gives
    // npos and so an empty view.
    const std::size_t ende = text.find_last_not_of(' ');
    // The start value keeps the result defined should the conversion leave x alone.
    real x = 0;
    val_real(text.substr(0, ende == std::string_view::npos ? 0 : ende + 1), x);
    return x;
}
