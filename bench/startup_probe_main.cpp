// The start-up probe on its own, for the Windows build: glyvern_startup_probe editor|plain.
#include "startup_probe.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    int qtArgc = 1;
    return runStartupProbe(std::strcmp(argv[1], "editor") == 0, qtArgc, argv);
}
