/*
 * Holds the step, quantity and last labelled day shared between rows.
 */
#include "views/tables/tabellen_zustand.h"

real SCHRITTWEITE = 1.0;
std::string DARSTELLUNG = "Rekt";
real LETZTER_TAG = 35;
