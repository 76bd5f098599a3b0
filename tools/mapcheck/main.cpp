/*
 * Runs the map checker from the command line. The arguments become `Options`, or lead to the usage
 * text when they can't be read. `Run` then loads the maps, draws the sheet if asked, checks and
 * describes one map after another, and last compares them as a set. The exit code is success only
 * when no breach was printed.
 */
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "bake/collage.h"
#include "engine/resources/files.h"
#include "mapbake/map_painter.h"
#include "mapcheck/figures.h"
#include "mapcheck/rules.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: mapcheck [OPTION]... [FILE.map]...
Checks the files, or all of the game's maps.
  --figures         print each map's figures and the swipes of a full run (w is a wait)
  --lanes           draw where the hero can go: O rest, ! trap, . lane, ~ threatened, ? unreachable
  --sheet FILE.png  draw a contact sheet
  --complete        also require every stage, every section and every mechanic
)";

struct Options {
    bool figures = false;
    bool lanes = false;
    bool complete = false;
    fs::path sheet;
    std::vector<fs::path> files;
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    Options options;
    // Points into `options`, so that a switch needs an entry here but no branch of its own.
    const std::map<std::string_view, bool*> switches{{"--figures", &options.figures},
                                                     {"--lanes", &options.lanes},
                                                     {"--complete", &options.complete}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (switches.contains(argument)) {
            *switches.at(argument) = true;
        } else if (argument == "--sheet" && i + 1 < arguments.size() &&
                   fs::path(arguments[i + 1]).extension() == ".png") {
            // The extra increment skips the picture's name, which would otherwise be read as a
            // map.
            options.sheet = arguments[++i];
        } else if (argument.starts_with('-')) {
            // Also reached by a `--sheet` whose next argument is missing or isn't a .png, so
            // `--sheet a.map` shows the usage and doesn't write over the map.
            return std::nullopt;
        } else {
            options.files.emplace_back(argument);
        }
    }
    return options;
}

int Run(const Options& options) {
    const fs::path assets = fs::proximate(VORL_ASSET_SOURCES);
    std::vector<MapSource> maps;
    if (options.files.empty()) maps = ReadMapFolder(assets / "maps");
    for (const fs::path& file : options.files)
        std::ranges::move(ReadMapFile(file), std::back_inserter(maps));
    // Comes before the checks, so the sheet is written even when maps break rules.
    if (!options.sheet.empty())
        WriteBytes(options.sheet, EncodePng(MapPainter(assets).DrawContactSheet(maps)));

    std::size_t breaches = 0;
    // Counts a breach for each line, so what is passed here must hold breaches and no other text.
    const auto report = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) fmt::print("{}\n", line);
        breaches += lines.size();
    };
    for (const MapSource& map : maps) {
        report(CheckMap(map));
        if (options.figures) fmt::print("{}\n", DescribeFigures(map));
        if (options.lanes) fmt::print("{}\n", DrawLanes(map));
    }
    // Needs all the maps at once, since repeats show only between them.
    report(CheckSet(maps, options.complete));
    fmt::print("{} maps, {} breaches\n", maps.size(), breaches);
    return breaches == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vorl

int main(int argc, char** argv) {
    try {
        // Without options, control falls through to the usage text and the failure code.
        if (const auto options = vorl::ParseOptions({argv + 1, argv + argc}))
            return vorl::Run(*options);
        fmt::print(stderr, "{}", vorl::kUsage);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return EXIT_FAILURE;
}
