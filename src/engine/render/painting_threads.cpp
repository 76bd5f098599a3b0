/*
 * Splits a painting job between the calling thread and helpers that sleep between jobs. `Run`
 * publishes the job under the mutex and raises `generation_`; each helper taking part paints its
 * band unlocked and lowers `busy_`, and the last one wakes `Run`.
 */
#include "engine/render/painting_threads.h"

#include <sched.h>

#include <algorithm>

namespace vorl {

PaintingThreads::PaintingThreads(int bands) {
    for (int band = 1; band < bands; ++band) {
        helpers_.emplace_back([this, band] { Serve(band); });
    }
}

PaintingThreads::~PaintingThreads() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    begun_.notify_all();
    // Destroying a `jthread` joins it, so the helpers are gone before the mutex and conditions
    // they use.
    helpers_.clear();
}

void PaintingThreads::Run(int bands, const std::function<void(int)>& paint) {
    bands = std::clamp(bands, 1, this->bands());
    if (bands > 1) {
        {
            const std::scoped_lock lock(mutex_);
            job_ = &paint;
            bands_ = bands;
            // Helpers with a band in this job are counted: for 3 bands, helpers 1 and 2.
            busy_ = bands - 1;
            fault_ = nullptr;
            ++generation_;
        }
        begun_.notify_all();
    }
    std::exception_ptr fault;
    try {
        paint(0);
    } catch (...) {
        fault = std::current_exception();
    }
    if (bands > 1) {
        std::unique_lock lock(mutex_);
        // Waits even if band 0 threw, because the helpers still use the caller's `paint` through
        // `job_`.
        ended_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;
        if (!fault) fault = fault_;
    }
    if (fault) std::rethrow_exception(fault);
}

void PaintingThreads::Serve(int band) {
    unsigned served = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        // Comparing generations also catches a job that was announced before this helper began to
        // wait.
        begun_.wait(lock, [&] { return stopping_ || generation_ != served; });
        if (stopping_) return;
        served = generation_;
        if (band >= bands_) continue;
        const std::function<void(int)>& paint = *job_;
        lock.unlock();
        std::exception_ptr fault;
        try {
            paint(band);
        } catch (...) {
            fault = std::current_exception();
        }
        lock.lock();
        if (fault && !fault_) fault_ = fault;
        if (--busy_ == 0) ended_.notify_one();
    }
}

int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) {
        // `hardware_concurrency` may return 0 when the number is unknown.
        return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    }
    return std::max(1, CPU_COUNT(&cores));
}

}  // namespace vorl
