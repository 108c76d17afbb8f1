// The game executable: reads its options, plays headless with them and prints a summary.
#include "apps/corvane/app_options.h"
#include "apps/corvane/headless_run.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    const corvane_app::ParsedCommandLine command = corvane_app::ParseCommandLine(argc, argv, CORVANE_CONTENT_DIR);
    if (!command.options) {
        std::fputs(command.message.c_str(), command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }
    return corvane_app::RunHeadless(*command.options, std::cout);
}
