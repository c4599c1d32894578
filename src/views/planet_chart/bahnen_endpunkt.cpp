/*
 * Has the graphics library work out an arc, then reads back its end point.
 */
#include "views/planet_chart/bahnen_endpunkt.h"

#include "platform/graph.h"

BahnPunkt BAHN_ENDPUNKT(int winkel, int radius, BahnPunkt mitte) {
    gr::arc_ends(mitte.x, mitte.y, 270, winkel, radius);
    gr::setactivepage(0);
    gr::ArcCoords ac{};
    gr::getarccoords(ac);
    return {ac.xend, ac.yend};
}
