#include "tools/testpeer/lib/Wire.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace testpeer {

std::vector<uint8_t> frameBytesWithSize(uint16_t size, uint16_t id, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> f(4 + body.size());
    f[0] = uint8_t(size & 0xff);
    f[1] = uint8_t(size >> 8);
    f[2] = uint8_t(id & 0xff);
    f[3] = uint8_t(id >> 8);
    std::copy(body.begin(), body.end(), f.begin() + 4);
    return f;
}

std::vector<uint8_t> frameBytes(uint16_t id, const std::vector<uint8_t>& body) {
    return frameBytesWithSize(uint16_t(body.size() + 4), id, body);
}

void applyKey(uint8_t* bytes, size_t n, const std::string& key) {
    if (key.empty()) return;
    for (size_t i = 0; i < n; ++i) bytes[i] = uint8_t(bytes[i] ^ uint8_t(key[i % key.size()]));
}

std::string keyFromNumbers(const std::vector<long long>& numbers) {
    if (numbers.size() != 3) return "";
    std::ostringstream out;
    for (long long v : numbers) {
        if (v < 0 || v > 999) return "";
        out << std::setw(3) << std::setfill('0') << v;
    }
    return out.str();
}

std::string hex(const uint8_t* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        s.push_back(digits[p[i] >> 4]);
        s.push_back(digits[p[i] & 15]);
    }
    return s;
}

bool unhex(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    auto val = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() % 2) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = val(text[i]), lo = val(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(uint8_t(hi * 16 + lo));
    }
    return true;
}

Splitter::Result Splitter::next(Frame& out, unsigned& badSize) {
    if (pending() < 2) return Result::NeedMore;
    unsigned size = unsigned(buf_[pos_]) | (unsigned(buf_[pos_ + 1]) << 8);
    if (size < kSmallestFrame || size > kLargestFrame) {
        badSize = size;
        return Result::BadSize;
    }
    if (pending() < size) return Result::NeedMore;
    out.size = uint16_t(size);
    out.id = uint16_t(buf_[pos_ + 2] | (buf_[pos_ + 3] << 8));
    out.body.assign(buf_.begin() + long(pos_) + 4, buf_.begin() + long(pos_ + size));
    pos_ += size;
    if (pos_ == buf_.size()) {
        buf_.clear();
        pos_ = 0;
    } else if (pos_ > 65536) {
        buf_.erase(buf_.begin(), buf_.begin() + long(pos_));
        pos_ = 0;
    }
    return Result::Frame;
}

}  // namespace testpeer
