// The arena server's battle bodies, written byte by byte at the offsets the
// server uses: the creature record and its play information, the user
// records of the region, raid and duel enters, the member enters and leaves,
// and the creature messages. Tests build them here rather than from the
// client's own records, so a wrong offset on one side shows.
// Header-only.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/NetHandler.h"
#include "framework/Base/PacketBase.h"

namespace battle_bodies {

// Little-endian writes into a body that grows to hold them.
struct WireBody {
    std::vector<uint8_t> b;

    WireBody() = default;
    explicit WireBody(size_t n) : b(n, 0) {}
    WireBody& put(size_t off, uint64_t v, size_t n) {
        if (b.size() < off + n) b.resize(off + n, 0);
        for (size_t i = 0; i < n; ++i) b[off + i] = uint8_t(v >> (8 * i));
        return *this;
    }
    WireBody& i8(size_t off, int8_t v) { return put(off, uint8_t(v), 1); }
    WireBody& i16(size_t off, int16_t v) { return put(off, uint16_t(v), 2); }
    WireBody& i32(size_t off, int32_t v) { return put(off, uint32_t(v), 4); }
    WireBody& i64(size_t off, int64_t v) { return put(off, uint64_t(v), 8); }
    WireBody& f32(size_t off, float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return put(off, bits, 4);
    }
    // The text's bytes as they stand (no terminator added).
    WireBody& text(size_t off, const std::string& s) {
        for (size_t i = 0; i < s.size(); ++i) put(off + i, uint8_t(s[i]), 1);
        return *this;
    }
    WireBody& bytes(size_t off, const WireBody& from) {
        for (size_t i = 0; i < from.b.size(); ++i) put(off + i, from.b[i], 1);
        return *this;
    }
    size_t size() const { return b.size(); }
    // The bytes in hex, as the test peer's scenario lines take them.
    std::string hex() const {
        static const char digits[] = "0123456789abcdef";
        std::string s;
        for (uint8_t c : b) {
            s += digits[c >> 4];
            s += digits[c & 15];
        }
        return s;
    }
    PacketBase view(uint16_t type) const { return PacketBase(type, b.empty() ? nullptr : b.data(), b.size()); }
};

// The body handed to a receiver (the world, or one model) as a decoded message.
inline void deliver(NetHandler& to, uint16_t type, const WireBody& body) {
    PacketBase p = body.view(type);
    to.ProcessPacket(&p);
}

// The player's user number, through the record the soul strengthening
// answer carries (228 bytes, the number first).
inline void givePlayerUserNo(NetHandler& world, int64_t userNo) {
    deliver(world, GameMessage::StrengthenSoulRes, WireBody(228).i64(0, userNo));
}

constexpr size_t kPlayInfoSize = 26;
constexpr size_t kCreatureSize = 348;
constexpr size_t kUserSize = 435;
constexpr size_t kDuelUserSize = 429;
constexpr size_t kPlayInfoAt = 117;  // in the creature record
constexpr size_t kCreatureAt = 87;   // in the user record
constexpr size_t kRegionHeader = 11;

struct PlayInfo {
    int16_t id = 0;
    int16_t state = 2;
    int64_t hp = 100;
    int16_t facing = 0;
    float speed = 0;
    float x = 0, y = 0;
};

inline WireBody playInfo(const PlayInfo& p) {
    WireBody b(kPlayInfoSize);
    b.i16(0, p.id).i16(2, p.state).i64(4, p.hp).i16(12, p.facing).f32(14, p.speed).f32(18, p.x).f32(22, p.y);
    return b;
}

struct CreatureSpec {
    int16_t type = 1;  // CreatureType: 1 the hero
    int8_t grade = 0;
    int16_t dataId = 0;
    int16_t costume = 0;
    int16_t weapon = 0;  // worn in slot 1
    int64_t maxHp = 100;
    int8_t uncounted = 0;
    PlayInfo play;
    int16_t petId = 0, petLevel = 0;
    int8_t petVisible = 0;
    // The bytes the client does not read carry this, so keeping them shows.
    uint8_t unread = 0;
};

inline WireBody creature(const CreatureSpec& c) {
    WireBody b(kCreatureSize);
    for (size_t off : {size_t(31), size_t(167), size_t(168), size_t(169), size_t(170), size_t(212), size_t(243),
                       size_t(248), size_t(347)})
        b.put(off, c.unread, 1);
    b.i16(0, c.type).i8(2, c.grade).i16(3, c.dataId).i16(5, c.costume).i16(13 + 2, c.weapon).i8(32, c.uncounted);
    b.i64(33, c.maxHp).bytes(kPlayInfoAt, playInfo(c.play));
    b.i16(163, c.petId).i16(165, c.petLevel).i8(171, c.petVisible);
    return b;
}

struct UserSpec {
    int64_t userNo = 0;  // 0: an empty record
    int32_t level = 1;
    std::string name;
    int64_t guildNo = 0;
    std::string guildName;
    int8_t guildGrade = 0, guildRank = 0;
    CreatureSpec creature;
};

inline WireBody user(const UserSpec& u) {
    WireBody b(kUserSize);
    b.i64(0, u.userNo).i32(8, u.level).text(13, u.name).i64(38, u.guildNo).text(48, u.guildName);
    b.i8(85, u.guildGrade).i8(86, u.guildRank).bytes(kCreatureAt, creature(u.creature));
    return b;
}

// EnterRegionBattleNotify (2011).
inline WireBody regionEnter(int8_t gameType, int16_t region, const std::vector<UserSpec>& heroes,
                         const std::vector<UserSpec>& enemies) {
    WireBody b(kRegionHeader);
    b.i8(0, gameType).i16(1, region).i16(3, int16_t(heroes.size())).i16(5, int16_t(enemies.size())).i32(7, 0);
    size_t at = kRegionHeader;
    for (const auto* side : {&heroes, &enemies})
        for (const UserSpec& u : *side) {
            b.bytes(at, user(u));
            at += kUserSize;
        }
    return b;
}

// RegionUserEnterNotify (2012).
inline WireBody memberEnter(int32_t partyType, const UserSpec& u) {
    WireBody b;
    b.i32(0, partyType).bytes(4, user(u));
    return b;
}

// EnterRaidBattleNotify (2014): the boss, then ten users (missing ones empty).
inline WireBody raidEnter(const CreatureSpec& boss, const std::vector<UserSpec>& users) {
    WireBody b(kCreatureSize + 10 * kUserSize);
    b.bytes(0, creature(boss));
    for (size_t i = 0; i < users.size() && i < 10; ++i) b.bytes(kCreatureSize + i * kUserSize, user(users[i]));
    return b;
}

// RaidUserLeaveNotify (2016): the 16-bit count, then ten user numbers.
inline WireBody raidLeave(int16_t count, const std::vector<int64_t>& userNos) {
    WireBody b(82);
    b.i16(0, count);
    for (size_t i = 0; i < userNos.size() && i < 10; ++i) b.i64(2 + 8 * i, userNos[i]);
    return b;
}

struct DuelSpec {
    int16_t level = 1;
    std::string name;
    std::string guildName;
    int8_t guildGrade = 0, guildRank = 0;
    CreatureSpec creature;
};

inline WireBody duelUser(const DuelSpec& d) {
    WireBody b(kDuelUserSize);
    b.i64(0, 0x5151515151515151).i16(8, d.level).text(15, d.name).text(42, d.guildName);
    b.i8(79, d.guildGrade).i8(80, d.guildRank).bytes(81, creature(d.creature));
    return b;
}

// EnterDuelBattleNotify (2017): the player's side, then the opponent's.
inline WireBody duelEnter(const DuelSpec& player, const DuelSpec& opponent) {
    WireBody b;
    b.bytes(0, duelUser(player)).bytes(kDuelUserSize, duelUser(opponent));
    return b;
}

// --- creature messages ---

// PlayInfoNotify (2030).
inline WireBody playInfoNotify(int8_t kind, const PlayInfo& p) {
    WireBody b;
    b.i8(0, kind).bytes(1, playInfo(p));
    return b;
}
// ChangeCreatureStateNotify (2031).
inline WireBody stateNotify(int16_t id, int16_t state) { return WireBody(4).i16(0, id).i16(2, state); }
// SkillNotify (2033): only the caster is read here.
inline WireBody skillNotify(int16_t casterId) { return WireBody(48).i16(2, 301).i8(5, 1).i16(6, casterId); }
// MoveNotify (2038).
inline WireBody moveNotify(int16_t id, int16_t facing, float x, float y) {
    return WireBody(12).i16(0, id).i16(2, facing).f32(4, x).f32(8, y);
}
// UsePotionRes (2042).
inline WireBody potionUsed(int16_t id, int8_t slot, int16_t potionId, int16_t count) {
    return WireBody(7).i16(0, id).i8(2, slot).i16(3, potionId).i16(5, count);
}
// CreatureEquipmentChangedNotify (2048).
inline WireBody looksChanged(int16_t id, int8_t hideHelmet, int8_t hideShield, int16_t weaponLook, int16_t shieldLook) {
    return WireBody(8).i16(0, id).i8(2, hideHelmet).i8(3, hideShield).i16(4, weaponLook).i16(6, shieldLook);
}
// HpInfoNotify (2049).
inline WireBody hpNotify(int16_t id, int64_t hp, int64_t maxHp) {
    return WireBody(27).i16(0, id).i64(2, hp).i64(10, maxHp).i64(18, 5).i8(26, 1);
}
// UsePetRes (2051).
inline WireBody petPotionUsed(int16_t id, int16_t potionId, int16_t count) {
    return WireBody(6).i16(0, id).i16(2, potionId).i16(4, count);
}
// PetChangedNotify (2053): the pet id, level, four more bytes, the shown flag.
inline WireBody petChanged(int16_t id, int16_t petId, int16_t petLevel, int8_t visible) {
    return WireBody(11).i16(0, id).i16(2, petId).i16(4, petLevel).i32(6, 0x0A0B0C0D).i8(10, visible);
}
// RaidStatusNotify (220): a play information first.
inline WireBody raidStatus(const PlayInfo& p) { return playInfo(p).i64(26, 0); }
// ChangeCostumeRes (255).
inline WireBody costumeChanged(int16_t costumeId, int8_t worn) { return WireBody(3).i16(0, costumeId).i8(2, worn); }

// RegionUserLeaveNotify (2013): a value, the 16-bit count, then ten creature ids.
inline WireBody regionLeave(std::initializer_list<int16_t> ids) {
    WireBody b(26);
    b.i16(4, int16_t(ids.size()));
    size_t i = 0;
    for (int16_t id : ids) b.i16(6 + 2 * i++, id);
    return b;
}
// EffectNotify (2036): owner, target, BattleEffectType, potion, added.
inline WireBody effectNotify(int16_t owner, int16_t target, int16_t type, int16_t potionId, bool added) {
    return WireBody(10).i16(0, owner).i16(2, target).i16(4, type).i16(6, potionId).i8(8, added ? 1 : 0);
}

// --- skill casts, hits and the figure's effects ---

// SkillNotify (2033) in full: instance id, skill data id, SkillType, state,
// caster, ten target ids from 8 and ten values (values[0]: the throw angle)
// from 28.
inline WireBody skillCast(int16_t instance, int16_t skillId, int8_t kind, int8_t state, int16_t caster,
                          std::initializer_list<int16_t> targets = {}, std::initializer_list<int16_t> values = {}) {
    WireBody b(48);
    b.i16(0, instance).i16(2, skillId).i8(4, kind).i8(5, state).i16(6, caster);
    size_t i = 0;
    for (int16_t t : targets) b.i16(8 + 2 * i++, t);
    i = 0;
    for (int16_t v : values) b.i16(28 + 2 * i++, v);
    return b;
}
// HpInfoNotify (2049) of a hit: the value at 18 (below 0 damage), the kind
// at 26 (2 critical).
inline WireBody hitNotify(int16_t id, int64_t hp, int64_t value, int8_t kind) {
    return WireBody(27).i16(0, id).i64(2, hp).i64(10, 100).i64(18, value).i8(26, kind);
}
// EmoticonNotify (2039): a phrase (talk set) or a picture, by data id.
inline WireBody emoticonNotify(int16_t id, bool talk, int8_t dataId) {
    return WireBody(4).i8(0, talk ? 1 : 0).i16(1, id).i8(3, dataId);
}
// RegionRewardNotify (284): the creature, many coins, a grocery and its count.
inline WireBody regionReward(int16_t id, bool many, int16_t groceryId, int32_t count) {
    return WireBody(33).i16(0, id).i8(4, many ? 1 : 0).i16(17, groceryId).i32(19, count);
}

}  // namespace battle_bodies
