#include "framework/Network/BodyKey.h"

#include <cstdio>
#include <initializer_list>

void ScrambleBody(uint8_t* body, size_t length, const char* key) {
    if (!body || !key) return;
    size_t k = 0;
    for (size_t i = 0; i < length; ++i) {
        body[i] ^= uint8_t(key[k]);
        if (++k == size_t(kBodyKeyLength)) k = 0;
    }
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
