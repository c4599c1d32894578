// The star symbols by brightness code, pixel by pixel.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "catalog/sterne.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "support/view_test.h"
#include "views/sky_common/himmel_symbol.h"

namespace {

// Draws one star symbol at a time on the graphics screen and compares the pixels around its centre
// with an expected picture. A test sets the chart state in ZUSTAND and the current colour,
// zeichnen clears the screen, draws a star with the given brightness code and returns what lesen
// finds, and in_farbe builds the expected map. ZUSTAND and the graphics state are global, so SetUp
// puts both back to known values before a case. Green is STERN_FARBE and white the current drawing
// colour, so a match also shows which of the two a symbol used.
constexpr int kX = 100, kY = 100;

// (dx, dy) from the centre -> colour of every lit pixel near it.
using Pixel = std::map<std::pair<int, int>, int>;

class Symbol : public zvtest::ViewTest {
   protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Starting graphics resets the drawing state, so the colour is set after it.
        zvtest::start_graphics();
        // A scale of 0 means the cartesian chart; the tests use 2.5 for polar region A and 5.0 or
        // 10.0 for polar scales outside it.
        ZUSTAND.POLAR_MASSSTAB = 0;
        ZUSTAND.STERN_FARBE = gr::GREEN;  // pixels and lines told apart by colour
        ZUSTAND.FARBE_AN = false;
        ZUSTAND.SPUR = false;
        ZUSTAND.SPIEGELN = false;
        gr::setcolor(gr::WHITE);
    }

    static Pixel zeichnen(int code) {
        // Several cases draw many codes in a row; without clearing, the symbol before would be
        // read back with the new one.
        gr::cleardevice();
        STERN stern;
        // The code is narrowed to eight bits, so callers must stay within -128 to 127.
        stern.HELL_CODE = static_cast<std::int8_t>(code);
        STERN_SYMBOL(stern, kX, kY);
        return lesen();
    }

    static Pixel lesen() {
        Pixel p;
        // The window is 17 by 17 pixels, from (92, 92) to (108, 108); anything drawn farther out
        // goes unnoticed. Background pixels read as 0 and are left out, so a code that draws
        // nothing gives an empty map.
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                if (int c = gr::getpixel(kX + dx, kY + dy)) p[{dx, dy}] = c;
        return p;
    }

    static Pixel in_farbe(std::initializer_list<std::pair<int, int>> punkte, int farbe) {
        Pixel p;
        for (auto pt : punkte) p[pt] = farbe;
        return p;
    }
};

const std::initializer_list<std::pair<int, int>> kPlus = {{-1, 0}, {0, 0}, {1, 0}, {0, -1}, {0, 1}};
// Rows of 3, 5 and 3 pixels, expected for codes 40 and 41 and for the special object 99.
const std::initializer_list<std::pair<int, int>> kBlock5 = {{-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {0, 0},
                                                            {1, 0},   {2, 0},  {-1, 1}, {0, 1},  {1, 1}};

TEST_F(Symbol, BrightestCodeIsAPlusOutsideRegionAAndOnePixelInside) {
    for (int code : {0, 1}) {
        SCOPED_TRACE(code);
        ZUSTAND.POLAR_MASSSTAB = 0;  // cartesian
        EXPECT_EQ(zeichnen(code), in_farbe(kPlus, gr::WHITE));
        ZUSTAND.POLAR_MASSSTAB = 5.0;  // polar region B
        EXPECT_EQ(zeichnen(code), in_farbe(kPlus, gr::WHITE));
        ZUSTAND.POLAR_MASSSTAB = 2.5;  // region A
        EXPECT_EQ(zeichnen(code), in_farbe({{0, 0}}, gr::GREEN));
    }
}

// Codes 50 to 59 light the centre and the pixel to its left, the later ones the centre alone. The
// table takes both ends of the first range and the int8_t maximum 127.
TEST_F(Symbol, FaintCodesArePixelsOutsideRegionAAndNothingInside) {
    struct Fall {
        int code;
        Pixel draussen;
    } faelle[] = {
        {50, in_farbe({{0, 0}, {-1, 0}}, gr::GREEN)}, {55, in_farbe({{0, 0}, {-1, 0}}, gr::GREEN)},
        {59, in_farbe({{0, 0}, {-1, 0}}, gr::GREEN)}, {60, in_farbe({{0, 0}}, gr::GREEN)},
        {75, in_farbe({{0, 0}}, gr::GREEN)},          {127, in_farbe({{0, 0}}, gr::GREEN)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        ZUSTAND.POLAR_MASSSTAB = 10.0;
        EXPECT_EQ(zeichnen(f.code), f.draussen);
        ZUSTAND.POLAR_MASSSTAB = 2.5;
        EXPECT_TRUE(zeichnen(f.code).empty());
    }
}

TEST_F(Symbol, LineSymbolsInTheCurrentColourAlikeInEveryRegion) {
    const Pixel block5 = in_farbe(kBlock5, gr::WHITE);
    const Pixel block7 = in_farbe({{-2, -1},
                                   {-1, -1},
                                   {0, -1},
                                   {1, -1},
                                   {2, -1},
                                   {-3, 0},
                                   {-2, 0},
                                   {-1, 0},
                                   {0, 0},
                                   {1, 0},
                                   {2, 0},
                                   {3, 0},
                                   {-2, 1},
                                   {-1, 1},
                                   {0, 1},
                                   {1, 1},
                                   {2, 1}},
                                  gr::WHITE);
    // Two diagonals of five pixels and a bar of seven share the centre, which makes 15 pixels.
    const Pixel kreuz = in_farbe({{-2, 2},
                                  {-1, 1},
                                  {0, 0},
                                  {1, -1},
                                  {2, -2},
                                  {2, 2},
                                  {1, 1},
                                  {-1, -1},
                                  {-2, -2},
                                  {-3, 0},
                                  {-2, 0},
                                  {-1, 0},
                                  {1, 0},
                                  {2, 0},
                                  {3, 0}},
                                 gr::WHITE);
    struct Fall {
        int code;
        const Pixel& erwartet;
    } faelle[] = {{40, block5}, {41, block5}, {30, block7}, {31, block7}, {20, kreuz}, {21, kreuz}};
    for (double region : {0.0, 2.5}) {
        ZUSTAND.POLAR_MASSSTAB = region;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << "code " << f.code << " region " << region);
            EXPECT_EQ(zeichnen(f.code), f.erwartet);
        }
    }
}

