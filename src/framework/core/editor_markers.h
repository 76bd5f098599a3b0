#pragma once

#include <string>
#include <typeindex>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/core/guid.h"

namespace vorl {

// Markers for an editor. In the game they only hold their values; their types can mark a described
// field, as in `Field<OverrideAttribute>("speed", &Bat::speed)`. Nothing of the game includes this
// header: only its tests do.

struct Attribute {};
/// Says how a field is shown.
struct PropertyAttribute : Attribute {};

/// An edit of the field goes through the named property.
struct PropertyValueAttribute : PropertyAttribute {
    explicit PropertyValueAttribute(std::string propertySetter)
        : propertyName(std::move(propertySetter)) {}

    std::string propertyName;
};

struct SortingLayerAttribute : PropertyValueAttribute {
    using PropertyValueAttribute::PropertyValueAttribute;
};

/// An array with one element for each member of the enumeration.
struct EnumArrayAttribute : PropertyAttribute {
    EnumArrayAttribute(std::string name, std::type_index type)
        : propertyName(std::move(name)), enumType(type) {}

    std::string propertyName;
    std::type_index enumType;
};

struct ResourceLinkAttribute : PropertyAttribute {
    explicit ResourceLinkAttribute(std::type_index type = typeid(SceneObject))
        : resourceType(type) {}

    std::type_index resourceType;
};

struct ButtonAttribute : PropertyAttribute {};
struct VectorCompactAttribute : PropertyAttribute {};
struct EnumFlagsAttribute : PropertyAttribute {};
struct SceneNameAttribute : PropertyAttribute {};

struct OverrideAttribute : Attribute {};

/// Marks what runs before a build; a lower order runs first.
struct PreProcessBuildAttribute : Attribute {
    explicit PreProcessBuildAttribute(int order = 1) : callbackOrder(order) {}

    int callbackOrder;
};

/// Gives a template that stands inside another a stable identifier.
class NestedTemplate : public Component {
public:
    std::string templateGuid;

    void GenerateNewGUID() { templateGuid = Guid::NewGuid().ToString(); }
    /// What an editor calls when the component is reset.
    void Reset() { GenerateNewGUID(); }
};

}  // namespace vorl
