/*
 * Draws a gate and its two torches as one picture in a single colour and opacity. The gate's
 * renderer holds the current colour for all three, and colour changes go through Paint. OnFrame
 * drives the flames, the closing and the fade.
 */
#include "level/tiles/gates_controller.h"

#include "level/level_object/template_parts.h"

namespace vorl {
namespace {

/// Faint, so that the gate reads as scenery and not as wall.
constexpr float kOpacity = 70 / 255.0f;
constexpr Vec2 kTorchOffset{0.18f, 0.1f};

SpriteRenderer& AddPiece(SceneObject& root, const char* name, const char* sprite, Vec2 position) {
    SceneObject& piece = root.AddChild(name);
    piece.setLocalPosition(position);
    return AddSprite(piece, sprite, SortingOrder::kDecoration);
}

}  // namespace

void GatesController::setColor(Color color) {
    Paint(color.WithAlpha(opacity()));
}

void GatesController::setOpacity(float opacity) {
    Paint(gates->color.WithAlpha(opacity));
}

void GatesController::FadeTo(float opacity, float time) {
    // Starts from the present opacity, so a new fade takes over from a running one without a jump.
    fade_.Start(this->opacity(), opacity, time);
}

void GatesController::ResetAnimation() {
    closeGates_ = false;
    flames.timer.Restart();
    closing.Restart(*gates);
}

void GatesController::OnWake() {
    setOpacity(kOpacity);
}

void GatesController::OnFrame() {
    // The second torch copies the first, so the two flames stay in step.
    if (flames.Loop(*torch1)) torch2->sprite = torch1->sprite;
    // Stops at the last frame, since looping on would open the gate again: with 5 frames the index
    // rests at 4.
    if (closeGates_ && closing.index < closing.count() - 1) closing.Loop(*gates);
    if (fade_.running()) setOpacity(fade_.OpacityAt(fade_.Advance()));
}

void GatesController::Paint(Color color) {
    gates->color = torch1->color = torch2->color = color;
}

Template GatesTemplate() {
    return {"Gates", [](SceneObject& root) {
                auto& gates = root.Add<GatesController>();
                gates.gates = AddPiece(root, "Gate", "tile/gates", {0, 0});
                gates.torch1 =
                    AddPiece(root, "TorchLeft", "tile/torch", kTorchOffset * Vec2(-1, 1));
                gates.torch2 = AddPiece(root, "TorchRight", "tile/torch", kTorchOffset);
                gates.closing.frames = Resources::GetFrames("tile/gates");
                gates.flames.frames = Resources::GetFrames("tile/torch");
            }};
}

}  // namespace vorl
