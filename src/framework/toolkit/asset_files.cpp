/*
 * Turns JSON resources into the toolkit's asset objects. The Description tables pair each JSON key
 * with a field, ReadAsset parses a file and fills the struct, and a Complete or Check function
 * then validates the values and loads what the file names by path. A failed Require throws, and
 * ReadAsset turns that into an alert and an empty result, so a caller gets a whole asset or
 * nothing. Collections and fonts are also cached by path for each game.
 */
#include "framework/toolkit/asset_files.h"

#include "framework/toolkit/atlas/texture_collection.h"
#include "framework/toolkit/font_data.h"
#include "framework/toolkit/sprite_collection.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {
namespace {

/// A material as a file gives it.
struct MaterialFile {
    std::string name;
    /// A picture's resource path; empty when the atlas comes in another way.
    std::string texture;
    BlendMode blend = BlendMode::Alpha;
};

// What a class holds by pointer, its file names by resource path.

struct CollectionFile : SpriteCollectionFields {
    // Read from the key `materials`; CompleteCollection builds the inherited `materials` from
    // these, in the same order, so that `materialId` can index them.
    std::vector<MaterialFile> materialFiles;
    std::vector<std::string> pngPaths;
};

struct FontFile : vexaFontData {
    std::optional<MaterialFile> materialFile;
    std::string collectionPath;
    std::string gradientPath;
};

}  // namespace

// A member is written as its field is named, so the name is spelt once.
#define FIELD(member) Field(#member, &Owner::member)
// `Owner` is the name that FIELD relies on, so FIELD works only among the arguments of DESCRIBE.
// In the Vec2 line, FIELD(x) becomes Field("x", &Owner::x) with Owner as Vec2.
#define DESCRIBE(Type, ...)                                                \
    template <>                                                            \
    struct Description<Type> {                                             \
        using Owner = Type;                                                \
        static constexpr auto Fields() { return std::tuple{__VA_ARGS__}; } \
    }

DESCRIBE(Vec2, FIELD(x), FIELD(y));
DESCRIBE(Vec3, FIELD(x), FIELD(y), FIELD(z));
DESCRIBE(glm::vec4, FIELD(x), FIELD(y), FIELD(z), FIELD(w));
DESCRIBE(Rect, FIELD(x), FIELD(y), FIELD(width), FIELD(height));
DESCRIBE(Color, FIELD(r), FIELD(g), FIELD(b), FIELD(a));
DESCRIBE(Mesh, FIELD(vertices), FIELD(colors), FIELD(uv), FIELD(uv2), FIELD(subMeshes),
         FIELD(isReadable));
DESCRIBE(MaterialFile, FIELD(name), FIELD(texture), FIELD(blend));

DESCRIBE(vexaAssetPlatform, FIELD(name), FIELD(scale));
DESCRIBE(vexaResourceTocEntry, FIELD(resourceGUID), FIELD(assetName), FIELD(assetGUID));
DESCRIBE(vexaResource, FIELD(objectReference));
DESCRIBE(vexaSystem, FIELD(usePlatform), FIELD(autoDetectPlatform), FIELD(assetPlatforms),
         FIELD(allResourceEntries));

DESCRIBE(vexaSpriteDefinition, FIELD(name), FIELD(positions), FIELD(normals), FIELD(tangents),
         FIELD(uvs), FIELD(indices), FIELD(boundsData), FIELD(untrimmedBoundsData), FIELD(flipped),
         FIELD(materialId), FIELD(colliderType), FIELD(colliderPaths));
DESCRIBE(CollectionFile, FIELD(version), FIELD(materialIdsValid), FIELD(needMaterialInstance),
         FIELD(spriteDefinitions), FIELD(premultipliedAlpha),
         Field("materials", &Owner::materialFiles), Field("pngTextures", &Owner::pngPaths),
         FIELD(streamingTextures), FIELD(widthTextures), FIELD(heightTextures),
         FIELD(materialPngTextureId), FIELD(textureFilterMode), FIELD(textureMipMaps),
         FIELD(textureLoadAsync), FIELD(allowMultipleAtlases), FIELD(spriteCollectionGUID),
         FIELD(spriteCollectionName), FIELD(assetName), FIELD(loadable), FIELD(invOrthoSize),
         FIELD(halfTargetHeight), FIELD(buildKey), FIELD(dataGuid), FIELD(managedSpriteCollection),
         FIELD(hasPlatformData), FIELD(spriteCollectionPlatforms),
         FIELD(spriteCollectionPlatformGUIDs));

DESCRIBE(vexaFontChar, FIELD(p0), FIELD(p1), FIELD(uv0), FIELD(uv1), FIELD(flipped),
         FIELD(gradientUv), FIELD(advance), FIELD(channel));
