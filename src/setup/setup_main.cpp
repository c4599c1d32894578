#include <string_view>

#include "platform/machine.h"
#include "setup/setup.h"

int main(int argc, char** argv) {
    // Writing the defaults asks nothing, so it opens no window.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--vorgaben") setup_prog::VORGABEN_SCHREIBEN();
    pc::start(argc, argv, "ZENITHOVAR Setup");
    setup_prog::HAUPTPROGRAMM();
}
