// Scrambling of message bodies on the game and arena connections: body byte i
// is XORed with character i mod 9 of the connection's key. The same call
// restores the body; the header is never touched.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kBodyKeyLength = 9;

// Does nothing without a key.
void ScrambleBody(uint8_t* body, size_t length, const char* key);

// A key laid out for scrambling eight bytes at a time: 72 bytes (the key
// eight times over) line its characters up with every word of a body.
class BodyKeyStream {
public:
    static constexpr size_t kSpan = 8 * kBodyKeyLength;

    // Without a key (null) Apply only copies.
    explicit BodyKeyStream(const char* key);
    bool HasKey() const { return hasKey_; }
    // dst[i] = src[i] ^ key[i mod 9] for i < n; dst may be src.
    void Apply(uint8_t* dst, const uint8_t* src, size_t n) const;

private:
    uint8_t span_[kSpan] = {};
    bool hasKey_ = false;
};

// Prints three numbers of 0..999 as three zero-padded digits each into out
// (9 digits and a terminator). False when a number is out of range.
bool BuildBodyKey(int first, int second, int third, char out[kBodyKeyLength + 1]);
