// The records of the game connection's hello and login answers, as their
// receivers read them: views over the decoded body (which has the body's
// layout), every read bounded by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/WireRecord.h"

// HelloRes (170 bytes).
class HelloResRecord {
public:
    static constexpr size_t kBodySize = 170;
    // The table list of this client and the version slots (slot 0 unused).
    static constexpr int kTableCount = 81;
    static constexpr int kVersionSlots = 82;

    explicit HelloResRecord(const PacketBase& p) : p_(p) {}
    int16_t tableCount() const { return p_.i16(0); }
    // The server's version of table type 1..81; 0 for any other slot.
    int16_t tableVersion(int type) const { return type >= 1 && type < kVersionSlots ? p_.i16(2 + 2 * size_t(type)) : 0; }
    // All 82 slots as they came.
    void tableVersions(int16_t (&out)[kVersionSlots]) const {
        for (int i = 0; i < kVersionSlots; ++i) out[i] = p_.i16(2 + 2 * size_t(i));
    }
    int16_t clientUpdateNo() const { return p_.i16(166); }
    int8_t newAccountsClosed() const { return p_.i8(168); }
    int8_t skipDataCheck() const { return p_.i8(169); }

private:
    PacketBase p_;
};

// The player base record, the first 228 bytes of the login record; kept
// whole by the player and sent again whole by later messages.
struct PlayerBaseRecord : WireRecord<228> {
    // The tower kinds and field difficulties the record has room for.
    static constexpr int kTowerKinds = 7;
    static constexpr int kKillDifficulties = 9;

    int64_t userNo() const { return get<0, int64_t>(); }
    int16_t heroLevel() const { return get<24, int16_t>(); }
    int32_t leaderboardScore() const { return get<26, int32_t>(); }
    // The level the feature and table level requirements are compared with.
    int32_t userLevel() const { return get<26, int32_t>(); }
    int16_t spLevel() const { return get<40, int16_t>(); }
    int32_t skillPoint() const { return get<50, int32_t>(); }
    void setSkillPoint(int32_t v) { set<50>(v); }
    int16_t equipmentInventorySize() const { return get<78, int16_t>(); }
    int64_t guildId() const { return get<146, int64_t>(); }
    // The cleared stage of a tower kind, the ranker kills of a difficulty; 0
    // for one the record has no room for.
    int16_t challengeClearStage(int kind) const {
        return kind >= 0 && kind < kTowerKinds ? int16_t(ByteReader::load(bytes_ + 132 + 2 * size_t(kind), 2)) : int16_t(0);
    }
    uint16_t rankerKillCount(int difficulty) const {
        return difficulty >= 0 && difficulty < kKillDifficulties
                   ? uint16_t(ByteReader::load(bytes_ + 165 + 2 * size_t(difficulty), 2))
                   : uint16_t(0);
    }
    int64_t gold() const { return get<54, int64_t>(); }
    int64_t diamonds() const { return get<62, int64_t>(); }
    int64_t thirdMoney() const { return get<70, int64_t>(); }
    void setGold(int64_t v) { set<54>(v); }
    void setDiamonds(int64_t v) { set<62>(v); }
    void setThirdMoney(int64_t v) { set<70>(v); }
    int32_t energy() const { return get<92, int32_t>(); }
    int32_t secondEnergy() const { return get<96, int32_t>(); }
    int8_t basicDay() const { return get<108, int8_t>(); }
    int8_t newbieDay() const { return get<109, int8_t>(); }
    int8_t potionDeck() const { return get<111, int8_t>(); }
    void setPotionDeck(int8_t v) { set<111>(v); }
    int32_t blockEnd() const { return get<112, int32_t>(); }
    // 1 blocked for good, 2 blocked until blockEnd; any other value passes.
    int8_t blockState() const { return get<116, int8_t>(); }
    int8_t duelTimeSaving() const { return get<117, int8_t>(); }
    int16_t scarecrowId() const { return get<118, int16_t>(); }
    int16_t scarecrowLevel() const { return get<120, int16_t>(); }
    // Above 0 hides the part, as the hide answer and the option panel read it.
    bool helmetHidden() const { return get<130, int8_t>() > 0; }
    bool shieldHidden() const { return get<131, int8_t>() > 0; }
    int16_t offlineRegion() const { return get<154, int16_t>(); }
    int8_t onlineMode() const { return get<156, int8_t>(); }
    int8_t miniAttendanceDay() const { return get<161, int8_t>(); }
    // At 2 the option panel leaves out the coupon and the recommender.
    int8_t optionLayoutKind() const { return get<162, int8_t>(); }
    int8_t translationOption() const { return get<164, int8_t>(); }
    bool adsBoostOn() const { return get<183, int8_t>() != 0; }
    int32_t boostValue() const { return get<184, int32_t>(); }
    int8_t equipmentDeck() const { return get<188, int8_t>(); }
    void setEquipmentDeck(int8_t v) { set<188>(v); }
    int8_t actionSkillDeck() const { return get<189, int8_t>(); }
    void setActionSkillDeck(int8_t v) { set<189>(v); }
    int64_t bingoBoard() const { return get<190, int64_t>(); }
    int8_t nameLength() const { return get<202, int8_t>(); }
    // The name by its length, held to the field; "" for a length outside 0..24.
    std::string_view name() const {
        int n = nameLength();
        if (n < 0 || n > kUserNameMaxLength) return {};
        return std::string_view(reinterpret_cast<const char*>(bytes_ + 203), size_t(n));
    }

