#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "playtest/playtest.h"

namespace vorl {

// A script has one command a line. Words are separated by blanks unless they stand in double
// quotes, and a `#` that stands alone or first starts a comment. `include FILE` runs another
// script, named from this one's folder. A failure is thrown as a `PlaytestError` that names the
// line.

/// `file` is what errors call the script.
void RunScript(Playtest& game, std::istream& script, const std::filesystem::path& file);
void RunScriptFile(Playtest& game, const std::filesystem::path& file);
/// For tests, and for commands that are made of others.
void RunCommands(Playtest& game, const std::string& lines);

/// The table of commands, for `--help`.
std::string DescribeCommands();

}  // namespace vorl
