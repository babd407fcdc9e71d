// The records that messages of several groups carry (the login record, the
// arena notifications, the feature messages), each kept as its bytes and
// read by offset, packed and little-endian as on the wire; and the text
// fields that travel with a length.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The option values of one equipment piece, kept as one block.
struct EquipmentOptionInfo : WireRecord<15> {};

// One equipment piece of a player.
struct EquipmentProperty : WireRecord<36> {
    int64_t instanceId() const { return get<0, int64_t>(); }
    int8_t equipmentType() const { return get<8, int8_t>(); }  // 1 weapon, 2-4 armour, 5-8 accessories
    int16_t dataId() const { return get<9, int16_t>(); }
    int8_t enhancement() const { return get<11, int8_t>(); }
    int16_t optionValue() const { return get<12, int16_t>(); }
    bool locked() const { return get<17, int8_t>() != 0; }
    int8_t place() const { return get<19, int8_t>(); }  // 0 inventory, 1 warehouse
    EquipmentOptionInfo options() const { return record<20, EquipmentOptionInfo>(); }
    bool equipped() const { return get<35, int8_t>() == 1; }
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
    float balanceRate() const { return get<52, float>(); }
    float accuracyRate() const { return get<56, float>(); }
    float dodgeRate() const { return get<60, float>(); }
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

