/*
 * Turns server broadcasts and notification packets into finished chat lines, with wording from the
 * text table. BroadcastText hands a comma-separated field list to the translator for its type,
 * which splits it, checks the field count and fills the text. The functions ending in Lines read a
 * packet body at fixed byte offsets and return the lines to add, or an empty list when a condition
 * fails. Nothing is kept between calls: the text table and game data are fetched each time, and
 * the code allows for either not existing.
 */
#include "Classes/Social/ChatNoticeTexts.h"

#include <cmath>
#include <limits>

#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"

// Kept inside the named namespace: the folder builds as one unit.
namespace ChatNoticeTexts {
namespace {

std::string noticeText(const std::string& alias) {
    return TextManager::Exists() ? TextManager::GetInstance()->GetTextData(alias) : std::string();
}

std::string systemName() { return noticeText("CHATTING_SYSTEM"); }

const GameData* noticeData() { return GameData::IfExists(); }

// atoi's reading: leading blanks, a sign, then digits; held to 32 bits
// instead of overflowing.
int32_t decimalOf(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // The loop stops once v passes 2147483648, so the 64-bit value cannot overflow. That number
    // itself is let through because "-2147483648" is valid. For "99999999999" the loop stops at
    // 9999999999 and the result is held to 2147483647.
    int64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1) break;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

std::vector<std::string> fieldsOf(std::string_view text) {
    std::vector<std::string> fields;
    Util::stringTokenize(std::string(text), fields, ",");
    return fields;
}

// Maps grades 1 to 4 to the alias of their name. Any other value is logged and gives an empty
// alias, which the translators still look up, so a bad grade does not drop the broadcast.
std::string gradeAlias(const std::string& field) {
    switch (decimalOf(field)) {
        case 1: return "EQUIPMENT_GRADE_NORMAL";
        case 2: return "EQUIPMENT_GRADE_RARE";
        case 3: return "EQUIPMENT_GRADE_UNIQUE";
        case 4: return "EQUIPMENT_GRADE_LEGEND";
        default:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grade", LOG_SRC);
            return std::string();
    }
}

// A broadcast short of the fields its type reads makes no line.
bool enoughFields(int8_t type, const std::vector<std::string>& fields, size_t needed) {
    if (fields.size() >= needed) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,too few broadcast fields, type:%d, fields:%d, needed:%d", LOG_SRC, int(type),
               int(fields.size()), int(needed));
    return false;
}

// The rate shown as a whole percentage, in float as the field is; a value
// without a 32-bit result shows as 0.
int32_t percentOf(float rate) {
    const float v = rate * 100.0f;
    // The range is tested before the cast, because converting a float outside the int32 range is
    // undefined in C++. A float cannot hold 2147483647 exactly, hence >= 2147483648. The cast
    // drops the fraction: 0.255 makes 25.5 and shows as 25.
    if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return 0;
    return int32_t(v);
}

// The count comes before the item's name only in display language 0.
bool countFirst() { return !TextManager::Exists() || TextManager::GetInstance()->GetDisplayLanguageType() == 0; }

std::vector<ChatNoticeLine> oneLine(int8_t type, std::string name, std::string text) {
    std::vector<ChatNoticeLine> lines;
    lines.push_back(ChatNoticeLine{type, std::move(name), std::move(text)});
    return lines;
}

// A grocery record's name; false (logged) when the id is not in the table.
bool itemName(int16_t dataId, std::string& name) {
    const GameData* data = noticeData();
    const GroceryData* item = data ? data->GetGroceryData(dataId) : nullptr;
    if (!item) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, dataId:%d", LOG_SRC, int(dataId));
        return false;
    }
    name = noticeText(item->titleAlias);
    return true;
}

// RegionRewardNotify, 33 bytes.
constexpr size_t kRegionRewardSize = 33;
// From the gold on, the fields are packed without gaps: 8 bytes at 5 put the amount at 13, and the
// 4-byte rate at 29 ends at 33, the full size. Changing a field's width moves every offset after
// it.
constexpr size_t kRegionMonsterAt = 2;
constexpr size_t kRegionGoldAt = 5;
constexpr size_t kRegionAmountAt = 13;
constexpr size_t kRegionItemAt = 17;
constexpr size_t kRegionItemCountAt = 19;
constexpr size_t kRegionWeaponAt = 23;
constexpr size_t kRegionArmorAt = 25;
constexpr size_t kRegionAccessoryAt = 27;
constexpr size_t kRegionRateAt = 29;

