// How the engine's plain values print in test failures.
#pragma once

#include <ostream>

#include "platform/engine/Types.h"

namespace eng {

inline void PrintTo(const Vec2& v, std::ostream* o) { *o << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* o) { *o << s.width << " x " << s.height; }
inline void PrintTo(const Rect& r, std::ostream* o) {
    *o << "(" << r.origin.x << ", " << r.origin.y << ") " << r.size.width << " x " << r.size.height;
}

}  // namespace eng
