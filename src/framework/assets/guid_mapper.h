#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorl {

/// Turns asset identifiers into paths. Its table is the file "guids" of the assets folder, read
/// once: on each line an identifier, and right after it the path.
class GUIDMapper {
public:
    static constexpr std::size_t GUID_LENGTH = 32;

    /// Empty for an identifier that the table lacks.
    static std::string GUIDToAssetPath(std::string_view guid);

    /// A line without a path is skipped; of two lines with one identifier the first counts.
    static void Parse();
    /// For start-up, to have the reading done with.
    static void RuntimeInitialize() { Parse(); }
};

}  // namespace vorl
