// Raid, boss challenge and dungeon tables.
#include "Server/CommonData/RaidTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// Describes the raid, boss challenge and dungeon pass tables to the XML reader and answers lookups
// on their rows. Raid info, schedules, boss challenge rewards and dungeon passes have one row per
// record, so a field list wrapped in a layout is enough for the catalogue to read them. Raid
// rewards fold many records into one group, so LoadRaidReward walks their elements itself and
// keeps the current group and row between records. The lookups search the loaded tables in load
// order and hand out pointers to the stored rows.
const char* const kRaidTypeList[] = {"RAID_TYPE_FAFNIR", "RAID_TYPE_LEVIATHAN"};
const char* const kRaidRewardTargetList[] = {"RAID_REWARD_TARGET_TOP_RANKER", "RAID_REWARD_TARGET_HIGH_RANK",
                                             "RAID_REWARD_TARGET_LAST_ATTACKER"};
}  // namespace
// The second argument is the enum value of the first name, and the others follow by position, so
// each list must keep the order of its enum without gaps.
const EnumNames kRaidTypeNames = NamesOf(kRaidTypeList, RAID_TYPE_FAFNIR);
const EnumNames kRaidRewardTargetNames = NamesOf(kRaidRewardTargetList, RAID_REWARD_TARGET_TOP_RANKER);
}  // namespace tables

namespace {

// Empty text gives 0 and logs, as does an unknown name on a field still 0.
const tables::EnumRule kRaidTypeRule{&tables::kRaidTypeNames, "invalid raid type", LOG_CRASH, true};
// Used only for reward rows, where the target names who receives the two rewards of that row.
const tables::EnumRule kRaidRewardTargetRule{&tables::kRaidRewardTargetNames, "invalid reward target", LOG_CRASH,
                                             true};
// No text gives 0; an unknown name leaves the value, silently.
const tables::EnumRule kRaidRewardKindRule{&tables::kRewardAttachmentTypeNames, nullptr, LOG_ERROR, true};
// No text or an unknown name leaves the value, silently.
const tables::EnumRule kDungeonDuelGroupRule{&tables::kDuelGroupNames, nullptr, LOG_ERROR, false};

// Each entry ties an element name to one member, so a new column needs both a RaidInfoData member
// and an entry here.
const tables::Field kRaidInfoFields[] = {
    TABLE_FIELD(RaidInfoData, "data_id", dataId),
    TABLE_ENUM(RaidInfoData, "raid_type", raidType, kRaidTypeRule),
    TABLE_FIELD(RaidInfoData, "entrance_level", entranceLevel),
    TABLE_FIELD(RaidInfoData, "boss_data_id", bossDataId),
    TABLE_FIELD(RaidInfoData, "reward_data_id", rewardDataId),
    TABLE_FIELD(RaidInfoData, "auction_group_id", auctionGroupId),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_one_hand_sword", weaponBonusOneHandSword),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_two_hand_sword", weaponBonusTwoHandSword),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_axe", weaponBonusAxe),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_mace", weaponBonusMace),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_spear", weaponBonusSpear),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_bow", weaponBonusBow),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_gun", weaponBonusGun),
    TABLE_FIELD(RaidInfoData, "weapon_bonus_wand", weaponBonusWand),
};

// Shares kRaidTypeRule with the raid info table, so the type numbers of both agree and
// GetRaidScheduleDataByDayOfWeek can compare them directly.
const tables::Field kRaidScheduleFields[] = {
    TABLE_ENUM(RaidScheduleData, "raid_type", raidType, kRaidTypeRule),
    TABLE_FIELD(RaidScheduleData, "schedule_id", scheduleId),
    TABLE_FIELD(RaidScheduleData, "raid_id", raidId),
    TABLE_FIELD(RaidScheduleData, "day_of_week", dayOfWeek),
    TABLE_FIELD(RaidScheduleData, "open_time", openTime),
};

