// Constants that the whole game shares.
#pragma once

#include "engine/core/math.h"

#include <string_view>

/// What an object is to those that touch it.
namespace GameTag {

inline constexpr std::string_view PlayerTag = "P";
/// Enemies and their bullets.
inline constexpr std::string_view EnemyTag = "E";
inline constexpr std::string_view BossTag = "B";
inline constexpr std::string_view ItemTag = "I";
inline constexpr std::string_view GiftBoxTag = "G";
inline constexpr std::string_view Rock = "R";
inline constexpr std::string_view Shield = "Shield";

} // namespace GameTag

namespace GameDefine {

/// Where fade-ins start.
inline constexpr Color WhileTranparent{1, 1, 1, 0};
inline constexpr std::string_view TintColor = "_TintColor";

} // namespace GameDefine
