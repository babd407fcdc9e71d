// The records of the arena battle notifications, as the world and the
// battle state read them: the creature and user records the enter
// notifications carry, and one record per notification whose decoded form is
// its body. Each is kept as its bytes and read by offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/WireRecord.h"

// --- creatures and users ---

// A creature's play state.
struct CreaturePlayInfo : WireRecord<26> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int16_t state() const { return get<2, int16_t>(); }  // CreatureState
    int64_t hitPoints() const { return get<4, int64_t>(); }
    int16_t facing() const { return get<12, int16_t>(); }  // degrees; 180 faces left
    float moveSpeed() const { return get<14, float>(); }   // map units per second
    float x() const { return get<18, float>(); }
    float y() const { return get<22, float>(); }

    void setCreatureId(int16_t id) { set<0>(id); }
    void setState(int16_t state) { set<2>(state); }
    void setHitPoints(int64_t hp) { set<4>(hp); }
    void setFacing(int16_t angle) { set<12>(angle); }
    void setMoveSpeed(float speed) { set<14>(speed); }
    void setPosition(float x, float y) {
        set<18>(x);
        set<22>(y);
    }
};

// One creature's battle record, copied whole into the creature.
struct CreatureProperty : WireRecord<348> {
    static constexpr int kEquipmentSlots = 9;
    static constexpr int kPotionSkillKeys = 5;
    int16_t creatureType() const { return get<0, int16_t>(); }  // CreatureType: 1 a hero
    int8_t grade() const { return get<2, int8_t>(); }           // CreatureGrade of a monster
    int16_t dataId() const { return get<3, int16_t>(); }
    int16_t costumeId() const { return get<5, int16_t>(); }
    int16_t weaponLookId() const { return get<7, int16_t>(); }
    int16_t shieldLookId() const { return get<9, int16_t>(); }
    bool hideHelmet() const { return get<11, int8_t>() != 0; }
    bool hideShield() const { return get<12, int8_t>() != 0; }
    // The data id worn in an EquipmentType slot 0..8 (0: nothing).
    int16_t equippedDataId(int slot) const {
        return slot >= 0 && slot < kEquipmentSlots ? int16_t(ByteReader::load(bytes_ + 13 + 2 * size_t(slot), 2))
                                                   : int16_t(0);
    }
    // Nonzero: the member is not counted among the alive ones.
    bool uncounted() const { return get<32, int8_t>() != 0; }
    BattleParameter battleParameter() const { return record<33, BattleParameter>(); }
    CreaturePlayInfo playInfo() const { return record<117, CreaturePlayInfo>(); }
    AppearanceProperty appearance() const { return record<143, AppearanceProperty>(); }
    int16_t petDataId() const { return get<163, int16_t>(); }  // 0 or less: no pet
    int16_t petLevel() const { return get<165, int16_t>(); }
    bool petShown() const { return get<171, int8_t>() != 0; }
    // The skill upgrade that lengthens the potion of deck slot 0..4 (a zero
    // key outside them), and the one of the pet's potion.
    int16_t potionSkillGroup(int slot) const { return potionSkillKey(slot, 0); }
    int16_t potionSkillLevel(int slot) const { return potionSkillKey(slot, 2); }
    int16_t petPotionSkillGroup() const { return get<244, int16_t>(); }
    int16_t petPotionSkillLevel() const { return get<246, int16_t>(); }

    void setCostumeId(int16_t id) { set<5>(id); }
    void setLooks(int8_t hideHelmet, int8_t hideShield, int16_t weaponLookId, int16_t shieldLookId) {
        set<11>(hideHelmet);
        set<12>(hideShield);
        set<7>(weaponLookId);
        set<9>(shieldLookId);
    }
    void setEquippedDataId(int slot, int16_t dataId) {
        if (slot < 0 || slot >= kEquipmentSlots) return;
        bytes_[13 + 2 * size_t(slot)] = uint8_t(uint16_t(dataId));
        bytes_[14 + 2 * size_t(slot)] = uint8_t(uint16_t(dataId) >> 8);
    }
    void setBattleParameter(const BattleParameter& p) { place<33>(p); }
    void setMaxHitPoints(int64_t hp) { set<33>(hp); }
    void setPlayInfo(const CreaturePlayInfo& info) { place<117>(info); }
    void setAppearance(const AppearanceProperty& look) { place<143>(look); }
    // The pet id, level and the four bytes after them, as a message carries them.
    void setPet(const uint8_t (&eight)[8], bool shown) {
        std::memcpy(bytes_ + 163, eight, sizeof eight);
        set<171>(int8_t(shown ? 1 : 0));
    }

private:
    template <size_t Off, class R>
    void place(const R& r) {
        static_assert(Off + R::kSize <= kSize, "record lies past the record");
        std::memcpy(bytes_ + Off, r.data(), R::kSize);
    }
    int16_t potionSkillKey(int slot, size_t at) const {
        return slot >= 0 && slot < kPotionSkillKeys ? int16_t(ByteReader::load(bytes_ + 172 + 8 * size_t(slot) + at, 2))
                                                    : int16_t(0);
    }
};

