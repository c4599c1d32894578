/*
 * Carries out a hardcopy of the graphics screen from the question to the output.
 * BILDSCHIRM_AUSGABE hides the mouse, has DRUCK_FORMAT_DIALOG ask for the format, writes picture
 * files or prints through the raster routines, and then resets the graphics state. Cancelling is
 * passed on in ZUSTAND.ABBRUCH, a failed output as a false result that ends in fehler_zeigen. The
 * dialog and the error message keep the screen beneath them in the same DIALOG_PUFFER, so one has
 * to be put back before the other opens.
 */
#include "output/druck.h"

#include <string>

#include "input/eingabe.h"
#include "input/maus.h"
#include "output/druck_raster.h"
#include "output/klick_leser.h"
#include "output/pcx.h"
#include "output/relief_feld.h"
#include "output/startbilder.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/pictures.h"
#include "platform/png.h"
#include "platform/printer_port.h"
#include "platform/render.h"
#include "screen/bildschirm.h"
#include "screen/fehler_klick.h"
#include "state/zustand.h"

namespace {

constexpr long long kMindestPlatz = 65000;  // bytes that must stay free after a picture file

int mitte() { return round_even(gr::getmaxx() / 2.0L); }

// The text is centred on (x, y) only if the caller has set CENTER_TEXT both ways. The colour stays
// set afterwards.
void text_mittig(int x, int y, int farbe, std::string_view text) {
    gr::setcolor(farbe);
    gr::outtextxy(x, y, text);
}

// Clears a rectangle to colour 0, leaving the viewport as it was.
void flaeche_loeschen(int x1, int y1, int x2, int y2) {
    // clearviewport clears only the current viewport, hence the temporary one. Without restoring
    // the old one, later drawing would be placed relative to this small rectangle.
    gr::ViewPort alt{};
    gr::getviewsettings(alt);
    gr::setviewport(x1, y1, x2, y2, true);
    gr::clearviewport();
    gr::setviewport(alt.left, alt.top, alt.right, alt.bottom, alt.clip);
}

void dialog_rahmen() {
    const int mx = gr::getmaxx();
    const int m = mitte();
    if (ZUSTAND.FARBE_AN) {
        RELIEF_FELD(148, 148, mx - 148, 252, 3);
        RELIEF_FELD_FLACH(m - 165, 157, m + 165, 200, 9);
        RELIEF_FELD_FLACH(m - 145, 205, m + 145, 222, 9);
    } else {
        // One pixel larger on each side than the outer rectangle, so the double frame stands clear
        // of the picture.
        flaeche_loeschen(147, 147, mx - 147, 253);
        gr::rectangle(150, 150, mx - 150, 250);
        gr::rectangle(148, 148, mx - 148, 252);
    }
}

// A printer that is not ready does not end the dialog, because the answer D needs no printer.
// BILDSCHIRM_AUSGABE tests the printer again before printing.
void status_zeile() {
    const int m = mitte();
    if (!DRUCKER_BEREIT()) {
        FEHLER_KLICK();
        if (ZUSTAND.FARBE_AN) RELIEF_FELD_FLACH(m - 110, 227, m + 110, 242, 13);
        text_mittig(m, 235, 4, "Drucker nicht bereit!");
    } else if (ZUSTAND.FARBE_AN) {
        RELIEF_FELD_FLACH(m - 160, 227, m + 160, 242, 3);
        text_mittig(m, 235, 4, "Drucken besser im Blau/Weiss-Modus !");
    } else {
        gr::outtextxy(m, 235, "Ausgabe auf Drucker oder Diskette");
    }
}

// The fields lie around the letters of the answer line in the dialog. That line has 28 characters
// of 8 pixels, 224 in all, and so starts 112 left of the middle: K is at -112, N at -80, G at -48
// and D at 0. Changing its text or spacing means moving these fields too.
constexpr GrafikFeld kGrossFelder[] = {
    {200, 230, Bezug::mitte, -120, Bezug::mitte, -96, 'K'},
    {200, 230, Bezug::mitte, -89, Bezug::mitte, -63, 'N'},
    {200, 230, Bezug::mitte, -57, Bezug::mitte, -20, 'G'},
    {200, 230, Bezug::mitte, -10, Bezug::mitte, 28, 'D'},
};
constexpr ZeigerStart kGrossStart{Bezug::mitte, 0, 215};

unsigned char antwort_lesen() {
    Zustand& z = ZUSTAND;
    while (true) {
        if (MAUS_VORHANDEN)
            GRAFIK_KLICK_LESER(GROSS_KLICKS);
        else
            z.TASTE = con::read_answer();
        // Other keys are ignored and the reading starts again, so the caller gets either ESC or
        // one of D, G, K, N.
        if (z.TASTE == key::ESC || key::one_of(GROSS_KLICKS.endtasten, z.TASTE)) return z.TASTE;
    }
}

// A failed print or picture file: the message over the dialog area until
// the next key.
void fehler_zeigen() {
    const int mx = gr::getmaxx();
    const int m = mitte();
    StartBild& puffer = STARTBILDER.DIALOG_PUFFER;
    // The buffer is free here, since the dialog has already put its own copy back.
    gr::getimage(145, 145, mx - 145, 255, puffer.daten());
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    if (ZUSTAND.FARBE_AN) {
        RELIEF_FELD_FLACH(m - 110, 227, m + 110, 242, 13);
    } else {
        flaeche_loeschen(m - 110, 227, m + 110, 242);
        gr::rectangle(m - 110, 227, m + 110, 242);
    }
    text_mittig(m, 235, 4, "Ausgabe fehlgeschlagen !");
    // Keys typed during the output are dropped first; otherwise one of them would dismiss the
    // message at once.
    TASTATUR_LEEREN();
    con::read_key();
    puffer.setzen(145, 145, gr::COPY_PUT);
    gr::settextjustify(gr::LEFT_TEXT, gr::TOP_TEXT);
    gr::setcolor(15);
}

// The picture file of today's pattern and beside it the picture as the
// screen showed it (bild) as a PNG, and the warning when the disk is nearly
// full. False when the PCX or the PNG could not be written (a PCX written
// before a failed PNG stays).
bool datei_schreiben(const pc::Frame& bild) {
    const con::Date heute = con::getdate();
    const std::string name = PCX_DATEINAME(heute.day, heute.month);
    const std::string zaehler = PCX_SCHREIBEN(0, 0, gr::getmaxx(), gr::getmaxy(), name);
    // An empty counter is the sign that no PCX was written.
    if (zaehler.empty()) return false;
    // The returned counter follows the first six characters of the name, so the PCX and the PNG
    // get the same number.
    const std::string pcx = pc::picture_path(name.substr(0, 6) + zaehler + ".PCX");
    const std::string png = pc::picture_path(name.substr(0, 6) + zaehler + ".png");
    if (!pc::write_png(png, pc::kWidth, pc::kHeight, bild.rgb)) return false;
    pc::backend().notice("gespeichert: " + pcx + " und .png");
    const long long frei = con::diskfree();
    // Only a warning: both files are already written, and the result stays true.
    if (frei < kMindestPlatz) {
        const int m = mitte();
        text_mittig(m, 235, ZUSTAND.HINTERGRUND, "Drucker nicht bereit!");
        text_mittig(m, 235, 4, "Zu wenig Platz auf Diskette/Festplatte!");
        gr::setcolor(15);
    }
    return true;
}

// Line spacing and enlargements of a dot-matrix print by printer and size.
struct NadelDruck {
    std::string abstand;  // empty: the configured ZEILENABSTAND
    real a, b;
};

NadelDruck nadel_druck(const DruckWahl& w, bool nadel24) {
    // The literal is split because "\x1b3" would be read as a single hexadecimal escape. The
    // sequence is ESC 3 with n = 21, that is 21/216 inch on a 9-pin printer.
    const std::string esc3_21 =
        "\x1b"
        "3\x15";
    // ESC 3 with n = 24 moves the paper 24/180 inch, exactly the height of 24 pins, so the bands
    // join without a gap.
    const std::string esc3_24 =
        "\x1b"
        "3\x18";
    if (nadel24) {
        if (w.klein) return {esc3_24, 2.0L, 2.0L};
        if (w.gross) return {esc3_24, 5.0L, 3.0L};
        return {"", 3.1L, 3.0L};
    }
    if (w.klein) return {esc3_21, 1.3L, 1.0L};
    if (w.gross) return {"", 1.6L, 1.0L};
    return {"", 1.3L, 1.0L};
}

// ESC @ resets the printer. It is sent before the raster so that older settings do not disturb it,
// and after it so that its own do not remain.
void drucker_init(printer::Job& drucker) { drucker.send("\x1b@"); }

// Heading and picture on the printer. False when the channel failed.
bool drucken(const DruckWahl& w) {
    Zustand& z = ZUSTAND;
    printer::Job drucker;
    const std::string kopf = "ZENITHOVAR 5.0 - Astronomische Datenbank";
    if (printer::Page* seite = drucker.page()) seite->heading = kopf;
    drucker.send(kopf + "\r\n");
    // The printer names are compared at seven characters, hence the trailing blank. The
    // replacement stays in ZUSTAND after the print.
    if (z.DRUCKER_ART == "HP_Jet ") z.DRUCKER_ART = "HPLaser";
    if (z.DRUCKER_ART == "HPLaser") {
        HP_RASTER(w.klein ? 100 : 75, drucker);
    } else if (z.DRUCKER_ART == "Nadel_9" || z.DRUCKER_ART == "Nadel24") {
        const NadelDruck nd = nadel_druck(w, z.DRUCKER_ART == "Nadel24");
        // NADEL_RASTER takes the spacing from ZUSTAND, so the one for this size is put there for
        // the duration of the print and the configured one restored afterwards.
        const std::string abstand = z.ZEILENABSTAND;
        if (!nd.abstand.empty()) z.ZEILENABSTAND = nd.abstand;
        con::delay(2);
        drucker_init(drucker);
        con::delay(2);
        NADEL_RASTER(nd.a, nd.b, drucker);
        drucker_init(drucker);
        z.ZEILENABSTAND = abstand;
    }
    return drucker.finish();
}

}  // namespace

