// The graphics cursor shapes. The arrow is the driver's usual one, given
// as its masks; the others are drawn as pictures: '#' a white pixel, '.' a
// black pixel, ' ' the screen shows through.
#include <cstddef>

#include "input/maus.h"

namespace {

using Bild = const char* [16];

// Turns character pictures into the 16-by-16 mask pairs of a graphics cursor and gathers them,
// after the arrow that is already given as masks, in MAUS_FORMEN. For a picture, each row string
// becomes one AND word at index zeile and one XOR word at index 16 + zeile; the hot spot is passed
// through unchanged. No other state is involved, so a shape is altered by editing its strings or
// its hot spot in the table at the end.
constexpr MausForm aus_bild(const Bild& bild, std::int16_t hot_x, std::int16_t hot_y) {
    MausForm f{};
    for (int zeile = 0; zeile < 16; ++zeile) {
        // All ones in the AND mask and zeros in the XOR mask leave the screen as it is, so
        // whatever a picture does not mention stays transparent.
        std::uint16_t und = 0xFFFF, xoder = 0;
        const char* z = bild[zeile];
        // Rows may be shorter than 16 characters, and a picture may have fewer than 16 rows. The
        // unnamed rows are null pointers, so z is tested before it is read.
        for (int spalte = 0; spalte < 16 && z != nullptr && z[spalte] != '\0'; ++spalte) {
            auto bit = static_cast<std::uint16_t>(0x8000u >> spalte);
            // '#' and '.' both clear the AND bit; only '#' then sets the XOR bit. A '#' in column
            // 0 gives 0x7FFF and 0x8000, a '.' there gives 0x7FFF and 0x0000.
            if (z[spalte] == '#' || z[spalte] == '.') und = static_cast<std::uint16_t>(und & ~bit);
            if (z[spalte] == '#') xoder = static_cast<std::uint16_t>(xoder | bit);
        }
        f.masken[zeile] = und;
        f.masken[16 + zeile] = xoder;
    }
    f.hot_x = hot_x;
    f.hot_y = hot_y;
    return f;
}

// The first 16 words are the AND mask, the last 16 the XOR mask. Row 1 pairs 0x1FFF with 0x4000:
// three pixels are cleared and the middle one is set, so it shows black, white, black.
constexpr MausForm kPfeil = {{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
                              0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
                              0x7E00, 0x7F00, 0x7F80, 0x78C0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180},
                             -1,
                             -1};

constexpr Bild kKleinerPfeil = {"#", "##", "###", "####", "#####", "##", "#"};

constexpr Bild kPfeilHoch = {"     .",      "    .#.",     "   .###.", "  .#####.", " .#######.",
                             ".#########.", "....###....", "   .###.", "   .###.",  "   .###.",
                             "   .###.",    "   .###.",    "   ....."};

constexpr Bild kPfeilLinks = {
    "   .", "  .#..........", " .###########.", ".############.", " .###########.", "  .#..........", "   ."};

constexpr Bild kHaken = {"            ..", "           .##.", "          .##.", "         .##.",
                         " ..     .##.",   ".##.   .##.",     " .##. .##.",     "  .##.##.",
                         "   .###.",       "    .#.",         "     ."};

constexpr Bild kHand = {"    ..",          "   .##.",         "   .##.",        "   .##.",
                        "   .##...",       "   .##.##...",    ".. .##.##.##..", ".##.##.##.##.#.",
                        ".#############.", " .############.", " .###########.", "  .##########.",
                        "  .#########.",   "   .########.",   "   .########.",  "   .........."};

constexpr Bild kSchraegkreuz = {"..           ..", ".#.         .#.", " .#.       .#.", "  .#.     .#.",
                                "   .#.   .#.",    "    .#. .#.",     "     .#.#.",     "      .#.",
                                "     .#.#.",      "    .#. .#.",     "   .#.   .#.",   "  .#.     .#.",
                                " .#.       .#.",  ".#.         .#.", "..           .."};

// The middle is left blank, so the pixel under the hot spot (7, 4) stays visible. The empty
// strings are transparent rows that keep the arms apart.
constexpr Bild kFadenkreuz = {"       #", "       #", "       #", "",        "######   ######",
                              "",         "       #", "       #", "       #"};

constexpr Bild kSanduhr = {"...............", ".#############.", " .###########.", "  .#########.",
                           "   .#######.",    "    .#####.",     "     .###.",     "      .#.",
                           "     .###.",      "    .#####.",     "   .#######.",   "  .#########.",
                           " .###########.",  ".#############.", "..............."};

}  // namespace

// Hot spots count columns and rows from the picture's top left: (5, 0) is the tip of the upward
// arrow, (0, 3) that of the left arrow, (7, 7) the waist of the hourglass.
const std::array<MausForm, 9> MAUS_FORMEN = {
    kPfeil,
    aus_bild(kKleinerPfeil, -1, -1),
    aus_bild(kPfeilHoch, 5, 0),
    aus_bild(kPfeilLinks, 0, 3),
    aus_bild(kHaken, 6, 7),
    aus_bild(kHand, 5, 0),
    aus_bild(kSchraegkreuz, 7, 2),
    aus_bild(kFadenkreuz, 7, 4),
    aus_bild(kSanduhr, 7, 7),
};
