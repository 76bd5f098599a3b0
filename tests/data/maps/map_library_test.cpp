/*
 * Loads stages and sections from baked resources or, where those are missing, from the editor's
 * documents, and checks that each fault is reported as a MapError naming its source. The fixture
 * gives every test its own data folder, which WriteBaked fills with sealed bytes and Write with
 * bytes as they stand. Later steps of a test often build on the files that earlier ones left, so
 * their order matters.
 */
#include "data/maps/map_library.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/maps/map_document.h"
#include "data/maps/map_grid.h"
#include "data/maps/map_records.h"
#include "engine/resources/checksum.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;
using enum LevelTileType;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_view_literals;

class MapLibraryTest : public EngineTest {
protected:
    // Makes the folders on the way, because opening a stream for writing does not create them.
    fs::path Place(const fs::path& name) const {
        fs::create_directories((root / name).parent_path());
        return root / name;
    }

    void Write(const fs::path& name, std::string_view bytes) const {
        std::ofstream(Place(name), std::ios::binary) << bytes;
    }
    /// As the bake leaves a resource, with its checksum.
    void WriteBaked(const fs::path& name, std::string_view bytes) const {
        const Bytes sealed = Sealed({bytes.begin(), bytes.end()});
        Write(name, {reinterpret_cast<const char*>(sealed.data()), sealed.size()});
    }

    // Loads into the same library each time, so a test can go through several faults in turn, and
    // an error of any type but MapError fails.
    void ExpectLoadError(const std::string& message) {
        EXPECT_THAT([&] { library.LoadGameStagesAndSections(folders); },
                    ThrowsMessage<MapError>(HasSubstr(message)));
    }

    fs::path root = UseDataDir();
    // Both folders are the one data directory, which is why root must be declared, and so
    // initialised, before folders.
    MapFolders folders{root, root};
    MapLibrary library;
};

TEST_F(MapLibraryTest, ReadsBothResourcesAndMovesUsedSectionsBack) {
    WriteBaked("Maps/sections.bytes",
               "\1\1\3"
               "\2\1\10"
               "\1\1\4"
               "\1\1\7"sv);
    // The escapes are octal: \25 is the 21 expected in StageInfo below.
    WriteBaked("Maps/stages.bytes", "\25\1\2\3\2"sv);
    library.LoadGameStagesAndSections(folders);
    // Sections are read a second time here, and the count of three easy ones shows that loading
    // replaces the earlier list instead of adding to it.
    library.LoadSections(folders);

    EXPECT_EQ(library.StageInfo(0), StageInfo(1, 2, {Wall, Exit}, 21));
    ASSERT_EQ(library.SectionsCountOfType(SectionType::Easy), 3);
    // The first section goes to the end and the others move up, so the wall that was at 0 is at 2
    // afterwards and the star takes its place.
    library.MoveSectionOfTypeBack(SectionType::Easy, 0);
    EXPECT_EQ(library.SectionInfo({SectionType::Easy, 0}), Tiles{Star});
    EXPECT_EQ(library.SectionInfo({SectionType::Easy, 2}), Tiles{Wall});
    EXPECT_THROW(library.SectionInfo({SectionType::Easy, 3}), MapError);
    EXPECT_THROW(library.StageInfo(1), MapError);
    // A section with no tiles takes two bytes, so these zeros describe 1001 of them. Decoding
    // stops at 1000.
    EXPECT_EQ(DecodeSections(std::vector<std::uint8_t>(2 * 1001)).size(), 1000u);
}

TEST_F(MapLibraryTest, MissingOrMalformedMapsAreAnErrorThatNamesThem) {
    ExpectLoadError("Maps/sections is missing");
    // With no baked sections the documents are read, and this one lists two tiles for a layer of
    // one by one.
    Write("Editor/Sections/1_0.xml",
          R"(<map><layer width="1" height="1"><data><tile/><tile/></data></layer></map>)");
    ExpectLoadError("1_0.xml: the layer lists more tiles than it holds");
    // The faulty document is still there, but a baked resource is used before it, so the error is
    // now about the resource. Octal \17 is the kind 15.
    WriteBaked("Maps/sections.bytes",
               "\1\1\3"
               "\17\1\3"sv);
    ExpectLoadError("Maps/sections: record 1 has the unknown kind 15");
    WriteBaked("Maps/sections.bytes", "\1\2\3"sv);
    ExpectLoadError("Maps/sections: record 0 is cut short");
    // An empty resource is valid once sealed. It lets the load get past the sections to the
    // stages.
    WriteBaked("Maps/sections.bytes", "");
    // The sv suffix matters here, since an ordinary string would end at the first \0.
    WriteBaked("Maps/stages.bytes",
               "\0\1\1\3"
               "\0\2"sv);
    ExpectLoadError("Maps/stages: record 1 is cut short");
    // The first record was sound, but a load that fails leaves no stages from it behind.
    EXPECT_EQ(library.stagesCount(), 0);
}

