#pragma once

namespace vorl {

class SceneObject;

/// Dresses whatever room the hub's shop page has above the panel: an awning, and on a screen that
/// is tall enough a sign over it.
void AddShopFront(SceneObject& page);

}  // namespace vorl
