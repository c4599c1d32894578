/*
 * Draws the frame of a data sheet and fills its upper part with the date and the clock times held
 * in ZUSTAND. It also resets state for the sheet that follows: PHASEN_DATUM_GESETZT goes down,
 * TEXTFARBE is set, and the cursor ends where the title begins.
 */
#include "views/sheets/datums_panel.h"

#include <cmath>

#include "astro/zeit.h"
#include "platform/console.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"

namespace {

// The 25 frame rows: top rule, one empty row, a rule, seven empty rows, the
// rule that opens the divider at column 36, twelve divided rows, the rule
// that closes it, the credit line.
void rahmen() {
    const bool farbe = ZUSTAND.MONITOR_ART == "Color";
    const RahmenSatz& satz = RAHMEN_SATZ();
    if (farbe) ZUSTAND.TEXTFARBE = 9;
    con::textcolor(farbe ? 9 : 15);
    RAHMEN_SCHREIBEN({{satz.oben, 1},
                      {satz.leer, 1},
                      {satz.trenner, 1},
                      {satz.leer, 7},
                      {satz.teiler_auf, 1},
                      {satz.geteilt, 12},
                      {satz.teiler_zu, 1},
                      {KENNZEILE_TEXT, 1}});
}

}  // namespace

std::string MINUTEN_TEXT(real m) {
    // The rounded text decides, not m itself: 9.4 gives "9" and so " : 09", while 9.7 gives "10"
    // and takes the three-place form " : 10". Both forms are equally long, which keeps the clock
    // lines aligned.
    const std::string einstellig = fmt_real(m, 1, 0);
    if (einstellig.size() == 1) return " : 0" + einstellig;
    return " :" + fmt_real(m, 3, 0);
}

void DATUMS_PANEL() {
    con::clrscr();
    rahmen();
    const int farbe = ZUSTAND.MONITOR_ART == "Color" ? 14 : 15;
    ZUSTAND.TEXTFARBE = static_cast<std::uint8_t>(farbe);
    con::textcolor(farbe);
    ZUSTAND.PHASEN_DATUM_GESETZT = false;

    TEXT_AN(44, 7, "Julianisches Datum =   ");
    con::write_real(ZUSTAND.JUL_DATUM, 7, 2);

    con::gotoxy(5, 7);
    // Comes before the weekday, calendar date and era are read from ZUSTAND below.
    DATUM_AUS_TAGESNUMMER();
    con::write(WOCHENTAG_NAMEN[ZUSTAND.WOCHENTAG]);
    con::write_real(ZUSTAND.KALENDER_TAG, 2, 0);
    con::write(".");
    con::write_real(ZUSTAND.KALENDER_MONAT, 2, 0);
    con::write(".");
    // The year prints without its sign because the era name after it tells the two sides apart.
    con::write_real(std::fabs(ZUSTAND.KALENDER_JAHR), 5, 0);
    con::write("  ");
    con::write(AERA_NAMEN[ZUSTAND.AERA]);

    TEXT_AN(5, 9, "Uhrzeit   =       ");
    con::write_real(int_r(ZUSTAND.ZEIT), 2, 0);
    // ZEIT holds hours with the minutes as hundredths: 14.30 means 14:30, so the fraction is
    // multiplied by 100, not 60. WELTZEIT_ANZEIGE below is split the same way.
    con::write(MINUTEN_TEXT(100 * (ZUSTAND.ZEIT - int_r(ZUSTAND.ZEIT))));
    con::write(" Uhr");

    TEXT_AN(5, 10, "Orts-Zeit =       ");
    con::write_int(ZUSTAND.ORTSZEIT_STUNDE, 2);
    con::write(MINUTEN_TEXT(ZUSTAND.ORTSZEIT_MINUTE));
    con::write(" Uhr");

    TEXT_AN(44, 10, "Stern-Zeit =     ");
    con::write_int(ZUSTAND.STERNZEIT_STUNDE, 3);
    con::write(MINUTEN_TEXT(ZUSTAND.STERNZEIT_MINUTE));
    con::write(" Uhr");

    TEXT_AN(44, 9, "UTC        =     ");
    con::write_real(int_r(ZUSTAND.WELTZEIT_ANZEIGE), 3, 0);
    con::write(MINUTEN_TEXT(100 * frac(ZUSTAND.WELTZEIT_ANZEIGE)));
    con::write(" Uhr");

    con::gotoxy(4, 2);
}
