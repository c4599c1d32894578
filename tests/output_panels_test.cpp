// Raised panels and the images drawn at start-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "output/relief_feld.h"
#include "output/startbilder.h"
#include "platform/display.h"
#include "platform/graph.h"
#include "state/zustand.h"
#include "support/view_test.h"

namespace {

// Fixture for pixel checks: every test starts in graphics mode with centred text. Images are built
// on page 1 and put on page 0, where gr::getpixel and count() read the result back as palette
// indices.
class Panels : public zvtest::ViewTest {
   protected:
    // The base set-up comes first, and the text justification last, because it belongs to the
    // graphics state that start_graphics() sets up.
    void SetUp() override {
        ViewTest::SetUp();
        zvtest::start_graphics();
        gr::settextjustify(gr::CENTER_TEXT, gr::CENTER_TEXT);
    }

    // Reads the page memory directly, so it works for either page whichever one is active. It
    // covers the whole page, so a stray pixel far from the drawn shape also changes the number.
    static int count(int colour, int page = 0) {
        int n = 0;
        for (const auto& row : pc::display().pages[page])
            for (std::uint8_t p : row) n += p == colour;
        return n;
    }

    // The look must be set before the images are drawn, since an image without a mono twin, such
    // as the keyboard pointer, takes its colour at that moment. Going back to page 0 at the end
    // makes later setzen() and getpixel() calls work there, on a page the drawing has not touched.
    static void draw_images(bool colour_look) {
        ZUSTAND.FARBE_AN = colour_look;
        ZUSTAND.HINTERGRUND = colour_look ? 1 : 0;
        gr::setactivepage(1);
        STARTBILDER_ZEICHNEN();
        gr::setactivepage(0);
    }
};

// One expected palette index at an absolute screen position.
struct Pixel {
    int x, y, colour;
};

// Panel (10, 20)-(60, 50): corners, the middle of each edge and the
// corners of the fill.
TEST_F(Panels, FullPanelHasThreePixelEdgesAndADoubledWhiteTop) {
    RELIEF_FELD(10, 20, 60, 50, gr::MAGENTA);
    const Pixel expected[] = {
        {10, 20, 8},  {11, 21, 15}, {12, 22, 15}, {13, 23, 5},  // top-left corner
        {60, 50, 8},  {59, 49, 8},  {58, 48, 8},  {57, 47, 5},  // bottom-right corner
        {35, 20, 8},  {35, 21, 15}, {35, 22, 15}, {35, 23, 5},  // top edge
        {35, 50, 8},  {35, 49, 8},  {35, 48, 8},  {35, 47, 5},  // bottom edge
        {10, 35, 8},  {11, 35, 15}, {12, 35, 15}, {13, 35, 5},  // left edge
        {60, 35, 8},  {59, 35, 8},  {58, 35, 8},  {57, 35, 5},  // right edge
        {59, 21, 15}, {59, 22, 8},  {58, 22, 15}, {60, 21, 8},  // top-right corner
        {11, 49, 15}, {12, 49, 8},  {12, 48, 15}, {11, 50, 8},  // bottom-left corner
        {9, 20, 0},   {61, 50, 0},  {35, 19, 0},  {35, 51, 0},  // outside
    };
    for (const Pixel& p : expected) EXPECT_EQ(gr::getpixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // Three edge pixels on each side leave columns 13 to 57 and rows 23 to 47, which is 45 by 25.
    // The exact count also proves that no fill spills over an edge.
    EXPECT_EQ(count(gr::MAGENTA), 45 * 25);
    // The edges and the fill use other colours, so white has to be set again before the call
    // returns.
    EXPECT_EQ(gr::getcolor(), gr::WHITE);
}

TEST_F(Panels, FlatPanelFillsOneColumnFurtherRightAndOneRowFurtherUpAndDown) {
    RELIEF_FELD_FLACH(10, 20, 60, 50, gr::CYAN);
    const Pixel expected[] = {
        {10, 20, 8}, {11, 21, 15}, {12, 22, 15}, {13, 22, 3}, {12, 48, 15}, {12, 49, 8}, {35, 20, 8}, {35, 21, 15},
        {35, 22, 3}, {35, 48, 3},  {35, 49, 8},  {35, 50, 8}, {58, 35, 3},  {59, 35, 8}, {60, 35, 8}, {11, 35, 15},
        {13, 35, 3}, {59, 21, 15}, {59, 22, 8},  {58, 22, 3}, {60, 50, 8},  {59, 49, 8}, {58, 48, 3}, {9, 35, 0},
    };
    for (const Pixel& p : expected) EXPECT_EQ(gr::getpixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // The fill spans columns 13 to 58 and rows 22 to 48, 46 by 27: the top has a single white row
    // here, and the right and bottom edges are two pixels thick instead of three.
    EXPECT_EQ(count(gr::CYAN), 46 * 27);
    EXPECT_EQ(gr::getcolor(), gr::WHITE);
}

// With rows 0 to 5, a fill three pixels inside the edges would run from row 3 to row 2. Such a
// reversed range must paint nothing rather than be swapped and drawn over the edges.
TEST_F(Panels, PanelOnlySixPixelsHighHasEdgesButNoFill) {
    RELIEF_FELD(10, 0, 60, 5, gr::MAGENTA);
    EXPECT_EQ(count(gr::MAGENTA), 0);
    EXPECT_EQ(gr::getpixel(10, 0), 8);
    EXPECT_EQ(gr::getpixel(60, 5), 8);
    EXPECT_EQ(gr::getpixel(11, 1), 15);
    EXPECT_EQ(gr::getpixel(35, 2), 15);
}

TEST_F(Panels, ImagesHaveTheSizesOfTheirRectangles) {
    draw_images(true);
    const Startbilder& b = STARTBILDER;
    // The dialog block leaves 145 columns free on both sides. With a right-most column of 639, for
    // example, it would span 145 to 494, 350 columns by 111 rows.
    const int mx = gr::getmaxx();
    struct Fall {
        const char* name;
        const StartBild& bild;
        int breite, hoehe;
    } faelle[] = {
        {"pointer", b.TASTATUR_ZEIGER, 18, 14},
        {"date box", b.DATUMS_KASTEN.farbe, 128, 14},
        {"date box mono", b.DATUMS_KASTEN.mono, 128, 14},
        {"info", b.INFO_SCHILD.farbe, 190, 14},
        {"info mono", b.INFO_SCHILD.mono, 190, 14},
        {"Menue", b.MENUE_KNOPF.farbe, 45, 13},
        {"Menue mono", b.MENUE_KNOPF.mono, 45, 13},
        {"+ *", b.PLUS_KNOPF.farbe, 66, 13},
        {"+ * mono", b.PLUS_KNOPF.mono, 66, 13},
        {"- /", b.MINUS_KNOPF.farbe, 66, 13},
        {"- / mono", b.MINUS_KNOPF.mono, 66, 13},
        {"Drucken", b.DRUCKEN_KNOPF.farbe, 66, 13},
        {"Drucken mono", b.DRUCKEN_KNOPF.mono, 66, 13},
        {"? Diff", b.FRAGE_KNOPF.farbe, 66, 13},
        {"? Diff mono", b.FRAGE_KNOPF.mono, 66, 13},
        {"blank", b.LEER_KNOPF.farbe, 45, 13},
        {"blank mono", b.LEER_KNOPF.mono, 45, 13},
        {"X I", b.XI_KNOPF.farbe, 45, 13},
        {"X I mono", b.XI_KNOPF.mono, 45, 13},
        {"Sun", b.SONNEN_SCHEIBE, 40, 40},
        {"Moon", b.MOND_SCHEIBE, 40, 40},
        {"pointer 30", b.ZEIGER_30, 2, 50},
        {"pointer 40", b.ZEIGER_40, 2, 50},
        {"pointer 50", b.ZEIGER_50, 2, 50},
        {"Venus", b.NAMENSSCHILD[0], 80, 20},
        {"Saturn", b.NAMENSSCHILD[4], 80, 20},
        {"planet disc", b.PLANETEN_SCHEIBE, 14, 14},
        {"smaller disc", b.KLEINE_SCHEIBE, 14, 14},
        {"legend", b.ANIMATIONS_LEGENDE.farbe, 187, 15},
        {"legend mono", b.ANIMATIONS_LEGENDE.mono, 187, 15},
        {"disc 4", b.SCHEIBE_4, 14, 14},
        {"disc with ring", b.RING_SCHEIBE, 60, 60},
        {"tiny disc", b.WINZIGE_SCHEIBE, 10, 10},
        {"ringed disc", b.RINGPLANET, 151, 100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // imagesize() takes inclusive corners, hence the minus one. A wrong size ends the test
        // here, before the header bytes of the block are read.
        ASSERT_EQ(f.bild.groesse(), gr::imagesize(0, 0, f.breite - 1, f.hoehe - 1));
        const auto* w = static_cast<const std::uint8_t*>(f.bild.daten());
        // The block begins with width minus one and height minus one as 16-bit values, low byte
        // first. The 190-pixel info image therefore starts with 189 and 0.
        EXPECT_EQ(w[0] | w[1] << 8, f.breite - 1);
        EXPECT_EQ(w[2] | w[3] << 8, f.hoehe - 1);
    }
    // Blocks that the views fill themselves are only allocated.
    EXPECT_EQ(b.DIALOG_PUFFER.groesse(), gr::imagesize(145, 145, mx - 145, 255));
    // Equal sizes mean that a screen area as large as the pointer fits into this block.
    EXPECT_EQ(b.ZEIGER_HINTERGRUND.groesse(), b.TASTATUR_ZEIGER.groesse());
}

TEST_F(Panels, DrawingLeavesThePageClearedAndColourWhite) {
    draw_images(true);
    // Page 1 must be index 0 throughout, even though the colour look sets HINTERGRUND to 1. A
    // single leftover pixel makes the count too small.
    EXPECT_EQ(count(0, 1), pc::kWidth * pc::kHeight);
    EXPECT_EQ(gr::getcolor(), gr::WHITE);
}

TEST_F(Panels, ButtonsLookRaisedInColourAndFramedInMonochrome) {
    draw_images(true);
    const Startbilder& b = STARTBILDER;
    b.MENUE_KNOPF.farbe.setzen(100, 100, gr::COPY_PUT);
    EXPECT_EQ(gr::getpixel(100, 100), 8);
    EXPECT_EQ(gr::getpixel(101, 101), 15);
    EXPECT_EQ(gr::getpixel(103, 102), 3);
    // A 45 by 13 image put at (100, 100) ends at (144, 112), so this is its last pixel.
    EXPECT_EQ(gr::getpixel(144, 112), 8);
    EXPECT_GT(count(gr::LIGHTCYAN), 20);  // the caption

    gr::cleardevice();
    b.MENUE_KNOPF.mono.setzen(100, 100, gr::COPY_PUT);
    EXPECT_EQ(gr::getpixel(100, 100), 0);  // the frame starts one row down
    EXPECT_EQ(gr::getpixel(100, 101), 11);
    EXPECT_EQ(count(gr::CYAN), 0);

    gr::cleardevice();
    b.PLUS_KNOPF.farbe.setzen(1, 335, gr::COPY_PUT);
    // Columns 31 and 32 are the dark right edge of the left half, 33 and 34 the white left edge of
    // the right half, so the one image looks like two raised buttons side by side.
    for (int y = 336; y <= 345; ++y) {
        EXPECT_EQ(gr::getpixel(31, y), 8) << y;
        EXPECT_EQ(gr::getpixel(32, y), 8) << y;
        EXPECT_EQ(gr::getpixel(33, y), 15) << y;
        EXPECT_EQ(gr::getpixel(34, y), 15) << y;
    }
    EXPECT_EQ(gr::getpixel(34, 346), 8);  // the second white line is shorter
}

// The green line crosses the image area at row 55, so the test covers restoring a drawn background
// as well as an empty one. A cyan pixel (3) over green (2) gives 1, and the second put turns 1
// back into 2.
TEST_F(Panels, ExclusiveOrPutTwiceTakesTheImageOffAgain) {
    draw_images(true);
    gr::setcolor(gr::GREEN);
    gr::line(0, 55, 200, 55);
    const int green = count(gr::GREEN);
    STARTBILDER.PLUS_KNOPF.farbe.setzen(50, 50, gr::XOR_PUT);
    EXPECT_NE(count(gr::GREEN), green);
    STARTBILDER.PLUS_KNOPF.farbe.setzen(50, 50, gr::XOR_PUT);
    EXPECT_EQ(count(gr::GREEN), green);
    // Everything except the line must be 0 again, which rules out remains of the image beside it.
    EXPECT_EQ(count(0), pc::kWidth * pc::kHeight - green);
}

TEST_F(Panels, KeyboardPointerIsLightRedInColourAndWhiteInMonochrome) {
    for (bool colour_look : {true, false}) {
        // The images are drawn anew for each look, because this pointer exists only once and keeps
        // the colour it was drawn with.
        draw_images(colour_look);
        gr::cleardevice();
        STARTBILDER.TASTATUR_ZEIGER.setzen(200, 200, gr::COPY_PUT);
        const int colour = colour_look ? gr::LIGHTRED : gr::WHITE;
        EXPECT_EQ(gr::getpixel(209, 201), colour);  // vertical bar
        EXPECT_EQ(gr::getpixel(200, 207), colour);  // horizontal bar
        EXPECT_EQ(gr::getpixel(204, 204), colour);  // box
        // One pixel further in on the diagonal is black, so the box is an outline and not filled.
        EXPECT_EQ(gr::getpixel(205, 205), 0);
    }
}

TEST_F(Panels, SunIsAFilledDiscWithTwoRings) {
    draw_images(true);
    STARTBILDER.SONNEN_SCHEIBE.setzen(1, 1, gr::COPY_PUT);
    // Centre (20, 20): radii 1 to 9 filled, 10 free, 11 and 12 rings.
    const Pixel expected[] = {{25, 20, 14}, {29, 20, 14}, {30, 20, 0}, {31, 20, 14}, {32, 20, 14},
                              {33, 20, 0},  {11, 20, 14}, {10, 20, 0}, {8, 20, 14},  {7, 20, 0}};
    for (const Pixel& p : expected) EXPECT_EQ(gr::getpixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // Page 0 was empty before the put, so any pixel of colour 1 comes from the image. The samples
    // above keep clear of the middle, where the letter would disturb them.
    EXPECT_GT(count(1), 0);  // the letter in the background colour
}

}  // namespace
