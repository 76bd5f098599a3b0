/*
 * Turns words of a text into links by colouring them, laying box colliders over them and
 * underlining them in a child mesh. RepositionForCell keeps the needed order: SetColors puts in
 * the colour tags, the base class does the layout, and Rebuild commits the text before measuring
 * it. GetBounds gives a world box, which is converted back into the space of the collider and of
 * the lines.
 */
#include "framework/toolkit/clickable_text.h"

#include "engine/core/utf8.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

constexpr std::size_t kCorners = 4;
// Clockwise from the upper left; the two triangles below share the diagonal from corner 0 to
// corner 2.
constexpr std::array<Vec2, kCorners> kLineCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
constexpr std::array kLineIndices{0, 1, 2, 2, 3, 0};

}  // namespace

void vexaTextMeshClickable::SetColors() {
    // Kept because text() holds colour tags after the first call, and another pass over it would
    // add more.
    if (!originalText_) originalText_ = text();
    std::string colored;
    // In one pass, so that no link is found inside a tag that another has put in.
    for (std::string_view rest = *originalText_; !rest.empty();) {
        // The first match in list order wins: with "art" listed before "article", only the first
        // three letters of "article" are coloured.
        const auto link = std::ranges::find_if(clickables, [rest](const ClickableLink& candidate) {
            return !candidate.clickableText.empty() && rest.starts_with(candidate.clickableText);
        });
        const bool found = link != clickables.end();
        colored += found ? GetColorTag(clickableColor) + link->clickableText + GetColorTag(color())
                         : std::string(1, rest.front());
        rest.remove_prefix(found ? link->clickableText.size() : 1);
    }
    setText(colored);
}

void vexaTextMeshClickable::Rebuild() {
    // GetBounds reads the vertices, so the commit comes first; if it returns false, boxes and
    // lines stay as they were.
    if (!DoNotUse__CommitInternal()) return;
    const std::string formatted = GetFormattedText();
    for (ClickableLink& link : clickables) {
        if (!IsValidSettings(link)) continue;
        const Bounds box = GetBounds(link, formatted);
        // A link 80 wide has a box size of 160 and a stored size of 80, which PlaceUnderlining
        // halves to reach 40 to each side.
        link.bounds = {box.center, box.size / 2.0f};
        PlaceBoxCollider(link, box);
    }
    PlaceUnderlining();
}

std::string vexaTextMeshClickable::GetFormattedText() {
    return StringExtension::RemoveCharsNewline(formattedText().ToString());
}

Bounds vexaTextMeshClickable::GetBounds(const ClickableLink& link, std::string_view formattedText) {
    // Quads are counted in characters, so a search by bytes would be off after any character of
    // several bytes.
    const std::u32string wanted = DecodeUtf8(link.clickableText);
    const std::size_t first = DecodeUtf8(formattedText).find(wanted);
    if (wanted.empty() || first == std::u32string::npos || !fontInst()) return {};
    const std::size_t last = first + wanted.size() - 1;
    // Three characters found at 4 end at 6 and need 28 vertices, of which 16, 18 and 25 are read
    // below.
    if ((last + 1) * kCorners > meshVertices().size()) return {};

    const auto corner = [&](std::size_t index) {
        return object().worldPose().ToOuter(Vec2(meshVertices()[index]));
    };
    const Vec2 upperLeft = corner(kCorners * first);
    const Vec2 lowerLeft = corner(kCorners * first + 2);
    const Vec2 end = corner(kCorners * last + 1);
    const Vec3 extents{std::abs(end.x - upperLeft.x), fontInst()->lineHeight / 4, 0};
    return {{(upperLeft.x + end.x) / 2, (upperLeft.y + lowerLeft.y) / 2, 0}, 2.0f * extents};
}

void vexaTextMeshClickable::PlaceBoxCollider(const ClickableLink& link, const Bounds& box) const {
    if (!link.boxCollider) return;
    link.boxCollider->setOffset(link.boxCollider->object().worldPose().ToInner(Vec2(box.center)));
    // Half the box's size serves as the full size: a link 80 wide with 10 extra gets a half size
    // of 45.
    link.boxCollider->setHalfSize((Vec2(box.size) / 2.0f + colliderExtends) / 2.0f);
}

void vexaTextMeshClickable::PlaceUnderlining() {
    MeshRenderer& renderer = Underlining();
    renderer.sortingLayer = cachedRenderer().sortingLayer;
    renderer.sortingOrder = sortingOrder();

    Mesh& mesh = *renderer.mesh();
    mesh.Clear();
    std::vector<int> triangles;
    for (const ClickableLink& link : clickables) {
        const Vec2 extents = Vec2(link.bounds.size) / 2.0f;
        // A link that was not found has no width and gets no line.
        if (extents.x == 0) continue;
        const Vec2 middle{link.bounds.center.x, link.bounds.center.y - (extents.y - lineUpOffset)};
        // The count is read before this link's corners are added, so a second line uses 4 5 6 6 7
        // 4.
        for (const int index : kLineIndices) triangles.push_back(mesh.vertexCount() + index);
        for (const Vec2 side : kLineCorners) {
            const Vec2 corner = middle + side * Vec2(extents.x, lineThickness);
            mesh.vertices.emplace_back(renderer.object().worldPose().ToInner(corner), 0);
        }
    }
    mesh.colors.assign(mesh.vertices.size(), clickableColor);
    mesh.setTriangles(std::move(triangles));
    mesh.RecalculateBounds();
}

MeshRenderer& vexaTextMeshClickable::Underlining() {
    if (underlining_) return *underlining_;
    SceneObject& child = object().AddChild("Underlining");
    child.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>();
    auto material = std::make_shared<Material>();
    if (currentMaterial()) material->shader = currentMaterial()->shader;
    // The lines are flat colour, however the glyphs are stored.
    material->shader.premultiplied = material->shader.packed = false;
    underlining_ = child.Add<MeshRenderer>();
    underlining_->setSharedMaterial(std::move(material));
    return *underlining_;
}

void vexaTextMeshClickable::RepositionForCell(const LayoutCellInfo& info) {
    SetColors();
    vexaTextMesh::RepositionForCell(info);
    Rebuild();
}

}  // namespace vorl
