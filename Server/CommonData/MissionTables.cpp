// Mission, attendance, mini attendance, kingdom quest, random quest and
// random probability info tables. The mission table comes in binary form;
// its XML reader is kept for the server.
#include "Server/CommonData/MissionTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// A name's place in the list gives its enumeration number, counted from the first enumerator that
// NamesOf is handed further down. New names must therefore go in where their number falls;
// swapping two entries would silently swap what the table texts mean.
const char* const kMissionRepeatTypeList[] = {
    "MISSION_REPEAT_DAILY",       "MISSION_REPEAT_PERMANENT", "MISSION_REPEAT_WEEKLY",
    "MISSION_REPEAT_CHALLENGE",   "MISSION_REPEAT_WEEKLY_GUILD", "MISSION_REPEAT_KINGDOM",
    "MISSION_REPEAT_GROWTH_PACKAGE",
};
const char* const kAttendanceTypeList[] = {"ATTENDANCE_BASIC", "ATTENDANCE_NEWBIE"};
const char* const kNpcTypeList[] = {"NPC_ELIGOS", "NPC_SARA",        "NPC_LINA", "NPC_MARI", "NPC_ESTERA",
                                    "NPC_ELFURY", "NPC_LEGEND_HERO", "NPC_HUKA", "NPC_LUCAS"};
