// The game executable: reads its options and plays headless with them, by the autopilot or by
// commands typed on standard input.
#include "apps/corvane/app_options.h"
#include "apps/corvane/headless_run.h"
#include "apps/corvane/interactive_run.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    const corvane_app::ParsedCommandLine command = corvane_app::ParseCommandLine(argc, argv, CORVANE_CONTENT_DIR);
    if (!command.options) {
        std::fputs(command.message.c_str(), command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }
    if (command.options->interactive) return corvane_app::RunInteractive(*command.options, std::cin, std::cout);
    return corvane_app::RunHeadless(*command.options, std::cout);
}
