/*
 * Reads local files for `WebRequest` and runs background operations as routines. A request's
 * address becomes a file path, whose content or error is stored when the work is run, at once by
 * `Fetch` or in a later frame by polling. The routines run on one host component per game, which
 * is made before the first of them starts.
 */
#include "framework/assets/async_operation.h"

#include "engine/core/per_game.h"
#include "engine/resources/files.h"
#include "engine/scene/scene_object.h"
#include "framework/core/path_utils.h"

namespace vorl {
namespace {

struct Host {
    Handle<AsyncOperationBehaviour> behaviour;
};

// Shortens `text` in place on a match and leaves it alone otherwise.
bool DropPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<std::filesystem::path> FileAt(std::string_view url) {
    DropPrefix(url, "jar:");
    DropPrefix(url, "file://");
    if (url.find("://") != std::string_view::npos) return std::nullopt;

    const std::string root = PathUtils::GetDataRoot();
    // "<root>/a.txt" is cut to "a.txt" and handled like a relative path, while "/other/a.txt"
    // keeps its slash and is used as it is.
    const bool inAssets = DropPrefix(url, root + "/") || !url.starts_with('/');
    return inAssets ? PathInside(root, url) : url;
}

// Taken by value, the pointer keeps the operation alive while the routine is suspended.
Routine UntilDone(std::shared_ptr<AsyncOperation> operation) {
    while (!operation->Poll()) co_await NextFrame();
}

Routine ThenCall(Routine routine, AsyncOperationExtension::Finished finished) {
    co_await routine;
    if (finished) finished();
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Fetch(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    request->Wait();
    return request;
}

std::shared_ptr<Texture> WebRequest::DecodeTexture() {
    // An earlier error is kept, so a failed read is not reported as a bad picture.
    if (!error_.empty()) return nullptr;
    auto texture = Texture::Decode(bytes_);
    if (!texture) error_ = "not a PNG or JPEG picture: " + url_;
    return texture;
}

void WebRequest::Run() {
    const auto file = FileAt(url_);
    if (!file) {
        error_ = "not an address that may be read: " + url_;
    } else if (auto bytes = ReadBytes(*file)) {
        bytes_ = std::move(*bytes);
    } else {
        error_ = "cannot read " + file->string();
    }
}

AsyncRoutine AsyncOperationExtension::StartRoutine(std::shared_ptr<AsyncOperation> operation,
                                                   Finished finished) {
    return StartRoutine(UntilDone(std::move(operation)), std::move(finished));
}

AsyncRoutine AsyncOperationExtension::StartRoutine(Routine routine, Finished finished) {
    Initialize();
    AsyncRoutine started;
    started.handle_ =
        PerGame<Host>().behaviour->StartRoutine(ThenCall(std::move(routine), std::move(finished)));
    return started;
}

void AsyncOperationExtension::Initialize() {
    auto& host = PerGame<Host>();
    if (host.behaviour) return;
    SceneObject& object = SceneObject::Create("AsyncOperations");
    object.KeepAcrossScenes();
    host.behaviour = object.Add<AsyncOperationBehaviour>();
}

}  // namespace vorl
