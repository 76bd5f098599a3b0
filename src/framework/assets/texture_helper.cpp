/*
 * Loads pictures by reading and decoding them on the spot through `WebRequest`, also for the call
 * that is asynchronous by name. Separately, it answers a native loader's messages by taking the
 * matching entry out of `requests`.
 */
#include "framework/assets/texture_helper.h"

#include "framework/assets/async_operation.h"
#include "framework/json/json.h"

namespace vorl {
namespace {

struct AsyncResult {
    std::int64_t texturePtr = 0;
    int width = 0;
    int height = 0;
    std::string loadKey;

    static constexpr auto Fields() {
        return std::tuple{
            Field("texturePtr", &AsyncResult::texturePtr), Field("width", &AsyncResult::width),
            Field("height", &AsyncResult::height), Field("loadKey", &AsyncResult::loadKey)};
    }
};

}  // namespace

TextureHelper* TextureHelper::Instance() {
    return InstanceOrAddToScene();
}

TextureHelper::Format TextureHelper::TextureFormatToInternal(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8: return Format::Format_A8;
        case TextureFormat::RGB565: return Format::Format_RGB16;
        // RGB24, RGBA32 and ARGB32 all end up here.
        default: return Format::Format_RGBA32;
    }
}

std::shared_ptr<Texture> TextureHelper::LoadImageToTexture(const std::string& imagePath,
                                                           bool /*doMipMaps*/,
                                                           TextureFormat curFormat) {
    const auto request = WebRequest::Fetch(imagePath);
    auto texture = request->DecodeTexture();
    // One test covers both failures: an unreadable file gives no texture either, and `error` then
    // tells which it was.
    if (!texture) {
        CustomDebug::LogError("File <" + imagePath + "> load error :: " + request->error());
        return nullptr;
    }
    // The other formats leave the colours as they were decoded.
    if (curFormat == TextureFormat::RGBA32 || curFormat == TextureFormat::ARGB32) {
        texture->Premultiply();
    }
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

std::string TextureHelper::LoadImageToTextureAsync(const std::string& imagePath,
                                                   const TextureCallback& callback, bool doMipMaps,
                                                   TextureFormat curFormat) {
    // Runs on failure too, with null.
    callback(LoadImageToTexture(imagePath, doMipMaps, curFormat));
    return {};
}

void TextureHelper::Native_AsyncLoadCallback(std::string_view loadResultJson) {
    const auto result = Json::Deserialize<AsyncResult>(loadResultJson);
    // A message that does not parse, or whose `texturePtr` is zero, leaves its request in the map.
    if (!result || result->texturePtr == 0) return;
    // The request leaves the map before its callback runs, so the callback may change `requests`,
    // and a second message with the same key does nothing.
    if (const auto request = requests.extract(result->loadKey)) request.mapped().callback(nullptr);
}

}  // namespace vorl
