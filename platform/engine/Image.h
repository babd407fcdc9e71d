// Image headers. No pixels are decoded: an image is its PNG signature and
// IHDR chunk, which is all the engine needs for sizes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/Ref.h"

namespace eng {

class Image : public Ref {
public:
    bool init() { return true; }
    // Reads the PNG signature and IHDR; anything else (other formats, a short
    // or damaged header) fails with an engine log line.
    bool decode(const void* bytes, size_t len);
    // Same, with no log line (probing).
    static bool readHeader(const void* bytes, size_t len, Image& out);

    bool valid() const { return width_ > 0; }
    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    int bitDepth() const { return bitDepth_; }
    int colourType() const { return colourType_; }

    // Signature (8) + IHDR length, type, body (13) and CRC.
    static constexpr size_t kHeaderBytes = 33;

private:
    uint32_t width_ = 0, height_ = 0;
    int bitDepth_ = 0, colourType_ = 0;
};

}  // namespace eng