// PartyRewardNotify, 18 bytes.
constexpr size_t kPartyRewardSize = 18;
constexpr size_t kPartyValueAt = 0;
constexpr size_t kPartyAmountAt = 8;
constexpr size_t kPartyItemAt = 12;
constexpr size_t kPartyItemCountAt = 14;

// GuildMemberListNotify and GuildAccountBookNotify: kind, count, records.
constexpr size_t kGuildListKindAt = 0;
// The count is two bytes wide, so records start at 3. Both guild packets share this head, which
// lets recordsHeld serve the two.
constexpr size_t kGuildListCountAt = 1;
constexpr size_t kGuildListRecordsAt = 3;
constexpr size_t kMemberSize = 84;
constexpr size_t kMemberNameAt = 58;
constexpr size_t kMemberNameField = 26;
constexpr size_t kBookRowSize = 46;
constexpr size_t kBookSpentAt = 0;
// The length byte sits right before its name, and the name field ends the record: 21 + 25 = 46.
constexpr size_t kBookNameLengthAt = 20;
constexpr size_t kBookNameAt = 21;
constexpr size_t kBookNameField = 25;

// PremiumBuffNotify, 30 bytes.
constexpr size_t kPremiumSize = 30;
constexpr size_t kPremiumNameLengthAt = 4;
constexpr size_t kPremiumNameAt = 5;
constexpr size_t kPremiumNameField = 25;

// LevelUpNotify of the arena, 4 bytes.
constexpr size_t kLevelUpSize = 4;
constexpr size_t kLevelUpCreatureAt = 0;
constexpr size_t kLevelUpLevelAt = 2;

// The size must match exactly, so a longer body is refused too. Callers run this before they read
// a field, because the offsets take no account of the body's real length.
bool sizeIs(const PacketBase& body, size_t size) {
    if (body.bodyLength() == size) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid notice size, type:%d, bodySize:%d, expected:%d", LOG_SRC,
               int(body.type()), int(body.bodyLength()), int(size));
    return false;
}

// The records a counted list really holds: the count, held to the body.
int recordsHeld(const PacketBase& body, size_t recordSize) {
    const int count = body.i16(kGuildListCountAt);
    if (count <= 0) return 0;
    // The test keeps the unsigned subtraction from wrapping on a short body. The division drops a
    // record cut off at the end: 171 bytes leave 168, room for two members of 84, so a count of 5
    // becomes 2.
    const size_t room = body.bodyLength() > kGuildListRecordsAt ? body.bodyLength() - kGuildListRecordsAt : 0;
    const size_t held = room / recordSize;
    if (size_t(count) > held) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,count past its records, type:%d, count:%d, records:%d", LOG_SRC,
                   int(body.type()), count, int(held));
        return int(held);
    }
    return count;
}

// A name given by its length, read within its field and up to a zero byte.
std::string nameWithin(const PacketBase& body, size_t at, int length, size_t field) {
    // The length comes from a signed byte, so 128 or more reads as negative and gives no
    // characters. One past the field is held to it: 40 in a field of 25 reads 25.
    const size_t n = length <= 0 ? 0 : (size_t(length) < field ? size_t(length) : field);
    return std::string(body.text(at, n));
}

}  // namespace

// These are the same six types BroadcastText rebuilds. A new broadcast type has to be added to
// both switches, or the two disagree.
bool IsBroadcast(int8_t type) {
    switch (type) {
        case CHAT_MESSAGE_ENHANCE_EQUIPMENT:
        case CHAT_MESSAGE_ACQUIRE_EQUIPMENT:
        case CHAT_MESSAGE_TRANSCEND_EQUIPMENT:
        case CHAT_MESSAGE_ACQUIRE_COSTUME:
        case CHAT_MESSAGE_ACQUIRE_PET:
        case CHAT_MESSAGE_RAID_AUCTION_GIFT:
            return true;
        default:
            return false;
    }
}

