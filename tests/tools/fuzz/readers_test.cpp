/*
 * Replays stored inputs through the fuzzed readers: the name of each folder picks the reader, and
 * each file in it is passed on whole, as a string that must not make the reader throw.
 */
#include "fuzz/readers.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/resources/files.h"

namespace vorl {
namespace {

TEST(FuzzedReadersTest, BearTheirSeedsAndEveryInputThatOnceBrokeThem) {
    for (const auto& folder : std::filesystem::directory_iterator("tests/tools/fuzz/inputs")) {
        const FuzzedReader read = FindReader(folder.path().filename().string());
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const Bytes input = ReadBytes(file).value();
            EXPECT_NO_THROW(read(std::string(input.begin(), input.end()))) << file;
        }
    }
}

}  // namespace
}  // namespace vorl
