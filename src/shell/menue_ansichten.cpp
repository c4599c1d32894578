// The dispatch table of the main menu: one line a key. A view owner adds
// the line of its key (and the include of its header) here.
#include "shell/hauptmenue.h"
#include "sheets/jupitermonde_bild.h"

const std::vector<MenueAnsicht> MENUE_ANSICHTEN = {
    {'F', -1, FARBE_UMSCHALTEN},
    {'J', -1, JUPITERMONDE},
};
