/*
 * Checks the first 33 bytes of a PNG and takes size, bit depth and colour type from them. Both
 * entry points rest on check, which returns a reason text or null; decode logs that reason, while
 * readHeader stays silent.
 */
#include "platform/engine/Image.h"

#include <zlib.h>

#include <cstring>

#include "platform/engine/Runtime.h"

namespace eng {
namespace {

const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG numbers are big-endian: the bytes 00 00 01 00 give 256.
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

// Bit depths each colour type allows.
bool depthAllowed(int type, int depth) {
    switch (type) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Null means the header is good; w and h are set only once the checksum has passed.
const char* check(const uint8_t* b, size_t len, uint32_t& w, uint32_t& h) {
    if (!b || len < 8 || std::memcmp(b, kSignature, 8) != 0) return "not a PNG";
    if (len < Image::kHeaderBytes) return "PNG header cut short";
    if (be32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0) return "PNG without IHDR";
    uLong crc = crc32(0L, Z_NULL, 0);
    // The checksum covers chunk type and body, 4 + 13 = 17 bytes from offset 12, and is stored
    // right behind them at 29.
    crc = crc32(crc, b + 12, 17);
    if (uint32_t(crc) != be32(b + 29)) return "PNG header checksum mismatch";
    w = be32(b + 16);
    h = be32(b + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return "PNG size out of range";
    int depth = b[24], type = b[25];
    if (!depthAllowed(type, depth)) return "PNG colour type or depth invalid";
    if (b[26] != 0 || b[27] != 0 || b[28] > 1) return "PNG method fields invalid";
    return nullptr;
}

}  // namespace

bool Image::readHeader(const void* bytes, size_t len, Image& out) {
    const uint8_t* b = static_cast<const uint8_t*>(bytes);
    uint32_t w = 0, h = 0;
    // A non-null reason is a failure, and out is left as it was.
    if (check(b, len, w, h)) return false;
    out.width_ = w;
    out.height_ = h;
    out.bitDepth_ = b[24];
    out.colourType_ = b[25];
    return true;
}

bool Image::decode(const void* bytes, size_t len) {
    uint32_t w = 0, h = 0;
    if (const char* why = check(static_cast<const uint8_t*>(bytes), len, w, h)) {
        log("Image: %s (%zu bytes)", why, len);
        // A zero width makes valid() false, so a reused image does not keep its former size.
        width_ = height_ = 0;
        return false;
    }
    return readHeader(bytes, len, *this);
}

}  // namespace eng
