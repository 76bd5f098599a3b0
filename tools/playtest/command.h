#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/playtest.h"

namespace vorl {

/// The words that follow a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t index) const { return words_.at(index); }

    /// Each throws when the word is not such a number.
    double Number(std::size_t index) const;
    int Count(std::size_t index) const;
    double Seconds(std::size_t index) const;

    /// The words from this one on, joined by blanks.
    std::string Rest(std::size_t index) const;

private:
    std::vector<std::string> words_;
};

struct Command {
    /// Its name, then its arguments, whose count is checked: "until NAME [S]", "set KEY VALUE...".
    std::string_view usage;
    std::string_view help;
    /// Throws `PlaytestError` when it fails.
    void (*run)(Playtest& game, const Arguments& arguments);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    bool Takes(std::size_t argumentCount) const;
};

using Commands = std::vector<Command>;

// Each topic has a file. `AllCommands` lists them.
Commands DataCommands();
Commands TimeCommands();
Commands InputCommands();
Commands LevelCommands();
Commands PlayerCommands();
Commands MonkeyCommands();
Commands ReportCommands();

Commands AllCommands();

}  // namespace vorl
