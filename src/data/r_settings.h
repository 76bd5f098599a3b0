#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/remote/r_settings_keys.h"
#include "services/remote/remote_settings.h"

namespace vorl {

/// The game's tunable numbers. Every lookup takes what the remote-settings service holds, once it
/// has been checked, and falls back on a built-in default, or on 0 or the empty text for a key
/// that has none.
class RSettings : public RSettingsKeys {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static int GetInt(Key key);
    static bool GetBool(Key key) { return GetInt(key) != 0; }
    /// A key with an int default only is read with that.
    static float GetFloat(Key key);
    static std::string GetString(Key key);

    // Entry `index` of a blank-separated list. A negative index reads the first entry; one past the
    // end reads the last when clamped, else 0 or the empty text. A malformed number throws.
    static int GetInt(Key key, int index, bool clampIndex);
    static float GetFloat(Key key, int index, bool clampIndex);
    static std::string GetString(Key key, int index, bool clampIndex);

    /// A prefix key followed by a number, such as "MaskFeatures3".
    static std::string Numbered(Key prefix, int number);

    /// What a value of remote.json is to the game, in the text form of the service. Each tunable
    /// has a range that keeps the game playable and its economy whole; a list fits when each of
    /// its entries does.
    enum class Fit { Fits, Unknown, Unfit };
    static Fit Check(Key key, std::string_view value);
    /// What a key takes, in words.
    static std::string Takes(Key key);
    /// Whether a key takes a list or records rather than a single value.
    static bool IsList(Key key);
    /// Whether a key takes true or false, which the service keeps as 1 or 0.
    static bool IsFlag(Key key);
    /// Values at the low and the high edge of a key's range; none for a text.
    static std::vector<std::string> Edges(Key key);
    /// Every key that has a default, in alphabetical order.
    static std::vector<std::string> Tunables();
    /// A key's default in the text form of the service; empty for a key without one.
    static std::string DefaultText(Key key);

    /// Tunables that each fit their ranges may still not go together: a minimum above its
    /// maximum, a speed that starts above its most, or lists that go together but differ in
    /// length. A clash names its keys and what is wrong, in words.
    struct Clash {
        std::vector<std::string> keys;
        std::string why;
    };
    /// Those of `values`, which stand in for the defaults of their keys, each once.
    static std::vector<Clash> Clashes(const Texts& values);

    /// What the game takes of a service's values: those that fit their ranges and clash with no
    /// other, with flags as 1 or 0 and whole numbers in digits, however the service wrote them.
    /// Each that it refuses is named in a warning that begins with `source`, and its default
    /// holds; so do the defaults of all the keys of a clash. Lookups make this once for each
    /// revision of the service's values.
    static Texts Vetted(std::string_view source, const RemoteValues& values);

    /// Runs by itself at the first lookup. A default outside its own range throws, as do a key
    /// without a range and defaults that clash.
    static void InitDefaults();
    static void InitDictionaries();

    // A key takes one default of each kind; a second throws.
    static void SetDefault(Key key, int value);
    static void SetDefault(Key key, bool value) { SetDefault(key, value ? 1 : 0); }
    static void SetDefault(Key key, float value);
    static void SetDefault(Key key, double value) { SetDefault(key, static_cast<float>(value)); }
    static void SetDefault(Key key, std::string_view value);
    /// Without this a literal would be taken for a bool.
    static void SetDefault(Key key, const char* value) { SetDefault(key, std::string_view(value)); }

private:
    static void CheckDefaults();
};

}  // namespace vorl
