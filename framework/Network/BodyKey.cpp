#include "framework/Network/BodyKey.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

void ScrambleBody(uint8_t* body, size_t length, const char* key) {
    if (!body || !key) return;
    size_t k = 0;
    for (size_t i = 0; i < length; ++i) {
        body[i] ^= uint8_t(key[k]);
        if (++k == size_t(kBodyKeyLength)) k = 0;
    }
}

BodyKeyStream::BodyKeyStream(const char* key) : hasKey_(key != nullptr) {
    if (!key) return;
    for (size_t i = 0; i < kSpan; ++i) span_[i] = uint8_t(key[i % size_t(kBodyKeyLength)]);
}

void BodyKeyStream::Apply(uint8_t* dst, const uint8_t* src, size_t n) const {
    if (!dst || !src || n == 0) return;
    if (!hasKey_) {
        if (dst != src) std::memmove(dst, src, n);
        return;
    }
    size_t i = 0;
    // Whole spans, a word at a time: every span starts at key character 0.
    for (; i + kSpan <= n; i += kSpan) {
        for (size_t w = 0; w < kSpan; w += 8) {
            uint64_t a, k;
            std::memcpy(&a, src + i + w, 8);
            std::memcpy(&k, span_ + w, 8);
            a ^= k;
            std::memcpy(dst + i + w, &a, 8);
        }
    }
    for (size_t w = 0; i + 8 <= n; i += 8, w += 8) {
        uint64_t a, k;
        std::memcpy(&a, src + i, 8);
        std::memcpy(&k, span_ + w, 8);
        a ^= k;
        std::memcpy(dst + i, &a, 8);
    }
    for (; i < n; ++i) dst[i] = uint8_t(src[i] ^ span_[i % kSpan]);
}

bool BuildBodyKey(int first, int second, int third, char out[kBodyKeyLength + 1]) {
    for (int v : {first, second, third})
        if (v < 0 || v > 999) {
            out[0] = 0;
            return false;
        }
    std::snprintf(out, kBodyKeyLength + 1, "%03d%03d%03d", first, second, third);
    return true;
}
