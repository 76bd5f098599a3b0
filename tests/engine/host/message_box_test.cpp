/*
 * Checks how a warning is broken into lines for a message box. One test takes a real warning,
 * raised by loading a damaged preferences file from a very deep folder, and puts the path together
 * again from the lines of the box. The other compares whole texts with the lines expected of them.
 */
#include "engine/host/message_box.h"

#include <fstream>

#include "engine/storage/preferences_file.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;

/// What the box shows, line by line.
std::vector<std::string> Lines(std::string_view text) {
    // An empty text gives one empty line, and a newline at the end gives an empty last line,
    // because `start` may equal the size. For "a\nb" it goes 0, 2, 4 and stops past the size of 3.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

using MessageBoxTest = EngineTest;

TEST_F(MessageBoxTest, TheRepairBoxOfADeepDataFolderKeepsEveryLineWithinTheWidth) {
    // 148 characters, whose path in the box is longer than any three lines.
    std::filesystem::path folder = UseDataDir();
    while (folder.string().size() + 1 + 9 < 148) folder /= "sub";
    // The loop adds four characters at a time and stops at 138 to 141, so a slash and a name of 6
    // to 9 letters bring the path to exactly 148.
    folder /= std::string(148 - folder.string().size() - 1, 'f');
    ASSERT_EQ(folder.string().size(), 148);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences.db") << "not a database";
    PreferencesFile(folder).Load();
    const std::vector<std::string> boxes = Console::TakeWarnings();
    ASSERT_THAT(boxes, SizeIs(1));

    const std::vector<std::string> lines = Lines(MessageBoxText(boxes[0]));
    EXPECT_THAT(lines, Each(SizeIs(testing::Le(kMessageLineWidth)))) << MessageBoxText(boxes[0]);
    EXPECT_THAT(lines.front(), StartsWith("preferences.db could not be read"));
    // The path goes on across lines, to its end.
    std::string path;
    // Read from the last line upwards to the one that introduces the path, each line goes in front
    // of those below it. Nothing is put between them, since a path is broken without adding or
    // losing a character.
    for (auto line = lines.rbegin(); line != lines.rend() && !line->ends_with("kept as"); ++line) {
        path.insert(0, *line);
    }
    EXPECT_THAT(path, StartsWith(std::filesystem::temp_directory_path().string()));
    EXPECT_THAT(path, EndsWith("/preferences.db.unreadable"));
}

// A line holds 44 bytes. A path breaks after a slash where it can: the 31 bytes of the second
// folder and the 14 of "preferences.db" make 45, one too many. The accented text has 121 bytes;
// its first line ends at 43, as the 44th byte would be half of a character, and the rest follow as
// 44 and 34.
TEST(MessageBox, BreaksBetweenWordsAndALongWordAcrossAsManyLinesAsItNeeds) {
    const std::string path =
        "/home/" + std::string(30, 'a') + "/" + std::string(30, 'b') + "/preferences.db";
    const std::string word(100, 'w');
    // Two bytes a character, never parted.
    std::string accents = "x";
    for (int i = 0; i < 60; ++i) accents += "é";
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"Progress is being saved again.", {"Progress is being saved again."}},
        {"Progress could not be saved; still trying: the disk is full, and nothing can be "
         "written.",
         {"Progress could not be saved; still trying:", "the disk is full, and nothing can be",
          "written."}},
        {"Kept as " + path,
         {"Kept as", "/home/" + std::string(30, 'a') + "/", std::string(30, 'b') + "/",
          "preferences.db"}},
        {word, {word.substr(0, 44), word.substr(44, 44), word.substr(88)}},
        {accents, {accents.substr(0, 43), accents.substr(43, 44), accents.substr(87)}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(MessageBoxText(text)), lines) << text;
    }
}

}  // namespace
}  // namespace vorl
