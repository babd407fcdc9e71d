// Bounds-checked little-endian writing: into a caller's fixed buffer (send
// buffers) or into a buffer of its own that grows. A write that does not fit a
// fixed buffer writes nothing and marks the writer failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class ByteWriter {
public:
    // Grows as needed.
    ByteWriter() = default;
    // Writes into buf, never past cap bytes.
    ByteWriter(void* buf, size_t cap) : fixed_(static_cast<uint8_t*>(buf)), cap_(buf ? cap : 0), bounded_(true) {}

    size_t size() const { return pos_; }
    bool ok() const { return ok_; }
    const uint8_t* data() const { return bounded_ ? fixed_ : own_.data(); }
    uint8_t* data() { return bounded_ ? fixed_ : own_.data(); }

    ByteWriter& u8(uint8_t v) { return put(v, 1); }
    ByteWriter& i8(int8_t v) { return put(uint8_t(v), 1); }
    ByteWriter& u16(uint16_t v) { return put(v, 2); }
    ByteWriter& i16(int16_t v) { return put(uint16_t(v), 2); }
    ByteWriter& u32(uint32_t v) { return put(v, 4); }
    ByteWriter& i32(int32_t v) { return put(uint32_t(v), 4); }
    ByteWriter& u64(uint64_t v) { return put(v, 8); }
    ByteWriter& i64(int64_t v) { return put(uint64_t(v), 8); }
    ByteWriter& f32(float v);
    ByteWriter& f64(double v);
    ByteWriter& bytes(const void* p, size_t n);
    ByteWriter& zeros(size_t n);
    // A fixed char[n] field: at most n - 1 characters, zero-padded to n, so
    // the field always ends in a terminator.
    ByteWriter& text(std::string_view s, size_t n);

    // Overwrites a 16-bit value already written (frame headers).
    bool patchU16(size_t offset, uint16_t v);

private:
    uint8_t* room(size_t n);
    ByteWriter& put(uint64_t v, size_t n) {
        if (uint8_t* p = room(n))
            for (size_t i = 0; i < n; ++i) p[i] = uint8_t(v >> (8 * i));
        return *this;
    }

    uint8_t* fixed_ = nullptr;
    size_t cap_ = 0;
    bool bounded_ = false;
    std::vector<uint8_t> own_;
    size_t pos_ = 0;
    bool ok_ = true;
};
