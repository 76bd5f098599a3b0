#pragma once

namespace vorl {

/// The order of a picture's channels in memory. With `Bgra` each pixel holds blue in `r` and red in
/// `b`, as the windows of most displays want them.
enum class ChannelOrder { Rgba, Bgra };

}  // namespace vorl
