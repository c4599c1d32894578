// The dispatch table of the main menu: one line a key. A view owner adds
// the line of its key (and the include of its header) here.
#include "shell/ekliptik_grafik.h"
#include "shell/hauptmenue.h"
#include "state/koerper_nr.h"
#include "views/planet_chart/bahnen_stellung.h"
#include "views/planetarium/planetarium.h"
#include "views/sheets/datenblatt_mond.h"
#include "views/sheets/datenblatt_planet.h"
#include "views/sheets/jupitermonde_bild.h"
#include "views/sheets/stern_liste.h"
#include "views/tables/tabellen_ansicht.h"

const std::vector<MenueAnsicht> MENUE_ANSICHTEN = {
    {'F', nr(Objekt::keines), FARBE_UMSCHALTEN},
    {'J', nr(Objekt::keines), JUPITERMONDE},
    {'K', nr(Objekt::keines), TABELLEN_ANSICHT},
    {'1', 1, DATENBLATT_PLANET},
    {'2', 2, DATENBLATT_PLANET},
    {'3', 3, DATENBLATT_PLANET},
    {'4', 4, DATENBLATT_PLANET},
    {'5', 5, DATENBLATT_PLANET},
    {'6', 6, DATENBLATT_PLANET},
    {'7', 7, DATENBLATT_PLANET},
    {'8', 8, DATENBLATT_PLANET},
    {'9', 9, DATENBLATT_PLANET},
    {'M', nr(KOERPER_NR::mond), DATENBLATT_MOND},
    {'A', nr(KOERPER_NR::stern), STERN_LISTE},
    {'E', nr(Objekt::ekliptik), EKLIPTIK_GRAFIK},
    {'P', nr(Objekt::planetarium), PLANETARIUM_ANSICHT},
    {'S', nr(Objekt::planeten_stellung), PLANETEN_STELLUNG},
};