// The strings are matched against the text of the "quest_type" column, so their spelling is part
// of the data format. A changed letter here makes rows that use the name unknown to
// kRandomQuestTypeRule, which reports them at LOG_CRASH.
const char* const kRandomQuestTypeList[] = {
    "RANDOM_QUEST_CLEAR_BOSS_CHALLENGE",
    "RANDOM_QUEST_BUY_WEAPON",
    "RANDOM_QUEST_APPLY_POTION_DECK",
    "RANDOM_QUEST_ACQUIRE_FIELD_EQUIPMENT",
    "RANDOM_QUEST_CHECK_EQUIPMENT",
    "RANDOM_QUEST_DISASSEMBLE_EQUIPMENT",
    "RANDOM_QUEST_CRAFT_ITEM",
    "RANDOM_QUEST_WEAR_EQUIPEMENT",
    "RANDOM_QUEST_RECEIVE_NEW_EQUIPMENT_REWARD",
    "RANDOM_QUEST_RESET_SP_LEVEL",
    "RANDOM_QUEST_EARN_SP",
    "RANDOM_QUEST_UPGRADE_SKILL",
    "RANDOM_QUEST_CHECK_OTHER_CHARACTER_INFO",
    "RANDOM_QUEST_CHAT",
    "RANDOM_QUEST_CHECK_MAGNIFYING_GLASS",
    "RANDOM_QUEST_USE_EMOTICON",
    "RANDOM_QUEST_ACHIEVE_LEVEL",
    "RANDOM_QUEST_USE_POTION",
    "RANDOM_QUEST_CLEAR_CHALLENGE_TOWER",
    "RANDOM_QUEST_JOIN_GUILD",
    "RANDOM_QUEST_ENTER_REGION",
    "RANDOM_QUEST_CHECK_GUILD_OCCUPATION_RANKING",
    "RANDOM_QUEST_PLAY_MINIGAME",
    "RANDOM_QUEST_CHECK_GAME_OPTION",
    "RANDOM_QUEST_ENCHANT",
    "RANDOM_QUEST_SET_UP_OFFLINE_HUNTING_FIELD",
    "RANDOM_QUEST_UPGRADE_HERO_PENSION",
    "RANDOM_QUEST_CHECK_DAILY_FEVER",
    "RANDOM_QUEST_BUY_SHOP_ITEM",
    "RANDOM_QUEST_WEAR_COSTUME",
    "RANDOM_QUEST_DEFEAT_BOSS",
    "RANDOM_QUEST_DUEL",
    "RANDOM_QUEST_CHECK_DUEL_RANKING",
    "RANDOM_QUEST_ENHANCE_EQUIPMENT",
    "RANDOM_QUEST_BUY_RANDOM_STORE_ITEM",
    "RANDOM_QUEST_EQUIP_NEW_SKILL",
    "RANDOM_QUEST_SEND_FRIEND_REQUEST",
    "RANDOM_QUEST_MAKE_FRIENDS",
    "RANDOM_QUEST_SEND_GIFT_TO_FRIEND",
    "RANDOM_QUEST_TRANSFORM_INTO_PALADIN",
    "RANDOM_QUEST_ACQUIRE_EQUIPMENT",
    "RANDOM_QUEST_TRANSCEND_EQUIPMENT",
    "RANDOM_QUEST_DUEL_WIN",
    "RANDOM_QUEST_CHANGE_APPEARANCE",
    "RANDOM_QUEST_ACQUIRE_GUILD_CONTRIBUTION",
    "RANDOM_QUEST_CHECK_KINGDOM_TAX",
    "RANDOM_QUEST_ACCEPT_KINGDOM_QUEST",
    "RANDOM_QUEST_COMPLETE_KINGDOM_QUEST",
    "RANDOM_QUEST_ENTER_RAID",
    "RANDOM_QUEST_CHECK_RAID_REWARD",
    "RANDOM_QUEST_ACCOMPANY_PET",
    "RANDOM_QUEST_UPGRADE_PET",
    "RANDOM_QUEST_CHECK_STAMP",
    "RANDOM_QUEST_CHECK_FIELD_DROP_INFO",
    "RANDOM_QUEST_WEAR_ALL_ACCESSORIES",
    "RANDOM_QUEST_SET_UP_EQUIPMENT_SKIN",
    "RANDOM_QUEST_TRANSFORM_EQUIPMENT",
    "RANDOM_QUEST_JOIN_PARTY",
    "RANDOM_QUEST_INVITE_PARTY",
    "RANDOM_QUEST_ENTER_DUNGEON_WITH_PARTY",
    "RANDOM_QUEST_DELEGATE_PARTY_LEADER",
    "RANDOM_QUEST_CHECK_EVENT_RANKING",
    "RANDOM_QUEST_BUY_ALL_GODNESS_BUFF_ITEM",
};
// Since numbering starts at 1, the list length has to equal the last enumerator. A name dropped
// from the middle would shift every later quest type by one, and 62 names against 63 stop the
// build here. Two swapped names keep the count, so the order still has to be compared with the
// enumeration by hand.
static_assert(sizeof kRandomQuestTypeList / sizeof kRandomQuestTypeList[0] == RANDOM_QUEST_BUY_ALL_GODNESS_BUFF_ITEM,
              "the random quest names run 1 to 63");
}  // namespace
// Each table pairs a list with the number of its first name; the second argument must stay the
// enumerator of the list's first entry or every name is off by the same amount.
const EnumNames kMissionRepeatTypeNames = NamesOf(kMissionRepeatTypeList, MISSION_REPEAT_DAILY);
const EnumNames kAttendanceTypeNames = NamesOf(kAttendanceTypeList, ATTENDANCE_BASIC);
const EnumNames kNpcTypeNames = NamesOf(kNpcTypeList, NPC_ELIGOS);
const EnumNames kRandomQuestTypeNames = NamesOf(kRandomQuestTypeList, RANDOM_QUEST_CLEAR_BOSS_CHALLENGE);
}  // namespace tables

