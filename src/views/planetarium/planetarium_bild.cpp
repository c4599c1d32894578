/*
 * Builds one planetarium picture from ZUSTAND in graphics mode. planetarium_bild fixes the order:
 * erase, background, stars, bodies, information lines, hardcopy if wanted, then buttons and
 * coordinate panel. Both projections take this path and differ in the background, the star drawing
 * and the places that polar_sicht selects. The text functions are not pure readers: datum_text
 * changes calendar fields and zeit_text sets ZEIT.
 */
#include "views/planetarium/planetarium_bild.h"

#include <cmath>
#include <cstdint>

#include "astro/zeit.h"
#include "input/maus.h"
#include "output/druck.h"
#include "output/klick_leser.h"
#include "output/startbilder.h"
#include "platform/graph.h"
#include "runtime/number_text.h"
#include "screen/bildschirm.h"
#include "state/zustand.h"
#include "views/planetarium/planetarium_hintergrund.h"
#include "views/planetarium/planetarium_zeichnen.h"

namespace {

// Left, top, right and bottom in screen pixels, in the order that setviewport takes them.
struct Rechteck {
    int x1, y1, x2, y2;
};

// Leaves the viewport on the rectangle, so later drawing would be shifted and clipped; the caller
// must set the full screen again.
void loeschen(const Rechteck& r) {
    gr::setviewport(r.x1, r.y1, r.x2, r.y2, true);
    gr::clearviewport();
}

bool polar_sicht() { return ZUSTAND.PLANETARIUM_WAHL == 'P'; }

// Decimal hours as a clock time hours.minutes, 0.00..23.59: rounded once
// to whole minutes, so that a time just before the full hour shows that
// hour (21.00, never 20.60).
real stunden_minuten(real stunden) {
    constexpr std::int32_t kTag = 24 * 60;  // minutes
    // 20.995 hours are 1259.7 minutes, rounded to 1260 and shown as 21.00; 23.995 hours round to
    // 1440, which the remainder turns into 0.00.
    std::int32_t minuten = round_even(60 * stunden) % kTag;
    // The remainder of a negative number is negative in C++: -1.5 hours give -90, and adding a day
    // makes it 1350 minutes, 22.30.
    if (minuten < 0) minuten += kTag;
    return minuten / 60 + static_cast<real>(minuten % 60) / 100;
}

// The colour stays set afterwards, so drawing that follows must choose its own.
void text(int x, int y, int farbe, std::string_view t) {
    gr::setcolor(farbe);
    gr::outtextxy(x, y, t);
}

}  // namespace

void bild_loeschen() {
    const Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx(), my = gr::getmaxy();
    const bool polar = polar_sicht();
    // The edges are cut to fit the buttons: with my = 347 the first area ends at y 294, just above
    // the question button at 295, and the last at 308, above the right-hand buttons that start at
    // 310.
    const Rechteck immer[] = {{30, 27, 66, my - 53},
                              {67, 27, 191, my - 15},
                              {192, 15, mx - 129, my - 13},
                              {mx - 137, 39, mx - 48, my - 13},
                              {mx - 50, 39, mx - 1, my - 39}};
    for (const Rechteck& r : immer) loeschen(r);
    // The polar view has no button row at the top and keeps its panel beside the status image, so
    // the rest of the top and the left edge belong to the picture as well.
    if (polar) {
        const Rechteck nur_polar[] = {
            {315, 1, mx - 136, 17}, {15, 15, 200, 47}, {67, 336, mx - 56, my - 1}, {1, 15, 33, my - 55}};
        for (const Rechteck& r : nur_polar) loeschen(r);
    }
    if (!z.FARBE_AN) {
        loeschen({1, 30, 33, my - 55});
        loeschen({67, 336, mx - 56, my - 1});
        if (polar) loeschen({1, 14, 186, 29});
    }
    // knoepfe draws no buttons in this state, so the old ones must be wiped here. The top row is
    // spared in the polar view, where the coordinate panel stands in it.
    if (!z.INFO_FELD) {
        loeschen({1, 294, 66, my - 1});
        loeschen({mx - 54, 309, mx - 1, my - 1});
        if (!polar) loeschen({126, 1, mx - 130, 14});
    }
    gr::setviewport(0, 0, mx, my, true);
}

std::string datum_text() {
    Zustand& z = ZUSTAND;
    z.TAGESNUMMER_GESETZT = true;
    // The calendar conversion works on TAGESNUMMER, so the displayed date is lent to it and the
    // former value put back. The added half day and a little more allows for Julian days beginning
    // at noon. TAGESNUMMER_GESETZT stays true.
    const real tagesnummer = z.TAGESNUMMER;
    z.TAGESNUMMER = z.JUL_DATUM + 0.538L;
    DATUM_AUS_TAGESNUMMER();
    z.TAGESNUMMER = tagesnummer;
    return fmt_real(z.KALENDER_TAG, 3, 0) + "." + fmt_real(z.KALENDER_MONAT, 3, 0) + "." +
           fmt_real(z.KALENDER_JAHR, 5, 0);
}

// Latitude counts positive to the north, longitude positive to the west: 50.1 and -8.7 read as
// 50.1 N and 8.7 E. Zero falls to S and E.
std::string ort_text() {
    const Zustand& z = ZUSTAND;
    return fmt_real(std::fabs(z.BREITE), 5, 1) + (z.BREITE > 0 ? " N " : " S ") + fmt_real(std::fabs(z.LAENGE), 5, 1) +
           (z.LAENGE > 0 ? " W" : " E");
}

