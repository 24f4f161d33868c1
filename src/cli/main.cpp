/*
 * Installs the save interrupt handlers and prepares the standard streams before run does any work;
 * its result is the exit status.
 */
#include "cli/cli.h"
#include "platform/program_arguments.h"
#include "platform/save_interrupt.h"

#include <iostream>

int main(int argc, char** argv) {
    glyvern::installSaveInterruptHandlers();
    glyvern::prepareStandardStreams();
    std::ios::sync_with_stdio(false);
    return glyvern::cli::run(glyvern::programArguments(argc, argv), std::cout, std::cerr);
}
