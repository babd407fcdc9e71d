// Bounds-checked little-endian reading of bytes that came from outside
// (server frames, cached tables, stored settings). A read past the end
// returns 0 (or nothing) and marks the reader failed; it never reads a byte
// beyond the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class ByteReader {
public:
    ByteReader(const void* data, size_t size) : d_(static_cast<const uint8_t*>(data)), n_(data ? size : 0) {}

    size_t size() const { return n_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return n_ - pos_; }
    // False once any read or seek went past the end; it stays false.
    bool ok() const { return ok_; }

    bool seek(size_t pos);
    bool skip(size_t n);

    uint8_t u8() { return uint8_t(take(1)); }
    int8_t i8() { return int8_t(take(1)); }
    uint16_t u16() { return uint16_t(take(2)); }
    int16_t i16() { return int16_t(take(2)); }
    uint32_t u32() { return uint32_t(take(4)); }
    int32_t i32() { return int32_t(take(4)); }
    uint64_t u64() { return take(8); }
    int64_t i64() { return int64_t(take(8)); }
    float f32();
    double f64();
    // Copies n bytes; on a short buffer copies nothing and fails.
    bool bytes(void* out, size_t n) {
        if (!ok_ || n > n_ - pos_) {
            ok_ = false;
            pos_ = n_;
            return false;
        }
        if (n) std::memcpy(out, d_ + pos_, n);
        pos_ += n;
        return true;
    }
    // A fixed char[n] field: the text up to its first zero byte, at most n.
    std::string_view text(size_t n);

    // Little-endian value of n (1..8) bytes at p.
    static uint64_t load(const uint8_t* p, size_t n) {
        // The usual sizes as one load each: a record's field reads are many
        // a frame, and the loop stays a loop, byte by byte.
        switch (n) {
        case 1: return p[0];
        case 2: return word<uint16_t>(p);
        case 4: return word<uint32_t>(p);
        case 8: return word<uint64_t>(p);
        default: break;
        }
        uint64_t v = 0;
        for (size_t i = n; i-- > 0;) v = (v << 8) | p[i];
        return v;
    }

private:
    template <class T>
    static T word(const uint8_t* p) {
        T v;
        std::memcpy(&v, p, sizeof v);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        if constexpr (sizeof(T) == 2) v = __builtin_bswap16(v);
        if constexpr (sizeof(T) == 4) v = __builtin_bswap32(v);
        if constexpr (sizeof(T) == 8) v = __builtin_bswap64(v);
#endif
        return v;
    }

    uint64_t take(size_t n) {
        if (!ok_ || n > n_ - pos_) {
            ok_ = false;
            pos_ = n_;
            return 0;
        }
        uint64_t v = load(d_ + pos_, n);
        pos_ += n;
        return v;
    }

    const uint8_t* d_;
    size_t n_;
    size_t pos_ = 0;
    bool ok_ = true;
};
