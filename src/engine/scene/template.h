#pragma once

#include <functional>
#include <string>

namespace vorl {

class SceneObject;

/// A recipe for an object tree, by convention returned from a named function:
///
///     Template DotTemplate() {
///         return {"Dot", [](SceneObject& root) { root.Add<DotController>().value = 1; }};
///     }
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy named like the template, as the last child of `parent` or at the scene's root, and
/// only then wakes it: the wake and enable hooks see every field that the template has set.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);

}  // namespace vorl
