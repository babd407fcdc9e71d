// Event tables: lists in load order, searched for the first match.
#include "Server/CommonData/EventTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/ShopTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// The order has to follow EventRewardType, because a name's position decides its number. Insert a
// new name at the place its enumerator has, not at the end by habit.
const char* const kEventRewardTypeList[] = {"EVENT_REWARD_PACKAGE", "EVENT_REWARD_ACCESSORY",
                                            "EVENT_REWARD_RANDOM_BOX_WEAPON", "EVENT_REWARD_RANDOM_BOX_ARMOR"};
// Two names for the values 1 and 2, in that order; swapping them would exchange rewards by rank
// with rewards by percentage.
const char* const kMinigameRewardTargetList[] = {"MINIGAME_REWARD_TARGET_TOP_RANKER",
                                                 "MINIGAME_REWARD_TARGET_HIGH_RANKER"};
// Twelve names for the values 1 to 12. Most enumerators have no explicit number, so an insertion
// in the enumeration shifts those after it and this list has to shift the same way.
const char* const kEventRankingTypeList[] = {
    "EVENT_RANKING_TYPE_TOTAL_MONSTER_BOSS",   "EVENT_RANKING_TYPE_TOTAL_MONSTER_ALL",
    "EVENT_RANKING_TYPE_HERO_LEVEL",           "EVENT_RANKING_TYPE_ENHANCE_FAIL",
    "EVENT_RANKING_TYPE_TOTAL_MONSTER_NORMAL", "EVENT_RANKING_TYPE_TOTAL_CONTRIBUTION",
    "EVENT_RANKING_TYPE_COMBAT_SCORE",         "EVENT_RANKING_TYPE_ENHANCE_SUCCESS",
    "EVENT_RANKING_TYPE_GET_EQUIPMENT",        "EVENT_RANKING_TYPE_GET_SP",
    "EVENT_RANKING_TYPE_GET_EQUIPMENT_COIN",   "EVENT_RANKING_TYPE_CONSUME_SP"};
}  // namespace
// The second argument is the value of the first name: "EVENT_REWARD_RANDOM_BOX_ARMOR" stands at
// position 3 and gives 1 + 3 = 4. The NONE values are in none of the lists, so no text names them.
// The extern declarations in the header make these constants visible to other files; a const at
// namespace scope is otherwise local to its own.
const EnumNames kEventRewardTypeNames = NamesOf(kEventRewardTypeList, EVENT_REWARD_PACKAGE);
const EnumNames kMinigameRewardTargetNames = NamesOf(kMinigameRewardTargetList, MINIGAME_REWARD_TARGET_TOP_RANKER);
const EnumNames kEventRankingTypeNames = NamesOf(kEventRankingTypeList, EVENT_RANKING_TYPE_TOTAL_MONSTER_BOSS);
}  // namespace tables

