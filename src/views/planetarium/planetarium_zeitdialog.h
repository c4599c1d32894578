// The planetarium's time-step dialog (command "D"): a box over the picture
// asks for the step of "+", "-", "*" and "/".
#pragma once

// A 10 min, B 1 hour, C 1 day, D 30 days into ZEITSCHRITT; ESC keeps it.
// The picture under the box is put back.
void ZEITSCHRITT_DIALOG();
