/*
 * Solves stage maps and writes each solution to a text file. main goes through the maps and counts
 * failures, while Prove reads one stage, decides whether it needs solving, and saves the result
 * with a summary. The maps are independent of each other, so one without a solution does not hold
 * up the rest.
 */
#include <fmt/format.h>

#include "data/maps/map_grid.h"
#include "engine/host/command_line.h"
#include "engine/resources/files.h"
#include "solver/stage_solver.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

StageInfo ReadStage(const fs::path& file) {
    // A file that cannot be read is parsed as an empty text.
    const Bytes bytes = ReadBytes(file).value_or(Bytes());
    const auto grids = ParseMapGrids(std::string(bytes.begin(), bytes.end()), file.string());
    if (grids.size() != 1) throw PlaytestError("a stage's file holds one map");
    return grids.front().map;
}

void Prove(const fs::path& mapFile, bool onlyStale) {
    const StageInfo stage = ReadStage(mapFile);
    // Made absolute first, so that a bare `07.map` given from inside stages/ has a grandparent
    // too: stages/07.map leads to solutions/07.txt.
    const fs::path folder = fs::absolute(mapFile).parent_path().parent_path() / "solutions";
    const fs::path file = folder / mapFile.filename().replace_extension(".txt");
    // The stored fingerprint is compared with the current map's, so an edited map is solved again.
    // A missing file counts as stale.
    if (onlyStale && fs::exists(file) &&
        Solution::Read(file).fingerprint == Solution::FingerprintOf(stage))
        return;

    // Nothing is written before this returns: if it throws, an earlier solution file stays as it
    // was.
    const Proof proof = SolveStage(stage);
    const std::vector<TimedSwipe>& swipes = proof.solution.swipes;
    const std::string summary =
        fmt::format("{} swipes in {:.1f} s, with {:.2f} s of slack either way", swipes.size(),
                    swipes.back().time - swipes.front().time, proof.slack);
    const std::string text = fmt::format("// {}\n{}", summary, proof.solution.ToText());
    fs::create_directories(folder);
    WriteBytes(file, Bytes(text.begin(), text.end()));
    fmt::print("{}: {}\n", mapFile.string(), summary);
    if (!proof.tightSpot.empty()) fmt::print("With slack it is {}", proof.tightSpot);
}

}  // namespace
}  // namespace vorl

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> maps;
    bool onlyStale = false;

    CLI::App app(
        "Finds a full run of each stage in the real game, and writes stages/NN.map's to "
        "solutions/NN.txt. Rows and columns count from 0, from the bottom left.",
        "solver");
    app.add_option("MAP", maps, "Stage files; they need no baking")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_flag("--stale", onlyStale, "Skip the stages whose solution was made for the same map");

    return vorl::RunProgram(app, argc, argv, [&] {
        int unsolved = 0;
        for (const std::filesystem::path& map : maps) {
            try {
                vorl::Prove(map, onlyStale);
            } catch (const std::runtime_error& error) {
                fmt::print("{}: UNSOLVED: {}\n", map.string(), error.what());
                ++unsolved;
            }
            // Shows each map's result as soon as it is known, even when the output goes to a pipe.
            std::fflush(stdout);
        }
        // Thrown only after every map has had its turn.
        if (unsolved > 0) throw std::runtime_error(fmt::format("{} unsolved", unsolved));
    });
}
