/*
 * Bakes one kind of asset per run from the sources named on the command line. main hands the
 * arguments after the program's name to Run, which looks the first one up in a table of bakers and
 * calls the match with a Job made of the rest. A baker picks its sources out of the Job by
 * extension, converts them in memory and writes the results through Save. Errors travel up as
 * exceptions to main, which prints them and returns a failing exit code.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "bake/atlas_packer.h"
#include "bake/collage.h"
#include "bake/contact_sheet.h"
#include "bake/scores.h"
#include "bake/text_table.h"
#include "engine/core/utf8.h"
#include "engine/resources/checksum.h"
#include "engine/resources/files.h"
#include "engine/resources/wav.h"

namespace vorl {
namespace {

constexpr std::string_view kUsage = R"(usage: bake KIND OUTPUT SOURCE...
  atlas  FILE      .art, .font and .json files: the sprites, and the glyphs that the texts need
  sheet  FILE.png  .art files, and a .font for captions: a contact sheet to look at
  icon   FILE.png  .art files: the sprite app/icon, enlarged for the desktop
  texts  FOLDER    .json files: a table for each language
  sounds FOLDER    .sound and .tune files: a WAV file for each clip
)";

constexpr std::string_view kIconSprite = "app/icon";
constexpr int kIconSide = 256;

/// One run of the baker.
struct Job {
    // Keeps the order of the command line. A file with another extension is passed over in
    // silence, and the match is exact, so ".ART" is not ".art".
    std::vector<Source> Read(std::string_view extension) const {
        std::vector<Source> sources;
        for (const auto& file : files) {
            if (file.extension() == extension) sources.push_back(Source::Read(file));
        }
        return sources;
    }

    std::filesystem::path output;
    std::vector<std::filesystem::path> files;
};

// A bare file name has an empty parent path; making the path absolute first gives
// create_directories a real folder to work on.
void Save(const std::filesystem::path& file, const Bytes& bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    WriteBytes(file, bytes);
}

void BakeAtlas(const Job& job) {
    std::string shown;
    for (const Source& source : job.Read(".json")) {
        // The upper-case form goes in as well, so that capitals which no text spells out still
        // count among the characters that need glyphs.
        for (const auto& [key, text] : ReadTextTable(source)) shown += text + ToUpper(text);
    }
    const GlyphSet glyphs = ReadFont(job.Read(".font"), DecodeUtf8(shown));
    Save(job.output, Sealed(PackAtlas(ReadArt(job.Read(".art")), glyphs).Encode()));
}

void BakeSheet(const Job& job) {
    if (job.output.extension() != ".png")
        throw std::runtime_error("the output must be a .png file");
    // With no text to cover, the sheet has only the glyphs that the .font files themselves give.
    const Picture sheet =
        DrawContactSheet(ReadArt(job.Read(".art")), ReadFont(job.Read(".font"), {}));
    Save(job.output, EncodePng(sheet));
}

void BakeIcon(const Job& job) {
    const std::vector<SpriteArt> sprites = ReadArt(job.Read(".art"));
    const auto sprite = std::ranges::find(sprites, kIconSprite, &SpriteArt::name);
    if (sprite == sprites.end()) throw std::runtime_error(fmt::format("no sprite {}", kIconSprite));
    // Only the first frame is used, however many the sprite has.
    const Picture& icon = sprite->frames.front();
    Texture texture(kIconSide, kIconSide);
    // Enlarges by taking the nearest source pixel: i % 256 is the output column and i / 256 the
    // row. Multiplying before dividing matters, as the other order would give 0 everywhere. For an
    // icon 32 wide, column 100 reads 100 * 32 / 256 = 12, and column 255 reads 31, the last. A
    // sprite that is not square is stretched to fill the square.
    for (int i = 0; Pixel & pixel : texture.EditPixels()) {
        pixel = icon.at(i % kIconSide * icon.width / kIconSide,
                        i / kIconSide * icon.height / kIconSide);
        ++i;
    }
    Save(job.output, texture.EncodePng());
}

void BakeTexts(const Job& job) {
    for (const Source& source : job.Read(".json")) {
        // The output is a folder here: "en.json" becomes "en.bin" inside it, whatever folder the
        // source came from.
        Save(job.output / source.path.filename().replace_extension(".bin"),
             Sealed(EncodeTextTable(ReadTextTable(source))));
    }
}

void BakeSounds(const Job& job) {
    // Recipes and tunes go into one list because ReadScores refuses a name used twice only within
    // a single call, and the names become file names in the same folder.
    std::vector<Source> sources = job.Read(".sound");
    std::ranges::move(job.Read(".tune"), std::back_inserter(sources));
    for (const Score& score : ReadScores(sources)) {
        Save(job.output / (score.name + ".wav"), Sealed(EncodeWav(Synthesise(score))));
    }
}

int Run(std::span<char*> arguments) {
    const std::map<std::string_view, void (*)(const Job&)> kinds{{"atlas", BakeAtlas},
                                                                 {"sheet", BakeSheet},
                                                                 {"icon", BakeIcon},
                                                                 {"texts", BakeTexts},
                                                                 {"sounds", BakeSounds}};
    // The size is tested first, so arguments[0] is not touched when it is missing. A kind and an
    // output are enough to go on: the list of sources may be empty.
    if (arguments.size() < 2 || !kinds.contains(arguments[0])) {
        fmt::print(stderr, "{}", kUsage);
        return EXIT_FAILURE;
    }
    kinds.at(arguments[0])({arguments[1], {arguments.begin() + 2, arguments.end()}});
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vorl

int main(int argc, char** argv) {
    try {
        return vorl::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
