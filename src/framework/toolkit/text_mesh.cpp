/*
 * Shows a text as a mesh that is rebuilt later rather than at each change. Setters store into
 * `data_` and mark the text as needing an update, which queues it with the `vexaUpdateManager`.
 * `Flush` then commits the queued texts: each one formats its text, allocates quads if their
 * number has changed, and writes vertices, uvs and colours. Getters that go through
 * `formattedText` see a change at once, while `lastLetterVertices` shows the state of the last
 * commit.
 */
#include "framework/toolkit/text_mesh.h"

#include "engine/render/camera.h"
#include "framework/toolkit/base_sprite.h"
#include "framework/toolkit/toolkit_camera.h"

namespace vorl {
namespace {

constexpr std::size_t kQueueCapacity = 64;
constexpr std::size_t kCorners = 4;
// Two triangles that share the diagonal from corner 0 to corner 3 and turn the same way.
constexpr std::array kQuadIndices{0, 1, 3, 2, 0, 3};

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    // The product is computed as an int, so it does not overflow. 255 acts as one: 128 times 255
    // stays 128, and 128 times 128 gives 64.
    return a * b / 255;
}

Pixel Tinted(Pixel color, Pixel tint, bool premultiplied) {
    const std::uint8_t alpha = Multiply(color.a, tint.a);
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        // Premultiplied colours are scaled by the combined alpha: white at alpha 128 becomes 128
        // in each channel.
        return premultiplied ? Multiply(Multiply(a, b), alpha) : Multiply(a, b);
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b), alpha};
}

Bounds BoundsOf(const Rect& area) {
    // A mirrored text has an area of negative size, while bounds need a positive one.
    return {Vec3(area.center(), 0), Vec3(glm::abs(area.size()), 0)};
}

TextAnchor AnchorInCell(AnchorType anchor) {
    switch (anchor) {
        case AnchorType::Top: return TextAnchor::UpperCenter;
        case AnchorType::Bottom: return TextAnchor::LowerCenter;
        case AnchorType::Left: return TextAnchor::MiddleLeft;
        case AnchorType::Right: return TextAnchor::MiddleRight;
        // Also takes the corner anchors, if a cell has one.
        default: return TextAnchor::MiddleCenter;
    }
}

}  // namespace

void vexaTextMesh::setText(const std::string& text) {
    Reformat(data_.text, text);
}

void vexaTextMesh::setFont(std::shared_ptr<vexaFontData> font) {
    data_.font = std::move(font);
    data_.formattedTextCache.reset();
    RebuildAll();
}

void vexaTextMesh::setColor(Color color) {
    // Closing markup goes back to this colour. A fade leaves the formatting as it is.
    if (color.WithAlpha(1) != data_.color.WithAlpha(1)) data_.formattedTextCache.reset();
    Restyle(data_.color, color);
}

void vexaTextMesh::MakePixelPerfect() {
    const vexaFontData* font = fontInst();
    if (!font) return;
    // Stays 1 when there is no camera to go by.
    float size = 1;
    if (const vexaCamera* camera = vexaCamera::CameraForLayer(object().layer)) {
        if (font->version < 1) CustomDebug::LogError("Need to rebuild font.");
        const float distance = object().depth() - camera->object().depth();
        size = camera->GetSizeAtDistance(distance) * font->invOrthoSize * font->halfTargetHeight;
    } else if (Camera::main()) {
        size = Camera::main()->orthographicSize * font->invOrthoSize;
    }
    // Keeps a mirrored text mirrored: with a size of 0.5, an old scale of -2 becomes -0.5.
    const auto withSign = [size](float old) { return old < 0 ? -size : size; };
    setScale({withSign(scale().x), withSign(scale().y), withSign(scale().z)});
}

void vexaTextMesh::RepositionForCell(const LayoutCellInfo& info) {
    setMaxTextLength(info.cellRect.width);
    setMaxTextHeight(info.cellRect.height);
    setAnchor(AnchorInCell(info.anchor));

    // Measured from the cell's centre: the left anchor in a cell 200 wide gives x = -100.
    Vec2 position = (AnchorFraction(anchor()) - 0.5f) * info.cellRect.size();
    // An edge anchor moves the text along one axis only; on the other the object keeps its place.
    if (info.anchor == AnchorType::Top || info.anchor == AnchorType::Bottom)
        position.x = object().localPosition().x;
    if (info.anchor == AnchorType::Left || info.anchor == AnchorType::Right)
        position.y = object().localPosition().y;
    object().setLocalPosition(position);
}

Bounds vexaTextMesh::currentMeshBounds() {
    return BoundsOf(data_.AreaOf(formattedText().text()));
}

Bounds vexaTextMesh::GetEstimatedMeshBoundsForString(std::string_view text) const {
    // Works on a copy, so the shown text and its cache stay untouched. The copy's cache has to go,
    // or the old text would be measured.
    vexaTextMeshData trial = data_;
    trial.text = text;
    trial.formattedTextCache.reset();
    return BoundsOf(trial.AreaOf(trial.formattedText().text()));
}

