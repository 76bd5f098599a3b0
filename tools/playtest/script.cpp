/*
 * Reads scripts line by line and runs each line as a command on the game. Run splits a line into
 * words, and RunLine either descends into an included file or looks the command up in the table.
 * Errors travel back through Run, which puts the file and line in front, once for each level of
 * inclusion.
 */
#include "playtest/script.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "playtest/command.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestInclude = 16;

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> std::quoted(word);) {
        // A lone `#` ends the line anywhere, but one glued to a word does so only at the start:
        // `tap #3` keeps both words, `#3 tap` gives none.
        if (word == "#" || (words.empty() && word.starts_with('#'))) break;
        words.push_back(word);
    }
    return words;
}

class Interpreter {
public:
    explicit Interpreter(Playtest& game) : game_(game) {}

    void Run(std::istream& script, const fs::path& file) {
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            ++number;
            try {
                RunLine(SplitWords(line), file.parent_path());
            } catch (const std::exception& error) {
                // A bad line in b.txt, included by a.txt, reads like "a.txt:3: include b.txt:
                // b.txt:1: ...".
                throw PlaytestError(
                    fmt::format("{}:{}: {}: {}", file.string(), number, line, error.what()));
            }
        }
    }

    void RunFile(const fs::path& file) {
        std::ifstream script(file);
        // Opening a directory for reading can succeed on Linux, hence the second check.
        if (!script || fs::is_directory(file)) throw PlaytestError("cannot read " + file.string());
        // Stops scripts that include themselves, directly or in a circle. The 17th file open at
        // once is refused.
        if (++depth_ > kDeepestInclude) throw PlaytestError("the scripts include each other");
        Run(script, file);
        --depth_;
    }

private:
    void RunLine(const std::vector<std::string>& words, const fs::path& folder) {
        if (words.empty()) return;
        const Arguments arguments({words.begin() + 1, words.end()});
        if (words[0] == "include") {
            if (arguments.size() != 1) throw PlaytestError("usage: include FILE");
            // Resolved against the including script's folder, not the working directory.
            RunFile(folder / arguments[0]);
            return;
        }

        std::vector<std::string_view> usages;
        for (const Command& command : commands_) {
            if (command.name() != words[0]) continue;
            // Several commands may share a name and differ in how many arguments they take. The
            // first that fits runs, and the usages of the others are gathered for the error.
            if (command.Takes(arguments.size())) {
                command.run(game_, arguments);
                return;
            }
            usages.push_back(command.usage);
        }
        throw PlaytestError(usages.empty() ? "there is no such command"
                                           : fmt::format("usage: {}", fmt::join(usages, ", or ")));
    }

    Playtest& game_;
    Commands commands_ = AllCommands();
    int depth_ = 0;
};

}  // namespace

void RunScript(Playtest& game, std::istream& script, const fs::path& file) {
    Interpreter(game).Run(script, file);
}

void RunScriptFile(Playtest& game, const fs::path& file) {
    Interpreter(game).RunFile(file);
}

void RunCommands(Playtest& game, const std::string& lines) {
    std::istringstream script(lines);
    // This name has no folder, so an include in these lines is looked up from the working
    // directory.
    RunScript(game, script, "commands");
}

std::string DescribeCommands() {
    Commands commands = AllCommands();
    // RunLine handles include itself, so it is not in the table and is added here for the help
    // alone.
    commands.push_back({"include FILE", "Run another script, named from this one's folder"});
    std::string table = "Commands:\n";
    for (const Command& command : commands) {
        table += fmt::format("  {:<27} {}\n", command.usage, command.help);
    }
    return table +
           "\nA NAME is an active object's, or a path such as PauseController/BtnResume that may\n"
           "skip levels. Cell[2] is the third object called Cell.";
}

}  // namespace vorl
