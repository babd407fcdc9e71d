// The records that messages of several groups carry (the login record, the
// arena notifications, the feature messages), each kept as its bytes and
// read by offset, packed and little-endian as on the wire; and the text
// fields that travel with a length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Server/CommonData/CommonDataEnums.h"  // RewardAttachmentType
#include "framework/Base/WireRecord.h"

class PacketBase;

// --- text fields with a length ---
// A length field, then a char field one byte wider than the longest text,
// zero past the length. The texts are UTF-8 bytes.
constexpr int kUserNameMaxLength = 24;
constexpr size_t kUserNameFieldSize = 25;
constexpr int kGuildNameMaxLength = 36;
constexpr size_t kGuildNameFieldSize = 37;
constexpr int kGuildNoticeMaxLength = 240;
constexpr size_t kGuildNoticeFieldSize = 241;
constexpr int kGuildMemberNameMaxLength = 25;
constexpr size_t kGuildMemberNameFieldSize = 26;

// The text of a length at lengthOff (lengthBytes wide, read signed) and its
// field at fieldOff: false when the length lies outside 0..maxLength or the
// view does not hold the field; the text is the length's bytes.
bool ReadLengthText(const PacketBase& p, size_t lengthOff, int lengthBytes, size_t fieldOff, int maxLength,
                    std::string_view& text, int& length);
// What a sender puts in a length field and its char field: the given
// length held to 0..maxLength and to the text's own end.
std::string_view SendableText(const char* text, int length, int maxLength);

// --- records ---

// One potion slot.
struct PotionSlotInfo : WireRecord<4> {
    int16_t potionId() const { return get<0, int16_t>(); }  // 0: empty slot
    int16_t count() const { return get<2, int16_t>(); }
};

// One potion deck: the slots 0 to 4 in order.
struct PotionSlotProperty : WireRecord<20> {
    static constexpr int kSlots = 5;
    PotionSlotInfo slot(int i) const { return entry<0, PotionSlotInfo, kSlots>(i); }
};

// The hero's look: one appearance data id per AppearanceType 0 to 9.
struct AppearanceProperty : WireRecord<20> {
    static constexpr int kParts = 10;
    int16_t part(int type) const {
        return type >= 0 && type < kParts ? int16_t(ByteReader::load(bytes_ + 2 * size_t(type), 2)) : int16_t(0);
    }
};

// The three option lines of one equipment piece: three EquipmentOptionType
// bytes (0: no option on that line), then the three float values.
struct EquipmentOptionInfo : WireRecord<15> {
    static constexpr int kLines = 3;
    int8_t optionType(int line) const {
        return line >= 0 && line < kLines ? int8_t(bytes_[size_t(line)]) : int8_t(0);
    }
    float optionValue(int line) const {
        if (line < 0 || line >= kLines) return 0;
        uint32_t bits = uint32_t(ByteReader::load(bytes_ + 3 + 4 * size_t(line), 4));
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    void setLine(int line, int8_t type, float value) {
        if (line < 0 || line >= kLines) return;
        bytes_[size_t(line)] = uint8_t(type);
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (size_t i = 0; i < 4; ++i) bytes_[3 + 4 * size_t(line) + i] = uint8_t(bits >> (8 * i));
    }
};

// One equipment piece of a player.
struct EquipmentProperty : WireRecord<36> {
    int64_t instanceId() const { return get<0, int64_t>(); }
    int8_t equipmentType() const { return get<8, int8_t>(); }  // 1 weapon, 2-4 armour, 5-8 accessories
    int16_t dataId() const { return get<9, int16_t>(); }
    int8_t enhancement() const { return get<11, int8_t>(); }
    int16_t optionValue() const { return get<12, int16_t>(); }
    int16_t composeValue() const { return get<14, int16_t>(); }
    bool locked() const { return get<17, int8_t>() != 0; }
    int8_t lockedFlag() const { return get<17, int8_t>(); }
    int8_t transformValue() const { return get<18, int8_t>(); }
    int8_t place() const { return get<19, int8_t>(); }  // 0 inventory, 1 warehouse
    EquipmentOptionInfo options() const { return record<20, EquipmentOptionInfo>(); }
    bool equipped() const { return get<35, int8_t>() == 1; }
    int8_t equippedFlag() const { return get<35, int8_t>(); }

