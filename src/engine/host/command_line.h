#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>

namespace vorl {

/// The frame of a `main`: reads the flags, then runs the program. A bad flag or an exception gives
/// one line on standard error and a status other than 0; `tell` also gets an exception's line.
template <class Program>
int RunProgram(CLI::App& flags, int argc, char** argv, Program program,
               const std::function<void(const std::string&)>& tell = {}) {
    constexpr int kBadUsage = 2;
    try {
        flags.parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return flags.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", flags.get_name().c_str(), error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", flags.get_name().c_str(), error.what());
        if (tell) tell(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace vorl