namespace {

// A repeat type has no silent form: the rule carries a message, unlike the quest league rule.
// MissionSink later reads the value this rule sets when it decides whether to log a bad reward
// type.
const tables::EnumRule kMissionRepeatRule{&tables::kMissionRepeatTypeNames, "invalid mission repeat type", LOG_ERROR,
                                          false};
const tables::EnumRule kAttendanceTypeRule{&tables::kAttendanceTypeNames, "invalid attendance type", LOG_ERROR,
                                           false};
// No text sets 0, an unknown name leaves the value; neither says anything.
const tables::EnumRule kQuestLeagueRule{&tables::kDuelGroupNames, nullptr, LOG_ERROR, true};
// Used for the numbered reward slots of kingdom quests and the preceding items of random quests. A
// row may leave such slots empty, so an empty or unknown type must not fill the log.
const tables::EnumRule kQuestSilentRewardRule{&tables::kRewardAttachmentTypeNames, nullptr, LOG_ERROR, true};
// Same names as the silent rule, but with a message, because a mini attendance row has just one
// reward and a missing type there is worth reporting.
const tables::EnumRule kMiniAttendanceRewardRule{&tables::kRewardAttachmentTypeNames, "invalid reward type",
                                                 LOG_ERROR, false};
const tables::EnumRule kRandomQuestTypeRule{&tables::kRandomQuestTypeNames, "invalid random quest type", LOG_CRASH,
                                            false};
const tables::EnumRule kRandomQuestNpcRule{&tables::kNpcTypeNames, "invalid npc type", LOG_CRASH, false};
// The slot type only narrows a preceding item, so it may be left empty, while an unknown name is
// still logged.
const tables::EnumRule kRandomQuestSlotRule{&tables::kEquipmentTypeNames, "invalid equipment type", LOG_ERROR, true};
// A bad name is logged at LOG_ERROR during the load. A row that ends up with
// REWARD_ATTACHMENT_NONE is then refused by CheckRandomQuest.
const tables::EnumRule kRandomQuestRewardRule{&tables::kRewardAttachmentTypeNames, "invalid reward attachment type",
                                              LOG_ERROR, false};

// "reward_type" is the mission sink's: its message depends on the repeat type.
const tables::Field kMissionFields[] = {
    TABLE_FIELD(MissionData, "data_id", dataId),
    TABLE_FIELD(MissionData, "link_id", linkId),
    TABLE_FIELD(MissionData, "available", available),
    TABLE_ENUM(MissionData, "repeat_type", repeatType, kMissionRepeatRule),
    TABLE_FIELD(MissionData, "wday", wday),
    TABLE_FIELD(MissionData, "reset_time", resetTime),
    TABLE_FIELD(MissionData, "repeat_count", repeatCount),
    TABLE_FIELD(MissionData, "achieve_target", achieveTarget),
    TABLE_FIELD(MissionData, "reward_data_id", rewardDataId),
    TABLE_FIELD(MissionData, "reward_value", rewardValue),
    TABLE_FIELD(MissionData, "name_alias", nameAlias),
    TABLE_FIELD(MissionData, "google_achievement", googleAchievement),
};

// The binary record: 33 fixed bytes, then the name and the achievement id as
// 16-bit lengths and bytes (37 + L1 + L2 bytes). The enumeration numbers are
// kept as they stand.
const tables::Field kMissionRecord[] = {
    TABLE_BINARY(MissionData, dataId),        TABLE_BINARY(MissionData, linkId),
    TABLE_BINARY(MissionData, available),     TABLE_BINARY(MissionData, repeatType),
    TABLE_BINARY(MissionData, wday),          TABLE_BINARY(MissionData, resetTime),
    TABLE_BINARY(MissionData, repeatCount),   TABLE_BINARY(MissionData, achieveTarget),
    TABLE_BINARY(MissionData, rewardType),    TABLE_BINARY(MissionData, rewardDataId),
    TABLE_BINARY(MissionData, rewardValue),   TABLE_BINARY(MissionData, nameAlias),
    TABLE_BINARY(MissionData, googleAchievement),
};
// One message for each string of the record, in record order: the name first, then the achievement
// id. A string added to kMissionRecord needs its message at the same place here.
const char* const kMissionNegativeLength[] = {"nameAlias: length is < 0", "googleAchievement is < 0"};
// The order of kMissionRecord is the byte order of the data, so its entries can't be rearranged
// the way XML columns can. As a worked size, a name of 5 bytes with an empty achievement id makes
// a record of 33 + 2 + 5 + 2 + 0 = 42 bytes.
const tables::BinaryRowsLayout kMissionBinary =
    tables::BinaryRows(kMissionRecord, tables::CountRule::AtLeastOne, kMissionNegativeLength);

// The attendance type picks the list that AttendanceSink puts the row in, and "data_id" is the day
// that GetAttendanceData searches for within that list.
const tables::Field kAttendanceFields[] = {
    TABLE_ENUM(AttendanceData, "attendance_type", attendanceType, kAttendanceTypeRule),
    TABLE_FIELD(AttendanceData, "data_id", dataId),
    TABLE_FIELD(AttendanceData, "diamond", diamond),
    TABLE_FIELD(AttendanceData, "gold", gold),
    TABLE_FIELD(AttendanceData, "energy", energy),
    TABLE_FIELD(AttendanceData, "grocery_id", groceryId),
    TABLE_FIELD(AttendanceData, "grocery_count", groceryCount),
    TABLE_FIELD(AttendanceData, "random_box_id", randomBoxId),
};

// A row without a league text gets league 0. GetMiniAttendanceData asks only for the beginner and
// advanced leagues, so it never returns such a row.
const tables::Field kMiniAttendanceFields[] = {
    TABLE_FIELD(MiniAttendanceData, "data_id", dataId),
    TABLE_ENUM(MiniAttendanceData, "league", league, kQuestLeagueRule),
    TABLE_ENUM(MiniAttendanceData, "reward_type", rewardType, kMiniAttendanceRewardRule),
    TABLE_FIELD(MiniAttendanceData, "reward_data_id", rewardDataId),
    TABLE_FIELD(MiniAttendanceData, "reward_value", rewardValue),
};

// The column suffixes count from 1 and the array from 0, so "reward_type_3" lands in rewards[2].
// The type, id and value of a slot belong together and must keep the same index.
const tables::Field kKingdomQuestFields[] = {
    TABLE_FIELD(KingdomQuestData, "mission_id", missionId),
    TABLE_FIELD(KingdomQuestData, "rank_id", rankId),
    TABLE_ENUM(KingdomQuestData, "league", league, kQuestLeagueRule),
    TABLE_FIELD(KingdomQuestData, "quota", quota),
    TABLE_FIELD(KingdomQuestData, "open_time", openTime),
    TABLE_FIELD(KingdomQuestData, "deadline", deadline),
    TABLE_FIELD(KingdomQuestData, "prob", prob),
    TABLE_ENUM(KingdomQuestData, "reward_type_1", rewards[0].type, kQuestSilentRewardRule),
    TABLE_FIELD(KingdomQuestData, "reward_data_id_1", rewards[0].dataId),
    TABLE_FIELD(KingdomQuestData, "reward_value_1", rewards[0].value),
    TABLE_ENUM(KingdomQuestData, "reward_type_2", rewards[1].type, kQuestSilentRewardRule),
    TABLE_FIELD(KingdomQuestData, "reward_data_id_2", rewards[1].dataId),
    TABLE_FIELD(KingdomQuestData, "reward_value_2", rewards[1].value),
    TABLE_ENUM(KingdomQuestData, "reward_type_3", rewards[2].type, kQuestSilentRewardRule),
    TABLE_FIELD(KingdomQuestData, "reward_data_id_3", rewards[2].dataId),
    TABLE_FIELD(KingdomQuestData, "reward_value_3", rewards[2].value),
    TABLE_FIELD(KingdomQuestData, "on_off_setting", onOffSetting),
    TABLE_FIELD(KingdomQuestData, "ruby_value_min", rubyValueMin),
    TABLE_FIELD(KingdomQuestData, "ruby_value_max", rubyValueMax),
    TABLE_IGNORE("desc"),
};

// Quest type and npc type are reported at LOG_CRASH, the final reward at LOG_ERROR, and the
// preceding item types not at all. The ignored columns at the end have no member in the row, so
// their text is not available after the load.
const tables::Field kRandomQuestFields[] = {
    TABLE_FIELD(RandomQuestData, "data_id", dataId),
    TABLE_FIELD(RandomQuestData, "next_quest_id", nextQuestId),
    TABLE_ENUM(RandomQuestData, "quest_type", questType, kRandomQuestTypeRule),
    TABLE_ENUM(RandomQuestData, "npc_type", npcType, kRandomQuestNpcRule),
    TABLE_FIELD(RandomQuestData, "repeat_count", repeatCount),
    TABLE_FIELD(RandomQuestData, "cond_1", cond1),
    TABLE_FIELD(RandomQuestData, "cond_2", cond2),
    TABLE_FIELD(RandomQuestData, "client_completion", clientCompletion),
    TABLE_ENUM(RandomQuestData, "preceding_item_type_1", precedingItems[0].type, kQuestSilentRewardRule),
    TABLE_FIELD(RandomQuestData, "preceding_item_data_id_1", precedingItems[0].dataId),
    TABLE_FIELD(RandomQuestData, "preceding_item_value_1", precedingItems[0].value),
    TABLE_ENUM(RandomQuestData, "preceding_item_type_2", precedingItems[1].type, kQuestSilentRewardRule),
    TABLE_FIELD(RandomQuestData, "preceding_item_data_id_2", precedingItems[1].dataId),
    TABLE_FIELD(RandomQuestData, "preceding_item_value_2", precedingItems[1].value),
    TABLE_ENUM(RandomQuestData, "preceding_item_equipment_type_1", precedingItemEquipmentType[0],
               kRandomQuestSlotRule),
    TABLE_ENUM(RandomQuestData, "preceding_item_equipment_type_2", precedingItemEquipmentType[1],
               kRandomQuestSlotRule),
    TABLE_ENUM(RandomQuestData, "reward_type", reward.type, kRandomQuestRewardRule),
    TABLE_FIELD(RandomQuestData, "reward_data_id", reward.dataId),
    TABLE_FIELD(RandomQuestData, "reward_value", reward.value),
    TABLE_FIELD(RandomQuestData, "name_alias", nameAlias),
    TABLE_FIELD(RandomQuestData, "desc_alias", descAlias),
    TABLE_FIELD(RandomQuestData, "progress_dialogue", progressDialogue),
    TABLE_FIELD(RandomQuestData, "complete_dialogue", completeDialogue),
    TABLE_IGNORE("hero_level"),
    TABLE_IGNORE("quest_desc"),
    TABLE_IGNORE("check_point"),
    TABLE_IGNORE("cond_desc"),
    TABLE_IGNORE("etc"),
};

// "dataid" and "groupid" are written without an underscore, unlike the same columns of the other
// tables; the names have to match the XML as they are.
const tables::Field kRandomProbInfoFields[] = {
    TABLE_FIELD(RandomProbInfoData, "scene", scene),
    TABLE_FIELD(RandomProbInfoData, "dataid", dataId),
    TABLE_FIELD(RandomProbInfoData, "item_alias", itemAlias),
    TABLE_FIELD(RandomProbInfoData, "item_prob", itemProb),
    TABLE_FIELD(RandomProbInfoData, "groupid", groupId),
    TABLE_FIELD(RandomProbInfoData, "value", value),
    TABLE_IGNORE("shop_type"),
    TABLE_IGNORE("desc"),
    TABLE_IGNORE("desc2"),
};

// "reward_type" is deliberately absent from the mission fields and reaches MissionSink::Custom
// instead. Adding it to the list would bypass the exception for kingdom missions.
const tables::XmlRowsLayout kMissionLayout = tables::XmlRows("mission data", kMissionFields);
const tables::XmlRowsLayout kAttendanceLayout = tables::XmlRows("attendance data", kAttendanceFields);

// The map points at the first step of each mission: a row enters it only
// when its id differs from the row before (the first row is compared with 0).
// An id whose steps do not stand together ends the load with 0, and the row
// that found it taken is freed. In the XML form "reward_type" logs only for a
// mission that is not a kingdom mission.
class MissionSink : public tables::TypedRowSink<MissionData> {
public:
    // The sink keeps references to the tables and owns neither, so it must not outlive them; the
    // loaders create it as a local for a single read.
    MissionSink(tables::TableRows<MissionData>& list, tables::TableIdMap<MissionData>& map, const tables::Site& site)
        : list_(list), map_(map), site_(site) {}
    // Ids 5, 5, 6 give three rows in the list and two map entries, 5 pointing at the first row and
    // 6 at the third. Ids 5, 6, 5 fail at the third row: 5 differs from the previous 6, yet is
    // already in the map.
    bool StoreRow(void* row) override {
        auto* m = static_cast<MissionData*>(row);
        // The id is copied before the row is handed over, because the row may be freed by the call
        // and must not be read afterwards.
        const int16_t id = m->dataId;
        if (!tables::StoreRunThenList(list_, map_, m, id, previous_, site_, "duplicated mission data key, missionId"))
            return false;
        // Moves on only after the row was stored, so the next row is compared with one that is
        // really in the list.
        previous_ = id;
        return true;
    }
    // Handles the one column whose complaint depends on another column. Any other element is
    // answered with Unknown, which leaves it to the reader.
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        if (!tables::XmlIs(e, "reward_type")) return Element::Unknown;
        auto& m = *static_cast<MissionData*>(row);
        // The name is looked up first, so a kingdom mission with a valid type still gets it; only
        // the message is held back. The repeat type is taken as the row holds it at this moment,
        // so a "reward_type" met before "repeat_type" is judged by the value the row started with.
        if (!tables::XmlEnum(e, tables::kRewardAttachmentTypeNames, m.rewardType) &&
            m.repeatType != MISSION_REPEAT_KINGDOM)
            tables::LogInvalidEnum(site_, LOG_ERROR, "invalid mission attachment type", e);
        // An unknown name also counts as taken: the element was recognised, and the row is kept
        // rather than ending the load.
        return Element::Taken;
    }

private:
    tables::TableRows<MissionData>& list_;
    tables::TableIdMap<MissionData>& map_;
    tables::Site site_;
    // Belongs to the sink, not to the tables, so every load starts its comparison from 0 again.
    int16_t previous_ = 0;
};

