#include "platform/machine.h"
#include "shell/hauptprogramm.h"

int main(int argc, char** argv) { HAUPTPROGRAMM(pc::start(argc, argv, "ZENITHOVAR")); }