    // The writers of the later messages that change single fields.
    void setHeroLevel(int16_t v) { set<24>(v); }
    void setUserLevel(int32_t v) { set<26>(v); }
    void setSpLevel(int16_t v) { set<40>(v); }
    void setMoney(int64_t gold, int64_t diamonds, int64_t third) {
        set<54>(gold);
        set<62>(diamonds);
        set<70>(third);
    }
    void setEnergy(int32_t energy, int32_t chargeValue) {
        set<92>(energy);
        set<96>(chargeValue);
    }
    void setAttendanceDays(int8_t basic, int8_t newbie) {
        set<108>(basic);
        set<109>(newbie);
    }
    void setBlock(int8_t state, int32_t end) {
        set<116>(state);
        set<112>(end);
    }
    void setDuelTimeSaving(int8_t v) { set<117>(v); }
    void setScarecrow(int16_t id, int16_t level) {
        set<118>(id);
        set<120>(level);
    }
    void setHelmetHidden(int8_t v) { set<130>(v); }
    void setShieldHidden(int8_t v) { set<131>(v); }
    // False, and nothing written, for a kind or difficulty outside the field.
    bool setChallengeClearStage(int kind, uint16_t stage) {
        if (kind < 0 || kind >= kTowerKinds) return false;
        putU16(132 + 2 * size_t(kind), stage);
        return true;
    }
    bool setRankerKillCount(int difficulty, uint16_t kills) {
        if (difficulty < 0 || difficulty >= kKillDifficulties) return false;
        putU16(165 + 2 * size_t(difficulty), kills);
        return true;
    }
    void setGuildId(int64_t v) { set<146>(v); }
    void setOfflineRegion(int16_t v) { set<154>(v); }
    void setOnlineMode(int8_t v) { set<156>(v); }
    void setMiniAttendanceDay(int8_t v) { set<161>(v); }
    void setTranslationOption(int8_t v) { set<164>(v); }
    void setAdsBoost(int32_t value, int8_t on) {
        set<184>(value);
        set<183>(on);
    }
    // The name and its length; false, and nothing written, for a name longer
    // than the field holds. The field stays zero-terminated.
    bool setName(std::string_view n) {
        if (n.size() > size_t(kUserNameMaxLength)) return false;
        set<202>(int8_t(n.size()));
        std::memset(bytes_ + 203, 0, kNameField);
        std::memcpy(bytes_ + 203, n.data(), n.size());
        return true;
    }
    static constexpr size_t kNameField = 25;

private:
    void putU16(size_t at, uint16_t v) {
        bytes_[at] = uint8_t(v);
        bytes_[at + 1] = uint8_t(v >> 8);
    }
};

