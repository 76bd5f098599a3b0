#pragma once

namespace vorl {

/// The function, file and line of a call. As a default argument, `CallSite::Here()` is the
/// caller's, so a state that is hard to trace can remember who set it.
struct CallSite {
    const char* function = "";
    const char* file = "";
    int line = 0;

    // The builtins, since the library's `std::source_location` does not build with every compiler
    // that checks this code.
    static constexpr CallSite Here(const char* function = __builtin_FUNCTION(),
                                   const char* file = __builtin_FILE(),
                                   int line = __builtin_LINE()) {
        return {function, file, line};
    }
};

}  // namespace vorl
