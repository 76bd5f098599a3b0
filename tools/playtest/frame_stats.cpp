/*
 * Gathers what frames cost and turns it into one line of JSON. The two add methods only store;
 * TakeReport sorts, summarises and empties the store, so each report covers just the frames since
 * the one before. The clock readers keep nothing and return running totals, so a cost is the
 * difference of two readings.
 */
#include "playtest/frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/scene/world.h"

namespace vorl {
namespace {

float Percentile(const std::vector<float>& sorted, double share) {
    if (sorted.empty()) return 0;
    // Takes the nearest rank and does not interpolate: of 101 times, 0.99 gives index 99; of 10,
    // 0.5 gives 4.5, rounded up to 5. The times must be sorted and the share lie within 0 to 1.
    return sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The kernel counts both in pages. The total is read only to get past it; an unreadable file
    // leaves 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Milliseconds(clockid_t clock) {
    timespec used{};
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

double FrameStats::CpuMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double FrameStats::ProcessCpuMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameStats::AddPainting(double milliseconds) {
    ++painted_;
    paintMilliseconds_ += milliseconds;
}

void FrameStats::Add(double milliseconds, int drawCalls) {
    milliseconds_.push_back(static_cast<float>(milliseconds));
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
}

std::string FrameStats::TakeReport() {
    std::vector<float> times = std::exchange(milliseconds_, {});
    std::ranges::sort(times);
    const int painted = std::exchange(painted_, 0);
    const double painting = std::exchange(paintMilliseconds_, 0);
    // The painting time is a mean over the painted frames, not over all of them.
    return fmt::format(
        R"({{"frames": {}, "cpu_ms_p50": {:.3f}, "cpu_ms_p99": {:.3f}, "cpu_ms_max": {:.3f}, )"
        R"("draw_calls_max": {}, "objects": {}, "rss_mb": {:.1f}, "painted": {}, )"
        R"("paint_ms": {:.3f}}})",
        times.size(), Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1),
        std::exchange(mostDrawCalls_, 0), World::current().objectCount(), ResidentMegabytes(),
        painted, painted > 0 ? painting / painted : 0.0);
}

}  // namespace vorl