// One user in a region or raid.
struct BattleUserInfo : WireRecord<435> {
    int64_t userNo() const { return get<0, int64_t>(); }  // 0: an empty slot
    int32_t level() const { return get<8, int32_t>(); }
    std::string_view name() const { return text<13, 25>(); }
    int64_t guildId() const { return get<38, int64_t>(); }
    std::string_view guildName() const { return text<48, kGuildNameFieldSize>(); }
    int8_t guildGrade() const { return get<85, int8_t>(); }  // GuildMemberGrade; below 1 no guild
    int8_t guildRank() const { return get<86, int8_t>(); }   // below 1 none
    CreatureProperty creature() const { return record<87, CreatureProperty>(); }
};

// One side of a duel.
struct DuelUserInfo : WireRecord<429> {
    int16_t level() const { return get<8, int16_t>(); }
    int16_t duelPoints() const { return get<11, int16_t>(); }
    std::string_view name() const { return text<15, 27>(); }
    std::string_view guildName() const { return text<42, kGuildNameFieldSize>(); }
    int8_t guildGrade() const { return get<79, int8_t>(); }
    int8_t guildRank() const { return get<80, int8_t>(); }
    CreatureProperty creature() const { return record<81, CreatureProperty>(); }
};

// --- the enter notifications ---

// EnterRegionBattleNotify (2011): the header, then the hero and the enemy
// users. The handler hands it on only with counts that fit its body; a
// view of another body gives no user.
class RegionBattleRecord {
public:
    static constexpr size_t kHeaderSize = 11;
    // At most this many users in one notification.
    static constexpr int kMaxUsers = 75;

    explicit RegionBattleRecord(const PacketBase& p) : p_(p) {}
    int8_t gameType() const { return p_.i8(0); }  // GameType
    int16_t region() const { return p_.i16(1); }
    int16_t heroCount() const { return p_.i16(3); }
    int16_t enemyCount() const { return p_.i16(5); }
    int32_t value() const { return p_.i32(7); }
    // The counts agree with the body's length.
    bool fits() const {
        long h = heroCount(), e = enemyCount();
        return h >= 0 && e >= 0 && h + e <= kMaxUsers &&
               (long long)(h + e) * long(BattleUserInfo::kSize) + long(kHeaderSize) == (long long)p_.bodyLength();
    }
    BattleUserInfo hero(int i) const { return user(i, heroCount(), 0); }
    BattleUserInfo enemy(int i) const { return user(i, enemyCount(), heroCount()); }

private:
    BattleUserInfo user(int i, int count, int before) const {
        BattleUserInfo u;
        if (fits() && i >= 0 && i < count) u.Load(p_, kHeaderSize + size_t(before + i) * BattleUserInfo::kSize);
        return u;
    }
    PacketBase p_;
};

// RegionUserEnterNotify (2012): the party (PartyType) and the user.
struct RegionUserEnterRecord : WireRecord<439> {
    int32_t party() const { return get<0, int32_t>(); }
    BattleUserInfo user() const { return record<4, BattleUserInfo>(); }
};

// RegionUserLeaveNotify (2013): ten creature ids, the first count valid.
struct RegionUserLeaveRecord : WireRecord<26> {
    static constexpr int kSlots = 10;
    int32_t value() const { return get<0, int32_t>(); }
    int16_t count() const { return get<4, int16_t>(); }
    int16_t creatureId(int i) const {
        return i >= 0 && i < kSlots ? int16_t(ByteReader::load(bytes_ + 6 + 2 * size_t(i), 2)) : int16_t(0);
    }
};

// EnterRaidBattleNotify (2014): the boss and ten users (user number 0: empty).
struct RaidBattleRecord : WireRecord<4698> {
    static constexpr int kUsers = 10;
    CreatureProperty boss() const { return record<0, CreatureProperty>(); }
    BattleUserInfo user(int i) const { return entry<348, BattleUserInfo, kUsers>(i); }
};

// RaidUserLeaveNotify (2016): ten user numbers, the first count valid.
struct RaidUserLeaveRecord : WireRecord<82> {
    static constexpr int kSlots = 10;
    int16_t count() const { return get<0, int16_t>(); }
    int64_t userNo(int i) const {
        return i >= 0 && i < kSlots ? int64_t(ByteReader::load(bytes_ + 2 + 8 * size_t(i), 8)) : 0;
    }
};