// The fields of one reward row; every number of this table is read as
// double-precision text. "reward_value_2" closes the row.
const tables::Field kRaidRewardRowFields[] = {
    TABLE_ENUM(RaidRewardRow, "reward_target", rewardTarget, kRaidRewardTargetRule),
    TABLE_FIELD_AS(RaidRewardRow, "total_damage", totalDamage, tables::NumberRule::Double),
    TABLE_ENUM(RaidRewardRow, "reward_type_1", rewards[0].type, kRaidRewardKindRule),
    TABLE_FIELD_AS(RaidRewardRow, "reward_data_id_1", rewards[0].dataId, tables::NumberRule::Double),
    TABLE_FIELD_AS(RaidRewardRow, "reward_value_1", rewards[0].value, tables::NumberRule::Double),
    TABLE_ENUM(RaidRewardRow, "reward_type_2", rewards[1].type, kRaidRewardKindRule),
    TABLE_FIELD_AS(RaidRewardRow, "reward_data_id_2", rewards[1].dataId, tables::NumberRule::Double),
    TABLE_FIELD_AS(RaidRewardRow, "reward_value_2", rewards[1].value, tables::NumberRule::Double),
};
// Computed from the array, so it follows when entries are added: the eight entries above give 8.
constexpr uint16_t kRaidRewardRowFieldCount = sizeof kRaidRewardRowFields / sizeof kRaidRewardRowFields[0];
// Points at the last entry, index 7 of 8, and LoadRaidReward closes a row when it meets that
// entry. "reward_value_2" must therefore stay last in the list; an entry added after it would
// become the closing element.
const tables::Field* const kRaidRewardRowEnd = &kRaidRewardRowFields[kRaidRewardRowFieldCount - 1];

// Holds a single reward, so only the elements numbered 1 appear. The numbers here use the default
// reading, unlike those of the raid reward table.
const tables::Field kBossChallengeRewardFields[] = {
    TABLE_FIELD(BossChallengeRewardData, "region_id", regionId),
    TABLE_ENUM(BossChallengeRewardData, "reward_type_1", reward.type, kRaidRewardKindRule),
    TABLE_FIELD(BossChallengeRewardData, "reward_data_id_1", reward.dataId),
    TABLE_FIELD(BossChallengeRewardData, "reward_value_1", reward.value),
};

// The user counts, the duel group limit and the expiry are stored as read; nothing in these
// entries compares the minimum with the maximum.
const tables::Field kDungeonPassFields[] = {
    TABLE_FIELD(DungeonPassData, "data_id", dataId),
    TABLE_FIELD(DungeonPassData, "field_id", fieldId),
    TABLE_FIELD(DungeonPassData, "min_user_count", minUserCount),
    TABLE_FIELD(DungeonPassData, "max_user_count", maxUserCount),
    TABLE_ENUM(DungeonPassData, "duel_group_limit", duelGroupLimit, kDungeonDuelGroupRule),
    TABLE_FIELD(DungeonPassData, "expired_time", expiredTime),
    TABLE_FIELD(DungeonPassData, "icon_img", iconImg),
    TABLE_FIELD(DungeonPassData, "name_alias", nameAlias),
    TABLE_FIELD(DungeonPassData, "desc_alias", descAlias),
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// The label is the table's name for the reader, and the field list must match the row type the
// catalogue stores for that table.
const XmlRowsLayout kRaidInfoLayout = XmlRows("raid info data", kRaidInfoFields);
const XmlRowsLayout kRaidScheduleLayout = XmlRows("raid schedule data", kRaidScheduleFields);
// These two read every record whatever the mode.
const XmlRowsLayout kBossChallengeRewardLayout =
    XmlRows("boss challenge reward data", kBossChallengeRewardFields, true);
const XmlRowsLayout kDungeonPassLayout = XmlRows("dungeon pass data", kDungeonPassFields, true);

}  // namespace tables::layouts

