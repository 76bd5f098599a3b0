#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorl {

/// Helpers that paint the bands of a picture, started once and kept for every picture after.
class PaintingThreads {
public:
    /// Room for `bands` bands at once: the caller's thread paints one, each helper another.
    explicit PaintingThreads(int bands);
    ~PaintingThreads();
    PaintingThreads(const PaintingThreads&) = delete;
    PaintingThreads& operator=(const PaintingThreads&) = delete;

    int bands() const { return static_cast<int>(helpers_.size()) + 1; }

    /// Calls `paint(band)` once for each band from 0 to `bands - 1`, at most `bands()`, band 0 on
    /// this thread, and returns when all have returned. The first exception that one threw is
    /// thrown again here.
    void Run(int bands, const std::function<void(int)>& paint);

private:
    void Serve(int band);

    std::mutex mutex_;
    std::condition_variable begun_;
    std::condition_variable ended_;
    const std::function<void(int)>* job_ = nullptr;
    /// Counts the jobs, so that a helper takes each one once.
    unsigned generation_ = 0;
    int bands_ = 0;
    int busy_ = 0;
    std::exception_ptr fault_;
    bool stopping_ = false;
    std::vector<std::jthread> helpers_;
};

/// The cores that this process may run on, which `taskset` and containers may narrow.
int UsableCores();

}  // namespace vorl
