/*
 * Holds the table of slice borders that sliced sprites look up by name, and describes its fields
 * and those of the borders for serialization. Lookups go through the singleton's
 * `GetBordersForID`.
 */
#pragma once

#include <string>

#include "framework/core/scriptable_singleton.h"
#include "framework/json/serializable_dictionary.h"
#include "framework/toolkit/sprite_definition.h"

namespace vorl {

template <>
struct Description<vexaSliceBorders> {
    static constexpr auto Fields() {
        using B = vexaSliceBorders;
        return std::tuple{
            Field("borderTop", &B::borderTop), Field("borderBottom", &B::borderBottom),
            Field("borderLeft", &B::borderLeft), Field("borderRight", &B::borderRight)};
    }
};

using NameToBorderPair = SerializablePair<std::string, vexaSliceBorders>;
using NameToBorderDictionary =
    SerializableDictionary<NameToBorderPair, std::string, vexaSliceBorders>;

/// The borders of sliced sprites, by "collection+sprite".
struct vexaSliceBordersCollector : ScriptableSingleton<vexaSliceBordersCollector> {
    NameToBorderDictionary borders;

    static constexpr auto Fields() {
        return std::tuple{Field("borders", &vexaSliceBordersCollector::borders)};
    }

    /// The defaults for an unknown key.
    static vexaSliceBorders GetBordersForID(const std::string& strID) {
        // The key must match the stored text exactly, as in "hud+panel". A missing entry raises no
        // error here: the sprite simply gets default borders, which is also how a misspelt or
        // renamed sprite shows itself.
        return Instance()->borders.TryGetValue(strID).value_or(vexaSliceBorders());
    }
};

}  // namespace vorl
