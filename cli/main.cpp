// talvero-cli: the command line over the core. Each subcommand lives in its own file.

#include <iostream>

#include "cli/command_line.h"

int main(int argc, char** argv)
{
    return talvero::cli::runCommandLine({argv + 1, argv + argc}, std::cout, std::cerr,
                                        talvero::i18n::chooseLanguage(std::nullopt));
}
