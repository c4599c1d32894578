// The names of the bodies, ten characters each, by body number: 1 Sun,
// 2..9 Mercury..Pluto, 10 Moon, 11 the star of the star sheet (0 unused).
#pragma once
#include <string>

extern const std::string KOERPER_NAMEN[12];