// Each day joins the list of its board; a board's day that is taken already
// is logged and kept.
class AttendanceSink : public tables::TypedRowSink<AttendanceData> {
public:
    AttendanceSink(TableListsOf<tables::TableRows<AttendanceData>, kAttendanceTypeCount>& lists,
                   const tables::Site& site)
        : lists_(lists), site_(site) {}
    // Returns true on every path, so no attendance row ends the load, in contrast to a split
    // mission id in MissionSink.
    bool StoreRow(void* row) override {
        auto* a = static_cast<AttendanceData*>(row);
        // The type is used as an array index just below, so it has to be checked first. The sink
        // owns the row by now and must delete one it does not store.
        if (a->attendanceType < 0 || a->attendanceType >= kAttendanceTypeCount) {
            delete a;  // the reader gives no such type
            return true;
        }
        // Days are compared within one board only: day 1 of ATTENDANCE_BASIC and day 1 of
        // ATTENDANCE_NEWBIE don't clash. For a day repeated on one board, GetAttendanceData
        // returns the first row.
        tables::StoreKeyed(lists_[a->attendanceType], a, a->dataId, a->dataId, site_);
        return true;
    }

private:
    TableListsOf<tables::TableRows<AttendanceData>, kAttendanceTypeCount>& lists_;
    tables::Site site_;
};

