#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "data/maps/map_error.h"
#include "data/maps/section_index.h"
#include "data/maps/stage_info.h"

namespace vorl {

/// Where maps are read and written.
struct MapFolders {
    /// The game's assets folder and its data folder.
    static MapFolders OfDevice();

    /// Where the resources that were built from map-editor documents go.
    std::filesystem::path authored() const { return writable / "Assets/_Vorl/Resources/Maps/"; }

    /// Holds the resources in Maps/ and the map-editor documents in Editor/.
    std::filesystem::path resources;
    /// When it is empty, nothing is written.
    std::filesystem::path writable;
};

/// The story stages and the arcade's sections. A missing resource is built from the map-editor
/// documents instead. Maps that are malformed or missing altogether throw a `MapError` and leave
/// the library as it was; so does asking for a map that it does not hold.
class MapLibrary {
public:
    void LoadGameStagesAndSections(const MapFolders& folders = MapFolders::OfDevice());
    /// Replaces the sections.
    void LoadSections(const MapFolders& folders = MapFolders::OfDevice());
    /// Adds to the stages.
    void LoadStages(const MapFolders& folders = MapFolders::OfDevice());

    /// Add the documents that a tester has put into the writable folder. True when there were any.
    bool LoadIosTestStages(const MapFolders& folders = MapFolders::OfDevice());
    bool LoadIosTestSections(const MapFolders& folders = MapFolders::OfDevice());

    /// Returns the new stage's index.
    int AddStage(vorl::StageInfo stage);
    void AddSection(SectionType type, Tiles tiles);

    int stagesCount() const { return static_cast<int>(stages_.size()); }
    const vorl::StageInfo& StageInfo(int stageIndex) const;

    int SectionsCountOfType(SectionType sectionType) const;
    int SectionsCountOfType(int sectionType) const;
    /// Valid until its kind's list is next reordered.
    const Tiles& SectionInfo(const SectionIndex& sectionIndex) const;

    /// To the end of its kind's list, where the recently used sections wait.
    void MoveSectionOfTypeBack(SectionType sectionType, int sectionIndex);
    void MoveSectionOfTypeBack(int sectionType, int sectionIndex);

private:
    void RequireSection(int sectionType, int sectionIndex) const;

    std::array<std::vector<Tiles>, kSectionTypeCount> sections_;
    std::vector<vorl::StageInfo> stages_;
};

}  // namespace vorl
