#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/animation/tween_color.h"
#include "framework/layout/layout_cell_handler.h"
#include "framework/toolkit/base_mesh.h"
#include "framework/toolkit/sprite_collection.h"
#include "framework/toolkit/text_mesh_data.h"

namespace vorl {

/// Text from a bitmap font, one quad a character. A setter only marks the text; however many are
/// called, it is rebuilt once, before the frame is drawn. `vexaTextMeshData` explains the settings.
class vexaTextMesh : public vexaBaseMesh,
                     public ISpriteCollectionForceBuild,
                     public ILayoutCellHandler,
                     public ITweenColor {
public:
    enum class UpdateFlags { UpdateNone, UpdateAll };

    explicit vexaTextMesh(vexaTextMeshData data = {}) : data_(std::move(data)) {}

    const vexaTextMeshData& data() const { return data_; }
    vexaFontData* fontInst() const { return data_.fontInst(); }
    /// The font at wake.
    const std::shared_ptr<vexaFontData>& defaultFontData() const { return defaultFontData_; }

    // What is shown

    const std::string& text() const { return data_.text; }
    void setText(const std::string& text);
    const std::shared_ptr<vexaFontData>& font() const { return data_.font; }
    void setFont(std::shared_ptr<vexaFontData> font);
    bool disableNumberGrouping() const { return data_.disableNumberGrouping; }
    void setDisableNumberGrouping(bool off) { Refit(data_.disableNumberGrouping, off); }
    bool useShortNumbers() const { return data_.useShortNumbers; }
    void setUseShortNumbers(bool on) { Refit(data_.useShortNumbers, on); }

    // Colours. Those of the markup are multiplied by them.

    Color color() const { return data_.color; }
    void setColor(Color color);
    Color color2() const { return data_.color2; }
    void setColor2(Color color) { Restyle(data_.color2, color); }
    Color colorS() const { return data_.colorS; }
    void setColorS(Color color) { Restyle(data_.colorS, color); }
    bool useGradient() const { return data_.useGradient; }
    void setUseGradient(bool on) { Restyle(data_.useGradient, on); }
    int textureGradient() const { return data_.textureGradient; }
    void setTextureGradient(int column) { Restyle(data_.textureGradient, column); }

    // Layout

    TextAnchor anchor() const { return data_.anchor; }
    void setAnchor(TextAnchor anchor) { Restyle(data_.anchor, anchor); }
    Vec3 scale() const { return data_.scale; }
    void setScale(Vec3 scale) {
        Reformat(data_.scale, SameVector(scale, data_.scale) ? data_.scale : scale);
    }
    bool kerning() const { return data_.kerning; }
    void setKerning(bool on) { Reformat(data_.kerning, on); }
    /// Twice what was set, on a retina platform.
    float spacing() const { return data_.platformSpacing(); }
    void setSpacing(float spacing) { Refit(data_.spacing, spacing); }
    float lineSpacing() const { return data_.lineSpacing; }
    void setLineSpacing(float percent) {
        if (percent != data_.lineSpacing) Restyle(data_.lineSpacing, percent);
    }
    float maxTextLength() const { return data_.maxTextLength; }
    void setMaxTextLength(float width) { Refit(data_.maxTextLength, width); }
    float maxTextHeight() const { return data_.maxTextHeight; }
    void setMaxTextHeight(float height) { Refit(data_.maxTextHeight, height); }
    LineBreakMode breakMode() const { return data_.breakMode; }
    void setBreakMode(LineBreakMode mode) { Refit(data_.breakMode, mode); }
    bool shouldScaleInCellSize() const { return data_.shouldScaleInCellSize; }
    void setShouldScaleInCellSize(bool on) { Refit(data_.shouldScaleInCellSize, on); }
    int sortingOrder() { return cachedRenderer().sortingOrder; }
    void setSortingOrder(int order) { cachedRenderer().sortingOrder = data_.renderLayer = order; }

    /// Scales the text so that a texel of the font covers a pixel of the screen.
    void MakePixelPerfect();
    /// Takes the slot as its limits, and stands at the slot's anchor.
    void RepositionForCell(const LayoutCellInfo& info) override;

    // Measures, which need no rebuild

    const vexaColoredText& formattedText() { return data_.formattedText(); }
    Bounds currentMeshBounds();
    Bounds GetEstimatedMeshBoundsForString(std::string_view text) const;

    // Building

    /// As last built; all zero without a character.
    std::array<Vec3, 4> lastLetterVertices() const;
    UpdateFlags updateFlags() const { return updateFlags_; }
    void SetNeedUpdate(UpdateFlags flags);
    void UpdateMaterial();
    void RebuildAll();
    void ForceBuild() override { RebuildAll(); }
    bool UsesSpriteCollection(const vexaSpriteCollectionData* collection) const override;
    /// The rebuild, for the update manager. False without a font.
    bool DoNotUse__CommitInternal();

    Kind tweenColorKind() const override { return Kind::Text; }
    Color tweenColor() const override { return color(); }
    void setTweenColor(Color color) override { setColor(color); }

protected:
    void OnWake() override;
    void RoundShiftChanged() override { SetNeedUpdate(UpdateFlags::UpdateAll); }

private:
    template <class T>
    void Restyle(T& setting, const T& value) {
        setting = value;
        SetNeedUpdate(UpdateFlags::UpdateAll);
    }
    template <class T>
    void Reformat(T& setting, const T& value) {
        if (setting != value) data_.formattedTextCache.reset();
        Restyle(setting, value);
    }
    /// For what a layout may write again and again: the same value marks nothing.
    template <class T>
    void Refit(T& setting, const T& value) {
        if (setting != value) Reformat(setting, value);
    }

    void Allocate(std::size_t characters);
    void WriteMesh(const vexaFontData& font);

    vexaTextMeshData data_;
    /// How many characters there is room for, and how many of them are shown.
    std::size_t currentNumberOfCharacters_ = 0;
    std::size_t visibleCharacters_ = 0;
    TextGeometry geometry_;
    std::vector<Pixel> colors_;
    std::shared_ptr<vexaFontData> defaultFontData_;
    UpdateFlags updateFlags_ = UpdateFlags::UpdateNone;
};

/// Rebuilds the marked text meshes, after every other late hook but those of the batching layer.
class vexaUpdateManager : public Component {
public:
    static constexpr int kHookOrder = 100;

    /// The one on a scene, else a new one that survives scene loads.
    static vexaUpdateManager& Instance();

    static void QueueCommit(vexaTextMesh& textMesh) {
        Instance().textMeshes_.emplace_back(textMesh);
    }
    /// A text without a font stays in the queue.
    static void FlushQueues() { Instance().Flush(); }

    vexaUpdateManager();

    std::size_t queueLength() const { return textMeshes_.size(); }

protected:
    void OnEnable() override { Flush(); }
    int hookOrder() const override { return kHookOrder; }

private:
    void OnLateFrame() override { Flush(); }
    void Flush();

    std::vector<Handle<vexaTextMesh>> textMeshes_;
};

}  // namespace vorl