// Guards the array access in the attendance lookups. It takes an int because an enumeration
// variable can hold a number outside its named values.
bool missionIsAttendanceList(int type) { return type >= 0 && type < kAttendanceTypeCount; }

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// Mini attendance and kingdom quests leave out the last argument, so the version-only mode applies
// to them, unlike the two layouts that follow.
const XmlRowsLayout kMiniAttendanceLayout = XmlRows("mini attendance data", kMiniAttendanceFields);
const XmlRowsLayout kKingdomQuestLayout = XmlRows("kingdom quest data", kKingdomQuestFields);
// These two read every record whatever the mode.
const XmlRowsLayout kRandomQuestLayout = XmlRows("random quest data", kRandomQuestFields, true);
const XmlRowsLayout kRandomProbInfoLayout =
    XmlRows("random prob info data", kRandomProbInfoFields, true);

}  // namespace tables::layouts

// The site is taken in the loader and handed to both sink and reader, so messages from either name
// the same place.
int CommonData::LoadMission(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    MissionSink sink(t_->missions, t_->missionMap, site);
    return tables::ReadXmlRows(document, versionOnly, site, kMissionLayout, sink);
}

// Shares the sink with the XML loader, so both forms fill the same list and map under the same
// rule for split ids. The reward type comes as a number in the record, which means the name check
// in MissionSink::Custom plays no part.
int CommonData::LoadMissionFromBinary(const char* data, size_t size, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    MissionSink sink(t_->missions, t_->missionMap, site);
    return tables::ReadBinaryRows(data, size, versionOnly, site, kMissionBinary, sink);
}

