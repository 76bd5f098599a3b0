#pragma once

#include "engine/core/color.h"

/// The colours of the screens.
namespace vorl::theme {

inline constexpr Color kText = Color::FromHex(0xffefd6);
inline constexpr Color kDimText = Color::FromHex(0x9a8a80);
/// Captions on buttons.
inline constexpr Color kInk = Color::FromHex(0x1a0d0a);
/// Popup frames and lesser buttons.
inline constexpr Color kStone = Color::FromHex(0xc98a5a);
/// Cards and the tracks of bars.
inline constexpr Color kDarkStone = Color::FromHex(0x3a2622);
/// Main buttons, coins and stars.
inline constexpr Color kGold = Color::FromHex(0xffc533);
/// Headers and accents.
inline constexpr Color kEmber = Color::FromHex(0xff6a2b);
/// Videos and energy.
inline constexpr Color kTeal = Color::FromHex(0x22c7d6);
/// Claims, and whatever is switched on.
inline constexpr Color kGreen = Color::FromHex(0x7bdc4a);
/// Alerts and badges.
inline constexpr Color kRed = Color::FromHex(0xff4747);
/// Offers and masks.
inline constexpr Color kViolet = Color::FromHex(0xb070ff);
inline constexpr Color kDisabled = Color::FromHex(0x5c504c);

}  // namespace vorl::theme
