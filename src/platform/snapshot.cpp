/*
 * Draws the current screen into a frame and stores a frame as a PNG beside two text files. The
 * characters and attributes are read from the display at the time of writing, not from the frame,
 * so the files agree only if the screen has not changed since it was drawn.
 */
#include "platform/snapshot.h"

#include <cstdio>
#include <fstream>

#include "platform/display.h"
#include "platform/png.h"
#include "runtime/cp437.h"

namespace pc {

Frame snapshot_frame() {
    Frame frame;
    render(RenderOptions{.pointer = true}, frame);
    return frame;
}

void write_snapshot(const std::string& dir, const std::string& name, const Frame& frame) {
    const std::string base = dir + "/" + name;
    std::ofstream txt(base + ".txt", std::ios::binary);
    std::ofstream attr(base + ".attr", std::ios::binary);
    for (const auto& row : display().text) {
        std::string chars, hex;
        for (const Cell& cell : row) {
            chars.push_back(static_cast<char>(cell.ch));
            char byte[3];
            std::snprintf(byte, sizeof byte, "%02X", cell.attr);
            hex += byte;
        }
        txt << cp437::to_utf8(chars) << '\n';
        attr << hex << '\n';
    }
    // Closing flushes what is still buffered, so the check below also sees a failed last write.
    txt.close();
    attr.close();
    const bool png = write_png(base + ".png", kWidth, kHeight, frame.rgb);
    if (!txt.good() || !attr.good() || !png)
        std::fprintf(stderr, "cannot write snapshot %s in %s\n", name.c_str(), dir.c_str());
}

}  // namespace pc
