// Writes the program's icon (platform/icon.h) as PNG files of the hicolor
// sizes and as an SVG of the same shapes.
//   icon_gen OUTDIR   writes OUTDIR/zenithovar-SIZE.png and zenithovar.svg
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/icon.h"
#include "platform/png.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_gen OUTDIR\n");
        return 2;
    }
    const std::string ziel = argv[1];
    for (int groesse : {48, 64, 128, 256})
        if (!pc::write_png(ziel + "/zenithovar-" + std::to_string(groesse) + ".png", groesse, groesse,
                           pc::icon_pixels(groesse)))
            return 1;
    std::ofstream(ziel + "/zenithovar.svg") << pc::icon_svg();
    return 0;
}
