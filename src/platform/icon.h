// The program's icon: a ringed planet on a night-blue sky, drawn with the
// emulated PC's own graphics. The build writes it as the desktop's icon
// files; the window shows it too.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// The icon, size x size pixels of 0xRRGGBB row by row. It is drawn on the
// graphics page, so the machine is reset afterwards (reset_machine): call it
// before the program draws.
std::vector<std::uint32_t> icon_pixels(int size);

// The same shapes as an SVG document.
std::string icon_svg();

}  // namespace pc
