// The dispatch table of the main menu: one line a key. A view owner adds
// the line of its key (and the include of its header) here.
#include "shell/ekliptik_grafik.h"
#include "shell/hauptmenue.h"
#include "views/planet_chart/bahnen_stellung.h"
#include "views/planetarium/planetarium.h"
#include "views/sheets/datenblatt_mond.h"
#include "views/sheets/datenblatt_planet.h"
#include "views/sheets/jupitermonde_bild.h"
#include "views/sheets/stern_liste.h"
#include "views/tables/tabellen_ansicht.h"

const std::vector<MenueAnsicht> MENUE_ANSICHTEN = {
    {'F', -1, FARBE_UMSCHALTEN},    {'J', -1, JUPITERMONDE},      {'K', -1, TABELLEN_ANSICHT},
    {'1', 1, DATENBLATT_PLANET},    {'2', 2, DATENBLATT_PLANET},  {'3', 3, DATENBLATT_PLANET},
    {'4', 4, DATENBLATT_PLANET},    {'5', 5, DATENBLATT_PLANET},  {'6', 6, DATENBLATT_PLANET},
    {'7', 7, DATENBLATT_PLANET},    {'8', 8, DATENBLATT_PLANET},  {'9', 9, DATENBLATT_PLANET},
    {'M', 10, DATENBLATT_MOND},     {'A', 11, STERN_LISTE},       {'E', 13, EKLIPTIK_GRAFIK},
    {'P', 14, PLANETARIUM_ANSICHT}, {'S', 12, PLANETEN_STELLUNG},
};
