// The peer's own framing and scrambling. It shares no code with the client,
// so a transcription error on one side shows up as a mismatch instead of
// being mirrored on both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testpeer {

// Frame sizes (header included) a receiver takes.
constexpr unsigned kSmallestFrame = 4;
constexpr unsigned kLargestFrame = 65533;

struct Frame {
    uint16_t size = 0;
    uint16_t id = 0;
    std::vector<uint8_t> body;
};

// Header (size = 4 + body length, id) followed by the body.
std::vector<uint8_t> frameBytes(uint16_t id, const std::vector<uint8_t>& body);
// A header with any size field, followed by whatever body is given.
std::vector<uint8_t> frameBytesWithSize(uint16_t size, uint16_t id, const std::vector<uint8_t>& body);

// XOR of every byte with the key's characters in turn, starting at key[0].
void applyKey(uint8_t* bytes, size_t n, const std::string& key);

// Nine digits from three numbers of 0..999; "" when one is out of range.
std::string keyFromNumbers(const std::vector<long long>& numbers);

std::string hex(const uint8_t* p, size_t n);
inline std::string hex(const std::vector<uint8_t>& v) { return hex(v.data(), v.size()); }
bool unhex(const std::string& text, std::vector<uint8_t>& out);

// Cuts a byte stream into frames.
class Splitter {
public:
    enum class Result { NeedMore, Frame, BadSize };
    void push(const uint8_t* p, size_t n) { buf_.insert(buf_.end(), p, p + n); }
    // On BadSize, badSize holds the offending size field.
    Result next(Frame& out, unsigned& badSize);
    size_t pending() const { return buf_.size() - pos_; }

private:
    std::vector<uint8_t> buf_;
    size_t pos_ = 0;
};

}  // namespace testpeer
