/*
 * Looks up asset paths in a table that the first lookup, or an earlier `Parse`, fills from a file.
 * The table and its flag are kept per game, and the reading blocks until it is done.
 */
#include "framework/assets/guid_mapper.h"

#include <chrono>
#include <map>

#include "engine/core/per_game.h"
#include "framework/assets/async_operation.h"
#include "framework/core/custom_debug.h"
#include "framework/core/path_utils.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

constexpr std::string_view kTableFile = "guids";

struct GuidTable {
    // `std::less<>` lets a `string_view` be looked up without making a string.
    std::map<std::string, std::string, std::less<>> guidMap;
    bool isParse = false;
};

}  // namespace

std::string GUIDMapper::GUIDToAssetPath(std::string_view guid) {
    Parse();
    const auto& paths = PerGame<GuidTable>().guidMap;
    if (const auto found = paths.find(guid); found != paths.end()) return found->second;
    CustomDebug::LogFormat("GUIDMapper.Log can't find path for Guid : {}", guid);
    return {};
}

void GUIDMapper::Parse() {
    auto& table = PerGame<GuidTable>();
    // The flag is set before the reading, so a file that cannot be read is not tried again and
    // later lookups give an empty path.
    if (std::exchange(table.isParse, true)) return;

    const auto start = std::chrono::steady_clock::now();
    const auto file = WebRequest::Fetch(PathUtils::GetStreamingAssetsFile(kTableFile, ""));
    if (!file->error().empty()) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + file->url());
        return;
    }
    // Without this, a file with "\r\n" line ends would leave a '\r' at the end of each path.
    for (const std::string& line : Split(StringExtension::RemoveChars(file->text(), '\r'), '\n')) {
        if (line.size() <= GUID_LENGTH) continue;
        table.guidMap.emplace(line.substr(0, GUID_LENGTH), line.substr(GUID_LENGTH));
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    CustomDebug::LogFormat("GUIDMapper.Parse by : {:.10f} miliseconds for {}", took.count(),
                           table.guidMap.size());
}

}  // namespace vorl