const GrafikKontext GROSS_KLICKS{"Gross", kGrossFelder, "DGKN", &kGrossStart};

bool DRUCKER_BEREIT() { return printer::ready(); }

DruckWahl DRUCK_FORMAT_DIALOG() {
    Zustand& z = ZUSTAND;
    const int mx = gr::getmaxx();
    const int m = mitte();
    StartBild& puffer = STARTBILDER.DIALOG_PUFFER;
    // Saved before anything is drawn. The area starts at 145 and the frame at 147 or further in,
    // so putting it back removes the whole dialog.
    gr::getimage(145, 145, mx - 145, 255, puffer.daten());
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 1);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    dialog_rahmen();
    status_zeile();
    text_mittig(m, 167, 15, "Bitte waehlen Sie das Format des Druckes");
    gr::line(m - 162, 175, m + 162, 175);
    text_mittig(m, 190, 11, "Klein, Normal oder Gross   (D = Datei..)");
    text_mittig(m, 215, 15, "K / N / G   / D        [   ]");
    const unsigned char antwort = antwort_lesen();
    DruckWahl w;
    w.klein = antwort == 'K';
    w.gross = antwort == 'G';
    w.datei = antwort == 'D';
    // Assigned on each call, so an earlier ESC does not carry over.
    z.ABBRUCH = antwort == key::ESC;
    puffer.setzen(145, 145, gr::COPY_PUT);
    TASTATUR_LEEREN();
    gr::setcolor(15);
    return w;
}

