#pragma once

#include <stdexcept>

namespace vorl {

/// A map that is missing or malformed. The message says which one, and where.
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorl
