#pragma once

#include <string>
#include <vector>

namespace vorl {

/// What the frames since the last report have cost.
class FrameStats {
public:
    /// The processor time that this thread has used, which a busy machine does not add to.
    static double CpuMilliseconds();

    void Add(double milliseconds, int drawCalls);
    /// One line of JSON. It starts the count anew.
    std::string TakeReport();

private:
    std::vector<float> milliseconds_;
    int mostDrawCalls_ = 0;
};

}  // namespace vorl
