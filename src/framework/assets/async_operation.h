#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/resources/byte_stream.h"
#include "engine/scene/component.h"
#include "framework/assets/resource.h"

namespace vorl {

/// A load that is done in a later frame than the one that began it, unless someone waits for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    /// Does the work if it is due, and tells whether it is done.
    bool Poll() {
        if (Time::frame() > startFrame_) Wait();
        return done_;
    }
    /// Does the work now.
    void Wait() {
        if (!std::exchange(done_, true)) Run();
    }

private:
    virtual void Run() = 0;

    std::int64_t startFrame_ = Time::frame();
    bool done_ = false;
};

/// `Resource::Load` in the background.
class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

    const std::shared_ptr<Resource>& asset() const { return asset_; }

private:
    void Run() override { asset_ = Resource::Load(path_); }

    std::string path_;
    std::shared_ptr<Resource> asset_;
};

/// Reads a local file by its path or its "file://" address; any other address is an error. A path
/// that is relative, or starts with the assets folder, cannot lead out of that folder.
class WebRequest : public AsyncOperation {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    /// A request that is already done.
    static std::shared_ptr<WebRequest> Fetch(std::string url);

    const std::string& url() const { return url_; }
    /// Empty unless it has failed.
    const std::string& error() const { return error_; }
    const Bytes& bytes() const { return bytes_; }
    std::string text() const { return {bytes_.begin(), bytes_.end()}; }

    /// Null when the bytes are not a picture, which then becomes the request's error.
    std::shared_ptr<Texture> DecodeTexture();

private:
    void Run() override;

    std::string url_;
    std::string error_;
    Bytes bytes_;
};

/// Only hosts routines.
class AsyncOperationBehaviour : public Component {};

/// Names a routine of `AsyncOperationExtension`, which therefore can stop no other.
class AsyncRoutine {
    friend class AsyncOperationExtension;

    RoutineHandle handle_;
};

/// Runs background loads on an object that survives scene loads. `finished` may be empty, and is
/// not called for a routine that is stopped.
class AsyncOperationExtension {
public:
    using Finished = std::function<void()>;

    static AsyncRoutine StartRoutine(std::shared_ptr<AsyncOperation> operation, Finished finished);
    static AsyncRoutine StartRoutine(Routine routine, Finished finished);
    static void StopRoutine(AsyncRoutine routine) { routine.handle_.Stop(); }

    /// Makes the host if it is missing.
    static void Initialize();
};

}  // namespace vorl