int CommonData::LoadAttendance(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    AttendanceSink sink(t_->attendances, site);
    return tables::ReadXmlRows(document, versionOnly, site, kAttendanceLayout, sink);
}

// The map holds one row per mission, so this gives its first step. For mission 5 with links 1, 2
// and 3 that is link 1; the overload with a link id reaches the others.
const MissionData* GetMissionData(const CommonData& data, int16_t dataId) {
    return data.Tables().missionMap.find(dataId);
}

// Scans the list for the exact step, since later steps have no map entry.
const MissionData* GetMissionData(const CommonData& data, int16_t dataId, int16_t linkId) {
    return data.Tables().missions.first([&](const MissionData& m) { return m.dataId == dataId && m.linkId == linkId; });
}

const MissionData* GetMissionDataByIndex(const CommonData& data, int index) { return data.Tables().missions.at(index); }

// Counts steps, not missions: a mission with three links adds three. It is the bound for
// GetMissionDataByIndex.
int GetMissionDataSize(const CommonData& data) { return data.Tables().missions.size(); }

// Checks that the links of each mission rise. It compares neighbours only, which works because
// MissionSink refuses a mission whose steps are split up. Stops at the first bad row; an empty
// table passes.
bool CheckMission(const CommonData& data) {
    const MissionData* previous = nullptr;
    for (const MissionData* m : data.Tables().missions) {
        const bool sameMission = previous && previous->dataId == m->dataId;
        // A mission may start at link 1 or lower, and later links must be strictly greater, though
        // gaps are allowed. Links 1, 2, 4 pass; 1, 1 fails at the second row, and a mission
        // starting at 2 fails at once.
        const bool ok = sameMission ? m->linkId > previous->linkId : m->linkId <= 1;
        if (!ok) {
            // LOG_SRC supplies the first three values of the format, so the arguments after it
            // begin with the mission id.
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid mission link id, missionId:%d, linkId:%d", LOG_SRC,
                       m->dataId, m->linkId);
            return false;
        }
        previous = m;
    }
    return true;
}

