// The z-orders of a creature figure's parts inside its node, and of the
// short-lived marks and numbers it puts on the map beside it.
#pragma once

namespace figure_z {
constexpr int kSkeleton = 70;      // a monster's skeleton, and a monster's node on the map
constexpr int kHeroSkeleton = 71;  // a character's skeleton and node
constexpr int kBar = 80;           // the health bar; the marks on the map
constexpr int kEffect = 90;        // the grave stone, the summon and the skeleton effects
constexpr int kLabel = 100;        // labels, guild marks, touch targets; the numbers on the map
constexpr int kEmoticon = 101;
}  // namespace figure_z
