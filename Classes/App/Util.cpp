/*
 * Stateless helpers for formatting numbers, splitting and decoding text, easing and geometry. The
 * public functions work from their arguments alone, except GetTickCount, which reads the clock.
 * Number formatting shares two file-local steps: magnitude strips the sign, then digitCount
 * measures what is left.
 */
#include "Classes/App/Util.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/Base/Clock.h"

namespace {
constexpr float kPi = 3.14159265358979f;
// Nothing stored depends on it: the two operations only undo each other.
constexpr uint32_t kXorKey = 0x5A3C96E1u;

// Negates in unsigned arithmetic, because the lowest int64 has no positive counterpart and
// negating it as signed would overflow.
uint64_t magnitude(int64_t v) { return v < 0 ? 0 - uint64_t(v) : uint64_t(v); }

int32_t digitCount(uint64_t m) {
    // Starts at 1 so that 0 counts as one digit.
    int32_t d = 1;
    while (m >= 10) {
        m /= 10;
        ++d;
    }
    return d;
}

float distanceSquared(float ax, float ay, float bx, float by) {
    float dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}
}  // namespace

std::string Util::numberToCurrency(int64_t value) {
    if (value == 0) return "0";
    uint64_t m = magnitude(value);
    int32_t digits = digitCount(m);
    // One comma per full group of three below the leading digit: 1234567 has 7 digits, so (7 - 1)
    // / 3 = 2 commas and a length of 9.
    int32_t commas = (digits - 1) / 3;
    int32_t length = digits + commas + (value < 0 ? 1 : 0);
    // The sign and commas count too: 15 digits with 4 commas just fit when positive, but a minus
    // sign makes 20 and gives an empty string.
    if (length > 19) return "";
    std::string out(size_t(length), '0');
    int32_t pos = length - 1;
    int32_t written = 0;
    while (m > 0) {
        // Digits are written from the right, so the comma goes in before the 4th, 7th and later
        // digits. For a negative value, slot 0 is left over for the sign.
        if (written > 0 && written % 3 == 0) out[size_t(pos--)] = ',';
        out[size_t(pos--)] = char('0' + m % 10);
        m /= 10;
        ++written;
    }
    if (value < 0) out[0] = '-';
    return out;
}

int32_t Util::NumLength(int64_t value) { return digitCount(magnitude(value)); }

std::string Util::to_string(int32_t value) { return std::to_string(value); }

void Util::GetCharFromInt(char* buffer, int32_t value, int32_t bufferLength) {
    if (!buffer || bufferLength <= 0) return;
    std::memset(buffer, 0, size_t(bufferLength));
    // snprintf keeps room for the terminator: 12345 in a 4-byte buffer becomes "123".
    std::snprintf(buffer, size_t(bufferLength), "%d", value);
}

std::string Util::GetOrdinal(int32_t n) {
    int32_t last = n % 10, lastTwo = n % 100;
    // The last two digits rule out the teens: 21 gives "st", but 11 and 111 give "th".
    if (last == 1 && lastTwo != 11) return "st";
    if (last == 2 && lastTwo != 12) return "nd";
    if (last == 3 && lastTwo != 13) return "rd";
    return "th";
}

void Util::stringTokenize(const std::string& text, std::vector<std::string>& tokens, const std::string& delimiters) {
    // Skipping whole runs of delimiters means "a,,b" split on a comma gives only "a" and "b".
    // Tokens already in the vector stay.
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        size_t end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = text.find_first_not_of(delimiters, end);
    }
}

std::u32string Util::Utf8ToUnicode(const std::string& text) {
    std::u32string out;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // Through uint8_t, since a signed char would turn bytes from 0x80 up into huge values.
        const uint32_t lead = uint8_t(text[i]);
        if (lead < 0x80) {
            out.push_back(char32_t(lead));
            i += 1;
        } else if ((lead & 0xE0) == 0xC0) {
            // A failure discards the characters decoded so far as well.
            if (i + 1 >= n) return {};
            out.push_back(char32_t(((lead & 0x1F) << 6) | (uint8_t(text[i + 1]) & 0x3F)));
            i += 2;
        } else if ((lead & 0xF0) == 0xE0) {
            if (i + 2 >= n) return {};
            // The lead byte gives 4 bits and the next two give 6 each: EA B0 80 becomes A000 + C00
            // + 0 = U+AC00.
            out.push_back(char32_t(((lead & 0x0F) << 12) | ((uint8_t(text[i + 1]) & 0x3F) << 6) |
                                   (uint8_t(text[i + 2]) & 0x3F)));
            i += 3;
        } else {
            return {};
        }
    }
    return out;
}

void Util::GetTimeInfoFromSecond(int32_t totalSeconds, int32_t& hours, int32_t& minutes, int32_t& seconds) {
    // Hours are not wrapped into days: 3725 gives 1, 2, 5 and 90000 gives 25, 0, 0.
    hours = totalSeconds / 3600;
    int32_t rest = totalSeconds % 3600;
    minutes = rest / 60;
    seconds = rest % 60;
}

int64_t Util::GetTickCount() { return Clock::GetCurrentTimeMS(); }

float Util::easeSinIn(float t, float start, float duration, float change) {
    // The cosine falls from 1 to about 0, so the result runs from start to start + change, with
    // only about 29% of the change made at half time. The duration must not be zero.
    return start + change - change * std::cos(t / duration * (kPi / 2.0f));
}

float Util::CalculateDistance(int32_t dx, int32_t dy) {
    // 64-bit squares: large offsets would overflow int32.
    int64_t sum = int64_t(dx) * dx + int64_t(dy) * dy;
    return float(std::sqrt(double(sum)));
}

float Util::CaculateAngleBetweenTwoPoint(const eng::Vec2& a, const eng::Vec2& b) {
    // The range is -180 to 180: 0 when a lies in the +x direction from b, 90 when it lies in +y.
    return std::atan2(a.y - b.y, a.x - b.x) * 180.0f / kPi;
}

bool Util::CheckCollisionBetweenCircleAndRectangle(float y1, float y2, float x1, float x2, float centerX,
                                                   float centerY, float radius) {
    const float left = centerX - radius, right = centerX + radius;
    const float bottom = centerY - radius, top = centerY + radius;
    if (x1 <= right && y1 >= bottom) {
        if (!(x2 < left)) {
            if (y2 <= top) return true;
            if (y1 <= top && x2 <= right) return true;
        }
    } else if (!(x2 < left)) {
        if (y1 <= top && x2 <= right && y1 >= bottom) return true;
    }
    // Comparing squared distances avoids square roots; a corner exactly on the circle counts as a
    // hit.
    const float r2 = radius * radius;
    return distanceSquared(x1, y1, centerX, centerY) <= r2 || distanceSquared(x1, y2, centerX, centerY) <= r2 ||
           distanceSquared(x2, y1, centerX, centerY) <= r2 || distanceSquared(x2, y2, centerX, centerY) <= r2;
}

// XorDecrypt applies the same XOR, so both must use one key for a value to survive the round trip.
int32_t Util::XorEncrypt(int32_t value) { return int32_t(uint32_t(value) ^ kXorKey); }

int32_t Util::XorDecrypt(int32_t value) { return int32_t(uint32_t(value) ^ kXorKey); }
