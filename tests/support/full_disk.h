/*
 * Sets the process's soft limit on file size to zero until destruction, with SIGXFSZ ignored so
 * that a write returns an error instead of ending the process.
 */
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vorl {

/// While it lives, no write to any file succeeds.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // The hard limit stays as it was, since an unprivileged process that lowered it could not
        // raise it again.
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so the old signal handling never meets a limit of zero.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler_)(int);
    rlimit limit_{};
};

}  // namespace vorl
