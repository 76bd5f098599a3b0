#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/assets/resource.h"
#include "framework/toolkit/sprite_definition.h"

namespace vorl {

enum class FilterMode { Point, Bilinear, Trilinear };

/// What an author sets of a sprite collection.
struct SpriteCollectionFields {
    static constexpr int CURRENT_VERSION = 3;

    int version = CURRENT_VERSION;
    bool materialIdsValid = true;
    /// Draws with copies of the materials, which get the PNG or streamed atlases.
    bool needMaterialInstance = false;
    std::vector<vexaSpriteDefinition> spriteDefinitions;
    bool premultipliedAlpha = false;

    /// For a definition that has no material of its own, nor a valid index.
    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<Material>> materials;

    // An atlas comes in one of three ways: ready, as the bytes of a PNG file, or by its path.
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<Resource>> pngTextures;
    std::vector<std::string> streamingTextures;
    std::vector<int> widthTextures;
    std::vector<int> heightTextures;
    /// Which of the PNG or streamed atlases each material shows.
    std::vector<int> materialPngTextureId;

    /// Kept for tools: the screen always shows the nearest texel.
    FilterMode textureFilterMode = FilterMode::Point;
    bool textureMipMaps = false;
    bool textureLoadAsync = false;
    bool allowMultipleAtlases = false;

    std::string spriteCollectionGUID;
    std::string spriteCollectionName;
    std::string assetName;
    bool loadable = false;
    float invOrthoSize = 1;
    float halfTargetHeight = 1;
    int buildKey = 0;
    std::string dataGuid;
    bool managedSpriteCollection = false;

    bool hasPlatformData = false;
    std::vector<std::string> spriteCollectionPlatforms;
    std::vector<std::string> spriteCollectionPlatformGUIDs;
};

/// An atlas: sprite definitions with the materials and textures that draw them. The lookups answer
/// for `inst`.
class vexaSpriteCollectionData : public Component, public SpriteCollectionFields {
public:
    static constexpr std::string_view internalResourcePrefix = "vexaInternal$.";

    // Raised only while the debug logger is on.
    static inline Event<vexaSpriteCollectionData&> OnSpriteCollectionInitialize;
    static inline Event<vexaSpriteCollectionData&> OnSpriteCollectionReset;

    /// The collection in that resource, read once and kept across scenes. Null when the file is
    /// missing or of another type, and, with an alert, when it is damaged.
    static vexaSpriteCollectionData* Load(const std::string& path);

    explicit vexaSpriteCollectionData(SpriteCollectionFields fields = {})
        : SpriteCollectionFields(std::move(fields)) {}

    /// Made at run time rather than read from a file.
    bool transient = false;

    /// The initialised collection to draw with: this one or its platform's variant. Never null;
    /// when no variant loads, it is this one.
    vexaSpriteCollectionData* inst();
    int count() { return static_cast<int>(inst()->spriteDefinitions.size()); }

    int GetSpriteIdByName(std::string_view name, int defaultValue = 0);
    /// Empty for an invalid id.
    std::string GetNameForSpriteID(int id);
    const vexaSpriteDefinition* GetSpriteDefinition(std::string_view name);
    /// Null outside the range of ids.
    const vexaSpriteDefinition* GetSpriteDefinition(int id);
    /// A definition without a name is a gap that a removed sprite has left.
    bool IsValidSpriteId(int id) { return !GetNameForSpriteID(id).empty(); }
    /// -1 when there is none.
    int firstValidDefinitionIndex();
    const vexaSpriteDefinition* firstValidDefinition() {
        return GetSpriteDefinition(firstValidDefinitionIndex());
    }
    vexaSliceBorders GetSliceBordersForSrite(int id);

    // Each sender counts once. Nothing is unloaded when the count reaches zero.
    void AddRetainCount(const Component& sender) { renderRefs_.insert(&sender); }
    void RemoveRetainCount(const Component& sender) { renderRefs_.erase(&sender); }
    int retainCount() const { return static_cast<int>(renderRefs_.size()); }

    const std::vector<std::shared_ptr<Material>>& materialInsts() const { return materialInsts_; }
    const std::vector<std::shared_ptr<Texture>>& textureInsts() const { return textureInsts_; }

    /// Releases what initialising has made; the next `inst` makes it anew. Sprites that were built
    /// with the old material copies show nothing until their `ForceBuild`.
    void ResetPlatformData();
    void DestroyTextureInsts();
    /// The source materials are left alone.
    void DestroyMaterialInsts();

protected:
    void OnDestroy() override { ResetPlatformData(); }

private:
    void Init();
    void CreateTextureInsts();
    std::shared_ptr<Material> InstanceOfMaterial(std::size_t index) const;

    Handle<vexaSpriteCollectionData> platformSpecificData_;
    bool initialized_ = false;
    std::vector<std::shared_ptr<Material>> materialInsts_;
    std::vector<std::shared_ptr<Texture>> textureInsts_;
    std::map<std::string, int, std::less<>> spriteNameLookupDict_;
    std::set<const Component*> renderRefs_;
};

/// For a collection that may be absent.
class vexaSpriteCollectionDataRetainCount {
public:
    static void AddRetain(vexaSpriteCollectionData* collection, const Component& sender) {
        if (collection) collection->AddRetainCount(sender);
    }
    static void RemoveRetain(vexaSpriteCollectionData* collection, const Component& sender) {
        if (collection) collection->RemoveRetainCount(sender);
    }
};

/// For an editor; in the game there is nothing to do.
class vexaEditorSpriteDataUnloader {
public:
    static void Register(vexaSpriteCollectionData& /*data*/) {}
    static void Unregister(vexaSpriteCollectionData& /*data*/) {}
};

/// For what must be built anew when a collection has changed.
class ISpriteCollectionForceBuild {
public:
    virtual ~ISpriteCollectionForceBuild() = default;

    virtual bool UsesSpriteCollection(const vexaSpriteCollectionData* collection) const = 0;
    virtual void ForceBuild() = 0;
};

}  // namespace vorl