// Records fill the rows of the current group one by one: a "data_id" equal
// to the current group's continues it, any other opens a new group; a group
// holds at most 100 rows, and the fields of a 101st row are dropped after the
// CRASH line. A row field before any "data_id" has no group to go to and ends
// the load with 0.
int CommonData::LoadRaidReward(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    // These outlive a single record: the group and row decide where the next record's fields land,
    // and only a new "data_id" value starts them afresh.
    RaidRewardData* group = nullptr;
    int row = 0;
    uint16_t hint = 0;
    return tables::ReadXmlTable(
        document, versionOnly, site, [&] { hint = 0; },
        [&](const tinyxml2::XMLElement*& e) {
            if (tables::XmlIs(e, "data_id")) {
                const int16_t id = tables::XmlIntFromDouble<int16_t>(e);
                // Compared with the current group only. Ids in the order 1, 1, 2, 1 make three
                // groups, and GetRaidRewardData(1) then finds just the first, so the records of
                // one id should stand together.
                if (group && group->dataId == id) {
                    // The row count is tested when the record begins. With 100 rows filled, row is
                    // 100, so the next record of this id logs here and its fields are skipped
                    // below; the load itself goes on.
                    if (row >= kRaidRewardRowCount)
                        Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,raid reward count exceeded, dataId:%d", site.file,
                                   site.func, site.line, id);
                } else {
                    group = new RaidRewardData();
                    group->dataId = id;
                    // The group enters the table before its rows are filled, and the loader goes
                    // on writing through the same pointer. If the load stops later, the groups
                    // read so far are already in the table.
                    t_->raidRewards.push(group);
                    row = 0;
                }
                // "data_id" is finished here because it selects the group and is not a member of
                // RaidRewardRow; it is therefore missing from the row's field list.
                return tables::FieldStep::Next;
            }
            const tables::Field* f = tables::FindField(kRaidRewardRowFields, kRaidRewardRowFieldCount, e->Name(), hint);
            // The name is checked before the group, so an unknown element at the very start is
            // reported as an invalid field and not as a missing group.
            if (!f) {
                tables::LogInvalidField(site, "raid reward data", e);
                return tables::FieldStep::Stop;
            }
            if (!group) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid reward data is null, elementName:%s", site.file, site.func,
                           site.line, e->Name());
                return tables::FieldStep::Stop;
            }
            // Guards the array: the last row written is index 99, and later fields are read past
            // without being stored.
            if (row < kRaidRewardRowCount) tables::ApplyField(*f, &group->rows[row], e, site);
            // The pointer comparison works because FindField returns an entry of the same array.
            // Rows advance only here, so a record without "reward_value_2" leaves row unchanged
            // and the next record of the group writes over it. The counter may step from 100 to
            // 101 and then stays there, still past the limit, so each further record logs again.
            if (f == kRaidRewardRowEnd && row <= kRaidRewardRowCount) ++row;
            return tables::FieldStep::Next;
        },
        [] { return true; });
}

const RaidInfoData* GetRaidInfoData(const CommonData& data, int dataId) {
    // Compares the ids as int, so an argument outside the range of the stored id matches no row
    // instead of being cut down to fit.
    return data.Tables().raidInfos.first([&](const RaidInfoData& r) { return r.dataId == dataId; });
}

const RaidInfoData* GetRaidInfoDataByIndex(const CommonData& data, int index) {
    return data.Tables().raidInfos.at(index);
}

const RaidInfoData* GetRaidInfoDataByTypeAndIndex(const CommonData& data, int raidType, int index) {
    // The index counts only raids of the given type, from 0: with types A, B, A loaded, type A and
    // index 1 give the third row.
    return data.Tables().raidInfos.nth(index, [&](const RaidInfoData& r) { return r.raidType == raidType; });
}

const RaidScheduleData* GetRaidScheduleData(const CommonData& data, short scheduleId) {
    return data.Tables().raidSchedules.first([&](const RaidScheduleData& r) { return r.scheduleId == scheduleId; });
}

const RaidScheduleData* GetRaidScheduleDataByDayOfWeek(const CommonData& data, RaidType type, signed char dayOfWeek) {
    // Both the day and the type must match, and the day is compared exactly as stored. If a raid
    // type has two openings on one day, only the one loaded first is returned; the others are
    // reached by schedule id or by index.
    return data.Tables().raidSchedules.first(
        [&](const RaidScheduleData& r) { return r.dayOfWeek == dayOfWeek && r.raidType == type; });
}

const RaidScheduleData* GetRaidScheduleDataByIndex(const CommonData& data, int index) {
    return data.Tables().raidSchedules.at(index);
}

const RaidRewardData* GetRaidRewardData(const CommonData& data, short dataId) {
    // Returns the whole group, so the caller picks the row by its target and damage.
    return data.Tables().raidRewards.first([&](const RaidRewardData& r) { return r.dataId == dataId; });
}

const RaidRewardData* GetRaidRewardDataByIndex(const CommonData& data, int index) {
    return data.Tables().raidRewards.at(index);
}

const BossChallengeRewardData* GetBossChallengeReward(const CommonData& data, short regionId) {
    // Searches by the key a row was stored under, not by its regionId member, so this works as
    // long as the rows are keyed by region id.
    return data.Tables().bossChallengeRewards.firstWithKey(regionId);
}

const DungeonPassData* GetDungeonPassDataByIndex(const CommonData& data, int index) {
    return data.Tables().dungeonPasses.at(index);
}

const DungeonPassData* GetDungeonPassDataByDataId(const CommonData& data, short dataId) {
    return data.Tables().dungeonPasses.first([&](const DungeonPassData& r) { return r.dataId == dataId; });
}

const DungeonPassData* GetDungeonPassDataByFieldId(const CommonData& data, short fieldId) {
    // Several passes may lead to the same field; the first one loaded is returned, so use the data
    // id where a particular pass is meant.
    return data.Tables().dungeonPasses.first([&](const DungeonPassData& r) { return r.fieldId == fieldId; });
}

bool CheckRaidInfo(const CommonData& data) { return true; }
