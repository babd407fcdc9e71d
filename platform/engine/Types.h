// Plain values of the 2-D engine stand-in.
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

// Equality is exact on both floats with no tolerance, so values reached by different sums may
// compare unequal.
struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

// The origin is the lowest corner only while the size is not negative: a negative width puts
// maxX() below minX(), and containsPoint() then finds nothing.
struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so two rectangles that share an edge both contain a point on
    // it, and a rectangle of zero size still contains its origin.
    bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Looks for a gap on either axis and negates it. Touching counts as meeting: for x ranges 0 to
    // 10 and 10 to 15 the test 10 < 10 is false, so there is no gap.
    bool intersectsRect(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, YELLOW, GREEN, GRAY, ORANGE, RED, BLUE;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Not explicit, so a Color3B can be passed wherever a Color4B is wanted and comes out opaque.
    constexpr Color4B(const Color3B& c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK;
};

// The constants are defined down here because a struct is still incomplete inside its own body.
// Being inline lets every source that includes this header share one definition.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults are the identity, which leaves a point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after other: (this * other)(p) = this(other(p))
    Affine concat(const Affine& o) const {
        // The other transform's offset goes through this one's linear part before tx and ty are
        // added. Scale 2 after a shift of 3 gives tx = 2 * 3 + 0 = 6, so x = 1 maps to 2 + 6 = 8.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        // A transform that flattens the plane has no inverse and yields the identity, so a caller
        // that must tell the two apart checks the determinant first, as Widget::hitTest does.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The new offset is the old one sent through the inverted linear part and negated. With a
        // = d = 2 and tx = 6, ia is 0.5 and the offset -3, so 8 maps back to 4 - 3 = 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect applyRect(const Rect& r) const;
};

}  // namespace eng
