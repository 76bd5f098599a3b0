#pragma once

namespace vorl {

class DrawList;

/// Starts the frame's list and fills it with what the main camera sees: its background, the
/// renderers, the meshes drawn by `DrawMeshNow`, then its live screen passes. Without a live camera
/// the picture is black.
void DrawWorld(DrawList& list);

}  // namespace vorl