// The type is tested before the fields, so a type not handled here gives an empty string whatever
// its text holds; only a handled type short of fields gives no value.
std::optional<std::string> translateNotificationMessage(int8_t type, std::string_view text) {
    const char* alias = nullptr;
    switch (type) {
        case CHAT_MESSAGE_ENHANCE_EQUIPMENT: alias = "CHAT_MESSAGE_ENHANCE_EQUIPMENT"; break;
        case CHAT_MESSAGE_ACQUIRE_EQUIPMENT: alias = "CHAT_MESSAGE_ACQUIRE_EQUIPMENT"; break;
        case CHAT_MESSAGE_TRANSCEND_EQUIPMENT: alias = "CHAT_MESSAGE_TRANSCEND_EQUIPMENT"; break;
        default: return std::string();
    }
    const std::vector<std::string> f = fieldsOf(text);
    if (!enoughFields(type, f, 4)) return std::nullopt;
    // Fields 0 and 3 go in as received, field 1 is a grade number and field 2 is itself a text
    // alias. With "Ann,3,SOME_ALIAS,7" the second argument is the text of EQUIPMENT_GRADE_UNIQUE.
    return TextFormat::Format(noticeText(alias), f[0], noticeText(gradeAlias(f[1])), noticeText(f[2]), f[3]);
}

std::optional<std::string> translateNotificationMessage3(int8_t type, std::string_view text) {
    const char* alias = nullptr;
    switch (type) {
        case CHAT_MESSAGE_ACQUIRE_COSTUME: alias = "CHAT_MESSAGE_ACQUIRE_COSTUME"; break;
        case CHAT_MESSAGE_ACQUIRE_PET: alias = "CHAT_MESSAGE_ACQUIRE_PET"; break;
        default: return std::string();
    }
    const std::vector<std::string> f = fieldsOf(text);
    if (!enoughFields(type, f, 3)) return std::nullopt;
    return TextFormat::Format(noticeText(alias), f[0], noticeText(gradeAlias(f[1])), noticeText(f[2]));
}

std::optional<std::string> translateNotificationMessage2(int8_t type, std::string_view text) {
    if (type != CHAT_MESSAGE_RAID_AUCTION_GIFT) return std::string();
    const std::vector<std::string> f = fieldsOf(text);
    if (!enoughFields(type, f, 3)) return std::nullopt;
    // The amounts are parsed only to choose the text; the field is shown as received. "Ann,500,0"
    // takes the gold text with "500", "Ann,0,30" the ruby text with "30", and "Ann,0,0" gives an
    // empty string.
    const bool gold = decimalOf(f[1]) > 0;
    const bool ruby = decimalOf(f[2]) > 0;
    if (gold && ruby) return TextFormat::Format(noticeText("CHAT_MESSAGE_RAID_AUCTION_GIFT_BOTH"), f[0], f[1], f[2]);
    if (gold) return TextFormat::Format(noticeText("CHAT_MESSAGE_RAID_AUCTION_GIFT_GOLD"), f[0], f[1]);
    if (ruby) return TextFormat::Format(noticeText("CHAT_MESSAGE_RAID_AUCTION_GIFT_RUBY"), f[0], f[2]);
    return std::string();
}

std::optional<std::string> BroadcastText(int8_t type, std::string_view text) {
    switch (type) {
        case CHAT_MESSAGE_ENHANCE_EQUIPMENT:
        case CHAT_MESSAGE_ACQUIRE_EQUIPMENT:
        case CHAT_MESSAGE_TRANSCEND_EQUIPMENT:
            return translateNotificationMessage(type, text);
        case CHAT_MESSAGE_ACQUIRE_COSTUME:
        case CHAT_MESSAGE_ACQUIRE_PET:
            return translateNotificationMessage3(type, text);
        case CHAT_MESSAGE_RAID_AUCTION_GIFT:
            return translateNotificationMessage2(type, text);
        default:
            return std::string(text);
    }
}