namespace {

// Lenient reward kinds: no text gives 0, an unknown name leaves the kind.
const tables::EnumRule kEventRewardKindRule{&tables::kRewardAttachmentTypeNames, nullptr, LOG_ERROR, true};
// Strict ones: no match, an empty element included, on a kind still 0 ends
// the load.
const tables::EnumRule kAccessoryEventRewardRule{&tables::kRewardAttachmentTypeNames, "invalid random box reward",
                                                 LOG_ERROR, false, true};
// Same names and flags as the accessory event rule; the message is what differs.
const tables::EnumRule kBingoRewardRule{&tables::kRewardAttachmentTypeNames, "invalid reward target type", LOG_ERROR,
                                        false, true};
// As strict as the bingo rule, but over the ranking names.
const tables::EnumRule kEventRankingTypeRule{&tables::kEventRankingTypeNames, "invalid reward target type",
                                             LOG_ERROR, false, true};
// An empty target is 0 and says so; an unknown name leaves the target,
// silently.
const tables::EnumRule kMinigameRewardTargetRule{&tables::kMinigameRewardTargetNames, "invalid reward target type",
                                                 LOG_ERROR, true, false, true};
// Logged at LOG_CRASH, unlike the shop type of the same row, which uses LOG_ERROR.
const tables::EnumRule kRandomBoxEventKindRule{&tables::kEventRewardTypeNames, "invalid event reward type", LOG_CRASH,
                                               false};
const tables::EnumRule kRandomBoxEventShopRule{&tables::kShopTypeNames, "invalid shop type", LOG_ERROR, false};

// Numbers and text without an enumeration, so no name can fail to match. The package and grocery
// ids are stored as read; nothing here checks that they exist in their own tables.
const tables::Field kPackageEventFields[] = {
    TABLE_FIELD(PackageEventData, "data_id", dataId),
    TABLE_FIELD(PackageEventData, "package_set_1", packageSet1),
    TABLE_FIELD(PackageEventData, "package_set_2", packageSet2),
    TABLE_FIELD(PackageEventData, "package_set_3", packageSet3),
    TABLE_FIELD(PackageEventData, "reward_package_id", rewardPackageId),
    TABLE_FIELD(PackageEventData, "reward_grocery_id", rewardGroceryId),
    TABLE_FIELD(PackageEventData, "reward_grocery_count", rewardGroceryCount),
    TABLE_FIELD(PackageEventData, "reward_enhance_stone", rewardEnhanceStone),
    TABLE_FIELD(PackageEventData, "title_alias", titleAlias),
    TABLE_FIELD(PackageEventData, "reward_alias", rewardAlias),
};

// The reward type uses the strict rule, so a step without a valid kind does not load. The amount
// is listed as ignored, which is why the row has no member for it.
const tables::Field kAccessoryEventFields[] = {
    TABLE_FIELD(AccessoryEventData, "data_id", dataId),
    TABLE_FIELD(AccessoryEventData, "purchase_count", purchaseCount),
    TABLE_ENUM(AccessoryEventData, "reward_type_1", rewardType1, kAccessoryEventRewardRule),
    TABLE_FIELD(AccessoryEventData, "reward_data_id_1", rewardDataId1),
    TABLE_IGNORE("reward_value_1"),
    TABLE_FIELD(AccessoryEventData, "title_alias", titleAlias),
    TABLE_FIELD(AccessoryEventData, "reward_alias", rewardAlias),
};

// Three enumerations with three rules: the event kind and the shop type each report a bad name,
// while the reward kind is lenient and may be empty. The reward columns fill the members of the
// nested reward directly.
const tables::Field kRandomBoxEventFields[] = {
    TABLE_FIELD(RandomBoxEventData, "data_id", dataId),
    TABLE_FIELD(RandomBoxEventData, "title_alias", titleAlias),
    TABLE_FIELD(RandomBoxEventData, "reward_alias", rewardAlias),
    TABLE_ENUM(RandomBoxEventData, "event_reward_type", eventRewardType, kRandomBoxEventKindRule),
    TABLE_ENUM(RandomBoxEventData, "shop_type", shopType, kRandomBoxEventShopRule),
    TABLE_FIELD(RandomBoxEventData, "shop_data_id", shopDataId),
    TABLE_FIELD(RandomBoxEventData, "purchase_count", purchaseCount),
    TABLE_ENUM(RandomBoxEventData, "reward_type_1", reward.type, kEventRewardKindRule),
    TABLE_FIELD(RandomBoxEventData, "reward_data_id_1", reward.dataId),
    TABLE_FIELD(RandomBoxEventData, "reward_value_1", reward.value),
};

// The columns count from 1 and the array from 0, so "_1" goes to rewards[0] and "_2" to
// rewards[1]. The lenient rule lets a row leave a reward empty, which gives kind 0; diamond and
// gold have their own columns and need no kind.
const tables::Field kMinigameRankingRewardFields[] = {
    TABLE_FIELD(MinigameRankingRewardData, "data_id", dataId),
    TABLE_ENUM(MinigameRankingRewardData, "reward_target", rewardTarget, kMinigameRewardTargetRule),
    TABLE_FIELD(MinigameRankingRewardData, "target_count", targetCount),
    TABLE_FIELD(MinigameRankingRewardData, "reward_diamond", rewardDiamond),
    TABLE_FIELD(MinigameRankingRewardData, "reward_gold", rewardGold),
    TABLE_ENUM(MinigameRankingRewardData, "reward_type_1", rewards[0].type, kEventRewardKindRule),
    TABLE_FIELD(MinigameRankingRewardData, "reward_data_id_1", rewards[0].dataId),
    TABLE_FIELD(MinigameRankingRewardData, "reward_value_1", rewards[0].value),
    TABLE_ENUM(MinigameRankingRewardData, "reward_type_2", rewards[1].type, kEventRewardKindRule),
    TABLE_FIELD(MinigameRankingRewardData, "reward_data_id_2", rewards[1].dataId),
    TABLE_FIELD(MinigameRankingRewardData, "reward_value_2", rewards[1].value),
};

// One reward per tile, hence no number in the column names. The rule is lenient, so a tile may go
// without a reward.
const tables::Field kMinigameDiceRewardFields[] = {
    TABLE_FIELD(MinigameDiceRewardData, "data_id", dataId),
    TABLE_ENUM(MinigameDiceRewardData, "reward_type", reward.type, kEventRewardKindRule),
    TABLE_FIELD(MinigameDiceRewardData, "reward_data_id", reward.dataId),
    TABLE_FIELD(MinigameDiceRewardData, "reward_value", reward.value),
};

// Unlike a dice tile, a bingo row has to name a valid reward kind, since its rule is the strict
// one. The "etc" column is named here and its content is not kept.
const tables::Field kBingoRewardFields[] = {
    TABLE_FIELD(BingoRewardData, "data_id", dataId),
    TABLE_FIELD(BingoRewardData, "bingo_count", bingoCount),
    TABLE_ENUM(BingoRewardData, "reward_type", reward.type, kBingoRewardRule),
    TABLE_FIELD(BingoRewardData, "reward_data_id", reward.dataId),
    TABLE_FIELD(BingoRewardData, "reward_value", reward.value),
    TABLE_IGNORE("etc"),
};

// The type and the on/off flag are what the lookups at the end of the file search by. The flag is
// stored in the row, so a ranking switched off stays in the list and can still be found by id or
// type.
const tables::Field kEventRankingFields[] = {
    TABLE_FIELD(EventRankingData, "data_id", dataId),
    TABLE_ENUM(EventRankingData, "type", type, kEventRankingTypeRule),
    TABLE_FIELD(EventRankingData, "on_off_setting", onOffSetting),
    TABLE_FIELD(EventRankingData, "name_alias", nameAlias),
    TABLE_IGNORE("desc"),
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// The field arrays above have to come first, as each layout is built from one of them. Without a
// third argument a layout leaves the choice of records to the mode, in contrast to the last two.
const XmlRowsLayout kPackageEventLayout = XmlRows("package event data", kPackageEventFields);
const XmlRowsLayout kAccessoryEventLayout = XmlRows("accessory event data", kAccessoryEventFields);
const XmlRowsLayout kRandomBoxEventLayout = XmlRows("randombox event data", kRandomBoxEventFields);
const XmlRowsLayout kMinigameRankingRewardLayout =
    XmlRows("minigame ranking reward data", kMinigameRankingRewardFields);
const XmlRowsLayout kMinigameDiceRewardLayout =
    XmlRows("minigame dice reward data", kMinigameDiceRewardFields);
// These two read every record whatever the mode.
const XmlRowsLayout kBingoRewardLayout = XmlRows("bingo reward data", kBingoRewardFields, true);
const XmlRowsLayout kEventRankingLayout = XmlRows("event ranking data", kEventRankingFields, true);

}  // namespace tables::layouts

// The list is searched from the front, so with a repeated id the earlier row wins. The id is a
// short: a caller's 65537 would be narrowed to 1 before the search.
const PackageEventData* GetPackageEventData(const CommonData& data, short dataId) {
    return data.Tables().packageEvents.first([&](const PackageEventData& r) { return r.dataId == dataId; });
}

// The index is a position in load order; index 0 is the first row even if its id is 10.
const PackageEventData* GetPackageEventDataByIndex(const CommonData& data, int index) {
    return data.Tables().packageEvents.at(index);
}

// Takes a short like the package lookup, so the id has to fit 16 bits. It finds a step by its id
// and not by its purchase count, which a caller has to compare for itself.
const AccessoryEventData* GetAccessoryEventData(const CommonData& data, short dataId) {
    return data.Tables().accessoryEvents.first([&](const AccessoryEventData& r) { return r.dataId == dataId; });
}

const AccessoryEventData* GetAccessoryEventDataByIndex(const CommonData& data, int index) {
    return data.Tables().accessoryEvents.at(index);
}

// The ids are compared at the argument's width, so an id past 16 bits finds
// nothing.
const RandomBoxEventData* GetRandomBoxEventData(const CommonData& data, int dataId) {
    // The row's id is widened to int for the comparison, so 65537 stays 65537 here, where the two
    // short lookups above would search for 1.
    return data.Tables().randomBoxEvents.first([&](const RandomBoxEventData& r) { return r.dataId == dataId; });
}

const RandomBoxEventData* GetRandomBoxEventDataByIndex(const CommonData& data, int index) {
    return data.Tables().randomBoxEvents.at(index);
}

// Finds a row by id, not by a player's rank. To reward a rank or percentage, the caller has to go
// through the rows and compare rewardTarget and targetCount.
const MinigameRankingRewardData* GetMinigameRankingRewardData(const CommonData& data, int dataId) {
    return data.Tables().minigameRankingRewards.first(
        [&](const MinigameRankingRewardData& r) { return r.dataId == dataId; });
}

// Positions start at 0 and ids at 1, so with the rows in id order the row with id 1 is at index 0.
const MinigameRankingRewardData* GetMinigameRankingRewardDataByIndex(const CommonData& data, int index) {
    return data.Tables().minigameRankingRewards.at(index);
}

// The tile number is the key itself, so a tile without a row gives null and the caller has to
// allow for it.
const MinigameDiceRewardData* GetMinigameDiceRewardData(const CommonData& data, int dataId) {
    return data.Tables().minigameDiceRewards.first([&](const MinigameDiceRewardData& r) { return r.dataId == dataId; });
}

// Goes by load order, which matches the board's order only if the data lists the tiles that way.
const MinigameDiceRewardData* GetMinigameDiceRewardDataByIndex(const CommonData& data, int index) {
    return data.Tables().minigameDiceRewards.at(index);
}

// Walking the indexes from 0 until null visits every bingo row, including a second row for the
// same line count, which the search by count does not return.
const BingoRewardData* GetBingoRewardDataByIndex(const CommonData& data, int index) {
    return data.Tables().bingoRewards.at(index);
}

// An exact match and not a threshold: with rows for 1, 3 and 5 lines, a count of 4 gives null and
// not the row for 3.
const BingoRewardData* GetBingoRewardDataByBingoCount(const CommonData& data, int bingoCount) {
    return data.Tables().bingoRewards.first([&](const BingoRewardData& r) { return r.bingoCount == bingoCount; });
}

// Ignores the on/off flag, so the row returned may be of a ranking that is switched off.
const EventRankingData* GetEventRankingDataByDataId(const CommonData& data, int dataId) {
    return data.Tables().eventRankings.first([&](const EventRankingData& r) { return r.dataId == dataId; });
}

// Also returns rankings that are switched off. If several rows share a type, the first loaded
// hides the rest, even when a later one is the one switched on.
const EventRankingData* GetEventRankingDataByType(const CommonData& data, EventRankingType type) {
    return data.Tables().eventRankings.first([&](const EventRankingData& r) { return r.type == type; });
}

// With more than one ranking switched on, load order decides: if id 5 is listed before id 3, the
// row with id 5 is returned. With none switched on the result is null, an ordinary state that
// callers have to handle.
const EventRankingData* GetEventRankingDataEnable(const CommonData& data) {
    return data.Tables().eventRankings.first([](const EventRankingData& r) { return r.onOffSetting; });
}