std::string zeit_text() {
    Zustand& z = ZUSTAND;
    // The part of its day that the Julian date has, also before JD 0: the
    // day begins at noon, UT counts from midnight.
    const real tag = z.JUL_DATUM - std::floor(z.JUL_DATUM);
    // A fraction of 0.25 is six hours after noon, 18 h; 0.75 gives 30 h, which stunden_minuten
    // brings down to 6.00.
    const real weltzeit = 24 * tag + 12;  // hours, 12..36
    const real t = stunden_minuten(weltzeit + z.ZONEN_DIFFERENZ);
    // ZEIT receives hours.minutes, not decimal hours: half past six in the evening is 18.30.
    z.ZEIT = t;
    return fmt_real(t, 3, 2) + "h " + fmt_real(stunden_minuten(z.STERNZEIT), 0, 2) + " SZ";
}

void info_zeilen() {
    const int mx = gr::getmaxx();
    // bild_loeschen does not touch this corner, so the three plates must cover the old lines
    // before the new text goes on.
    for (int y : {1, 13, 25}) STARTBILDER.DATUMS_KASTEN.gewaehlt().setzen(mx - 128, y, gr::COPY_PUT);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    text(mx - 68, 9, 15, datum_text());
    text(mx - 66, 21, 15, ort_text());
    text(mx - 65, 33, 15, zeit_text());
}

void knoepfe() {
    const Zustand& z = ZUSTAND;
    const Startbilder& b = STARTBILDER;
    const int mx = gr::getmaxx();
    b.DATUMS_KASTEN.gewaehlt().setzen(1, 1, gr::COPY_PUT);
    // The status image is needed even without the panels, because koordinaten_feld writes on it.
    if (!z.INFO_FELD) return;
    const int beschriftung = z.MONITOR_ART == "Color" ? 11 : 15;
    if (!polar_sicht()) {
        for (int x : {128, 255, 383}) b.DATUMS_KASTEN.gewaehlt().setzen(x, 1, gr::COPY_PUT);
        // A divider at the middle of each label splits the wide button into its two commands. It
        // is drawn before the text so that it does not cut through letters.
        if (z.FARBE_AN) {
            gr::setcolor(8);
            for (int x : {190, 317, 444}) {
                gr::line(x - 1, 2, x - 1, 13);
                gr::line(x, 2, x, 12);
            }
        }
        text(190, 9, beschriftung, "Links   Rechts");
        text(317, 9, beschriftung, "Oben    Unten");
        text(444, 9, beschriftung, " Zoom   CTRL Z");
    }
    b.MENUE_KNOPF.gewaehlt().setzen(mx - 45, 336, gr::COPY_PUT);
    // NOT_PUT inverts the image, which shows that mirroring is switched on.
    if (z.SPIEGELN)
        b.XI_KNOPF.gewaehlt().setzen(mx - 45, 310, gr::NOT_PUT);
    else
        b.XI_KNOPF.gewaehlt().setzen(mx - 45, 311, gr::COPY_PUT);
    b.DRUCKEN_KNOPF.gewaehlt().setzen(1, 310, gr::COPY_PUT);
    b.LEER_KNOPF.gewaehlt().setzen(mx - 45, 324, gr::COPY_PUT);
    // The letters go onto the blank button, so they must follow its image, which would cover them.
    if (polar_sicht())
        text(mx - 11, 331, 11, "B");
    else
        text(mx - 25, 331, 11, "K  B");
    b.FRAGE_KNOPF.gewaehlt().setzen(1, z.FARBE_AN ? 297 : 295, gr::COPY_PUT);
    b.PLUS_KNOPF.gewaehlt().setzen(1, 323, gr::COPY_PUT);
    b.MINUS_KNOPF.gewaehlt().setzen(1, 336, gr::COPY_PUT);
    gr::setcolor(15);
}

// Runs after knoepfe, whose status image would otherwise cover the text. The pointer comes last,
// when nothing more is drawn beneath it, and starts at the stored cursor position.
void koordinaten_feld() {
    const Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx();
    if (!z.MAUS_DA) text(63, 9, 15, "Cursor aktiv !");
    if (polar_sicht()) {
        STARTBILDER.INFO_SCHILD.gewaehlt().setzen(z.FARBE_AN ? 127 : 126, 1, gr::COPY_PUT);
        text(220, 9, 15, "Koordinaten");
    } else {
        STARTBILDER.INFO_SCHILD.gewaehlt().setzen(1, 14, gr::COPY_PUT);
        text(90, 22, 15, "Koordinaten");
    }
    if (z.MAUS_DA) {
        text(63, 9, 15, "Maus aktiv !");
        MAUS_FORM(1);
        MAUS_SETZEN(CURSOR_X, CURSOR_Y);
        MAUS_X_BEREICH(1, mx - 6);
        MAUS_Y_BEREICH(1, 340);
        MAUS_ZEIGEN();
    }
}

void planetarium_bild() {
    Zustand& z = ZUSTAND;
    // After "+" or "-" the old picture stays, with the trail that zeitschritt has just drawn into
    // it.
    if (z.TASTE != '+' && z.TASTE != '-' && !z.OHNE_LOESCHEN) bild_loeschen();
    // The flag spares one picture only; a command has to set it again for the next.
    z.OHNE_LOESCHEN = false;
    gr::setcolor(15);
    gr::rectangle(0, 0, gr::getmaxx(), gr::getmaxy());
    if (polar_sicht()) {
        polarer_hintergrund();
        STERNE_POLAR();
    } else {
        kartesischer_hintergrund();
        STERNE_KARTESISCH();
    }
    KOERPER_ZEICHNEN();
    info_zeilen();
    // Printed at this point, the hardcopy holds the sky and the information lines but not this
    // picture's buttons and panel.
    if (z.DRUCK_WUNSCH) DRUCK_PLANETARIUM();
    knoepfe();
    koordinaten_feld();
}
