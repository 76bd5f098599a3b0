/*
 * Fills the library of stages and sections and hands them out by index. Each load first tries the
 * packed resource; if that file cannot be opened, `DocumentFolder` reads the numbered map-editor
 * documents, and the result is also packed and written for later use. The test loaders read
 * documents from the writable folder and add them to what is already held. Lookups check their
 * index and throw a `MapError` when there is no such record.
 */
#include "data/maps/map_library.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/maps/map_document.h"
#include "data/maps/map_records.h"
#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/resources/checksum.h"
#include "framework/core/log.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kSectionsFile = "sections.bytes";
constexpr std::string_view kStagesFile = "stages.bytes";

/// Without the checksum that ends it. A damaged one is as much an error as a missing one.
std::optional<Bytes> ReadResource(const MapFolders& folders, std::string_view name) {
    std::ifstream in(folders.resources / "Maps" / name, std::ios::binary);
    // Nothing means "build it from the documents"; damage has to throw instead, or it would
    // silently take that path.
    if (!in) return std::nullopt;
    const Bytes bytes(std::istreambuf_iterator<char>(in), {});
    try {
        const auto content = Unsealed(bytes);
        // Copied into a vector of its own, as `bytes` ends with this function.
        return Bytes(content.begin(), content.end());
    } catch (const std::runtime_error& error) {
        throw MapError(fmt::format("Maps/{}: {}", name, error.what()));
    }
}

/// The game has its maps by now, so a failure only costs the next build its resource.
void WriteResource(const MapFolders& folders, std::string_view name, const Bytes& bytes) {
    if (folders.writable.empty()) return;
    // A folder that cannot be made shows up below, when the file does not open.
    std::error_code ignored;
    fs::create_directories(folders.authored(), ignored);
    const fs::path file = folders.authored() / name;
    std::ofstream out(file, std::ios::binary);
    std::ranges::copy(Sealed(bytes), std::ostreambuf_iterator<char>(out));
    // Flushing pushes out buffered bytes before the state is tested. A file that never opened has
    // already left the stream in a failed state, so this one test covers both.
    if (out.flush()) return;
    fs::remove(file, ignored);
    Console::Alert(fmt::format("{} cannot be written", file.string()));
}

/// Reads a folder's numbered map-editor documents, and counts them.
struct DocumentFolder {
    /// Numbers start at 0 or 1 and have no gaps.
    std::vector<StageInfo> ReadRun(std::string_view prefix, int first) {
        std::vector<StageInfo> maps;
        for (int i = first;; ++i) {
            const fs::path file = folder / fmt::format("{}{}.xml", prefix, i);
            if (trace) Console::Write(LogLevel::Info, "filePath: " + file.string());
            if (!fs::exists(file)) {
                // Only a missing number 0 is skipped. With 1.xml and 2.xml, 0 is passed over, 1
                // and 2 are read, and the missing 3 ends the run; with 0.xml and 2.xml, the run
                // ends at 1.
                if (i > 0) return maps;
                continue;
            }
            ++count;
            // A document without a layer is counted but adds no map, so `count` can exceed the
            // number of maps returned.
            if (auto map = ReadMapDocument(file)) maps.push_back(std::move(*map));
        }
    }

    std::vector<SectionRecord> ReadSections() {
        std::vector<SectionRecord> sections;
        for (std::uint8_t kind = 0; kind < kSectionTypeCount; ++kind) {
            // The files are named by kind and number: "2_0.xml" is the first document of kind 2.
            for (StageInfo& map : ReadRun(fmt::format("{}_", kind), 0)) {
                // Only the tiles are kept; a `SectionRecord` has no place for size or lava speed.
                sections.push_back({SectionType{kind}, std::move(map.tiles)});
            }
        }
        return sections;
    }

    void RequireAny(std::string_view resource) const {
        if (count > 0) return;
        throw MapError(fmt::format("{} is missing, and there are no map-editor documents in {}",
                                   resource, folder.string()));
    }

    fs::path folder;
    bool trace = false;
    int count = 0;
};

std::vector<SectionRecord> AuthorSections(const MapFolders& folders) {
    DocumentFolder documents{folders.resources / "Editor/Sections/"};
    std::vector<SectionRecord> sections = documents.ReadSections();
    Log::Green(fmt::format("loaded arcade sections count: {}", documents.count));
    // Has to come before the write: an empty resource, once among the assets, would be read in
    // place of the documents and hide that they are missing.
    documents.RequireAny("Maps/sections");
    // The encoding runs even when nothing is to be written, so a section with too many tiles fails
    // the load either way.
    WriteResource(folders, kSectionsFile, EncodeSections(sections));
    return sections;
}

std::vector<StageInfo> AuthorStages(const MapFolders& folders) {
    DocumentFolder documents{folders.resources / "Editor/Stages/"};
    std::vector<StageInfo> stages = documents.ReadRun("", 0);
    Log::Green(fmt::format("loaded stages count: {}", documents.count));
    documents.RequireAny("Maps/stages");
    WriteResource(folders, kStagesFile, EncodeStages(stages));
    return stages;
}

}  // namespace