DESCRIBE(vexaFontKerning, FIELD(c0), FIELD(c1), FIELD(amount));
DESCRIBE(FontFile, FIELD(name), FIELD(version), FIELD(lineHeight), FIELD(chars),
         FIELD(useDictionary), FIELD(charDictKeys), FIELD(charDictValues), FIELD(kerning),
         FIELD(largestWidth), FIELD(hasPlatformData), FIELD(fontPlatforms),
         FIELD(fontPlatformGUIDs), FIELD(needMaterialInstance), FIELD(isPacked),
         FIELD(premultipliedAlpha), FIELD(resultMeshCustomOffset),
         Field("spriteCollection", &Owner::collectionPath), Field("material", &Owner::materialFile),
         Field("gradientTexture", &Owner::gradientPath), FIELD(textureGradients),
         FIELD(gradientCount), FIELD(texelSize), FIELD(invOrthoSize), FIELD(halfTargetHeight));

DESCRIBE(tmAtlasImportSettings, FIELD(border), FIELD(generateMipMaps), FIELD(format));
DESCRIBE(tmTextureDefenition, FIELD(textureName), FIELD(textureGuid), FIELD(assetGuid),
         FIELD(originalTimestamp), FIELD(platformTimestamp), FIELD(uv), FIELD(offset));
DESCRIBE(PlatformCollectionFields, FIELD(textureDefenitions), FIELD(assetGuid),
         FIELD(collectionGuid), FIELD(importSettings), FIELD(forcedScale),
         FIELD(useStreamingAssets), FIELD(platform), FIELD(atlasAssetGUID), FIELD(assetPath));
DESCRIBE(tmResourceCollectionLink, FIELD(collection));

#undef DESCRIBE
#undef FIELD

namespace {

// To be called only beneath ReadAsset, whose handler catches this exception and puts `problem` in
// the alert.
void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

/// Reads the file, and has `complete` check it and load what it names. Nothing when it is missing,
/// or when a `type` is asked for and it names another; with an alert when it is damaged.
template <class T>
std::optional<T> ReadAsset(const std::string& path, std::string_view type = {},
                           void (*complete)(T&) = nullptr) {
    const auto file = Resource::Load(path);
    // A picture at this path counts as no asset, and gives no alert.
    if (!file || file->texture) return std::nullopt;
    try {
        const JsonValue json = JSONParser::Parse(file->text);
        Require(json.As<JsonObject>() != nullptr, "it is not a JSON object");
        const JsonValue* tag = json.Find("type");
        // A file with no `type` member counts as a mismatch when a type is asked for. This returns
        // before the fields are read, so a file of another class raises no alert.
        if (!type.empty() && (!tag || FromJson<std::string>(*tag) != type)) return std::nullopt;
        auto asset = FromJson<T>(json);
        if (complete) complete(*asset);
        return asset;
    } catch (const std::runtime_error& error) {
        Console::Alert(fmt::format("Cannot use {}.json: {}", path, error.what()));
        return std::nullopt;
    }
}

// With 4 vertices, {0, 1, 2, 2, 1, 3} passes, while an index of 4 or -1 fails, as does a list of 5
// indices. An empty list passes.
bool AreTriangles(const std::vector<int>& indices, const std::vector<Vec3>& vertices) {
    return indices.size() % 3 == 0 && std::ranges::all_of(indices, [&](int index) {
               return index >= 0 && index < std::ssize(vertices);
           });
}

/// Null for an empty path.
std::shared_ptr<Texture> LoadPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto resource = Resource::Load(path);
    // An empty path means that no picture is wanted, but a path that is given must lead to one.
    Require(resource && resource->texture, "there is no picture " + path);
    return resource->texture;
}

// `texture` may be null. It is handed on as a bare pointer, and both callers keep the owning
// shared_ptr in the asset beside the material.
std::shared_ptr<Material> MakeMaterial(const MaterialFile& file, const Texture* texture,
                                       bool premultiplied) {
    auto material = std::make_shared<Material>();
    material->name = file.name;
    material->shader = {.blend = file.blend, .premultiplied = premultiplied};
    material->setMainTexture(texture);
    return material;
}

