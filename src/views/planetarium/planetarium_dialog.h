// The text-mode dialogs before the planetarium's picture: the title box,
// the choice of the projection, the parameters of each projection and the
// messages while the star positions are computed.
#pragma once

// The title box "PLANETARIUM" at columns 49..69, rows 12..15.
void PLANETARIUM_TITEL();

// Asks "M / K / P" into PLANETARIUM_WAHL (ESC counts as M).
void modus_dialog();

// The view angle (into MASSSTAB), the view direction (BLICK_AZIMUT) and
// the view altitude (returned, degrees); the defaults come from the Sun's
// position. Grid off, figures on.
int kartesische_parameter();

// The region A, B or C of the polar disc into POLAR_MASSSTAB and
// POLAR_Y_MASSSTAB. Figures on.
void polare_parameter();

// The messages of the computation, then the star positions and the bodies
// unless STERNE_GUELTIG.
void berechnung_anzeigen();
