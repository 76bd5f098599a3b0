/*
 * Bakes text map grids into two byte files, one for the stages and one for the sections. The grids
 * become XML documents next to a picture of the tiles, the map library loads those documents, and
 * the files left in the authored folder are copied out. A step that throws stops the later ones,
 * so the output is touched only after the load has succeeded.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "bake/collage.h"
#include "data/maps/map_document.h"
#include "data/maps/map_library.h"
#include "engine/resources/files.h"
#include "mapbake/map_painter.h"
#include "mapbake/map_sources.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: mapbake ASSETS PROJECT OUTPUT
  Turns the grids in ASSETS/maps into map-editor documents in PROJECT/Editor, and those into
  OUTPUT/stages.bytes and OUTPUT/sections.bytes.
)";

void WriteDocuments(const std::vector<MapSource>& maps, const fs::path& editor) {
    fs::remove_all(editor);
    fs::create_directories(editor / "Stages");
    fs::create_directories(editor / "Sections");
    int stages = 0;
    for (const MapSource& source : maps) {
        const StageInfo& map = source.grid.map;
        if (source.isStage()) {
            WriteMapDocument(map, editor / fmt::format("Stages/{}.xml", stages++));
            continue;
        }
        if (map.width != kSectionWidth) {
            throw MapError(fmt::format("{}:{}: a section is {} cells wide", source.file.string(),
                                       source.grid.firstLine, kSectionWidth));
        }
        const int kind = static_cast<int>(*source.kind);
        WriteMapDocument(map, editor / fmt::format("Sections/{}_{}.xml", kind, source.index));
    }
}

void Bake(const fs::path& assets, const fs::path& project, const fs::path& output) {
    WriteDocuments(ReadMapFolder(assets / "maps"), project / "Editor");
    // Comes after WriteDocuments, which deletes the whole Editor folder and would take the picture
    // with it.
    WriteBytes(project / "Editor/tiles.png", EncodePng(MapPainter(assets).DrawTileSheet()));

    // The project has no resources of its own, so loading takes the game's authoring path.
    const MapFolders folders{project, project};
    // Whatever is copied below must come from this load, not from an earlier bake.
    fs::remove_all(folders.authored());
    MapLibrary().LoadGameStagesAndSections(folders);

    fs::create_directories(output);
    for (const char* name : {"stages.bytes", "sections.bytes"}) {
        // Without the overwrite option copy_file throws when the target exists, so a second bake
        // into the same folder would fail.
        fs::copy_file(folders.authored() / name, output / name,
                      fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace vorl

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "{}", vorl::kUsage);
        return EXIT_FAILURE;
    }
    try {
        vorl::Bake(argv[1], argv[2], argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
