#include "platform/machine.h"

int main(int argc, char** argv) {
    pc::start(argc, argv, "ZENITHOVAR");
    pc::exit(0);
}
