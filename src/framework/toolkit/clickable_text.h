#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "framework/toolkit/text_mesh.h"

namespace vorl {

/// A text whose links are coloured, underlined and covered by colliders.
class vexaTextMeshClickable : public vexaTextMesh {
public:
    struct ClickableLink {
        std::string clickableText;
        Handle<BoxCollider> boxCollider;
        /// In the world, as of the last `Rebuild`.
        Bounds bounds;
    };

    using vexaTextMesh::vexaTextMesh;

    static std::string GetColorTag(Color color) {
        return vexaColoredText::ColorCommand(ToColor32(color));
    }
    static bool IsValidSettings(const ClickableLink& link) {
        return link.boxCollider && !link.clickableText.empty();
    }

    Color clickableColor;
    std::vector<ClickableLink> clickables;
    /// How far the line reaches above and below its middle.
    float lineThickness = 5;
    float lineUpOffset = 8;
    /// Added to each collider's size.
    Vec2 colliderExtends{0};

    /// Colours the links in the text that the first call found.
    void SetColors();
    /// Builds the text now, and puts the colliders and the lines where its links are.
    void Rebuild();

    /// Without its line feeds, so that character i is quad i.
    std::string GetFormattedText();
    /// Centred on the link's first occurrence, in the world; its extents, half its size, are the
    /// link's whole width and a quarter of a line. Empty when the link does not occur.
    Bounds GetBounds(const ClickableLink& link, std::string_view formattedText);
    /// The box's extents become the collider's size.
    void PlaceBoxCollider(const ClickableLink& link, const Bounds& box) const;
    void PlaceUnderlining();

    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    MeshRenderer& Underlining();

    std::optional<std::string> originalText_;
    Handle<MeshRenderer> underlining_;
};

}  // namespace vorl
