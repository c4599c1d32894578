/*
 * Keeps a copy of the moment in ZUSTAND with the results computed from it, and steps that moment
 * by a number of days. The constructor and the destructor walk the same member-pointer lists in
 * Felder, so a slot goes back to the field it was read from. Restoring only copies stored values
 * and recomputes nothing. A caller holds a ZeitpunktSicherung while it calls
 * zeitpunkt_verschieben; the end of the object's scope undoes the steps.
 */
#include "astro/zeitpunkt.h"

#include <iterator>

#include "astro/zeit.h"
#include "state/zustand.h"

// The fields kept, as member pointers, so saving and restoring walk one list.
struct ZeitpunktSicherung::Felder {
    static constexpr real Zustand::*kRealFelder[] = {
        &Zustand::JUL_DATUM,
        &Zustand::TAGESNUMMER,
        &Zustand::DELTA_T,
        &Zustand::ZEIT_T,
        &Zustand::ZEIT_T2,
        &Zustand::ZEIT_T3,
        &Zustand::SCHIEFE,
        &Zustand::WELTZEIT,
        &Zustand::WELTZEIT_ANZEIGE,
        &Zustand::ORTSZEIT,
        &Zustand::STERNZEIT,
        &Zustand::KALENDER_JAHR,
        &Zustand::KALENDER_MONAT,
        &Zustand::KALENDER_TAG,
        &Zustand::TAG_UT,
        &Zustand::ZEIT_DEZIMAL,
        &Zustand::SONNEN_LAENGE,
        &Zustand::SONNEN_ABSTAND,
        &Zustand::SONNEN_REKTASZENSION,
        &Zustand::SONNEN_DEKLINATION,
        &Zustand::OBJ_REKTASZENSION,
        &Zustand::OBJ_DEKLINATION,
        &Zustand::MOND_HALBMESSER,
        &Zustand::MONDALTER,
        &Zustand::TAG_EINGABE,
        &Zustand::ZEIT,
    };
    static constexpr real (Zustand::*kKoerperFelder[])[12] = {
        &Zustand::HELLIGKEIT, &Zustand::PHASENWINKEL,  &Zustand::ENTFERNUNG,
        &Zustand::ELONGATION, &Zustand::REKTASZENSION, &Zustand::DEKLINATION,
        &Zustand::HALBMESSER, &Zustand::EKL_LAENGE,    &Zustand::EKL_BREITE,
    };
    static constexpr std::int16_t Zustand::*kGanzeFelder[] = {
        &Zustand::ORTSZEIT_STUNDE,
        &Zustand::ORTSZEIT_MINUTE,
        &Zustand::STERNZEIT_STUNDE,
        &Zustand::STERNZEIT_MINUTE,
        &Zustand::AERA,
        &Zustand::WOCHENTAG,
    };
};

// Saving and restoring loop up to these constants, not to the list lengths. A field added to a
// list needs its constant raised too, or the build stops here.
static_assert(std::size(ZeitpunktSicherung::Felder::kRealFelder) == ZeitpunktSicherung::kReals);
static_assert(std::size(ZeitpunktSicherung::Felder::kKoerperFelder) == ZeitpunktSicherung::kFelderJeKoerper);
static_assert(std::size(ZeitpunktSicherung::Felder::kGanzeFelder) == ZeitpunktSicherung::kGanze);

ZeitpunktSicherung::ZeitpunktSicherung() {
    const Zustand& z = ZUSTAND;
    for (std::size_t i = 0; i < kReals; ++i) reals_[i] = z.*Felder::kRealFelder[i];
    for (std::size_t i = 0; i < kFelderJeKoerper; ++i)
        for (std::size_t k = 0; k < 12; ++k) koerper_[i][k] = (z.*Felder::kKoerperFelder[i])[k];
    for (std::size_t i = 0; i < kGanze; ++i) ganze_[i] = z.*Felder::kGanzeFelder[i];
    // These four are kept outside the three lists, so each needs a line here and its counterpart
    // in the destructor.
    terminator_ = z.TERMINATOR;
    tagesnummer_gesetzt_ = z.TAGESNUMMER_GESETZT;
    phasen_datum_gesetzt_ = z.PHASEN_DATUM_GESETZT;
    positionen_gueltig_ = z.POSITIONEN_GUELTIG;
}

ZeitpunktSicherung::~ZeitpunktSicherung() {
    Zustand& z = ZUSTAND;
    for (std::size_t i = 0; i < kReals; ++i) z.*Felder::kRealFelder[i] = reals_[i];
    for (std::size_t i = 0; i < kFelderJeKoerper; ++i)
        for (std::size_t k = 0; k < 12; ++k) (z.*Felder::kKoerperFelder[i])[k] = koerper_[i][k];
    for (std::size_t i = 0; i < kGanze; ++i) z.*Felder::kGanzeFelder[i] = ganze_[i];
    z.TERMINATOR = terminator_;
    // Stepping raises this flag and DATUM_AUS_TAGESNUMMER lowers it, so it goes back together with
    // the day number it belongs to.
    z.TAGESNUMMER_GESETZT = tagesnummer_gesetzt_;
    z.PHASEN_DATUM_GESETZT = phasen_datum_gesetzt_;
    z.POSITIONEN_GUELTIG = positionen_gueltig_;
}

void zeitpunkt_verschieben(real tage) {
    Zustand& z = ZUSTAND;
    // The same tage on both keeps their difference: -0.5 moves each back half a day. JUL_DATUM has
    // to move before ZEITARGUMENT_AUS_JD, which reads it.
    z.JUL_DATUM += tage;
    z.TAGESNUMMER += tage;
    z.TAGESNUMMER_GESETZT = true;
    ZEITARGUMENT_AUS_JD();
}