const AttendanceData* GetAttendanceData(const CommonData& data, AttendanceType type, int16_t day) {
    return missionIsAttendanceList(type) ? data.Tables().attendances[type].firstWithKey(day) : nullptr;
}

// The index is a position in that board's list, not a day; a type outside the boards gives null.
const AttendanceData* GetAttendanceDataByIndex(const CommonData& data, AttendanceType type, int index) {
    return missionIsAttendanceList(type) ? data.Tables().attendances[type].at(index) : nullptr;
}

// Unlike the two row lookups, which quietly give null, a wrong type is logged here and counted as
// 0.
int GetAttendanceDataCount(const CommonData& data, AttendanceType type) {
    if (type != ATTENDANCE_BASIC && type != ATTENDANCE_NEWBIE) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid attendance type, type:%d", LOG_SRC, static_cast<int>(type));
        return 0;
    }
    return data.Tables().attendances[type].size();
}

// The rows exist for two leagues: beginner and intermediate players read
// league 1's, every other group league 3's.
const MiniAttendanceData* GetMiniAttendanceData(const CommonData& data, int16_t day, DuelGroup group) {
    // Only the upper side is compared, so a group of 0 also reads league 1's rows, while group 5
    // reads league 3's.
    const int league = group <= DUEL_GROUP_INTERMEDIATE ? DUEL_GROUP_BEGINNER : DUEL_GROUP_ADVANCED;
    return data.Tables().miniAttendances.first(
        [&](const MiniAttendanceData& r) { return r.dataId == day && r.league == league; });
}