// Makes up to two lines, the kill reward and then the equipment. An unknown monster or grocery
// item gives none at all, while unknown equipment costs only its own line.
std::vector<ChatNoticeLine> RegionRewardLines(const PacketBase& body) {
    std::vector<ChatNoticeLine> lines;
    if (!sizeIs(body, kRegionRewardSize)) return lines;
    const GameData* data = noticeData();
    const int16_t monsterId = body.i16(kRegionMonsterAt);
    const MonsterData* monster = data ? data->GetMonsterData(monsterId) : nullptr;
    if (!monster) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid monster id, monsterId:%d", LOG_SRC, int(monsterId));
        return lines;
    }
    const std::string monsterName = noticeText(monster->nameAlias);
    const int32_t percent = percentOf(body.f32(kRegionRateAt));
    const int64_t gold = body.i64(kRegionGoldAt);
    const int32_t amount = body.i32(kRegionAmountAt);
    const int16_t itemId = body.i16(kRegionItemAt);
    const int32_t itemCount = body.i32(kRegionItemCountAt);
    std::string first;
    // Id and count must both be above 0 for the item text; id 12 with count 0 uses the text
    // without an item.
    if (itemId <= 0 || itemCount <= 0) {
        first = TextFormat::Format(noticeText("CHATTING_MSG_MSG_KILL_MONSTER_REWARD_1"), monsterName, percent, gold, amount);
    } else {
        std::string name;
        if (!itemName(itemId, name)) return lines;
        const std::string alias = noticeText("CHATTING_MSG_MSG_KILL_MONSTER_REWARD_2");
        // The last two arguments swap places by display language, and the table text has to match:
        // language 0 gets the count and then the name, the others the name and then the count.
        first = countFirst() ? TextFormat::Format(alias, monsterName, percent, gold, amount, itemCount, name)
                             : TextFormat::Format(alias, monsterName, percent, gold, amount, name, itemCount);
    }
    if (!first.empty()) lines.push_back(ChatNoticeLine{CHAT_MESSAGE_REWARD, systemName(), first});

    // The equipment line names the first of the three ids above 0.
    const int16_t weapon = body.i16(kRegionWeaponAt);
    const int16_t armor = body.i16(kRegionArmorAt);
    const int16_t accessory = body.i16(kRegionAccessoryAt);
    const std::string* alias = nullptr;
    // The first positive id decides alone: with weapon 0, armor 12 and accessory 7 only the armor
    // is looked up, and a weapon missing from its table does not fall back to the armor.
    if (weapon > 0) {
        // data needs no null test here, because a monster was found through it above; that early
        // return has to stay ahead of these lookups.
        const WeaponData* w = data->GetWeaponData(weapon);
        if (!w) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon data, dataId:%d", LOG_SRC, int(weapon));
        else alias = &w->nameAlias;
    } else if (armor > 0) {
        const ArmorData* a = data->GetArmorData(armor);
        if (!a) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor data, dataId:%d", LOG_SRC, int(armor));
        else alias = &a->nameAlias;
    } else if (accessory > 0) {
        const AccessoryData* a = data->GetAccessoryData(accessory);
        if (!a) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid accessory data, dataId:%d", LOG_SRC, int(accessory));
        else alias = &a->nameAlias;
    }
    if (alias)
        lines.push_back(ChatNoticeLine{CHAT_MESSAGE_REWARD, systemName(),
                                       TextFormat::Format(noticeText("CHATTING_MSG_ACQUIRE_EQUIPMENT"), noticeText(*alias))});
    return lines;
}

// Follows the kill reward without monster, rate or equipment, so an unknown item or an empty text
// leaves nothing to return.
std::vector<ChatNoticeLine> PartyRewardLines(const PacketBase& body) {
    if (!sizeIs(body, kPartyRewardSize)) return {};
    const int64_t value = body.i64(kPartyValueAt);
    const int32_t amount = body.i32(kPartyAmountAt);
    const int16_t itemId = body.i16(kPartyItemAt);
    const int32_t itemCount = body.i32(kPartyItemCountAt);
    std::string text;
    if (itemId <= 0 || itemCount <= 0) {
        text = TextFormat::Format(noticeText("CHATTING_MSG_ACQUIRE_PARTY_REWARD_1"), value, amount);
    } else {
        std::string name;
        if (!itemName(itemId, name)) return {};
        const std::string alias = noticeText("CHATTING_MSG_ACQUIRE_PARTY_REWARD_2");
        text = countFirst() ? TextFormat::Format(alias, value, amount, itemCount, name)
                            : TextFormat::Format(alias, value, amount, name, itemCount);
    }
    if (text.empty()) return {};
    return oneLine(CHAT_MESSAGE_REWARD, systemName(), std::move(text));
}

