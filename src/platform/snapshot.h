// Snapshots of scripted sessions: DIR/NAME.txt (the 25 text rows in UTF-8),
// DIR/NAME.attr (25 rows of 80 attribute bytes in hex) and DIR/NAME.png
// (the picture shown, 640 x 350).
#pragma once
#include <string>

#include "platform/render.h"

namespace pc {

// The picture as the window shows it, with the blink phase on and without
// the text cursor: the mouse pointer is drawn where the program shows it.
Frame snapshot_frame();

// Writes the three files; says so on stderr when one of them cannot be
// written (the session goes on).
void write_snapshot(const std::string& dir, const std::string& name, const Frame& frame);

}  // namespace pc