    void setInstanceId(int64_t v) { set<0>(v); }
    void setEquipmentType(int8_t v) { set<8>(v); }
    void setDataId(int16_t v) { set<9>(v); }
    void setEnhancement(int8_t v) { set<11>(v); }
    void setOptionValue(int16_t v) { set<12>(v); }
    void setComposeValue(int16_t v) { set<14>(v); }
    void setLocked(int8_t v) { set<17>(v); }
    void setTransformValue(int8_t v) { set<18>(v); }
    void setPlace(int8_t v) { set<19>(v); }
    void setOptions(const EquipmentOptionInfo& o) { std::memcpy(bytes_ + 20, o.data(), EquipmentOptionInfo::kSize); }
    void setEquipped(int8_t v) { set<35>(v); }
};

// The eight equipment decks: for each deck and each slot (the EquipmentType,
// slot 0 holding nothing) the instance id of the piece worn there, 0 for
// none; deck after deck.
struct EquipmentDeckProperty : WireRecord<576> {
    static constexpr int kDecks = 8;
    static constexpr int kSlots = 9;
    // 0 for a deck or slot outside the record.
    int64_t piece(int deck, int slot) const {
        if (!inside(deck, slot)) return 0;
        return int64_t(ByteReader::load(bytes_ + offset(deck, slot), 8));
    }
    void setPiece(int deck, int slot, int64_t id) {
        if (!inside(deck, slot)) return;
        for (size_t i = 0; i < 8; ++i) bytes_[offset(deck, slot) + i] = uint8_t(uint64_t(id) >> (8 * i));
    }
    static bool inside(int deck, int slot) { return deck >= 0 && deck < kDecks && slot >= 0 && slot < kSlots; }

private:
    static size_t offset(int deck, int slot) { return (size_t(deck) * kSlots + size_t(slot)) * 8; }
};

// One item of a player (everything that is not equipment).
struct ItemProperty : WireRecord<19> {
    int64_t instanceNo() const { return get<0, int64_t>(); }
    int8_t itemType() const { return get<8, int8_t>(); }  // ItemType
    int16_t dataId() const { return get<9, int16_t>(); }
    int32_t count() const { return get<11, int32_t>(); }
    int32_t value() const { return get<15, int32_t>(); }

    void setInstanceNo(int64_t v) { set<0>(v); }
    void setItemType(int8_t v) { set<8>(v); }
    void setDataId(int16_t v) { set<9>(v); }
    void setCount(int32_t v) { set<11>(v); }
    void setValue(int32_t v) { set<15>(v); }
};

// The uses left of one content quota.
struct ContentQuotaProperty : WireRecord<8> {
    int8_t quotaType() const { return get<0, int8_t>(); }  // ContentQuotaType
    int8_t subType() const { return get<1, int8_t>(); }
    int16_t remaining() const { return get<2, int16_t>(); }
    int32_t lastUseTime() const { return get<4, int32_t>(); }  // server time, seconds

    void setQuotaType(int8_t v) { set<0>(v); }
    void setSubType(int8_t v) { set<1>(v); }
    void setRemaining(int16_t v) { set<2>(v); }
    void setLastUseTime(int32_t v) { set<4>(v); }
};

// One entry of the equipment guide: a piece the player has owned.
struct EquipmentGuideProperty : WireRecord<6> {
    int8_t equipmentType() const { return get<0, int8_t>(); }
    int16_t dataId() const { return get<1, int16_t>(); }
    int8_t rewardReceived() const { return get<3, int8_t>(); }  // 0: the guide reward can be claimed
    int8_t spareFlag() const { return get<4, int8_t>(); }
    int8_t lookEquipped() const { return get<5, int8_t>(); }  // 1: the chosen look of its slot

