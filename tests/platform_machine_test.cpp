// The reset of the whole emulated PC that the in-process tests start from.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "platform/graph_state.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/mouse_host.h"
#include "runtime/rng.h"
#include "support/machine.h"

namespace {

// Leaves every part of the machine changed: graphics mode on page 1 with a
// viewport, colours, styles and a changed palette, pixels on both pages, a
// hidden mouse with its own cursor and a held button, keys, a seed, time.
void alles_verstellen() {
    zvtest::start_graphics();
    gr::setvisualpage(1);
    gr::putpixel(5, 5, 14);
    gr::setactivepage(1);
    gr::setviewport(10, 10, 100, 100, true);
    gr::setcolor(3);
    gr::setbkcolor(4);
    gr::setpalette(2, 63);
    gr::setlinestyle(gr::DOTTED_LINE, 0, gr::THICK_WIDTH);
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::VERT_DIR, 4);
    gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    gr::moveto(20, 30);
    gr::putpixel(1, 1, 9);
    gr::setgraphmode(99);  // leaves an error for graphresult
    const std::uint16_t masken[32] = {};
    mouse::graphics_cursor(3, 4, masken);
    mouse::x_range(100, 200);
    mouse::hide();
    mouse::host::move_to(150, 10);
    mouse::host::button(0, true);
    mouse::host::button(1, true);
    mouse::host::button(1, false);
    kbd::push('a');
    kbd::push_extended(key::F1);
    con::textcolor(14 + con::BLINK);
    con::textbackground(1);
    con::delay(1234);
    con::sound(440);
    rng::randseed(1991);
}

TEST(MaschineZuruecksetzen, EveryPartIsAsAtStart) {
    alles_verstellen();
    pc::reset_machine();

    const pc::Display& d = pc::display();
    const pc::Display frisch{};
    EXPECT_FALSE(d.graphics);
    EXPECT_EQ(d.bios_video_mode, 3);
    EXPECT_EQ(d.active_page, 0);
    EXPECT_EQ(d.visual_page, 0);
    EXPECT_EQ(d.palette, pc::kDefaultPalette);
    EXPECT_EQ(std::memcmp(d.pages, frisch.pages, sizeof d.pages), 0);
    for (const auto& zeile : d.text)
        for (const pc::Cell& c : zeile) ASSERT_TRUE(c.ch == ' ' && c.attr == 0x07);
    EXPECT_EQ(con::wherex(), 1);
    EXPECT_EQ(con::wherey(), 1);
    EXPECT_EQ(con::textattr(), 0x07);
    EXPECT_EQ(d.cursor_shape, pc::kModeSetCursorShape);

    const gr::detail::State& g = gr::detail::g_state;
    const gr::detail::State start{};
    EXPECT_EQ(g.result, start.result);
    EXPECT_EQ(g.mode, start.mode);
    EXPECT_TRUE(g.view.left == 0 && g.view.top == 0 && g.view.right == pc::kWidth - 1 &&
                g.view.bottom == pc::kHeight - 1 && g.view.clip);
    EXPECT_TRUE(g.x == 0 && g.y == 0);
    EXPECT_EQ(g.colour, start.colour);
    EXPECT_EQ(g.bkcolor, start.bkcolor);
    EXPECT_EQ(g.pattern, start.pattern);
    EXPECT_EQ(g.thickness, start.thickness);
    EXPECT_TRUE(g.font == start.font && g.direction == start.direction && g.size == start.size);
    EXPECT_TRUE(g.hjust == start.hjust && g.vjust == start.vjust);

    EXPECT_TRUE(kbd::empty());
    EXPECT_TRUE(mouse::host::driver_present());
    const mouse::host::Pointer p = mouse::host::pointer();
    EXPECT_FALSE(p.visible);
    EXPECT_EQ(p.x, 320);  // centred on the text screen
    EXPECT_EQ(p.y, 100);
    EXPECT_EQ(p.hot_x, -1);
    for (int button = 0; button < 2; ++button) {
        const mouse::Release r = mouse::release_data(button);
        EXPECT_EQ(r.status, 0) << button;
        EXPECT_EQ(r.count, 0) << button;
    }
    mouse::host::move_to(639, 349);
    EXPECT_EQ(mouse::host::pointer().y, 199);  // the text screen's range again

    EXPECT_EQ(rng::seed(), 0u);
    EXPECT_EQ(pc::backend().now_ms(), 0);
    EXPECT_FALSE(pc::take_drawn());
}

}  // namespace