// ConnectServerRes (4607 bytes), the login record. The lists end at their
// first entry whose user number (or boss id) is 0.
class LoginRecord {
public:
    static constexpr size_t kBodySize = 4607;
    static constexpr int kPotionDecks = 5;
    static constexpr int kFriends = 50;
    static constexpr int kFriendRequests = 30;
    static constexpr int kRecommended = 10;
    static constexpr int kBosses = 72;

    explicit LoginRecord(const PacketBase& p) : p_(p) {}

    PlayerBaseRecord base() const { return load<PlayerBaseRecord>(0); }
    PotionSlotProperty potionDeck(int i) const {
        return i >= 0 && i < kPotionDecks ? load<PotionSlotProperty>(228 + size_t(i) * PotionSlotProperty::kSize)
                                          : PotionSlotProperty();
    }
    BattleParameter battleParameter() const { return load<BattleParameter>(328); }
    int friendCount() const { return listLength(412, ClientGamePacket::FriendInfo::kSize, kFriends); }
    ClientGamePacket::FriendInfo friendAt(int i) const {
        return i >= 0 && i < kFriends ? load<ClientGamePacket::FriendInfo>(412 + size_t(i) * ClientGamePacket::FriendInfo::kSize)
                                      : ClientGamePacket::FriendInfo();
    }
    int friendRequestCount() const { return listLength(2762, ClientGamePacket::FriendRequestInfo::kSize, kFriendRequests); }
    ClientGamePacket::FriendRequestInfo friendRequestAt(int i) const {
        return i >= 0 && i < kFriendRequests ? load<ClientGamePacket::FriendRequestInfo>(2762 + size_t(i) * ClientGamePacket::FriendRequestInfo::kSize)
                                             : ClientGamePacket::FriendRequestInfo();
    }
    int recommendedCount() const { return listLength(3992, ClientGamePacket::FriendRequestInfo::kSize, kRecommended); }
    ClientGamePacket::FriendRequestInfo recommendedAt(int i) const {
        return i >= 0 && i < kRecommended ? load<ClientGamePacket::FriendRequestInfo>(3992 + size_t(i) * ClientGamePacket::FriendRequestInfo::kSize)
                                          : ClientGamePacket::FriendRequestInfo();
    }
    int8_t recommendCount() const { return p_.i8(4402); }
    int8_t rewardableCount() const { return p_.i8(4403); }
    int8_t recommenderFlag() const { return p_.i8(4404); }
    AppearanceProperty appearance() const { return load<AppearanceProperty>(4405); }
    int defeatedBossCount() const {
        int n = 0;
        while (n < kBosses && p_.has(4425 + 2 * size_t(n), 2) && p_.i16(4425 + 2 * size_t(n)) != 0) ++n;
        return n;
    }
    int16_t defeatedBoss(int i) const { return i >= 0 && i < kBosses ? p_.i16(4425 + 2 * size_t(i)) : int16_t(0); }
    int64_t heroExp() const { return p_.i64(4569); }
    int64_t heroExpNext() const { return p_.i64(4577); }
    int32_t spExp() const { return p_.i32(4585); }
    int32_t spExpNext() const { return p_.i32(4589); }
    int32_t serverTime() const { return p_.i32(4593); }
    int32_t channel() const { return p_.i32(4598); }
    // Any value other than 3 turns the stored ads-boost setting off.
    int8_t adsBoostKind() const { return p_.i8(4604); }
    int8_t worldValue1() const { return p_.i8(4605); }
    int8_t worldValue2() const { return p_.i8(4606); }

private:
    template <class R>
    R load(size_t off) const {
        R r;
        r.Load(p_, off);
        return r;
    }
    // Entries up to the first whose leading int64 is 0.
    int listLength(size_t off, size_t entry, int max) const {
        int n = 0;
        while (n < max && p_.has(off + size_t(n) * entry, 8) && p_.i64(off + size_t(n) * entry) != 0) ++n;
        return n;
    }

    PacketBase p_;
};
