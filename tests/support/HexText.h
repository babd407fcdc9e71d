// Values and texts in the hex of the sent-request lines ("<id> <body>").
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace eng::test {

// Little-endian hex of a value of n bytes.
inline std::string Hex(uint64_t v, int n) {
    std::string s;
    char b[3];
    for (int i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", unsigned((v >> (8 * i)) & 0xff));
        s += b;
    }
    return s;
}
// A text in its zero-filled field of width bytes.
inline std::string HexField(const std::string& text, size_t width) {
    std::string s;
    char b[3];
    for (size_t i = 0; i < width; ++i) {
        std::snprintf(b, sizeof b, "%02x", i < text.size() ? unsigned(static_cast<unsigned char>(text[i])) : 0u);
        s += b;
    }
    return s;
}
// A text as the requests carry it: its length in a byte, then its field.
inline std::string HexSizedField(const std::string& text, size_t width) {
    return Hex(text.size(), 1) + HexField(text, width);
}

}  // namespace eng::test
