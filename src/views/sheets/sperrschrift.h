// Letter-spaced capitals for the headings of the data sheets.
#pragma once
#include <string>

// The text to be letter-spaced; SPERRSCHRIFT_BILDEN rebuilds it in place.
// At most 40 characters (code page 437).
extern std::string SPERRSCHRIFT;

// SPERRSCHRIFT in capitals (ä, ö, ü become Ä, Ö, Ü), rebuilt as one blank
// followed by every character and a blank, cut to 40 characters:
// "Saturn    " gives " S A T U R N" and one blank pair per trailing blank.
void SPERRSCHRIFT_BILDEN();