int GetMiniAttendanceDataCount(const CommonData& data, DuelGroup group) {
    // The group is matched as given, without the mapping of GetMiniAttendanceData. To count the
    // rows that lookup reads, pass DUEL_GROUP_BEGINNER or DUEL_GROUP_ADVANCED.
    return data.Tables().miniAttendances.count([&](const MiniAttendanceData& r) { return r.league == group; });
}

// Gives the first row of the mission; if several rows share a mission id, the rest are reached by
// index.
const KingdomQuestData* GetKingdomQuestData(const CommonData& data, int16_t missionId) {
    return data.Tables().kingdomQuests.firstWithKey(missionId);
}

const KingdomQuestData* GetKingdomQuestDataByIndex(const CommonData& data, int index) {
    return data.Tables().kingdomQuests.at(index);
}

int GetKingdomQuestDataSize(const CommonData& data) { return data.Tables().kingdomQuests.size(); }

const RandomQuestData* GetRandomQuestData(const CommonData& data, int16_t dataId) {
    return data.Tables().randomQuests.first([&](const RandomQuestData& r) { return r.dataId == dataId; });
}

// Needs the grocery and random box tables loaded beforehand, because it looks reward ids up in
// them; run earlier, it would reject valid quests. It covers the final reward only, not the
// preceding items, and stops at the first failure.
bool CheckRandomQuest(const CommonData& data) {
    for (const RandomQuestData* q : data.Tables().randomQuests) {
        const int type = q->reward.type;
        const int16_t id = q->reward.dataId;
        if (type == REWARD_ATTACHMENT_NONE) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid reward data, rewardType:%d", LOG_SRC, type);
            return false;
        }
        // Ids are resolved for groceries and random boxes alone. A reward of another type passes
        // with whatever id it holds, so a new type that refers to a table needs its own test here.
        if (type == REWARD_ATTACHMENT_GROCERY && !GetGroceryData(data, id)) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid grocery data, dataId:%d", LOG_SRC, id);
            return false;
        }
        if (type == REWARD_ATTACHMENT_RANDOM_BOX && !GetRandomBoxData(data, id)) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid randombox data, dataId:%d", LOG_SRC, id);
            return false;
        }
    }
    return true;
}

// Both parts are needed, as the same data id may appear under different scenes. The number is
// compared first, so the strings are compared only for rows whose id already fits.
const RandomProbInfoData* GetRandomProbInfoData(const CommonData& data, const std::string& scene, int16_t dataId) {
    return data.Tables().randomProbInfos.first(
        [&](const RandomProbInfoData& r) { return r.dataId == dataId && r.scene == scene; });
}

const RandomProbInfoData* GetRandomProbInfoDataByIndex(const CommonData& data, int index) {
    return data.Tables().randomProbInfos.at(index);
}

int GetRandomProbInfoDataSize(const CommonData& data) { return data.Tables().randomProbInfos.size(); }