void BILDSCHIRM_AUSGABE() {
    Zustand& z = ZUSTAND;
    if (MAUS_VORHANDEN) MAUS_VERSTECKEN();
    const DruckWahl w = DRUCK_FORMAT_DIALOG();
    if (z.ABBRUCH) {
        if (MAUS_VORHANDEN) MAUS_ZEIGEN();
        return;
    }
    // The picture as the screen shows it, before the output changes the palette.
    pc::Frame bild;
    // Taken once the dialog has been removed, so the picture does not contain it.
    if (w.datei) pc::render({}, bild);
    // The display shows colours 0 and 1 as black while the output runs; the
    // pixels keep their colours.
    gr::setpalette(1, 0);
    gr::setbkcolor(0);
    bool ok = true;
    if (w.datei) {
        ok = datei_schreiben(bild);
    } else {
        gr::setpalette(9, 0);
        // If the printer is not ready, nothing is printed and ok stays true; the dialog has
        // already shown the state of the printer.
        if (DRUCKER_BEREIT()) ok = drucken(w);
    }
    // graphdefaults also resets the palette and the background, so the colours must be set after
    // it. The error message comes last and thus appears in the normal colours.
    gr::graphdefaults();
    gr::setpalette(1, pc::kDefaultPalette[1]);
    gr::setpalette(9, pc::kDefaultPalette[9]);
    gr::setbkcolor(z.HINTERGRUND);
    if (!ok) fehler_zeigen();
    if (MAUS_VORHANDEN) MAUS_ZEIGEN();
}

void DRUCK_BILD() { BILDSCHIRM_AUSGABE(); }

void DRUCK_KARTE() { BILDSCHIRM_AUSGABE(); }

void DRUCK_PLANETARIUM() {
    BILDSCHIRM_AUSGABE();
    ZUSTAND.DRUCK_WUNSCH = false;
    // graphdefaults and fehler_zeigen leave the text left and top justified, while a cancelled
    // dialog leaves it centred. Setting it here gives the caller the same state on both paths.
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
}