// EnterDuelBattleNotify (2017): the player's side, then the opponent's.
struct DuelBattleRecord : WireRecord<858> {
    DuelUserInfo player() const { return record<0, DuelUserInfo>(); }
    DuelUserInfo opponent() const { return record<429, DuelUserInfo>(); }
};

// --- creature notifications and answers ---

// PlayInfoNotify (2030): kind (PlayInfoType: 0 the whole play information,
// 1 only its value).
struct PlayInfoRecord : WireRecord<27> {
    int8_t kind() const { return get<0, int8_t>(); }
    CreaturePlayInfo playInfo() const { return record<1, CreaturePlayInfo>(); }
};

// ChangeCreatureStateNotify (2031).
struct CreatureStateRecord : WireRecord<4> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int16_t state() const { return get<2, int16_t>(); }
};

// SkillNotify (2033).
struct SkillRecord : WireRecord<48> {
    static constexpr int kTargets = 10;
    int16_t instanceId() const { return get<0, int16_t>(); }
    int16_t skillId() const { return get<2, int16_t>(); }
    int8_t kind() const { return get<4, int8_t>(); }   // 10: paladin transformation
    int8_t state() const { return get<5, int8_t>(); }  // SkillState
    int16_t casterId() const { return get<6, int16_t>(); }
    int16_t targetId(int i) const {
        return i >= 0 && i < kTargets ? int16_t(ByteReader::load(bytes_ + 8 + 2 * size_t(i), 2)) : int16_t(0);
    }
    int16_t throwAngle() const { return get<28, int16_t>(); }
};

// EffectNotify (2036).
struct EffectRecord : WireRecord<10> {
    int16_t sourceId() const { return get<0, int16_t>(); }
    int16_t targetId() const { return get<2, int16_t>(); }
    int16_t effect() const { return get<4, int16_t>(); }  // BattleEffectType
    int16_t dataId() const { return get<6, int16_t>(); }
    bool active() const { return get<8, int8_t>() == 1; }
    bool pet() const { return get<9, int8_t>() == 1; }
};

// MoveNotify (2038).
struct MoveRecord : WireRecord<12> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int16_t facing() const { return get<2, int16_t>(); }
    float x() const { return get<4, float>(); }
    float y() const { return get<8, float>(); }
};

// EmoticonNotify (2039).
struct EmoticonRecord : WireRecord<4> {
    int8_t kind() const { return get<0, int8_t>(); }  // 1 talk bubble, 0 emoticon
    int16_t creatureId() const { return get<1, int16_t>(); }
    int8_t emoticonId() const { return get<3, int8_t>(); }
};

// UsePotionRes (2042).
struct UsePotionRecord : WireRecord<7> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int8_t slot() const { return get<2, int8_t>(); }
    PotionSlotInfo content() const { return record<3, PotionSlotInfo>(); }
};

// ChangeAttackModeRes (2045).
struct AttackModeRecord : WireRecord<4> {
    int8_t attackMode() const { return get<0, int8_t>(); }
    int8_t autoPotion() const { return get<1, int8_t>(); }
    int8_t third() const { return get<2, int8_t>(); }
    int8_t autoSkill() const { return get<3, int8_t>(); }
};

// LevelUpNotify (2047).
struct CreatureLevelRecord : WireRecord<4> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int16_t level() const { return get<2, int16_t>(); }
};

// CreatureEquipmentChangedNotify (2048).
struct CreatureEquipmentRecord : WireRecord<8> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    bool hideHelmet() const { return get<2, int8_t>() != 0; }
    bool hideShield() const { return get<3, int8_t>() != 0; }
    int16_t weaponLookId() const { return get<4, int16_t>(); }
    int16_t shieldLookId() const { return get<6, int16_t>(); }
};

// HpInfoNotify (2049).
struct HpInfoRecord : WireRecord<27> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int64_t hitPoints() const { return get<2, int64_t>(); }
    int64_t maxHitPoints() const { return get<10, int64_t>(); }
    int64_t damage() const { return get<18, int64_t>(); }
    int8_t hitKind() const { return get<26, int8_t>(); }
};

// UsePetRes (2051).
struct UsePetRecord : WireRecord<6> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int16_t potionId() const { return get<2, int16_t>(); }
    int16_t potionCount() const { return get<4, int16_t>(); }
};

// PetChangedNotify (2053).
struct PetChangedRecord : WireRecord<11> {
    int16_t creatureId() const { return get<0, int16_t>(); }
    int16_t petDataId() const { return get<2, int16_t>(); }
    int16_t petLevel() const { return get<4, int16_t>(); }
    bool petShown() const { return get<10, int8_t>() != 0; }
};

// ReviveRes (2055).
struct ReviveRecord : WireRecord<4> {
    int16_t reviverId() const { return get<0, int16_t>(); }
    int16_t revivedId() const { return get<2, int16_t>(); }
};
