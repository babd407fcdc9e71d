/*
 * Moves the cursor and reads floats and text under one rule: the first failure clears ok_ and
 * parks pos_ at the end, so later calls fail too. Since pos_ never passes n_, comparing n with n_
 * - pos_ cannot wrap, however large n is.
 */
#include "framework/Base/ByteReader.h"

bool ByteReader::seek(size_t pos) {
    if (!ok_ || pos > n_) {
        ok_ = false;
        pos_ = n_;
        return false;
    }
    pos_ = pos;
    return true;
}

bool ByteReader::skip(size_t n) {
    if (!ok_ || n > n_ - pos_) {
        ok_ = false;
        pos_ = n_;
        return false;
    }
    pos_ += n;
    return true;
}

float ByteReader::f32() {
    uint32_t bits = u32();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double ByteReader::f64() {
    uint64_t bits = u64();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string_view ByteReader::text(size_t n) {
    if (!ok_ || n > n_ - pos_) {
        ok_ = false;
        pos_ = n_;
        return {};
    }
    const char* s = reinterpret_cast<const char*>(d_ + pos_);
    const void* z = std::memchr(s, 0, n);
    size_t len = z ? size_t(static_cast<const char*>(z) - s) : n;
    // Skips the whole field, not just the text: "ab" in an 8-byte field gives 2 characters but
    // advances 8. The view points into the buffer, which must outlive it.
    pos_ += n;
    return std::string_view(s, len);
}
