#include "cli/cli.h"
#include "platform/save_interrupt.h"

#include <iostream>

int main(int argc, char** argv) {
    glyvern::installSaveInterruptHandlers();
    std::ios::sync_with_stdio(false);
    return glyvern::cli::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
