#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vorl {

/// A value as a source of remote settings gives it. A number comes as its text. A source such as
/// JSON may also give a flag, which only a key that takes one can use, as 1 or 0, or nothing,
/// which no key can use.
struct RemoteValue {
    enum class Kind { Text, Flag, Null };

    RemoteValue() = default;
    // Not explicit: a text is the usual value.
    RemoteValue(std::string text, Kind kind = Kind::Text) : text(std::move(text)), kind(kind) {}
    RemoteValue(const char* text) : text(text) {}

    bool operator==(const RemoteValue&) const = default;

    /// A flag's is "true" or "false".
    std::string text;
    Kind kind = Kind::Text;
};

using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

/// The service behind the game's tunable numbers: whatever it holds, unchecked. The data tier
/// holds each value to its key's range and to the others, whatever the service.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// What the values come from, as a message about one of them names it.
    virtual std::string_view source() const = 0;
    virtual const RemoteValues& values() const = 0;
    /// Differs from every earlier revision of any service in the game whenever `values` changes,
    /// so that what was made of them can be kept until then.
    virtual std::uint64_t revision() const = 0;

protected:
    /// One that no service of this game has had.
    static std::uint64_t NextRevision();
};

}  // namespace vorl
