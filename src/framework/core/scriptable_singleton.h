#pragma once

#include <optional>
#include <string>

#include "engine/core/per_game.h"
#include "framework/assets/resource.h"
#include "framework/core/custom_debug.h"
#include "framework/core/type_name.h"
#include "framework/json/json.h"

namespace vorl {

/// The base of a settings asset: `struct Tuning : ScriptableSingleton<Tuning>`, with its `Fields`
/// described, is read from "Tuning.json" in the assets folder. A field that the file leaves out
/// keeps its default.
template <class T>
class ScriptableSingleton {
public:
    static std::string FileName() { return TypeName<T>(); }

    /// Never null: without a usable file it holds the defaults.
    static T* Instance() {
        auto& cached = PerGame<Cache>().cachedInstance;
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of " + FileName() +
                                    " found, using default values");
            cached = T();
        }
        return &*cached;
    }

    /// Reads the file if need be, but never falls back on the defaults.
    static bool DoesInstanceExist() {
        auto& cached = PerGame<Cache>().cachedInstance;
        if (!cached) cached = Read();
        return cached.has_value();
    }

private:
    struct Cache {
        std::optional<T> cachedInstance;
    };

    static std::optional<T> Read() {
        const auto file = Resource::Load(FileName());
        if (!file) return std::nullopt;
        std::string problem = "it is not a JSON object";
        try {
            if (auto settings = Json::Deserialize<T>(file->text)) return settings;
        } catch (const JsonError& error) {
            problem = error.what();
        }
        Console::Alert("Cannot use " + FileName() + ".json: " + problem);
        return std::nullopt;
    }
};

}  // namespace vorl
