// Small helpers the whole client uses: number and time formatting, ordinals,
// colours, splitting, UTF-8, easing and geometry tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Types.h"

// Before the class, so the class can name its colours with it.
// "rrggbb", or "xxrrggbb" with a two-character prefix such as 0x. Only
// lower-case hex digits count; any other character reads as 0. Other
// lengths give white.
constexpr eng::Color3B ParseHexColour(std::string_view text) {
    size_t skip = 0;
    if (text.size() == 8)
        skip = 2;
    else if (text.size() != 6)
        return eng::Color3B(255, 255, 255);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return 0;
    };
    auto byteAt = [&](size_t i) -> uint8_t {
        return uint8_t(hex(text[skip + i]) * 16 + hex(text[skip + i + 1]));
    };
    return eng::Color3B(byteAt(0), byteAt(2), byteAt(4));
}

class Util {
public:
    Util() = delete;

    // 1234567 -> "1,234,567". Numbers whose text would exceed 19 characters
    // give "".
    static std::string numberToCurrency(int64_t value);
    // Decimal digits of |value|; 1 for 0.
    static int32_t NumLength(int64_t value);
    static std::string to_string(int32_t value);
    // Clears the buffer and writes the value's decimal text (cut to fit).
    static void GetCharFromInt(char* buffer, int32_t value, int32_t bufferLength);
    // "st", "nd", "rd" or "th".
    static std::string GetOrdinal(int32_t n);

    // "rrggbb", or "xxrrggbb" with a two-character prefix, as ParseHexColour.
    static constexpr eng::Color3B StrToColor3B(std::string_view text) { return ParseHexColour(text); }

    // Appends every non-empty run of text between delimiter characters.
    static void stringTokenize(const std::string& text, std::vector<std::string>& tokens,
                               const std::string& delimiters);
    // Code points of one- to three-byte sequences; a four-byte sequence, a
    // stray continuation byte or a sequence cut off by the end gives "".
    static std::u32string Utf8ToUnicode(const std::string& text);
    static void GetTimeInfoFromSecond(int32_t totalSeconds, int32_t& hours, int32_t& minutes, int32_t& seconds);
    // Wall-clock milliseconds.
    static int64_t GetTickCount();
    // Sine ease-in from start by change over duration, at time t.
    static float easeSinIn(float t, float start, float duration, float change);
    static float CalculateDistance(int32_t dx, int32_t dy);
    // Degrees of the vector from b to a.
    static float CaculateAngleBetweenTwoPoint(const eng::Vec2& a, const eng::Vec2& b);
    // The rectangle spans x1..x2 and y1..y2.
    static bool CheckCollisionBetweenCircleAndRectangle(float y1, float y2, float x1, float x2, float centerX,
                                                        float centerY, float radius);
    static int32_t XorEncrypt(int32_t value);
    static int32_t XorDecrypt(int32_t value);

    // Named colours, parsed at compile time: no start-up order to care about.
    static constexpr eng::Color3B LigntSkyBlue = ParseHexColour("87cefa");
    static constexpr eng::Color3B RedBrick = ParseHexColour("b22222");
    static constexpr eng::Color3B RedBrickLight = ParseHexColour("d43333");
    static constexpr eng::Color3B Crimson = ParseHexColour("dc143c");
    static constexpr eng::Color3B Gold = ParseHexColour("ffd700");
    static constexpr eng::Color3B Burlywood = ParseHexColour("deb887");
    static constexpr eng::Color3B Mistyrose = ParseHexColour("ffe4e1");
    static constexpr eng::Color3B Cornflowerblue = ParseHexColour("6495ed");
    static constexpr eng::Color3B WhiteGray = ParseHexColour("bbbbbb");
    static constexpr eng::Color3B DarkGray = ParseHexColour("333333");
    static constexpr eng::Color3B Turquoise = ParseHexColour("40e0d0");
    static constexpr eng::Color3B Plum = ParseHexColour("dda0dd");
    static constexpr eng::Color3B DeepSkyBlue = ParseHexColour("00bfff");
};

