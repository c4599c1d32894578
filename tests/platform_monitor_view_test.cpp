// The monitor in a surface of any size: the 4:3 area, surface positions to
// the driver's coordinates, reading the shown picture back, and the boxes of
// a frame that changed.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "platform/monitor_view.h"

namespace {

TEST(MonitorView, PictureAreaIsCentredAt4To3) {
    struct Fall {
        int w, h;
        pc::Area area;
    } faelle[] = {
        {800, 600, {0, 0, 800, 600}},   {1280, 720, {160, 0, 960, 720}},
        {640, 800, {0, 160, 640, 480}}, {801, 600, {0, 0, 800, 600}},  // the odd pixel stays beside the picture
        {1, 1, {0, 0, 1, 0}},
    };
    for (const Fall& f : faelle) {
        const pc::Area a = pc::picture_area(f.w, f.h);
        EXPECT_EQ((std::array{a.x, a.y, a.w, a.h}), (std::array{f.area.x, f.area.y, f.area.w, f.area.h}))
            << f.w << "x" << f.h;
    }
}

TEST(MonitorView, SurfacePositionsBecomeDriverCoordinatesClamped) {
    const pc::Area area{160, 0, 960, 720};
    struct Fall {
        int sx, sy;
        bool graphics;
        int x, y;
    } faelle[] = {
        {160, 0, true, 0, 0},         {1119, 719, true, 639, 349},
        {640, 360, true, 320, 175},   {640, 360, false, 320, 100},  // text screen: 8 units a cell down, not 14 pixels
        {1119, 719, false, 639, 199}, {0, 0, true, 0, 0},           // beside the picture: its edge
        {1279, 2000, true, 639, 349}, {-5, -5, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        const pc::DriverPoint p = pc::driver_point(f.sx, f.sy, area, f.graphics);
        EXPECT_EQ((std::array{p.x, p.y}), (std::array{f.x, f.y})) << f.sx << "," << f.sy << " " << f.graphics;
    }
}

TEST(MonitorView, ReadBackTakesTheMiddleOfEachPicturePixel) {
    // The surface pixel's own position as its colour.
    const auto at = [](int sx, int sy) { return static_cast<std::uint32_t>(sx * 4096 + sy); };
    struct Fall {
        pc::Area area;
        int x, y, sx, sy;
    } faelle[] = {
        {{0, 0, 1280, 700}, 0, 0, 1, 1},        {{0, 0, 1280, 700}, 639, 349, 1279, 699},
        {{160, 10, 1920, 1050}, 0, 0, 161, 11}, {{160, 10, 1920, 1050}, 100, 200, 160 + 301, 10 + 601},
        {{0, 0, 640, 350}, 17, 33, 17, 33},
    };
    for (const Fall& f : faelle) {
        const pc::Frame frame = pc::read_back(f.area, at);
        EXPECT_EQ(frame.rgb[static_cast<std::size_t>(f.y * pc::kWidth + f.x)], at(f.sx, f.sy))
            << f.area.w << "x" << f.area.h << " at " << f.x << "," << f.y;
    }
}

TEST(MonitorView, ChangedBoxesCoverEachBandOfTextRowsThatChanged) {
    const pc::Frame shown;
    EXPECT_TRUE(pc::changed_boxes(shown, shown).empty());
    pc::Frame frame = shown;
    const auto set = [&](int x, int y) { frame.rgb[static_cast<std::size_t>(y * pc::kWidth + x)] = 0xFFFFFF; };
    set(10, 0);
    set(30, 13);
    // Later rows of a band widen its box to the left, to the right, or lie inside it.
    for (const auto& [x, y] : {std::pair{100, 29}, {102, 30}, {50, 33}, {120, 34}, {49, 36}, {110, 36}, {121, 41}})
        set(x, y);
    set(5, 14 * 5 + 2);
    set(639, 349);
    const std::vector<pc::Box> boxes = pc::changed_boxes(frame, shown);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ((std::array{boxes[0].x0, boxes[0].y0, boxes[0].x1, boxes[0].y1}), (std::array{10, 0, 31, 14}));
    EXPECT_EQ((std::array{boxes[1].x0, boxes[1].y0, boxes[1].x1, boxes[1].y1}), (std::array{49, 28, 122, 42}));
    EXPECT_EQ((std::array{boxes[2].x0, boxes[2].y0, boxes[2].x1, boxes[2].y1}), (std::array{5, 70, 6, 84}));
    EXPECT_EQ((std::array{boxes[3].x0, boxes[3].y0, boxes[3].x1, boxes[3].y1}), (std::array{639, 336, 640, 350}));
}

}  // namespace