// Takes the last visible character rather than the last quad, which may be a spare one: with 5
// visible characters these are vertices 16 to 19. All zero when nothing is visible.
std::array<Vec3, 4> vexaTextMesh::lastLetterVertices() const {
    std::array<Vec3, kCorners> corners{};
    if (visibleCharacters_ == 0) return corners;
    std::ranges::copy(
        std::span(geometry_.vertices).subspan((visibleCharacters_ - 1) * kCorners, kCorners),
        corners.begin());
    return corners;
}

void vexaTextMesh::SetNeedUpdate(UpdateFlags flags) {
    if (flags == UpdateFlags::UpdateNone) return;
    // Queued only on the change from no pending update, so that a text is not in the queue twice.
    if (std::exchange(updateFlags_, flags) == UpdateFlags::UpdateNone)
        vexaUpdateManager::QueueCommit(*this);
}

void vexaTextMesh::UpdateMaterial() {
    if (fontInst()) setCurrentMaterial(fontInst()->materialInst());
}

void vexaTextMesh::RebuildAll() {
    UpdateMaterial();
    SetNeedUpdate(UpdateFlags::UpdateAll);
}

bool vexaTextMesh::UsesSpriteCollection(const vexaSpriteCollectionData* collection) const {
    // Without a font or a known collection the answer is yes, so the text is rebuilt rather than
    // left out.
    return !data_.font || !data_.font->spriteCollection ||
           data_.font->spriteCollection == collection;
}

bool vexaTextMesh::DoNotUse__CommitInternal() {
    const vexaFontData* font = fontInst();
    // False keeps the text in the queue and its flags set, so it is tried again at the next flush.
    if (!font) return false;

    const std::u32string& characters = formattedText().text();
    // Line breaks get no quad.
    visibleCharacters_ = characters.size() - std::ranges::count(characters, '\n');
    // Prewarming sets a lower bound: with 20 prewarmed, texts of 5 and of 12 characters both use
    // 20 quads, and changing between them needs no new allocation. A negative count is taken as 0.
    const auto required =
        std::max<std::size_t>(visibleCharacters_, std::max(data_.prewarmedCharactersCount, 0));
    const bool reallocate = required != currentNumberOfCharacters_;
    if (reallocate) Allocate(required);
    // A new allocation has cleared the mesh, so it must be written whatever the flags say.
    if (reallocate || updateFlags_ == UpdateFlags::UpdateAll) WriteMesh(*font);
    updateFlags_ = UpdateFlags::UpdateNone;
    return true;
}

void vexaTextMesh::Allocate(std::size_t characters) {
    currentNumberOfCharacters_ = characters;
    colors_.resize(characters * kCorners);
    std::vector<int> triangles;
    for (std::size_t first = 0; first < colors_.size(); first += kCorners) {
        // Each quad's indices are moved on by four: the second one gets 4, 5, 7, 6, 4, 7.
        for (const int corner : kQuadIndices) triangles.push_back(static_cast<int>(first) + corner);
    }
    MeshClear();
    setMeshTriangles(triangles);
}

void vexaTextMesh::WriteMesh(const vexaFontData& font) {
    // Asks for as many quads as `Allocate` made, so `untintedColors` has an entry for each of
    // `colors_`.
    data_.GenerateGeometry(geometry_, currentNumberOfCharacters_);
    for (Vec3& vertex : geometry_.vertices) vertex = Shifted(vertex) + font.resultMeshCustomOffset;

    const Pixel top = ToColor32(data_.color);
    const Pixel bottom = data_.useGradient ? ToColor32(data_.color2) : top;
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        const Pixel untinted = geometry_.untintedColors[i];
        const Pixel tint = i % kCorners < 2 ? top : bottom;
        colors_[i] = font.isPacked ? untinted : Tinted(untinted, tint, font.premultipliedAlpha);
    }

    setMeshVertices(geometry_.vertices);
    setMeshUV(geometry_.uvs);
    setMeshUV2(geometry_.uv2);
    setMeshColors32(colors_);
    // Needs the new vertices in place; the adjustment below starts from the bounds computed here.
    MeshRecalculateBounds();
    setMeshBounds(vexaBaseSprite::AdjustedMeshBounds(meshBounds(), data_.renderLayer));
}

void vexaTextMesh::OnWake() {
    defaultFontData_ = data_.font;
    // A layer of 0 leaves the renderer's sorting order as it is.
    if (data_.renderLayer != 0) setSortingOrder(data_.renderLayer);
    RebuildAll();
}

vexaUpdateManager& vexaUpdateManager::Instance() {
    auto& instance = PerGame<Handle<vexaUpdateManager>>();
    // Looks for a manager already in the world before making one, so that there are not two
    // queues.
    if (!instance) instance = World::current().FindComponent<vexaUpdateManager>();
    if (!instance) {
        SceneObject& object = SceneObject::Create("@vexaUpdateManager");
        object.KeepAcrossScenes();
        instance = object.Add<vexaUpdateManager>();
    }
    return *instance;
}

vexaUpdateManager::vexaUpdateManager() {
    textMeshes_.reserve(kQueueCapacity);
}

void vexaUpdateManager::Flush() {
    std::erase_if(textMeshes_, [](const Handle<vexaTextMesh>& text) {
        // A text destroyed while waiting is dropped, and the handle is tested before the call for
        // that reason. A committed text leaves the queue as well.
        return !text || text->DoNotUse__CommitInternal();
    });
}

}  // namespace vorl