    void setEquipmentType(int8_t v) { set<0>(v); }
    void setDataId(int16_t v) { set<1>(v); }
    void setRewardReceived(int8_t v) { set<3>(v); }
    void setSpareFlag(int8_t v) { set<4>(v); }
    void setLookEquipped(int8_t v) { set<5>(v); }
};

// A player's combat values; rates are fractions of 1.
struct BattleParameter : WireRecord<84> {
    int64_t hitPoints() const { return get<0, int64_t>(); }
    int32_t potionWeightLimit() const { return get<8, int32_t>(); }
    float defenceRate() const { return get<12, float>(); }
    float maxDamage() const { return get<16, float>(); }
    float minDamage() const { return get<20, float>(); }
    float attackSpeed() const { return get<32, float>(); }
    float attackRange() const { return get<36, float>(); }
    float criticalProbability() const { return get<40, float>(); }
    float criticalDamage() const { return get<44, float>(); }
    // Between critical damage and balance, in the order the values are listed.
    float criticalResistance() const { return get<48, float>(); }
    float balanceRate() const { return get<52, float>(); }
    float accuracyRate() const { return get<56, float>(); }
    float dodgeRate() const { return get<60, float>(); }
    // 0.1 lengthens the player's potion effects by 10 %.
    float potionDurationBonus() const { return get<68, float>(); }
    float penetrationRate() const { return get<72, float>(); }
    float moveSpeed() const { return get<76, float>(); }
    int32_t creatureValue() const { return get<80, int32_t>(); }
};

// The player's own duel ranking record.
struct RankingProperty : WireRecord<25> {
    int64_t value() const { return get<0, int64_t>(); }
    int32_t duelWins() const { return get<8, int32_t>(); }
    int32_t duelLosses() const { return get<12, int32_t>(); }
    int16_t duelPoints() const { return get<16, int16_t>(); }
    int8_t league() const { return get<18, int8_t>(); }
    int8_t lastValue() const { return get<24, int8_t>(); }
    void setDuelWins(int32_t v) { set<8>(v); }
    void setDuelLosses(int32_t v) { set<12>(v); }
    void setDuelPoints(int16_t v) { set<16>(v); }
    void setLeague(int8_t v) { set<18>(v); }
    // The league divided by 5 rounded up; 1 for a league of 0 or less.
    int duelGroup() const {
        int l = league();
        return l <= 0 ? 1 : (l + 4) / 5;
    }
};

// One player as the player detail popup shows it.
struct UserDetailInfo : WireRecord<482> {
    static constexpr int kWornPieces = 9;
    int32_t heroLevel() const { return get<2, int32_t>(); }
    int64_t rank() const { return get<9, int64_t>(); }
    int16_t costumeId() const { return get<17, int16_t>(); }
    int16_t weaponLookId() const { return get<19, int16_t>(); }
    int16_t shieldLookId() const { return get<21, int16_t>(); }
    std::string_view userName() const { return text<29, kUserNameFieldSize>(); }
    EquipmentProperty worn(int i) const { return entry<138, EquipmentProperty, kWornPieces>(i); }
    AppearanceProperty appearance() const { return record<462, AppearanceProperty>(); }
};

namespace ClientGamePacket {

// One friend.
struct FriendInfo : WireRecord<47> {
    int64_t userNo() const { return get<0, int64_t>(); }  // 0 ends a list
    int32_t score() const { return get<8, int32_t>(); }
    int8_t league() const { return get<12, int8_t>(); }
    int16_t duelPoints() const { return get<13, int16_t>(); }
    bool online() const { return get<15, int8_t>() != 0; }
    bool energySendable() const { return get<16, int8_t>() != 0; }
    void setEnergySendable(bool on) { set<16>(int8_t(on ? 1 : 0)); }
    int32_t lastLogout() const { return get<17, int32_t>(); }
    std::string_view userName() const { return text<21, kUserNameFieldSize>(); }
};

// A player who asked for friendship, or a recommended player.
struct FriendRequestInfo : WireRecord<41> {
    int64_t userNo() const { return get<0, int64_t>(); }  // 0 ends a list
    int32_t score() const { return get<8, int32_t>(); }
    int8_t league() const { return get<12, int8_t>(); }
    int16_t duelPoints() const { return get<13, int16_t>(); }
    std::string_view userName() const { return text<15, kUserNameFieldSize>(); }
};

// One reward.
struct RewardAttachmentInfo : WireRecord<12> {
    RewardAttachmentInfo() = default;
    RewardAttachmentInfo(int8_t type, int8_t subKind, int16_t dataId, int64_t amount) {
        set<0>(type);
        set<1>(subKind);
        set<2>(dataId);
        set<4>(amount);
    }
    int8_t type() const { return get<0, int8_t>(); }  // RewardAttachmentType
    int8_t subKind() const { return get<1, int8_t>(); }  // for equipment its EquipmentType
    int16_t dataId() const { return get<2, int16_t>(); }
    int64_t amount() const { return get<4, int64_t>(); }
};

}  // namespace ClientGamePacket

