#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/r_settings.h"
#include "framework/core/string_ext.h"

namespace vorl {

// Saved and remote lists share one form: entries between blanks, an entry's fields between colons.

inline std::vector<std::string> Entries(std::string_view list) {
    return Split(list, ' ');
}

inline std::vector<std::string> RemoteEntries(RSettings::Key key) {
    return Entries(RSettings::GetString(key));
}

inline std::vector<int> ToInts(const std::vector<std::string>& texts) {
    std::vector<int> numbers(texts.size());
    std::ranges::transform(texts, numbers.begin(), StringExt::ToInt);
    return numbers;
}

/// Read leniently. There is always at least one.
inline std::vector<int> Fields(std::string_view entry) {
    return ToInts(Split(entry, ':'));
}

/// The element nearest to `index`, of a list that is not empty.
template <class T>
T Clamped(const std::vector<T>& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

/// A list of "type" or "type:value" entries.
template <class Record>
std::vector<Record> Records(std::string_view list) {
    std::vector<Record> records;
    for (const std::string& entry : Entries(list)) {
        const std::vector<int> fields = Fields(entry);
        records.push_back(
            {static_cast<decltype(Record::type)>(fields[0]), fields.size() > 1 ? fields[1] : 0});
    }
    return records;
}

template <class Record>
std::vector<Record> RemoteRecords(RSettings::Key key) {
    return Records<Record>(RSettings::GetString(key));
}

}  // namespace vorl
