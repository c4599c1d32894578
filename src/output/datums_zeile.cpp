/*
 * Joins the calendar date and the time from ZUSTAND into one caption and draws it, leaving the
 * text style and the centred justification set for whatever is drawn next.
 */
#include "output/datums_zeile.h"

#include "platform/graph.h"
#include "runtime/number_text.h"
#include "state/zustand.h"

std::string DATUMS_ZEILE_TEXT() {
    std::string text = fmt_real(ZUSTAND.KALENDER_TAG, 2, 0) + "." + fmt_real(ZUSTAND.KALENDER_MONAT, 3, 0) + "." +
                       fmt_real(ZUSTAND.KALENDER_JAHR, 5, 0) + fmt_real(ZUSTAND.ZEIT, 7, 2) + " h";
    if (text.size() > 45) text.resize(45);
    return text;
}

void DATUMS_ZEILE() {
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::outtextxy(round_even(443 * ZUSTAND.X_FAKTOR), 342, DATUMS_ZEILE_TEXT());
}