MapFolders MapFolders::OfDevice() {
    return {Device::current().assetsDir, Device::current().dataDir};
}

void MapLibrary::LoadGameStagesAndSections(const MapFolders& folders) {
    LoadSections(folders);
    LoadStages(folders);
}

void MapLibrary::LoadSections(const MapFolders& folders) {
    const std::optional<Bytes> bytes = ReadResource(folders, kSectionsFile);
    // Everything is decoded before the old sections are cleared, so a `MapError` from here leaves
    // them in place.
    std::vector<SectionRecord> records = bytes ? DecodeSections(*bytes) : AuthorSections(folders);
    sections_ = {};
    for (SectionRecord& record : records) AddSection(record.type, std::move(record.tiles));
}

void MapLibrary::LoadStages(const MapFolders& folders) {
    const std::optional<Bytes> bytes = ReadResource(folders, kStagesFile);
    // The whole list is ready before the first stage is added. Loading twice adds the stages
    // twice.
    for (auto& stage : bytes ? DecodeStages(*bytes) : AuthorStages(folders))
        AddStage(std::move(stage));
}

bool MapLibrary::LoadIosTestStages(const MapFolders& folders) {
    Console::Write(LogLevel::Info, "LoadIosTestStages");
    // Joined as strings, because `/` on paths would let the absolute "/Stages/" replace the
    // writable folder. The trace logs each path tried, including the missing one that ends the
    // run.
    DocumentFolder documents{.folder = folders.writable.string() + "/Stages/", .trace = true};
    // Starts at 1, so a document numbered 0 is not looked for.
    for (auto& stage : documents.ReadRun("", 1)) AddStage(std::move(stage));
    Console::Write(LogLevel::Info, fmt::format("LoadIosTestStages: {}", documents.count));
    return documents.count > 0;
}

bool MapLibrary::LoadIosTestSections(const MapFolders& folders) {
    Console::Write(LogLevel::Info, "LoadIosTestSections");
    DocumentFolder documents{.folder = folders.writable.string() + "/Sections/", .trace = true};
    for (auto& record : documents.ReadSections()) AddSection(record.type, std::move(record.tiles));
    Console::Write(LogLevel::Info, fmt::format("LoadIosTestSections: {}", documents.count));
    return documents.count > 0;
}

// Inside the class the method `StageInfo` hides the type of that name, hence the `vorl::`. Adding
// may move the stored stages, which ends references that `StageInfo` has returned.
int MapLibrary::AddStage(vorl::StageInfo stage) {
    stages_.push_back(std::move(stage));
    return stagesCount() - 1;
}

void MapLibrary::AddSection(SectionType type, Tiles tiles) {
    // `at` throws for a type outside the array, such as `SectionType::Count`. Adding may also end
    // references from `SectionInfo` to this kind.
    sections_.at(static_cast<int>(type)).push_back(std::move(tiles));
}

const StageInfo& MapLibrary::StageInfo(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= stagesCount())
        throw MapError(fmt::format("Maps/stages has no record {}", stageIndex));
    return stages_[stageIndex];
}

int MapLibrary::SectionsCountOfType(SectionType sectionType) const {
    return SectionsCountOfType(static_cast<int>(sectionType));
}

int MapLibrary::SectionsCountOfType(int sectionType) const {
    // `RequireSection` relies on this 0: under an unknown kind no index passes, so its callers can
    // index `sections_` directly.
    if (sectionType < 0 || sectionType >= kSectionTypeCount) return 0;
    return static_cast<int>(sections_[sectionType].size());
}

const Tiles& MapLibrary::SectionInfo(const SectionIndex& sectionIndex) const {
    RequireSection(sectionIndex.type, sectionIndex.index);
    return sections_[sectionIndex.type][sectionIndex.index];
}

void MapLibrary::MoveSectionOfTypeBack(SectionType sectionType, int sectionIndex) {
    MoveSectionOfTypeBack(static_cast<int>(sectionType), sectionIndex);
}

void MapLibrary::MoveSectionOfTypeBack(int sectionType, int sectionIndex) {
    RequireSection(sectionType, sectionIndex);
    std::vector<Tiles>& list = sections_[sectionType];
    // Moving index 1 of A, B, C, D gives A, C, D, B. Later sections each move down by one, so an
    // index kept from before may now name another section.
    std::rotate(list.begin() + sectionIndex, list.begin() + sectionIndex + 1, list.end());
}

void MapLibrary::RequireSection(int sectionType, int sectionIndex) const {
    if (sectionIndex >= 0 && sectionIndex < SectionsCountOfType(sectionType)) return;
    throw MapError(
        fmt::format("Maps/sections has no record {} of kind {}", sectionIndex, sectionType));
}

}  // namespace vorl
