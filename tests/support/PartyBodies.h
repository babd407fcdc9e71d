// The party notifications' member record (42 bytes: user number, grade,
// online flag, league, level, game type, region, name length, 25-byte name)
// and the join notification's three slots, as the server lays them out.
// Header-only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace party_bodies {

struct Mate {
    int64_t id = 0;  // 0: an empty slot
    int8_t grade = 2;  // 1 leader, 2 member
    int16_t level = 10;
    std::string name;
    int8_t online = 1;
    int8_t gameType = 1;
    int16_t region = 0;
    int8_t league = 1;
};

inline std::vector<uint8_t> Member(const Mate& m) {
    std::vector<uint8_t> b(42, 0);
    for (int k = 0; k < 8; ++k) b[size_t(k)] = uint8_t(uint64_t(m.id) >> (8 * k));
    b[8] = uint8_t(m.grade);
    b[9] = uint8_t(m.online);
    b[10] = uint8_t(m.league);
    b[11] = uint8_t(uint16_t(m.level) & 0xff);
    b[12] = uint8_t(uint16_t(m.level) >> 8);
    b[13] = uint8_t(m.gameType);
    b[14] = uint8_t(uint16_t(m.region) & 0xff);
    b[15] = uint8_t(uint16_t(m.region) >> 8);
    const size_t n = std::min<size_t>(m.name.size(), 25);
    b[16] = uint8_t(n);
    std::copy_n(m.name.begin(), n, b.begin() + 17);
    return b;
}

// The join's three slots in order; missing ones are empty.
inline std::vector<uint8_t> Join(const std::vector<Mate>& mates) {
    std::vector<uint8_t> b;
    for (size_t i = 0; i < 3; ++i) {
        const std::vector<uint8_t> m = Member(i < mates.size() ? mates[i] : Mate{});
        b.insert(b.end(), m.begin(), m.end());
    }
    return b;
}

}  // namespace party_bodies