// The brightest stars: a big star cross with two circles, the outer one
// farther out for the negative codes.
TEST_F(Symbol, BrightestStarsAddCirclesToTheirCross) {
    // The expected picture is drawn with the same line and circle calls rather than listed, so it
    // follows however the circles are rasterised. It uses the current colour, white from SetUp.
    auto referenz = [](int aussen) {
        gr::cleardevice();
        gr::line(kX - 3, kY + 3, kX + 3, kY - 3);
        gr::line(kX + 3, kY + 3, kX - 3, kY - 3);
        gr::line(kX - 4, kY, kX + 4, kY);
        gr::circle(kX, kY, 2);
        gr::circle(kX, kY, aussen);
        return lesen();
    };
    const Pixel klein = referenz(3), gross = referenz(4);
    // If outer radii 3 and 4 gave the same pixels, the checks below could not tell the two groups
    // of codes apart.
    ASSERT_NE(klein, gross);
    for (int code : {10, 11}) EXPECT_EQ(zeichnen(code), klein) << code;
    for (int code : {-10, -11, -20, -21}) EXPECT_EQ(zeichnen(code), gross) << code;
    EXPECT_EQ(gross.count({4, 0}), 1u);
    EXPECT_EQ(gross.count({0, 4}), 0u);  // the bar is horizontal only; the circle is flattened
}

TEST_F(Symbol, CodesWithoutASymbolDrawNothing) {
    // Most of these sit right beside codes that have a symbol: 9 and 12 enclose 10 and 11, -22 and
    // -19 enclose -21 and -20.
    for (int code : {-128, -30, -22, -19, -12, -9, -1, 2, 9, 12, 19, 22, 29, 32, 39, 42, 49}) {
        EXPECT_TRUE(zeichnen(code).empty()) << code;
    }
}

TEST_F(Symbol, SpecialObjectIsARedBlockWithColourAndWhiteIsCurrentAfterwards) {
    ZUSTAND.FARBE_AN = true;
    // Yellow differs from both the red block and the white expected afterwards, so neither can be
    // a leftover of the colour set here.
    gr::setcolor(gr::YELLOW);
    EXPECT_EQ(zeichnen(99), in_farbe(kBlock5, gr::LIGHTRED));
    EXPECT_EQ(gr::getcolor(), gr::WHITE);

    // In region A only the block, no pixel beneath.
    ZUSTAND.POLAR_MASSSTAB = 2.5;
    EXPECT_EQ(zeichnen(99), in_farbe(kBlock5, gr::LIGHTRED));
}

TEST_F(Symbol, SpecialObjectInATrailKeepsTheTrailColour) {
    ZUSTAND.FARBE_AN = true;
    ZUSTAND.SPUR = true;
    ZUSTAND.STERN_FARBE = gr::CYAN;
    gr::setcolor(gr::CYAN);
    EXPECT_EQ(zeichnen(99), in_farbe(kBlock5, gr::CYAN));
    EXPECT_EQ(gr::getcolor(), gr::CYAN);
    // A star after it in the same trail is still in the trail colour.
    EXPECT_EQ(zeichnen(0), in_farbe(kPlus, gr::CYAN));
}

TEST_F(Symbol, SpecialObjectWithoutColourUsesTheCurrentColour) {
    // Light gray is neither the white nor the green of SetUp, so the block can have it only from
    // the current colour.
    gr::setcolor(gr::LIGHTGRAY);
    EXPECT_EQ(zeichnen(99), in_farbe(kBlock5, gr::LIGHTGRAY));
    EXPECT_EQ(gr::getcolor(), gr::LIGHTGRAY);
}

// A mirrored chart mirrors the point, not the symbol: every symbol but the
// two-pixel one is symmetric about its centre, so the mirrored picture shows
// the same star shapes.
TEST_F(Symbol, SymbolsIgnoreMirroringAndAreSymmetricAboutTheirCentre) {
    for (int code : {-21, -20, -11, -10, 0, 1, 10, 11, 20, 21, 30, 31, 40, 41, 55, 60, 99}) {
        SCOPED_TRACE(code);
        ZUSTAND.SPIEGELN = false;
        const Pixel gerade = zeichnen(code);
        ZUSTAND.SPIEGELN = true;
        EXPECT_EQ(zeichnen(code), gerade);
        // Code 55 lights (0, 0) and (-1, 0) but not (1, 0), so the symmetry check does not apply;
        // the comparison with mirroring on has already run.
        if (code >= 50 && code <= 59) continue;
        for (const auto& [d, farbe] : gerade) {
            // A lit (2, -2) needs (-2, 2) in the same colour. The ASSERT leaves the test before a
            // missing entry could be dereferenced.
            auto gespiegelt = gerade.find({-d.first, -d.second});
            ASSERT_NE(gespiegelt, gerade.end()) << d.first << "," << d.second;
            EXPECT_EQ(gespiegelt->second, farbe);
        }
    }
}

}  // namespace
