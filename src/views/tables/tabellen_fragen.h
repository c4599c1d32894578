// The three text-mode questions before an ephemeris chart: period,
// quantity and body. Each loops until one of its letters is given.
#pragma once

// "V" (a quarter, 0.25 days a row) or "J" (a year, 1 day a row) into SCHRITTWEITE.
void FRAGE_ZEITRAUM();
// R, H, E, D, S or K into DARSTELLUNG; S and K ask for the body first.
void FRAGE_DARSTELLUNG();
// 1..9 or M (10) into ZUSTAND.TABELLEN_KOERPER.
void FRAGE_OBJEKT();
