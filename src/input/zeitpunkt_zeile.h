// The two header lines of the text screens: the moment (row 22) and the
// observation site (row 23).
#pragma once
#include <string>

// Row 22 and row 23 as they are written from column 5.
std::string ZEITPUNKT_TEXT();
std::string ORT_TEXT();

// Writes both lines in colour 15; leaves TEXTFARBE and the text colour at 14.
void ZEITPUNKT_ZEILE();
