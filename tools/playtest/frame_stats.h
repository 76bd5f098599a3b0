#pragma once

#include <string>
#include <vector>

namespace vorl {

/// What the frames since the last report have cost.
class FrameStats {
public:
    /// The processor time that this thread has used, which a busy machine does not add to.
    static double CpuMilliseconds();
    /// The same for all of the process's threads, such as those that paint.
    static double ProcessCpuMilliseconds();

    void Add(double milliseconds, int drawCalls);
    /// What painting a frame for the window cost, up to the copy into the window's picture and
    /// without presenting it, when it painted one.
    void AddPainting(double milliseconds);
    /// One line of JSON. It starts the count anew.
    std::string TakeReport();

private:
    std::vector<float> milliseconds_;
    int mostDrawCalls_ = 0;
    int painted_ = 0;
    double paintMilliseconds_ = 0;
};

}  // namespace vorl
