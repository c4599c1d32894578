/*
 * Turns the emulated screen into RGB pixels for a Frame. render picks the text or the graphics
 * path from the display state; each paints the full screen first and lays the mouse pointer or
 * text cursor into it. The display itself is only read, so overlays never leave traces in it.
 * blinks and text_cursor_shown report on the same state without drawing.
 */
#include "platform/render.h"

#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/mouse_host.h"

namespace pc {
namespace {

constexpr int kCellHeight = 14;

bool cursor_visible(const Display& d) { return (d.cursor_shape & 0x2000) == 0; }

// Scan lines of the cursor in a 14-line cell. Shapes given for the 8-line
// cells of the colour adapter (end line below 8) are moved down the way the
// BIOS emulates them: lines 4 to 7 become 10 to 13.
void cursor_lines(std::uint16_t shape, int& top, int& bottom) {
    // Start line in the high byte, end line in the low byte: 0x0607 gives 6 and 7, which the
    // mapping below turns into 12 and 13.
    int start = (shape >> 8) & 0x1F;
    int end = shape & 0x1F;
    if (end < 8) {
        auto map = [](int line) { return line < 4 ? line : line + 6; };
        start = map(start);
        end = map(end);
    }
    top = start;
    // Clamped so that the cursor cannot run into the row below; a start beyond the end draws
    // nothing.
    bottom = end < kCellHeight ? end : kCellHeight - 1;
}

void render_text(const Display& d, const RenderOptions& options, Frame& frame) {
    std::uint32_t colours[16];
    // Text uses the default palette, while graphics mode takes the display's current one.
    for (int i = 0; i < 16; ++i) colours[i] = ega_rgb(kDefaultPalette[static_cast<std::size_t>(i)]);
    const auto pointer = mouse::host::pointer();
    const bool show_pointer = options.pointer && pointer.visible;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Cell& cell = d.text[row][column];
            std::uint8_t attr = cell.attr;
            // Driver coordinates are 8 per cell in both directions here, although a cell is 14
            // lines high. Attribute 0x07 becomes 0x70; the bright and blink bits are dropped.
            if (show_pointer && pointer.x / 8 == column && pointer.y / 8 == row)
                attr = (attr & 0x77) ^ 0x77;  // the driver's text pointer inverts the cell
            std::uint32_t fg = colours[attr & 0x0F];
            std::uint32_t bg = colours[(attr >> 4) & 0x07];
            // Bit 7 means blinking, not a bright background, so the background above takes only
            // three bits. In the off phase the cell shows plain background.
            bool hidden = (attr & 0x80) && !options.blink_on;
            const std::uint8_t* glyph = fonts::kBitmap8x14[cell.ch];
            for (int line = 0; line < kCellHeight; ++line) {
                std::uint32_t* out =
                    &frame.rgb[static_cast<std::size_t>((row * kCellHeight + line) * kWidth + column * 8)];
                std::uint8_t bits = hidden ? 0 : glyph[line];
                for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
            }
        }
    }
    // Drawn after the cells, or they would paint over it. The display counts rows and columns from
    // 1, the arrays from 0.
    if (options.cursor_on && cursor_visible(d)) {
        int top, bottom;
        cursor_lines(d.cursor_shape, top, bottom);
        int row = d.cursor_row - 1, column = d.cursor_column - 1;
        std::uint32_t fg = colours[d.text[row][column].attr & 0x0F];
        for (int line = top; line <= bottom; ++line)
            for (int x = 0; x < 8; ++x)
                frame.rgb[static_cast<std::size_t>((row * kCellHeight + line) * kWidth + column * 8 + x)] = fg;
    }
}

void render_graphics(const Display& d, const RenderOptions& options, Frame& frame) {
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = ega_rgb(d.palette[static_cast<std::size_t>(i)]);
    const auto& page = d.pages[d.visual_page & 1];
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) frame.rgb[static_cast<std::size_t>(y * kWidth + x)] = colours[page[y][x] & 15];
    const auto pointer = mouse::host::pointer();
    if (!options.pointer || !pointer.visible) return;
    // Each pixel: index AND screen mask, then XOR cursor mask.
    for (int row = 0; row < 16; ++row) {
        int y = pointer.y - pointer.hot_y + row;
        if (y < 0 || y >= kHeight) continue;
        for (int bit = 0; bit < 16; ++bit) {
            int x = pointer.x - pointer.hot_x + bit;
            if (x < 0 || x >= kWidth) continue;
            std::uint16_t mask = static_cast<std::uint16_t>(0x8000 >> bit);
            // Taken from the page rather than the frame, because the masks work on colour indices.
            // Screen bit 1 with cursor bit 0 keeps the pixel; 0 and 0 give index 0, 0 and 1 give
            // 15, 1 and 1 invert it.
            int index = page[y][x] & 15;
            if (!(pointer.masks[row] & mask)) index = 0;
            if (pointer.masks[16 + row] & mask) index ^= 15;
            frame.rgb[static_cast<std::size_t>(y * kWidth + x)] = colours[index];
        }
    }
}

}  // namespace

void render(const RenderOptions& options, Frame& frame) {
    const Display& d = display();
    if (d.graphics)
        render_graphics(d, options, frame);
    else
        render_text(d, options, frame);
}

bool text_cursor_shown() {
    const Display& d = display();
    return !d.graphics && cursor_visible(d);
}

bool blinks() {
    const Display& d = display();
    if (d.graphics) return false;
    // A visible cursor settles the answer, so the cells are searched for a blink bit only without
    // one.
    if (text_cursor_shown()) return true;
    for (const auto& row : d.text)
        for (const Cell& cell : row)
            if (cell.attr & 0x80) return true;
    return false;
}

}  // namespace pc
