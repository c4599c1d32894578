#include "platform/machine.h"

int main(int argc, char** argv) {
    pc::start(argc, argv, "ZENITHOVAR Setup");
    pc::exit(0);
}