void CompleteCollection(CollectionFile& file) {
    for (const MaterialFile& material : file.materialFiles) {
        const auto texture = LoadPicture(material.texture);
        // Materials without a picture add nothing here, so `textures` and `materials` need not
        // line up: if the second of three has none, textures[1] belongs to materials[2].
        if (texture) file.textures.push_back(texture);
        file.materials.push_back(MakeMaterial(material, texture.get(), file.premultipliedAlpha));
    }
    for (const std::string& path : file.pngPaths) {
        file.pngTextures.push_back(Resource::Load(path));
        Require(file.pngTextures.back() != nullptr, "there is no file " + path);
    }
    for (vexaSpriteDefinition& sprite : file.spriteDefinitions) {
        Require(sprite.uvs.size() == sprite.positions.size() &&
                    AreTriangles(sprite.indices, sprite.positions),
                "the triangles of " + sprite.name + " do not match its vertices");
        // Checked before the lookup below, which has no bounds check of its own. With 2 materials,
        // only 0 and 1 pass.
        Require(sprite.materialId >= 0 && sprite.materialId < std::ssize(file.materials),
                "there is no material for " + sprite.name);
        sprite.material = file.materials[sprite.materialId];
        // Replaces whatever the file gave, as the centre followed by the size.
        const Bounds bounds = sprite.bounds();
        sprite.boundsData = {bounds.center, bounds.size};
    }
}

void CompleteFont(FontFile& file) {
    // Key i goes with value i, so the lists must be equally long.
    Require(file.charDictKeys.size() == file.charDictValues.size(),
            "its codes and glyphs differ in number");
    if (file.materialFile) {
        file.texture = LoadPicture(file.materialFile->texture);
        file.material =
            MakeMaterial(*file.materialFile, file.texture.get(), file.premultipliedAlpha);
    }
    file.gradientTexture = LoadPicture(file.gradientPath);
    if (file.collectionPath.empty()) return;
    // Goes through the collection cache, so fonts that name the same path share one collection. If
    // that file is damaged, two alerts appear: its own, and then this font's when the null result
    // fails the check below.
    file.spriteCollection = vexaSpriteCollectionData::Load(file.collectionPath);
    Require(file.spriteCollection != nullptr,
            "there is no sprite collection " + file.collectionPath);
}

void CompleteMesh(Mesh& mesh) {
    Require(AreTriangles(mesh.triangles(), mesh.vertices),
            "its triangles do not match its vertices");
    // The bounds are not among the described fields, so they are worked out from the vertices.
    mesh.RecalculateBounds();
}

void CheckAtlasPath(tmResourceCollectionLink& link) {
    Require(PathInside({}, link.collection.assetPath).has_value(),
            "its atlas does not lie in the assets folder");
}

}  // namespace

std::optional<vexaSystem> vexaSystem::Load() {
    // No type is passed, so the file needs no `type` member. Nothing is cached here: each call
    // reads the asset again.
    return ReadAsset<vexaSystem>(std::string(assetName));
}

std::optional<vexaResource> vexaResource::Load(const std::string& path) {
    return ReadAsset<vexaResource>(path);
}

vexaSpriteCollectionData* vexaSpriteCollectionData::Load(const std::string& path) {
    // operator[] adds an empty handle on the first request, and a failed load leaves it empty, so
    // the next request tries again. The reference stays valid meanwhile, since inserting into a
    // std::map moves no elements.
    auto& known = PerGame<std::map<std::string, Handle<vexaSpriteCollectionData>>>()[path];
    if (known) return known;
    auto file = ReadAsset(path, "vexaSpriteCollectionData", CompleteCollection);
    if (!file) return nullptr;

    SceneObject& object = SceneObject::Create(std::filesystem::path(path).filename());
    object.KeepAcrossScenes();
    // Moves out only the SpriteCollectionFields part; the path lists have served their purpose and
    // go with `file`.
    known = object.Add<vexaSpriteCollectionData>(
        std::move(static_cast<SpriteCollectionFields&>(*file)));
    return known;
}

std::shared_ptr<vexaFontData> vexaFontData::Load(const std::string& path) {
    // Held weakly, unlike a collection, whose object is kept across scenes: once the last user
    // lets go of a font, the next call reads it again.
    auto& known = PerGame<std::map<std::string, std::weak_ptr<vexaFontData>>>()[path];
    if (auto font = known.lock()) return font;
    auto file = ReadAsset(path, "vexaFontData", CompleteFont);
    if (!file) return nullptr;

    if (file->name.empty()) file->name = std::filesystem::path(path).filename();
    // The whole FontFile is kept, and returned as its base. make_shared records the real type, so
    // it is destroyed as a FontFile.
    auto font = std::make_shared<FontFile>(*std::move(file));
    known = font;
    return font;
}

std::optional<tmResourceCollectionLink> tmResourceCollectionLink::Load(const std::string& path) {
    return ReadAsset(path, {}, CheckAtlasPath);
}

std::optional<Mesh> ReadMeshFile(const std::string& path) {
    auto mesh = ReadAsset(path, "Mesh", CompleteMesh);
    if (mesh) mesh->name = path;
    return mesh;
}

}  // namespace vorl