TEST_F(MapLibraryTest, ADamagedResourceIsAnErrorThatNamesIt) {
    std::vector<StageInfo> stages(10, ParseMapGrid("lava: 30\n#E#\n.S$"));
    const Bytes baked = Sealed(EncodeStages(stages));
    // The sections are sound, so the errors below can only be about the stages.
    WriteBaked("Maps/sections.bytes", "\1\1\3"sv);
    // Takes every 97th byte of the sealed data. As 97 % 8 is 1, the flipped bit moves on as well:
    // bit 0 of byte 0, bit 1 of byte 97, bit 2 of byte 194.
    for (std::size_t flipped = 0; flipped < baked.size(); flipped += 97) {
        Bytes damaged = baked;
        damaged[flipped] ^= 1 << flipped % 8;
        Write("Maps/stages.bytes", {reinterpret_cast<const char*>(damaged.data()), damaged.size()});
        ExpectLoadError("Maps/stages.bytes: its checksum does not match it");
    }
    // Written without Sealed, so there is no checksum to find.
    Write("Maps/stages.bytes", "\25\1\2\3\2"sv);
    ExpectLoadError("Maps/stages.bytes: it");
}

TEST_F(MapLibraryTest, BuildsMissingResourcesFromEditorDocuments) {
    const StageInfo stage = ParseMapGrid("lava: 30\n#E#\n.S$");
    WriteMapDocument(stage, Place("Editor/Stages/1.xml"));
    // There is no 2.xml, and numbering ends at the first gap, so this document is not loaded and
    // the count below is 1.
    WriteMapDocument(stage, Place("Editor/Stages/3.xml"));
    // The layer has two rows but lists one tile, which belongs to the top row; the missing one is
    // empty. Tiles are kept from the bottom row up, hence None before Wall.
    Write("Editor/Sections/3_0.xml",
          R"(<map><layer width="1" height="2"><data><tile gid="3"/></data></layer></map>)");
    library.LoadGameStagesAndSections(folders);

    // Has no folder of documents, so it can only read the resources that the first load wrote.
    // Both libraries must agree.
    MapLibrary shipped;
    shipped.LoadGameStagesAndSections({folders.authored() / "..", {}});
    for (const MapLibrary* maps : {&library, &shipped}) {
        ASSERT_EQ(maps->stagesCount(), 1);
        EXPECT_EQ(maps->StageInfo(0), stage);
        EXPECT_EQ(maps->SectionInfo({SectionType::Bats, 0}), (Tiles{None, Wall}));
    }

    EXPECT_FALSE(library.LoadIosTestStages(folders));
    // Test stages are added to the one already loaded, which makes two.
    WriteMapDocument(stage, Place("Stages/1.xml"));
    EXPECT_TRUE(library.LoadIosTestStages(folders));
    EXPECT_EQ(library.stagesCount(), 2);
}

TEST(MapGrid, ReadsBottomRowFirstAndNamesTheLineOfAnError) {
    // The two spaces that both rows start with are indentation and are dropped; the third space in
    // the last row is an empty tile. The tile line gives w its code for this map alone.
    StageInfo map = ParseMapGrid("// a comment\ntile: w 61\n  <F#\n   wS");
    EXPECT_EQ(map.tiles, (Tiles{None, PortalV1, Enter, CannonLeft, TramplinDR, Wall}));
    // Each row of three is reversed, and tiles with a sideways direction are swapped for their
    // opposites, such as CannonLeft for CannonRight.
    MirrorTiles(map.tiles, map.width);
    EXPECT_EQ(map.tiles, (Tiles{Enter, PortalV1, None, Wall, TramplinDL, CannonRight}));

    // Each text goes wrong on its second line: a row shorter than the first, a character with no
    // meaning, and a lava value out of range.
    for (const char* text : {"##\n#", "##\n#w", "title: Hot\nlava: 300\n#"}) {
        EXPECT_THAT([&] { ParseMapGrids(text, "a.map"); },
                    ThrowsMessage<MapError>(HasSubstr("a.map:2: ")));
    }
}

}  // namespace
}  // namespace vorl
