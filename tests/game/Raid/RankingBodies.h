// The ranking answers the challenge and raid ranking windows hand their
// lists, as the server writes them: GetRankingListRes (2498 bytes, rows of
// 49 from byte 3) and GetRaidRankingListRes (1749 bytes, rows of 34 from
// byte 3, then the last attacker).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ranking_bodies {

struct Ranker {
    int64_t user;
    std::string name;
    int32_t value;      // the level, or the score of a boss challenge
    int16_t floor = 0;  // the highest floor of a tower ranker
};

inline void put(std::vector<uint8_t>& b, size_t at, int64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) b[at + i] = uint8_t(uint64_t(value) >> (8 * i));
}
inline void putName(std::vector<uint8_t>& b, size_t at, const std::string& name) {
    std::memcpy(&b[at], name.data(), name.size());
}

// One ranked player, user 7 named "z", unless others are given.
inline std::vector<uint8_t> rankingList(int8_t type, int16_t subKey, const std::vector<Ranker>& rows = {{7, "z", 0}}) {
    std::vector<uint8_t> b(2498, 0);
    b[0] = uint8_t(type);
    put(b, 1, subKey, 2);
    for (size_t k = 0; k < rows.size(); ++k) {
        const size_t at = 3 + 49 * k;
        put(b, at, rows[k].user, 8);
        put(b, at + 8, rows[k].value, 4);
        put(b, at + 15, rows[k].floor, 2);
        putName(b, at + 23, rows[k].name);
    }
    return b;
}

// A raid's ranking of a league group: its rows in rank order, the last
// attacker and the player's own score.
inline std::vector<uint8_t> raidRankingList(int8_t group, const std::vector<std::pair<std::string, int64_t>>& rows,
                                            const std::pair<std::string, int64_t>& last, int64_t mine) {
    std::vector<uint8_t> b(1749, 0);
    b[2] = uint8_t(group);
    auto row = [&b](size_t at, const std::pair<std::string, int64_t>& r) {
        b[at] = 1;
        putName(b, at + 1, r.first);
        put(b, at + 26, r.second, 8);
    };
    for (size_t k = 0; k < rows.size(); ++k) row(3 + 34 * k, rows[k]);
    row(3 + 34 * 50, last);
    put(b, 3 + 34 * 51, mine, 8);
    return b;
}

}  // namespace ranking_bodies
