/*
 * Appending writes take their bytes from room(), so the bounds check, the growth and the failed
 * state sit in one place. After one failure room() gives null to each later call, so a chain of
 * writes can be judged once by ok() at its end.
 */
#include "framework/Base/ByteWriter.h"

#include <cstring>

uint8_t* ByteWriter::room(size_t n) {
    if (!ok_) return nullptr;
    if (bounded_) {
        // pos_ never passes cap_, so the subtraction cannot wrap, as pos_ + n could.
        if (n > cap_ - pos_) {
            ok_ = false;
            return nullptr;
        }
        uint8_t* p = fixed_ + pos_;
        pos_ += n;
        return p;
    }
    own_.resize(pos_ + n);
    uint8_t* p = own_.data() + pos_;
    pos_ += n;
    return p;
}

ByteWriter& ByteWriter::f32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return u32(bits);
}

ByteWriter& ByteWriter::f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return u64(bits);
}

ByteWriter& ByteWriter::bytes(const void* p, size_t n) {
    if (uint8_t* d = room(n))
        if (n) std::memcpy(d, p, n);
    return *this;
}

ByteWriter& ByteWriter::zeros(size_t n) {
    if (uint8_t* d = room(n))
        if (n) std::memset(d, 0, n);
    return *this;
}

ByteWriter& ByteWriter::text(std::string_view s, size_t n) {
    uint8_t* d = room(n);
    if (!d || n == 0) return *this;
    // With n = 4, "abcdef" becomes "abc" and one zero.
    size_t len = s.size() < n - 1 ? s.size() : n - 1;
    if (len) std::memcpy(d, s.data(), len);
    std::memset(d + len, 0, n - len);
    return *this;
}

bool ByteWriter::patchU16(size_t offset, uint16_t v) {
    // With 4 bytes written, 2 is the last offset accepted.
    if (offset > pos_ || pos_ - offset < 2) return false;
    uint8_t* p = data() + offset;
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    return true;
}
