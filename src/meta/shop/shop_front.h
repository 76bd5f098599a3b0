#pragma once

namespace vorl {

class SceneObject;

/// Dresses whatever room the hub's shop page has above the panel: an awning, and a sign over it,
/// lower on a short screen.
void AddShopFront(SceneObject& page);

}  // namespace vorl
