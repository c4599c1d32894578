// The data sheet of the Moon (body 10).
#pragma once

// Sets OBJEKT_NR to 10, draws the sheet with the next seven lunar phases and
// the eclipse check of their full moons, then asks "Zeigen ...?".
void DATENBLATT_MOND();
