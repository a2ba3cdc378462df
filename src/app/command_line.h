#pragma once

#include <CLI/CLI.hpp>

#include "platform/core/log.h"

namespace drophop {

// Reads the flags and runs a program. Whatever stops it is one line on standard error and a failing exit code.
template <class Program>
int RunProgram(CLI::App& flags, int argc, char** argv, Program program) {
  try {
    flags.parse(argc, argv);
    program();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return flags.exit(request);
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Notice, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace drophop
