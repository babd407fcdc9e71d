// MessageNotify bodies for the chat tests and benchmarks: the count byte,
// then one 344-byte line each (kind at 0, the sender's name in its 25-byte
// field at 12, the text's length at 37 and the text in its 301-byte field
// at 39), each field cut to its width.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace eng::test {

struct ChatLineSpec {
    int8_t kind = 1;
    std::string name;
    std::string text;
};

inline std::vector<uint8_t> ChatNotifyBody(const std::vector<ChatLineSpec>& lines) {
    std::vector<uint8_t> b(1 + 344 * lines.size(), 0);
    b[0] = uint8_t(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        uint8_t* at = b.data() + 1 + 344 * i;
        at[0] = uint8_t(lines[i].kind);
        std::memcpy(at + 12, lines[i].name.data(), std::min<size_t>(lines[i].name.size(), 25));
        at[37] = uint8_t(lines[i].text.size());
        std::memcpy(at + 39, lines[i].text.data(), std::min<size_t>(lines[i].text.size(), 301));
    }
    return b;
}

}  // namespace eng::test
