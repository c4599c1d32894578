/*
 * Draws lines, circles, arcs, images and text through the graphics calls and compares the pixels
 * they leave in the display's pages with shapes worked out by hand or by a simple formula. The
 * Graph fixture starts each test in graphics mode; lit gathers the set pixels of a page and bounds
 * reduces them to a box, both in page coordinates whatever the viewport is, while getpixel counts
 * from the viewport's corner. Viewport, line style and text style persist from one case to the
 * next, so loops clear the page and set what they need before they draw. GraphPut adds a captured
 * image holding all sixteen colour indices, and the Fonts tests read the glyph tables directly,
 * without a display.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/graph.h"
#include "support/machine.h"

namespace {

using Point = std::pair<int, int>;

// All four edges belong to the box, so its width is right - left + 1.
struct Box {
    int left, top, right, bottom;
};

// Graphics mode 1 freshly set, both pages blank.
class Graph : public zvtest::MachineTest {
   protected:
    // The machine's own set-up has to run before graphics mode is started on it.
    void SetUp() override {
        MachineTest::SetUp();
        zvtest::start_graphics();
    }

    // A reference to the page itself, indexed row first as page()[y][x]. The default is page 0,
    // not the active page, and neither viewport nor clipping applies.
    static const std::uint8_t (&page(int p = 0))[pc::kHeight][pc::kWidth] { return pc::display().pages[p]; }

    // Any index but 0 counts as lit, so pixels drawn in colour 0 cannot be seen here. Each call
    // scans the whole page. The set is sorted by x and then y, an order that std::includes needs
    // further down.
    static std::set<Point> lit(int p = 0) {
        std::set<Point> points;
        for (int y = 0; y < pc::kHeight; ++y)
            for (int x = 0; x < pc::kWidth; ++x)
                if (page(p)[y][x]) points.insert({x, y});
        return points;
    }

    // Starts from an inverted box, so the first point sets all four edges. With no points the
    // inverted box itself comes back, right and bottom at -1, which fails a comparison with real
    // edges instead of passing for an empty shape.
    static Box bounds(const std::set<Point>& points) {
        Box b{pc::kWidth, pc::kHeight, -1, -1};
        for (auto [x, y] : points) {
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            b.right = std::max(b.right, x);
            b.bottom = std::max(b.bottom, y);
        }
        return b;
    }
};

TEST_F(Graph, DetectionReportsVgaAndModeOneIsSet) {
    // Both arguments are read and written: with DETECT the mode passed in is not kept, and VGAMED
    // comes back as VGAHI.
    int driver = gr::DETECT, mode = gr::VGAMED;
    gr::initgraph(driver, mode, "");
    EXPECT_EQ(driver, gr::VGA);
    EXPECT_EQ(mode, gr::VGAHI);
    EXPECT_EQ(gr::graphresult(), gr::grOk);

    // Leaves a pixel on each page, page 1 active and colour 2 chosen, so that the checks below can
    // tell a full reset from a mode set that only switches the display.
    gr::putpixel(5, 5, 3);
    gr::setactivepage(1);
    gr::putpixel(5, 5, 4);
    gr::setcolor(2);
    gr::setgraphmode(gr::VGAMED);
    EXPECT_TRUE(pc::display().graphics);
    EXPECT_EQ(gr::getgraphmode(), gr::VGAMED);
    EXPECT_TRUE(lit(0).empty());
    EXPECT_TRUE(lit(1).empty());
    EXPECT_EQ(gr::getactivepage(), 0);
    EXPECT_EQ(gr::getcolor(), 15);
    EXPECT_EQ(gr::getmaxx(), 639);
    EXPECT_EQ(gr::getmaxy(), 349);
}

TEST_F(Graph, InvalidModeIsReportedOnceAndChangesNothing) {
    gr::putpixel(1, 1, 9);
    gr::setgraphmode(7);
    EXPECT_EQ(gr::graphresult(), gr::grInvalidMode);
    // Reading the result also clears it, so the second call already reports grOk.
    EXPECT_EQ(gr::graphresult(), gr::grOk);
    EXPECT_EQ(gr::getgraphmode(), gr::VGAMED);
    EXPECT_EQ(gr::getpixel(1, 1), 9);
}

TEST_F(Graph, TextModeAndBackKeepRegistrationsWorking) {
    EXPECT_GE(gr::registerbgidriver(gr::EGA), 0);
    EXPECT_GE(gr::registerbgifont(gr::SANS_SERIF_FONT), 0);
    // Unlike closegraph at the end, this leaves the graphics system usable: setgraphmode returns
    // to graphics without another initgraph.
    gr::restorecrtmode();
    EXPECT_FALSE(pc::display().graphics);
    gr::setgraphmode(gr::VGAMED);
    EXPECT_TRUE(pc::display().graphics);
    gr::closegraph();
    EXPECT_FALSE(pc::display().graphics);
}

TEST_F(Graph, DrawingGoesToTheActivePageOnly) {
    gr::setactivepage(1);
    gr::setvisualpage(0);
    // Both ends are drawn, so columns 0 to 9 make ten pixels. The visible page has no say in where
    // they go.
    gr::line(0, 0, 9, 0);
    EXPECT_EQ(lit(1).size(), 10u);
    EXPECT_TRUE(lit(0).empty());
    EXPECT_EQ(gr::getvisualpage(), 0);
    gr::cleardevice();
    EXPECT_TRUE(lit(1).empty());
}

// 20 pixels of a horizontal line: the 16-bit pattern from bit 15, then
// again from bit 15 for pixels 16 to 19.
TEST_F(Graph, LineStylesSetPixelsByPattern) {
    struct Case {
        int style;
        std::uint16_t user;
        const char* pixels;
    };
    // A worked case: 0x1000 is bit 12, the fourth pixel counted from bit 15, so pixel 3 is lit and
    // then pixel 3 + 16 = 19. 0x1010 adds bit 4, which is pixel 11.
    const Case cases[] = {
        {gr::SOLID_LINE, 0, "####################"},        {gr::DOTTED_LINE, 0, "##..##..##..##..##.."},
        {gr::CENTER_LINE, 0, "######...####...####"},       {gr::DASHED_LINE, 0, "#####...#####...####"},
        {gr::USERBIT_LINE, 0x1111, "...#...#...#...#...#"}, {gr::USERBIT_LINE, 0x1000, "...#...............#"},
        {gr::USERBIT_LINE, 0x1010, "...#.......#.......#"},
    };
    for (const Case& c : cases) {
        gr::cleardevice();
        gr::setlinestyle(c.style, c.user, gr::NORM_WIDTH);
        // Starts at column 100, which is no multiple of 16, so a pattern tied to page columns
        // instead of the line's first point would come out shifted.
        gr::line(100, 50, 119, 50);
        std::string drawn;
        for (int x = 100; x < 120; ++x) drawn += gr::getpixel(x, 50) ? '#' : '.';
        EXPECT_EQ(drawn, c.pixels) << "style " << c.style << " pattern " << c.user;
        // The string covers only the line's own twenty pixels; the total over the page shows that
        // nothing was lit elsewhere.
        EXPECT_EQ(lit().size(), static_cast<std::size_t>(std::count(drawn.begin(), drawn.end(), '#')));
    }
}

TEST_F(Graph, PatternRestartsAtEveryLineAndRunsFromTheFirstPoint) {
    // Only bit 15 is set, so each line lights its first pixel and then none before its
    // seventeenth. The longest line here has 16 pixels, from row 10 to row 25, so the three
    // starting points are all that appears.
    gr::setlinestyle(gr::USERBIT_LINE, 0x8000, gr::NORM_WIDTH);
    gr::moveto(10, 10);
    gr::lineto(20, 10);
    gr::lineto(20, 25);
    gr::linerel(-5, 0);
    EXPECT_EQ(lit(), (std::set<Point>{{10, 10}, {20, 10}, {20, 25}}));
    // The position moves by the whole -5 although the pattern lit only the first pixel of that
    // line.
    EXPECT_EQ(gr::getx(), 15);
    EXPECT_EQ(gr::gety(), 25);
}

// Slopes in every octant: one pixel per step of the main axis, each within
// half a pixel of the ideal line, both end points included.
TEST_F(Graph, LinesFollowTheIdealLine) {
    const int ends[][2] = {{37, 11}, {11, 37}, {-37, 11}, {-11, -37}, {37, -37}, {0, 25}, {-25, 0}};
    for (const auto& e : ends) {
        gr::cleardevice();
        const int x1 = 300, y1 = 170, x2 = x1 + e[0], y2 = y1 + e[1];
        gr::line(x1, y1, x2, y2);
        const auto points = lit();
        // The main axis is the longer one; the diagonal (37, -37) counts as flat.
        const bool steep = std::abs(e[1]) > std::abs(e[0]);
        // The main axis takes 37 steps to (37, 11) and so lights 38 points, the starting point
        // included.
        EXPECT_EQ(points.size(), static_cast<std::size_t>(std::max(std::abs(e[0]), std::abs(e[1])) + 1));
        EXPECT_TRUE(points.count({x1, y1}) && points.count({x2, y2}));
        for (auto [x, y] : points) {
            // Measures the distance along the minor axis. The divisor is the extent of the main
            // axis, which is not zero in any case. Towards (37, 11), column 310 has the ideal row
            // 170 + 11 * 10 / 37 = 172.97, so row 173 passes and row 172 does not.
            double off = steep ? x - (x1 + double(e[0]) * (y - y1) / e[1]) : y - (y1 + double(e[1]) * (x - x1) / e[0]);
            EXPECT_LE(std::abs(off), 0.5) << "line to " << e[0] << "," << e[1] << " at " << x << "," << y;
        }
    }
}

// The widening goes across the main axis, one pixel to each side. The flat line has 21 columns of
// three pixels, 63 in all, and rows 20 to 22 become 19 to 23. The steep one has 31 rows of three,
// 93 in all, and spreads sideways instead.
TEST_F(Graph, ThickLinesAreThreePixelsAcross) {
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::THICK_WIDTH);
    gr::line(10, 20, 30, 22);
    Box flat = bounds(lit());
    EXPECT_EQ(flat.top, 19);
    EXPECT_EQ(flat.bottom, 23);
    EXPECT_EQ(lit().size(), 63u);
    gr::cleardevice();
    gr::line(50, 10, 51, 40);
    Box steep = bounds(lit());
    EXPECT_EQ(steep.left, 49);
    EXPECT_EQ(steep.right, 52);
    EXPECT_EQ(lit().size(), 93u);
}

TEST_F(Graph, RectangleIsItsFourEdges) {
    gr::rectangle(10, 20, 15, 23);
    // Six columns by four rows: two full edges of 6 and two sides of 2 between them, with each
    // corner counted once.
    EXPECT_EQ(lit().size(), 16u);
    EXPECT_EQ(bounds(lit()).right, 15);
    EXPECT_EQ(gr::getpixel(12, 21), 0);
    EXPECT_EQ(gr::getpixel(15, 23), 15);
}

// Circles: x radius r, y radius r * xasp / yasp, every point on the
// ellipse within a pixel, and a closed ring (each point has two neighbours).
TEST_F(Graph, CirclesUseTheAspectRatio) {
    int xasp, yasp;
    gr::getaspectratio(xasp, yasp);
    // The pixels of a 640 x 350 page on a 4:3 screen are taller than wide, so the ratio is about
    // 0.729 and a circle of radius 100 is only 73 rows high on each side.
    EXPECT_NEAR(double(xasp) / yasp, 350.0 / 640.0 * 4.0 / 3.0, 0.001);
    for (int r : {1, 4, 10, 100}) {
        gr::cleardevice();
        gr::circle(320, 175, r);
        const auto points = lit();
        // Rounded to the nearest row. Radius 1 gives 0.73 and so 1, which keeps the division by ry
        // * ry below away from zero.
        const int ry = static_cast<int>(std::lround(r * double(xasp) / yasp));
        Box b = bounds(points);
        EXPECT_EQ(b.left, 320 - r);
        EXPECT_EQ(b.right, 320 + r);
        EXPECT_EQ(b.top, 175 - ry);
        EXPECT_EQ(b.bottom, 175 + ry);
        for (auto [x, y] : points) {
            double dx = x - 320, dy = y - 175;
            // Stretches dy by r / ry, which turns the ellipse back into a circle, so the distance
            // from the centre can be compared with r directly.
            double radial = std::sqrt(dx * dx + dy * dy * r * r / double(ry * ry));
            EXPECT_LE(std::abs(radial - r), 1.0) << "r " << r << " at " << x << "," << y;
            // Radius 1 is too small for the test for gaps; of the radii listed it is the only one
            // left out.
            if (r < 4) continue;
            int neighbours = 0;
            // Looks at the eight cells around the point; (nx || ny) leaves out the point itself.
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx) neighbours += (nx || ny) && points.count({x + nx, y + ny});
            EXPECT_GE(neighbours, 2) << "gap in circle r " << r << " at " << x << "," << y;
        }
    }
}

TEST_F(Graph, OutlinesIgnoreTheLineStyleAndHonourThickness) {
    gr::circle(100, 100, 30);
    const auto solid = lit();
    gr::cleardevice();
    gr::setlinestyle(gr::DOTTED_LINE, 0, gr::NORM_WIDTH);
    gr::circle(100, 100, 30);
    // The dotted style must give the same set of pixels as the solid one, not merely the same box.
    EXPECT_EQ(lit(), solid);
    gr::cleardevice();
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::THICK_WIDTH);
    gr::circle(100, 100, 30);
    Box b = bounds(lit());
    // One pixel beyond the radius on either side: 100 - 31 and 100 + 31.
    EXPECT_EQ(b.left, 69);
    EXPECT_EQ(b.right, 131);
}

// Arcs: only the points between the angles (counter-clockwise from 3
// o'clock; an end below the start passes 0 degrees), end points reported.
TEST_F(Graph, ArcsCoverTheirAnglesAndReportTheirEnds) {
    struct Case {
        int start, end;
        int xstart, ystart, xend, yend;  // relative to the centre
        bool (*inside)(int dx, int dy);  // dy upwards
    };
    // The vertical ends are 29 and not 40, because the arc applies the aspect ratio: 40 * 0.729 =
    // 29.2. Page rows grow downwards, so the top of the arc is -29. From 270 to 90 the arc passes
    // 0 degrees and covers the right half; an end at 360 lies where 0 does.
    const Case cases[] = {
        {0, 90, 40, 0, 0, -29, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
        {90, 180, 0, -29, -40, 0, [](int dx, int dy) { return dx <= 0 && dy >= 0; }},
        {270, 90, 0, 29, 0, -29, [](int dx, int) { return dx >= 0; }},
        {180, 360, -40, 0, 40, 0, [](int, int dy) { return dy <= 0; }},
    };
    for (const Case& c : cases) {
        gr::cleardevice();
        gr::arc(200, 150, c.start, c.end, 40);
        gr::ArcCoords ac;
        gr::getarccoords(ac);
        EXPECT_EQ(ac.x, 200);
        EXPECT_EQ(ac.y, 150);
        EXPECT_EQ(ac.xstart - 200, c.xstart) << c.start;
        EXPECT_EQ(ac.ystart - 150, c.ystart) << c.start;
        EXPECT_EQ(ac.xend - 200, c.xend) << c.end;
        EXPECT_EQ(ac.yend - 150, c.yend) << c.end;
        const auto points = lit();
        // Without a lower bound an arc that drew nothing would pass the loop that follows.
        EXPECT_GT(points.size(), 30u);
        // 150 - y turns page rows into heights above the centre, as the inside functions expect.
        for (auto [x, y] : points)
            EXPECT_TRUE(c.inside(x - 200, 150 - y)) << c.start << "-" << c.end << " at " << x << "," << y;
        EXPECT_TRUE(points.count({ac.xstart, ac.ystart})) << c.start;
        EXPECT_TRUE(points.count({ac.xend, ac.yend})) << c.end;
    }
}

// The end points of an arc, found without drawing it, are those its
// drawing reports, for angles in any turn and either order; a radius
// beyond 16 bits leaves the last ones.
TEST_F(Graph, ArcEndsAreThoseOfTheDrawnArcWithoutDrawing) {
    struct Case {
        int start, end, radius;
    };
    // The angles include negative ones, some beyond a full turn and ends below their start. The
    // radii run from 0, where both ends fall on the centre, to 32767, the largest that 16 signed
    // bits hold.
    const Case cases[] = {{270, 0, 110}, {270, 359, 25}, {270, 271, 5500}, {270, 540, 80},  {270, -90, 42},
                          {-30, 45, 7},  {720, 10, 167}, {270, 269, 0},    {0, 360, 32767}, {90, 45, 300}};
    for (const Case& c : cases) {
        gr::arc(300, 170, c.start, c.end, c.radius);
        gr::ArcCoords drawn, found;
        gr::getarccoords(drawn);
        gr::cleardevice();
        // Overwrites the stored ends. Otherwise arc_ends could do nothing and the values left by
        // the first arc would still match.
        gr::arc(1, 1, 0, 90, 3);  // other ends before
        gr::cleardevice();
        gr::arc_ends(300, 170, c.start, c.end, c.radius);
        gr::getarccoords(found);
        EXPECT_TRUE(lit().empty()) << c.start << "-" << c.end;
        EXPECT_EQ(std::memcmp(&drawn, &found, sizeof drawn), 0)
            << c.start << "-" << c.end << " radius " << c.radius << ": " << found.xend << "," << found.yend
            << " instead of " << drawn.xend << "," << drawn.yend;
    }
    // Whatever the last case left behind serves as the reference; the refused radius of 40000 must
    // not alter any part of it.
    gr::ArcCoords before, after;
    gr::getarccoords(before);
    gr::arc_ends(300, 170, 0, 90, 40000);
    gr::getarccoords(after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(Graph, OutOfRangeRadiiDrawNothing) {
    // The smallest int has no positive counterpart, so the range has to be tested before the
    // radius is negated or squared.
    gr::circle(100, 100, std::numeric_limits<int>::min());
    // One radius out of range is enough to drop the whole figure, although the other would be
    // valid.
    gr::ellipse(100, 100, 0, 360, 40000, 10);
    EXPECT_TRUE(lit().empty());
}

// No aspect ratio here, unlike circle: radii 16 and 2 reach exactly 16 columns and 2 rows from the
// centre. A radius of 0 is valid and flattens the figure, so 7 by 0 is a line of 2 * 7 + 1 = 15
// pixels.
TEST_F(Graph, EllipsesUseTheirRadiiAsGiven) {
    gr::ellipse(275, 50, 0, 360, 16, 2);
    Box b = bounds(lit());
    EXPECT_EQ(b.left, 259);
    EXPECT_EQ(b.right, 291);
    EXPECT_EQ(b.top, 48);
    EXPECT_EQ(b.bottom, 52);
    gr::cleardevice();
    gr::ellipse(100, 100, 0, 360, 7, 0);  // flat: a line
    EXPECT_EQ(lit().size(), 15u);
    gr::cleardevice();
    gr::ellipse(100, 100, 0, 360, 0, 0);  // a point
    EXPECT_EQ(lit(), (std::set<Point>{{100, 100}}));
}

TEST_F(Graph, ViewportOffsetsAndClips) {
    // Coordinates now count from page position (100, 100), so row 20 is page row 120 and column
    // 100 is page column 200, just past the right edge.
    gr::setviewport(100, 100, 199, 149, true);
    gr::line(-50, 20, 300, 20);
    gr::putpixel(-1, 0, 4);
    gr::putpixel(100, 0, 4);
    // Centred on the viewport's corner, so about three quarters of the circle has to be cut away.
    gr::circle(0, 0, 30);
    for (auto [x, y] : lit()) {
        EXPECT_GE(x, 100);
        EXPECT_LE(x, 199);
        EXPECT_GE(y, 100);
        EXPECT_LE(y, 149);
    }
    // The same row read in two ways: getpixel takes viewport coordinates, page() the absolute
    // ones.
    EXPECT_EQ(gr::getpixel(0, 20), 15);
    EXPECT_EQ(page()[120][199], 15);
    EXPECT_EQ(page()[120][200], 0);

    // Clipping is switched off but the origin stays, so (-1, 0) is now drawn at page column 99.
    gr::setviewport(100, 100, 199, 149, false);
    gr::putpixel(-1, 0, 4);
    EXPECT_EQ(page()[100][99], 4);
    EXPECT_EQ(gr::getpixel(-1, 0), 4);
    // In page coordinates the line runs from (-900, -900) to (2100, 2100), so its visible part is
    // the diagonal from (0, 0) to (349, 349).
    gr::line(-1000, -1000, 2000, 2000);  // the page edges still clip
    EXPECT_EQ(page()[0][0], 15);
    EXPECT_EQ(page()[349][349], 15);

    gr::ViewPort vp;
    gr::getviewsettings(vp);
    EXPECT_EQ(vp.left, 100);
    EXPECT_FALSE(vp.clip);
}

// A solid horizontal line sets exactly the pixels of its row from one end
// to the other that lie in the clip rectangle, whichever end comes first;
// a dotted one keeps its pattern.
// Lines beside the clip rectangle: a thick one a pixel outside still
// lights the edge with its widening; two pixels outside, or thin, nothing.
TEST_F(Graph, LinesBesideTheClipLightOnlyWhatReachesIn) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // The rectangle is 100..200 x 100..200; each line runs along one side.
    const Case one_out[] = {{90, 99, 210, 99}, {90, 201, 210, 201}, {99, 90, 99, 210}, {201, 90, 201, 210}};
    for (const Case& c : one_out)
        for (int thickness : {gr::NORM_WIDTH, gr::THICK_WIDTH})
            for (int further : {0, 1}) {
                gr::cleardevice();
                gr::setviewport(100, 100, 200, 200, true);
                gr::setlinestyle(gr::SOLID_LINE, 0, thickness);
                // Moves the line away from the rectangle, across its own direction: a vertical
                // line sideways, a horizontal one up or down. The other offset stays 0.
                const int ox = c.x1 == c.x2 ? (c.x1 < 100 ? -further : further) : 0;
                const int oy = c.y1 == c.y2 ? (c.y1 < 100 ? -further : further) : 0;
                // The cases are in page coordinates, so the viewport's origin of 100 is taken off
                // before drawing.
                gr::line(c.x1 + ox - 100, c.y1 + oy - 100, c.x2 + ox - 100, c.y2 + oy - 100);
                gr::setviewport(0, 0, 639, 349, false);
                const std::size_t lit_pixels = lit().size();
                // Only the thick line directly beside the edge reaches in, with one of its three
                // rows or columns. That row holds the pixels 100 to 200, which are 101.
                EXPECT_EQ(lit_pixels, thickness == gr::THICK_WIDTH && further == 0 ? 101u : 0u)
                    << c.x1 << "," << c.y1 << " thickness " << thickness << " further " << further;
            }
    gr::setlinestyle(gr::SOLID_LINE, 0, gr::NORM_WIDTH);
}

TEST_F(Graph, HorizontalLinesCoverTheirRowInsideTheClip) {
    struct Fall {
        bool clip;
        int x1, x2, y;  // viewport coordinates; the viewport is (100, 100)-(199, 149)
        int von, bis;   // page columns lit in row 100 + y, none when von > bis
    } faelle[] = {
        {true, 10, 20, 5, 110, 120},  {true, 20, 10, 5, 110, 120},    {true, -50, 300, 5, 100, 199},
        {true, -50, -1, 5, 1, 0},     {true, 10, 20, 50, 1, 0},       {true, 10, 20, -1, 1, 0},
        {false, -200, 10, 5, 0, 110}, {false, 500, 700, 5, 600, 639}, {false, 7, 7, 249, 107, 107},
    };
    // Traced for the unclipped line from -200 to 10: page columns -100 to 110, cut at the page
    // edge to 0 to 110. Row 249 is page row 349, the last one. With the ends swapped, 20 to 10
    // must give the same pixels as 10 to 20.
    for (const Fall& f : faelle) {
        gr::cleardevice();
        gr::setviewport(100, 100, 199, 149, f.clip);
        gr::line(f.x1, f.y, f.x2, f.y);
        std::set<Point> erwartet;
        // Runs zero times when von is greater than bis, so the expected set is empty and the page
        // must be blank.
        for (int x = f.von; x <= f.bis; ++x) erwartet.insert({x, 100 + f.y});
        gr::setviewport(0, 0, 639, 349, true);
        EXPECT_EQ(lit(), erwartet) << f.x1 << ".." << f.x2 << " at " << f.y << (f.clip ? " clipped" : "");
    }
    gr::cleardevice();
    gr::setlinestyle(gr::DOTTED_LINE, 0, gr::NORM_WIDTH);
    gr::line(0, 10, 15, 10);
    EXPECT_EQ(lit().size(), 8u);  // 0xCCCC: two of every four
}

// Coordinates far off the page: the visible part is drawn, without
// overflow and without stepping through billions of pixels.
TEST_F(Graph, WildLineCoordinatesAreCut) {
    // The ends are 4,000,000,000 apart, more than 32 signed bits hold, so the difference has to be
    // formed in a wider type.
    gr::line(-2000000000, 100, 2000000000, 100);
    EXPECT_EQ(lit().size(), 640u);
    EXPECT_EQ(bounds(lit()).top, 100);
    gr::cleardevice();
    // The full range of int along the diagonal. The part on the page runs from the top left corner
    // to the last row, about 350 pixels.
    gr::line(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
             std::numeric_limits<int>::max());
    // A single point at the largest column: nothing of it is visible, and a step to the next
    // column would already overflow.
    gr::line(std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max(), 0);
    EXPECT_GT(lit().size(), 300u);
}

// The right edge 700 lies beyond column 639. The call is refused as a whole, not trimmed to the
// page, so the viewport in force before remains.
TEST_F(Graph, InvalidViewportIsRejected) {
    gr::setviewport(10, 10, 700, 20, true);
    EXPECT_EQ(gr::graphresult(), gr::grError);
    gr::ViewPort vp;
    gr::getviewsettings(vp);
    EXPECT_EQ(vp.right, 639);
}

TEST_F(Graph, ClearviewportClearsOnlyTheViewportAndHomes) {
    // Drawn across the full width before the viewport is narrowed, so there are lit pixels on both
    // sides of it. Columns 9 and 20 are the nearest neighbours of the cleared columns 10 to 19.
    gr::line(0, 60, 639, 60);
    gr::setviewport(10, 50, 19, 69, true);
    // Moves off the origin first, otherwise the return to (0, 0) could not be seen.
    gr::moveto(5, 5);
    gr::clearviewport();
    EXPECT_EQ(gr::getx(), 0);
    EXPECT_EQ(gr::gety(), 0);
    EXPECT_EQ(page()[60][9], 15);
    EXPECT_EQ(page()[60][10], 0);
    EXPECT_EQ(page()[60][19], 0);
    EXPECT_EQ(page()[60][20], 15);
}

TEST_F(Graph, BackgroundAndPaletteChangeOnlyThePalette) {
    gr::line(0, 0, 50, 50);
    // A copy of all the pixels, taken before the colour calls: they may change how an index looks
    // but not the indices stored in the page.
    std::vector<std::uint8_t> before(&page()[0][0], &page()[0][0] + pc::kWidth * pc::kHeight);
    // The colour number is looked up in the default palette and the value found there goes into
    // entry 0. getbkcolor still returns the number given, not the palette value.
    gr::setbkcolor(gr::BLUE);
    EXPECT_EQ(pc::display().palette[0], pc::kDefaultPalette[1]);
    EXPECT_EQ(gr::getbkcolor(), gr::BLUE);
    gr::setbkcolor(gr::YELLOW);
    EXPECT_EQ(pc::display().palette[0], 62);
    // Here the second argument is the palette value itself, stored as 20 without a look-up, and
    // the neighbouring entry stays as it was.
    gr::setpalette(3, 20);
    EXPECT_EQ(pc::display().palette[3], 20);
    EXPECT_EQ(pc::display().palette[4], pc::kDefaultPalette[4]);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), &page()[0][0]));
    gr::graphdefaults();
    EXPECT_EQ(pc::display().palette, pc::kDefaultPalette);
    EXPECT_EQ(gr::getbkcolor(), 0);
}

// A 10 x 2 block: two bytes a plane and row.
TEST_F(Graph, ImageBlockLayout) {
    gr::putpixel(20, 30, 15);
    gr::putpixel(29, 30, 1);
    gr::putpixel(21, 31, 2);
    gr::putpixel(28, 31, 12);
    // Four bytes of header and then, for each of the two rows, four planes of two bytes: 4 + 2 * 4
    // * 2 = 20.
    ASSERT_EQ(gr::imagesize(20, 30, 29, 31), 20u);
    std::uint8_t block[20];
    gr::getimage(20, 30, 29, 31, block);
    // Plane k holds bit k of each index, with the leftmost pixel in the top bit. In row 0 index 15
    // at column 0 sets 0x80 in all four planes, and index 1 at column 9 sets 0x40 in the second
    // byte of plane 0. In row 1 index 12 at column 8 sets 0x80 in the second byte of planes 2 and
    // 3.
    const std::uint8_t expected[20] = {
        9,    0,    1,    0,                             // width - 1, height - 1
        0x80, 0x40, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00,  // row 0: planes 0..3
        0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0x00, 0x80,  // row 1
    };
    EXPECT_EQ(std::vector<std::uint8_t>(block, block + 20), std::vector<std::uint8_t>(expected, expected + 20));

    gr::cleardevice();
    gr::setviewport(100, 100, 300, 300, true);
    // The block carries no position, so it lands at the viewport's origin, page position (100,
    // 100).
    gr::putimage(0, 0, block, gr::COPY_PUT);
    EXPECT_EQ(page()[100][100], 15);
    EXPECT_EQ(page()[100][109], 1);
    EXPECT_EQ(page()[101][101], 2);
    EXPECT_EQ(page()[101][108], 12);
    // The copied zeros light nothing, so just the four original pixels come back.
    EXPECT_EQ(lit().size(), 4u);
}

// A block with every colour index, put onto a background of every index.
class GraphPut : public Graph {
   protected:
    // Draws the indices 0 to 15 side by side in the top row and captures them as a block of 16 x 1
    // pixels, 4 + 4 * 2 = 12 bytes. The drawn row stays on the page, so a test that measures lit
    // pixels has to clear it first.
    void SetUp() override {
        Graph::SetUp();
        for (int i = 0; i < 16; ++i) gr::putpixel(i, 0, i);
        block.resize(gr::imagesize(0, 0, 15, 0));
        gr::getimage(0, 0, 15, 0, block.data());
    }
    // Sixteen copies side by side, each over a stretch 16 pixels wide, so every image index can
    // meet every background index. Copy j starts at column 100 + j * 16, the same layout that at
    // reads.
    void put_everywhere(int op) {
        for (int j = 0; j < 16; ++j) gr::putimage(100 + j * 16, 10, block.data(), op);
    }
    // Index after the put where image index i met background index j.
    int at(int i, int j) const { return page()[10][100 + j * 16 + i]; }
    // Filled once in SetUp and only read by the puts, so it can be put any number of times.
    std::vector<std::uint8_t> block;
};

TEST_F(GraphPut, OperationsCombineIndices) {
    struct Case {
        int op;
        int (*result)(int image, int old);
    };
    // Expected results on the four-bit indices. NOT_PUT is the image inverted within four bits, 5
    // becoming 10, and does not look at the background; only XOR, OR and AND combine with it.
    const Case cases[] = {
        {gr::COPY_PUT, [](int i, int) { return i; }},     {gr::XOR_PUT, [](int i, int o) { return i ^ o; }},
        {gr::OR_PUT, [](int i, int o) { return i | o; }}, {gr::AND_PUT, [](int i, int o) { return i & o; }},
        {gr::NOT_PUT, [](int i, int) { return 15 - i; }},
    };
    for (const Case& c : cases) {
        // Painted anew for every operation, since the put before has overwritten the background.
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) gr::putpixel(100 + j * 16 + i, 10, j);
        put_everywhere(c.op);
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(at(i, j), c.result(i, j)) << "op " << c.op << " image " << i << " on " << j;
    }
}

TEST_F(GraphPut, ExclusiveOrTwiceRestoresThePicture) {
    // Gives the block something to lie over, so restoring is tested on a picture and not only on
    // blank page.
    gr::circle(120, 12, 8);
    std::vector<std::uint8_t> copy(&page()[0][0], &page()[0][0] + pc::kWidth * pc::kHeight);
    gr::putimage(112, 12, block.data(), gr::XOR_PUT);
    // The first put must change something; if it drew nothing, the comparison after the second
    // would hold for no reason.
    EXPECT_NE(std::memcmp(copy.data(), &page()[0][0], copy.size()), 0);
    gr::putimage(112, 12, block.data(), gr::XOR_PUT);
    EXPECT_EQ(std::memcmp(copy.data(), &page()[0][0], copy.size()), 0);
}

TEST_F(GraphPut, PutIsClippedToTheViewportAndPage) {
    gr::cleardevice();
    gr::setviewport(0, 0, 9, 349, true);
    // NOT_PUT makes the visible part measurable: image columns 0 to 9 become the indices 15 to 6,
    // none of them 0. With COPY_PUT column 0 would stay dark and the box would start at 1.
    gr::putimage(0, 100, block.data(), gr::NOT_PUT);
    Box b = bounds(lit());
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.right, 9);
    gr::setviewport(0, 0, 639, 349, false);
    // Ten of the sixteen columns fit before the right edge, in the last row of the page.
    gr::putimage(630, 349, block.data(), gr::NOT_PUT);
    // The block is one row high, so at row -1 it lies wholly above the page and must draw nothing.
    gr::putimage(-5, -1, block.data(), gr::NOT_PUT);
    EXPECT_EQ(page()[349][639], 6);  // image index 9 inverted
    EXPECT_EQ(bounds(lit()).bottom, 349);
}

// Images of every width up to a few bytes past a multiple of eight, with
// random planes, put by every operation at places across the page's and
// the viewport's edges: each pixel is the index its four plane bits give,
// combined with the old one, wherever it falls inside the clip rectangle.
TEST_F(Graph, PutImagePixelsFollowTheirPlaneBitsInsideTheClip) {
    // A fixed seed gives the same images and places on every run, so a failure can be repeated.
    std::mt19937 random(5);
    struct Clip {
        int left, top, right, bottom;
        bool clip;
    };
    // The third viewport moves the origin without clipping: puts start from (600, 300) but are cut
    // at the page's edges only.
    const Clip clips[] = {{0, 0, 639, 349, false}, {100, 50, 300, 200, true}, {600, 300, 639, 349, false}};
    for (const Clip& v : clips)
        for (int width : {1, 7, 8, 9, 16, 17, 33, 75, 151})
            for (int op : {gr::COPY_PUT, gr::XOR_PUT, gr::OR_PUT, gr::AND_PUT, gr::NOT_PUT}) {
                // Heights from 1 to 12. Each plane row is filled up to whole bytes, so width 9
                // takes two.
                const int height = 1 + static_cast<int>(random() % 12), bytes = (width + 7) / 8;
                std::vector<std::uint8_t> image(4 + static_cast<std::size_t>(height * 4 * bytes));
                // The header holds width - 1 and height - 1, each with the low byte first. The
                // height stays below 13, so its high byte keeps the zero from the vector.
                image[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
                image[1] = static_cast<std::uint8_t>((width - 1) >> 8);
                image[2] = static_cast<std::uint8_t>(height - 1);
                // The spare bits after the last column are random too, so a put that drew them
                // would light pixels beyond the width.
                for (std::size_t i = 4; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(random());
                std::vector<std::uint8_t> before(&page()[0][0], &page()[0][0] + pc::kWidth * pc::kHeight);
                // The page holds colour indices, so the random bytes are cut to 0 to 15 before
                // they are copied straight into page 0.
                for (auto& b : before) b = static_cast<std::uint8_t>(random() & 15);
                std::memcpy(&pc::display().pages[0][0][0], before.data(), before.size());
                // Places from -60 to 639 and from -30 to 369, so the image may hang over any edge
                // or miss the page altogether.
                const int x = static_cast<int>(random() % 700) - 60, y = static_cast<int>(random() % 400) - 30;
                gr::setviewport(v.left, v.top, v.right, v.bottom, v.clip);
                gr::putimage(x, y, image.data(), op);
                gr::setviewport(0, 0, 639, 349, false);
                const int left = v.clip ? v.left : 0, top = v.clip ? v.top : 0;
                const int right = v.clip ? v.right : 639, bottom = v.clip ? v.bottom : 349;
                for (int py = 0; py < pc::kHeight; ++py)
                    for (int px = 0; px < pc::kWidth; ++px) {
                        // From page pixel back to image pixel: take off the viewport's origin and
                        // then the place of the put. Negative results lie left of or above the
                        // image.
                        const int ix = px - v.left - x, iy = py - v.top - y;
                        // Pixels outside the image or the clip rectangle must keep this old value,
                        // so stray writes are found as well.
                        int want = before[static_cast<std::size_t>(py * pc::kWidth + px)];
                        if (ix >= 0 && ix < width && iy >= 0 && iy < height && px >= left && px <= right && py >= top &&
                            py <= bottom) {
                            int index = 0;
                            // Collects the index bit by bit: row iy starts after iy * 4 plane
                            // rows, plane k follows k further on, and 0x80 >> (ix % 8) picks the
                            // column, the leftmost being the top bit.
                            for (int k = 0; k < 4; ++k)
                                if (image[4 + static_cast<std::size_t>((iy * 4 + k) * bytes + ix / 8)] &
                                    (0x80 >> (ix % 8)))
                                    index |= 1 << k;
                            want = op == gr::XOR_PUT   ? want ^ index
                                   : op == gr::OR_PUT  ? want | index
                                   : op == gr::AND_PUT ? want & index
                                   : op == gr::NOT_PUT ? 15 - index
                                                       : index;
                        }
                        // Stops at the first wrong pixel; a fault in a whole image would otherwise
                        // report thousands of them.
                        ASSERT_EQ(page()[py][px], want) << "width " << width << ", op " << op << ", at " << x << ","
                                                        << y << ", pixel " << px << "," << py;
                    }
            }
}

// Text placed by its justification point: the drawn capitals lie in the
// box given by textwidth and textheight, touching the justified sides.
TEST_F(Graph, TextIsPlacedByItsJustificationPoint) {
    struct Font {
        int font, size;
        int slack;  // side bearing and space above the capitals, pixels
    };
    // The slack grows with the font's scale and design; it bounds how far the strokes may stay
    // inside the measured box.
    const Font fonts[] = {{gr::DEFAULT_FONT, 2, 2}, {gr::SANS_SERIF_FONT, 4, 4}, {gr::TRIPLEX_FONT, 2, 3}};
    const int x = 320, y = 175;
    for (const Font& f : fonts)
        for (int dir : {gr::HORIZ_DIR, gr::VERT_DIR})
            for (int h : {gr::LEFT_TEXT, gr::CENTER_TEXT, gr::RIGHT_TEXT})
                for (int v : {gr::BOTTOM_TEXT, gr::CENTER_TEXT, gr::TOP_TEXT}) {
                    gr::cleardevice();
                    gr::settextstyle(f.font, dir, f.size);
                    gr::settextjustify(h, v);
                    gr::outtextxy(x, y, "HIH");
                    // Both are measured along the writing direction, whatever that is, so for
                    // vertical text width and height change places in the next line.
                    const int along = gr::textwidth("HIH"), across = gr::textheight("HIH");
                    const int w = dir == gr::HORIZ_DIR ? along : across, hh = dir == gr::HORIZ_DIR ? across : along;
                    const Box b = bounds(lit());
                    const std::string where = "font " + std::to_string(f.font) + " dir " + std::to_string(dir) + " h " +
                                              std::to_string(h) + " v " + std::to_string(v);
                    EXPECT_LE(b.right - b.left + 1, w) << where;
                    // The lower bound, with the slack taken off both sides, keeps text that is too
                    // small from passing.
                    EXPECT_GE(b.right - b.left + 1, w - 2 * f.slack) << where;
                    EXPECT_LE(b.bottom - b.top + 1, hh) << where;
                    EXPECT_GE(b.bottom - b.top + 1, hh - 2 * f.slack) << where;
                    // Tests one axis: lo and hi are the drawn edges, p the justification point, j
                    // the justification, and first the one for which the text begins at p.
                    auto check = [&](int lo, int hi, int p, int j, int first) {
                        if (j == gr::CENTER_TEXT) {
                            // lo + hi - 2 * p is twice the distance of the middle from p, so the
                            // slack is doubled too and no half pixel gets lost in a division.
                            EXPECT_LE(std::abs(lo + hi - 2 * p), 2 * f.slack) << where;
                        } else if (j == first) {
                            EXPECT_GE(lo, p) << where;
                            EXPECT_LE(lo, p + f.slack) << where;
                        } else {
                            EXPECT_LE(hi, p) << where;
                            EXPECT_GE(hi, p - f.slack) << where;
                        }
                    };
                    check(b.left, b.right, x, h, gr::LEFT_TEXT);
                    // Rows grow downwards, so the top edge is the lower number and TOP_TEXT is the
                    // justification that begins at the point.
                    check(b.top, b.bottom, y, v, gr::TOP_TEXT);
                }
}

// Vertical text is the horizontal text turned a quarter counter-clockwise:
// it reads upwards with the tops of the letters to the left.
TEST_F(Graph, VerticalTextIsTurnedCounterClockwise) {
    for (int font : {gr::DEFAULT_FONT, gr::SANS_SERIF_FONT}) {
        gr::cleardevice();
        gr::settextstyle(font, gr::HORIZ_DIR, 3);
        // Neither letter is symmetric under every mirroring or turn, so a wrong direction gives a
        // different set of pixels.
        gr::outtextxy(10, 10, "LT");
        const auto horizontal = lit();
        const Box hb = bounds(horizontal);
        gr::cleardevice();
        gr::settextstyle(font, gr::VERT_DIR, 3);
        gr::outtextxy(300, 100, "LT");
        const auto vertical = lit();
        const Box vb = bounds(vertical);
        std::set<Point> turned;
        // The distance below the top becomes the distance from the left, and the distance from the
        // left becomes the height above the bottom. The upper left corner so goes to the lower
        // left one. Offsets are taken from the two boxes, which makes the result independent of
        // where each text was placed.
        for (auto [hx, hy] : horizontal) turned.insert({vb.left + (hy - hb.top), vb.bottom - (hx - hb.left)});
        EXPECT_EQ(vertical, turned) << "font " << font;
    }
}

TEST_F(Graph, OuttextAdvancesOnlyLeftJustifiedHorizontalText) {
    gr::moveto(10, 20);
    gr::outtext("ab");
    // Two characters of 8 pixels each from column 10 on.
    EXPECT_EQ(gr::getx(), 26);
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 2);
    gr::outtext("ab");
    EXPECT_EQ(gr::getx(), 26 + gr::textwidth("ab"));
    EXPECT_EQ(gr::gety(), 20);
    gr::settextjustify(gr::CENTER_TEXT, gr::TOP_TEXT);
    gr::outtext("ab");
    // Unchanged: centred text is drawn around the position and does not move it.
    EXPECT_EQ(gr::getx(), 26 + gr::textwidth("ab"));
}

TEST_F(Graph, BitmapTextScalesBySize) {
    gr::settextstyle(gr::DEFAULT_FONT, gr::HORIZ_DIR, 3);
    // Four characters of 8 pixels, three times enlarged, are 96; the height is 8 * 3 = 24. The
    // solid block below then fills 24 * 24 = 576 pixels.
    EXPECT_EQ(gr::textwidth("abcd"), 96);
    EXPECT_EQ(gr::textheight("abcd"), 24);
    gr::outtextxy(0, 0, "\xDB");  // full block: 8 x 8 font pixels of 3 x 3
    EXPECT_EQ(lit().size(), 576u);
}

// The stroked texts of the program's title panels fit inside them.
TEST_F(Graph, StrokedSizesFitTheTitlePanels) {
    struct Case {
        int size;
        const char* text;
        int max_width, max_height;
    };
    const Case cases[] = {
        {6, "ZENITHOVAR 5.0 Beta", 550, 50},     {4, "ZENITHOVAR", 175, 28},        {3, "Planetenbahnen", 175, 24},
        {2, "+  Planetaniumsprogramm", 310, 22}, {4, "Sichtbarkeit     ", 300, 28},
    };
    for (const Case& c : cases) {
        gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, c.size);
        EXPECT_LE(gr::textwidth(c.text), c.max_width) << c.text;
        // More than half the panel must be used, so a size setting without effect, or a font
        // measured as tiny, fails as well.
        EXPECT_GT(gr::textwidth(c.text), c.max_width / 2) << c.text;
        EXPECT_LE(gr::textheight(c.text), c.max_height) << c.text;
    }
    // Every step in size has to widen the text; two sizes that round to the same scale would fail.
    for (int size = 1; size < 10; ++size) {
        gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, size);
        const int w = gr::textwidth("ABC");
        gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, size + 1);
        EXPECT_GT(gr::textwidth("ABC"), w) << size;
    }
}

TEST_F(Graph, UmlautsAreTheBaseLetterWithDots) {
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 4);
    // Bottom justification sets both letters on the same line at row 100, so the base letter can
    // be found again pixel for pixel under its dots.
    gr::settextjustify(gr::LEFT_TEXT, gr::BOTTOM_TEXT);
    const std::pair<const char*, const char*> pairs[] = {{"\x8E", "A"}, {"\x99", "O"}, {"\x9A", "U"},
                                                         {"\x84", "a"}, {"\x94", "o"}, {"\x81", "u"}};
    for (auto [umlaut, base] : pairs) {
        gr::cleardevice();
        gr::outtextxy(100, 100, base);
        const auto plain = lit();
        gr::cleardevice();
        gr::outtextxy(100, 100, umlaut);
        const auto dotted = lit();
        EXPECT_EQ(gr::textwidth(umlaut), gr::textwidth(base));
        // std::includes needs both ranges sorted alike, which the sets guarantee.
        EXPECT_TRUE(std::includes(dotted.begin(), dotted.end(), plain.begin(), plain.end())) << base;
        // above counts the added pixels over the top of the plain letter, left those of them in
        // its left half. Some but not all must be on the left, so there is a dot on either side.
        int above = 0, left = 0;
        for (auto [x, y] : dotted)
            if (!plain.count({x, y}) && y < bounds(plain).top)
                ++above, left += x < (bounds(plain).left + bounds(plain).right) / 2;
        EXPECT_GT(left, 0) << base;
        EXPECT_LT(left, above) << base;
    }
    gr::cleardevice();
    gr::outtextxy(100, 100, "\xE1");  // sharp s
    EXPECT_GT(lit().size(), 20u);
    EXPECT_GT(bounds(lit()).bottom, 100);  // reaches below the base line
}

// Each stroked glyph keeps its place on the line: marks that stand on the
// baseline end where the digits end, the comma and the descenders below it,
// the others above it.
TEST_F(Graph, StrokedGlyphsStandOnTheirBaseline) {
    gr::settextstyle(gr::SANS_SERIF_FONT, gr::HORIZ_DIR, 6);
    gr::settextjustify(gr::LEFT_TEXT, gr::TOP_TEXT);
    // Clears the page first, since the lowest lit row would otherwise come from an earlier, deeper
    // glyph.
    auto bottom = [&](const char* text) {
        gr::cleardevice();
        gr::outtextxy(100, 100, text);
        return bounds(lit()).bottom;
    };
    // The reference is measured from a drawn digit, not taken from textheight, so it is the row in
    // which strokes really end.
    const int line = bottom("5");
    struct Case {
        const char* text;
        int below;  // pixels below the digit's lowest pixel: + under, - above
    };
    const Case on_the_line[] = {{".", 0}, {":", 0}, {"!", 0}, {"?", 0}, {"A", 0}, {"x", 0}, {"0", 0}};
    // Rows grow downwards: a positive difference would mean the mark hangs below the digits, a
    // negative one that it floats above them.
    for (const Case& c : on_the_line) EXPECT_EQ(bottom(c.text) - line, c.below) << c.text;
    for (const char* under : {",", ";", "g", "p", "y", "j", "("}) EXPECT_GT(bottom(under), line) << under;
    for (const char* above : {"-", "=", "\"", "'", "*", "~", "^"}) EXPECT_LT(bottom(above), line) << above;
}

// Code page 437 order of the bitmap fonts: box drawing and block glyphs.
TEST(Fonts, BitmapGlyphsFollowCodePage437) {
    // Each glyph row is one byte for eight pixels, so 0xFF is a full row. Characters 0 and 255 are
    // both blank.
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(fonts::kBitmap8x8[0xDB][row], 0xFF);  // full block
        EXPECT_EQ(fonts::kBitmap8x8[0][row], 0);
        EXPECT_EQ(fonts::kBitmap8x8[0xFF][row], 0);
    }
    // In 14 rows the lower half block starts at row 7, leaving two equal halves. The vertical line
    // needs pixels in every row, or lines stacked over each other would show gaps.
    for (int row = 0; row < 14; ++row) {
        EXPECT_EQ(fonts::kBitmap8x14[0xDB][row], 0xFF);
        EXPECT_EQ(fonts::kBitmap8x14[0xDC][row], row < 7 ? 0x00 : 0xFF);  // lower half block
        EXPECT_NE(fonts::kBitmap8x14[0xB3][row], 0);                      // vertical line
    }
    EXPECT_NE(fonts::kBitmap8x8[0x10][3], 0);  // right-pointing triangle
}

// Every character has its own image (the console fonts show some with the
// glyph of a similar one: double box lines as single, triangles as arrows).
TEST(Fonts, EveryCharacterLooksDifferent) {
    // Compares each pair once. Characters 0 and 255 are left out, as both are blank in the 8 x 8
    // table and would count as equal. The table comes in as a reference to the array, so sizeof
    // table[a] is the size of a whole glyph, 8 or 14 bytes, and not that of a pointer.
    auto distinct = [](const auto& table, const char* name) {
        for (int a = 1; a < 255; ++a)
            for (int b = a + 1; b < 255; ++b)
                EXPECT_NE(std::memcmp(table[a], table[b], sizeof table[a]), 0) << name << " " << a << " and " << b;
    };
    distinct(fonts::kBitmap8x8, "8x8");
    distinct(fonts::kBitmap8x14, "8x14");
}

}  // namespace