std::vector<ChatNoticeLine> GuildMemberLines(const PacketBase& body) {
    std::vector<ChatNoticeLine> lines;
    const int8_t kind = body.i8(kGuildListKindAt);
    // Only kinds 2 (added) and 3 (deleted) are announced; any other kind gives no lines.
    const char* alias = kind == 2 ? "CHAT_MESSAGE_GUILD_ADD_MEMBER" : kind == 3 ? "CHAT_MESSAGE_GUILD_DELETE_MEMBER" : nullptr;
    if (!alias) return lines;
    const std::string format = noticeText(alias);
    const int count = recordsHeld(body, kMemberSize);
    for (int i = 0; i < count; ++i) {
        // Record 1 starts at 3 + 84 = 87 and its name at 87 + 58 = 145. recordsHeld has limited
        // the count to records that lie wholly in the body.
        const size_t at = kGuildListRecordsAt + size_t(i) * kMemberSize;
        lines.push_back(ChatNoticeLine{CHAT_MESSAGE_GUILD_NOTICE, std::string(),
                                       TextFormat::Format(format, body.text(at + kMemberNameAt, kMemberNameField))});
    }
    return lines;
}

std::vector<ChatNoticeLine> GuildAccountBookLines(const PacketBase& body) {
    std::vector<ChatNoticeLine> lines;
    if (body.i8(kGuildListKindAt) != 2) return lines;
    const std::string format = noticeText("CHAT_MESSAGE_GUILD_SUPPORT");
    const int count = recordsHeld(body, kBookRowSize);
    for (int i = 0; i < count; ++i) {
        const size_t at = kGuildListRecordsAt + size_t(i) * kBookRowSize;
        // For record 1, at is 3 + 46 = 49, so the length byte is at 69 and the name at 70.
        const std::string name = nameWithin(body, at + kBookNameAt, body.i8(at + kBookNameLengthAt), kBookNameField);
        lines.push_back(ChatNoticeLine{CHAT_MESSAGE_GUILD_NOTICE, std::string(),
                                       TextFormat::Format(format, name, body.i64(at + kBookSpentAt))});
    }
    return lines;
}

std::vector<ChatNoticeLine> PremiumBuffLines(const PacketBase& body) {
    if (!sizeIs(body, kPremiumSize)) return {};
    const int length = body.i8(kPremiumNameLengthAt);
    if (length <= 0) return {};
    const std::string name = nameWithin(body, kPremiumNameAt, length, kPremiumNameField);
    // Two texts joined by a space, as "%s %s" would.
    std::string text = TextFormat::Format(noticeText("TEXT_VIP_FEVER_TITLE"), name);
    text += ' ';
    text += noticeText("TEXT_VIP_FEVER_DESC2");
    return oneLine(CHAT_MESSAGE_VIP_FEVER, systemName(), std::move(text));
}

std::vector<ChatNoticeLine> LevelUpLines(const PacketBase& body, int16_t ownCreatureId, bool hasOwnCreature) {
    if (!sizeIs(body, kLevelUpSize)) return {};
    // The flag is separate from the id, so a caller without a creature gets no line even if the id
    // it passes equals the packet's.
    if (!hasOwnCreature || body.i16(kLevelUpCreatureAt) != ownCreatureId) return {};
    const int32_t level = body.i16(kLevelUpLevelAt);
    return oneLine(CHAT_MESSAGE_SYSTEM, systemName(), TextFormat::Format(noticeText("CHATTING_MSG_LEVEL_UP"), level));
}

}  // namespace ChatNoticeTexts
