// Field, monster and region map tables. The field and monster tables come in
// binary form; their XML readers are kept for the server.
#include "Server/CommonData/FieldTables.h"

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// The position in the list gives the value: NamesOf is told that the first name is
// FIELD_CONTENTS_HUNTING, 1, so FIELD_CONTENTS_DUNGEON at index 4 stands for 5. The order must
// follow the enum in the header, and a name put in the middle would shift the values of those
// after it.
const char* const kFieldContentsTypeList[] = {"FIELD_CONTENTS_HUNTING", "FIELD_CONTENTS_CHALLENGE",
                                              "FIELD_CONTENTS_GUILD_OCCUPATION", "FIELD_CONTENTS_RANKER_CUT",
                                              "FIELD_CONTENTS_DUNGEON"};
// Same pairing by position, from CREATURE_GRADE_WEAKEST, 1, up to CREATURE_GRADE_BOSS at index 5,
// which is 6. The zero value, CREATURE_GRADE_NONE, has no name in the list.
const char* const kCreatureGradeList[] = {"CREATURE_GRADE_WEAKEST", "CREATURE_GRADE_WEAK",  "CREATURE_GRADE_NORMAL",
                                          "CREATURE_GRADE_STRONG",  "CREATURE_GRADE_AWFUL", "CREATURE_GRADE_BOSS"};
}  // namespace
// The extern declarations in the header give this const and the next external linkage; without
// them a namespace-scope const would be local to its source. The rules below hold their addresses,
// so both must live as long as the program.
const EnumNames kFieldContentsTypeNames = NamesOf(kFieldContentsTypeList, FIELD_CONTENTS_HUNTING);
const EnumNames kCreatureGradeNames = NamesOf(kCreatureGradeList, CREATURE_GRADE_WEAKEST);
}  // namespace tables

namespace {

// Shared by the field table and the region map, so a change of message or flag here alters how
// both read their contents type.
const tables::EnumRule kFieldContentsRule{&tables::kFieldContentsTypeNames, "invalid contents type", LOG_ERROR, false};
// For the field table only. The region map reads the same names by a more lenient rule of its own,
// below.
const tables::EnumRule kFieldDifficultyRule{&tables::kFieldDifficultyNames, "invalid difficulty type", LOG_ERROR,
                                            false};
// The region map's difficulty: no text gives 0, an unknown name is ignored.
const tables::EnumRule kRegionDifficultyRule{&tables::kFieldDifficultyNames, nullptr, LOG_ERROR, true};
// Used by the XML form alone: the binary record takes type and grade as plain 4-byte numbers, so
// no name is looked up there.
const tables::EnumRule kMonsterCreatureTypeRule{&tables::kCreatureTypeNames, "invalid creature type", LOG_ERROR,
                                                false};
const tables::EnumRule kMonsterCreatureGradeRule{&tables::kCreatureGradeNames, "invalid creature grade", LOG_ERROR,
                                                 false};

// The monster slots are the sink's: they are numbered.
const tables::Field kFieldFields[] = {
    TABLE_FIELD(FieldData, "data_id", dataId),
    TABLE_FIELD(FieldData, "next_field_id", nextFieldId),
    TABLE_ENUM(FieldData, "contents_type", contentsType, kFieldContentsRule),
    TABLE_ENUM(FieldData, "difficulty", difficulty, kFieldDifficultyRule),
    TABLE_FIELD(FieldData, "preceding_field_id", precedingFieldId),
    TABLE_FIELD(FieldData, "enterable", enterable),
    TABLE_FIELD(FieldData, "pre_clear_id", preClearId),
    TABLE_FIELD(FieldData, "max_spawn_count", maxSpawnCount),
    TABLE_FIELD(FieldData, "reward_mission_id", rewardMissionId),
    TABLE_FIELD(FieldData, "boss_clear_score", bossClearScore),
    TABLE_FIELD(FieldData, "field_exp", fieldExp),
    TABLE_FIELD(FieldData, "entrance_fee", entranceFee),
    TABLE_FIELD(FieldData, "boss_spawn_kill_count", bossSpawnKillCount),
    TABLE_FIELD(FieldData, "weapon_bonus_one_hand_sword", weaponBonusOneHandSword),
    TABLE_FIELD(FieldData, "weapon_bonus_two_hand_sword", weaponBonusTwoHandSword),
    TABLE_FIELD(FieldData, "weapon_bonus_axe", weaponBonusAxe),
    TABLE_FIELD(FieldData, "weapon_bonus_mace", weaponBonusMace),
    TABLE_FIELD(FieldData, "weapon_bonus_spear", weaponBonusSpear),
    TABLE_FIELD(FieldData, "weapon_bonus_bow", weaponBonusBow),
    TABLE_FIELD(FieldData, "weapon_bonus_gun", weaponBonusGun),
    TABLE_FIELD(FieldData, "weapon_bonus_wand", weaponBonusWand),
    TABLE_FIELD(FieldData, "potion_recommend_1", potionRecommend1),
    TABLE_FIELD(FieldData, "potion_recommend_2", potionRecommend2),
    TABLE_FIELD(FieldData, "weapon_prob", weaponProb),
    TABLE_FIELD(FieldData, "armor_prob", armorProb),
    TABLE_FIELD(FieldData, "acc_prob", accProb),
    TABLE_FIELD(FieldData, "normal_prob", normalProb),
    TABLE_FIELD(FieldData, "rare_prob", rareProb),
    TABLE_FIELD(FieldData, "unique_prob", uniqueProb),
    TABLE_FIELD(FieldData, "legend_prob", legendProb),
    TABLE_FIELD(FieldData, "event_group_id", eventGroupId),
};

// One slot in the byte order of the record: 2 + 2 + 4 + 4 + 2 + 2 + 2 = 18 bytes, then 6 of
// padding that put the two 8-byte gold amounts at offset 24, 40 bytes in all. Slots therefore
// start at 85, 125 and 165 of the record. Dropping the padding or moving a line would shift every
// value read after it.
#define FIELD_BINARY_SLOT(i)                                                              \
    TABLE_FIELD(FieldData, "monster_id", monsters[i].monsterId),                          \
        TABLE_FIELD(FieldData, "spawn_prob", monsters[i].spawnProb),                      \
        TABLE_FIELD(FieldData, "hp_scale", monsters[i].hpScale),                          \
        TABLE_FIELD(FieldData, "attack_scale", monsters[i].attackScale),                  \
        TABLE_FIELD(FieldData, "extra_drop_prob", monsters[i].extraDropProb),             \
        TABLE_FIELD(FieldData, "equipment_drop_prob", monsters[i].equipmentDropProb),     \
        TABLE_FIELD(FieldData, "grocery_drop_prob", monsters[i].groceryDropProb), TABLE_PAD(6), \
        TABLE_FIELD(FieldData, "reward_gold_min", monsters[i].rewardGoldMin),             \
        TABLE_FIELD(FieldData, "reward_gold_max", monsters[i].rewardGoldMax)

// 205 bytes, packed: 85 of the field, then three 40-byte monster slots. No
// boss clear score and no legend share.
const tables::Field kFieldRecord[] = {
    TABLE_BINARY(FieldData, dataId),
    TABLE_BINARY(FieldData, nextFieldId),
    TABLE_BINARY(FieldData, contentsType),
    TABLE_BINARY(FieldData, difficulty),
    TABLE_BINARY(FieldData, precedingFieldId),
    TABLE_BINARY(FieldData, enterable),
    TABLE_BINARY(FieldData, preClearId),
    TABLE_BINARY(FieldData, maxSpawnCount),
    TABLE_BINARY(FieldData, rewardMissionId),
    TABLE_BINARY(FieldData, fieldExp),
    TABLE_BINARY(FieldData, entranceFee),
    TABLE_BINARY(FieldData, bossSpawnKillCount),
    TABLE_BINARY(FieldData, weaponBonusOneHandSword),
    TABLE_BINARY(FieldData, weaponBonusTwoHandSword),
    TABLE_BINARY(FieldData, weaponBonusAxe),
    TABLE_BINARY(FieldData, weaponBonusMace),
    TABLE_BINARY(FieldData, weaponBonusSpear),
    TABLE_BINARY(FieldData, weaponBonusBow),
    TABLE_BINARY(FieldData, weaponBonusGun),
    TABLE_BINARY(FieldData, weaponBonusWand),
    TABLE_BINARY(FieldData, potionRecommend1),
    TABLE_BINARY(FieldData, potionRecommend2),
    TABLE_BINARY(FieldData, weaponProb),
    TABLE_BINARY(FieldData, armorProb),
    TABLE_BINARY(FieldData, accProb),
    TABLE_BINARY(FieldData, normalProb),
    TABLE_BINARY(FieldData, rareProb),
    TABLE_BINARY(FieldData, uniqueProb),
    TABLE_BINARY(FieldData, eventGroupId),
    FIELD_BINARY_SLOT(0),
    FIELD_BINARY_SLOT(1),
    FIELD_BINARY_SLOT(2),
};
#undef FIELD_BINARY_SLOT

// Every number of the monster table's XML form is read in double precision.
#define MONSTER_NUMBER(name, member) TABLE_FIELD_AS(MonsterData, name, member, tables::NumberRule::Double)

// The potions are the sink's: they are numbered.
const tables::Field kMonsterFields[] = {
    MONSTER_NUMBER("data_id", dataId),
    TABLE_ENUM(MonsterData, "creature_type", creatureType, kMonsterCreatureTypeRule),
    TABLE_ENUM(MonsterData, "creature_grade", creatureGrade, kMonsterCreatureGradeRule),
    MONSTER_NUMBER("hp", hp),
    MONSTER_NUMBER("defense", defense),
    MONSTER_NUMBER("maxdamage", maxDamage),
    MONSTER_NUMBER("mindamage", minDamage),
    MONSTER_NUMBER("attackspeed", attackSpeed),
    MONSTER_NUMBER("attackrange", attackRange),
    MONSTER_NUMBER("criticalprob", criticalProb),
    MONSTER_NUMBER("criticaldamage", criticalDamage),
    MONSTER_NUMBER("balance", balance),
    MONSTER_NUMBER("accuracy", accuracy),
    MONSTER_NUMBER("dodge", dodge),
    MONSTER_NUMBER("penetration", penetration),
    MONSTER_NUMBER("movespeed", moveSpeed),
    MONSTER_NUMBER("reward_weapon_id", rewardWeaponId),
    MONSTER_NUMBER("reward_armor_id", rewardArmorId),
    MONSTER_NUMBER("reward_group_id", rewardGroupId),
    MONSTER_NUMBER("additional_damage_dagger", additionalDamageDagger),
    MONSTER_NUMBER("additional_damage_sword", additionalDamageSword),
    MONSTER_NUMBER("additional_damage_axe", additionalDamageAxe),
    MONSTER_NUMBER("additional_damage_mace", additionalDamageMace),
    MONSTER_NUMBER("additional_one_hand", additionalOneHand),
    MONSTER_NUMBER("additional_two_hand", additionalTwoHand),
    MONSTER_NUMBER("potion_phase", potionPhase),
    TABLE_FIELD(MonsterData, "spine", spine),
    TABLE_FIELD(MonsterData, "name_alias", nameAlias),
    TABLE_FIELD(MonsterData, "anim_walk", animWalk),
    TABLE_FIELD(MonsterData, "anim_idle", animIdle),
    TABLE_FIELD(MonsterData, "anim_dead", animDead),
    TABLE_FIELD(MonsterData, "anim_hit", animHit),
    TABLE_FIELD(MonsterData, "sound_dead", soundDead),
};
#undef MONSTER_NUMBER

// A 120-byte fixed part, then six strings; no death sound.
const tables::Field kMonsterRecord[] = {
    TABLE_BINARY(MonsterData, dataId),
    TABLE_BINARY(MonsterData, creatureType),
    TABLE_BINARY(MonsterData, creatureGrade),
    TABLE_BINARY(MonsterData, hp),
    TABLE_BINARY(MonsterData, defense),
    TABLE_BINARY(MonsterData, maxDamage),
    TABLE_BINARY(MonsterData, minDamage),
    TABLE_BINARY(MonsterData, attackSpeed),
    TABLE_BINARY(MonsterData, attackRange),
    TABLE_BINARY(MonsterData, criticalProb),
    TABLE_BINARY(MonsterData, criticalDamage),
    TABLE_BINARY(MonsterData, balance),
    TABLE_BINARY(MonsterData, accuracy),
    TABLE_BINARY(MonsterData, dodge),
    TABLE_BINARY(MonsterData, penetration),
    TABLE_BINARY(MonsterData, moveSpeed),
    TABLE_BINARY(MonsterData, rewardWeaponId),
    TABLE_BINARY(MonsterData, rewardArmorId),
    TABLE_BINARY(MonsterData, rewardGroupId),
    TABLE_BINARY(MonsterData, additionalDamageDagger),
    TABLE_BINARY(MonsterData, additionalDamageSword),
    TABLE_BINARY(MonsterData, additionalDamageAxe),
    TABLE_BINARY(MonsterData, additionalDamageMace),
    TABLE_BINARY(MonsterData, additionalOneHand),
    TABLE_BINARY(MonsterData, additionalTwoHand),
    TABLE_FIELD(MonsterData, "potion_1_id", potionId[0]),
    TABLE_FIELD(MonsterData, "potion_2_id", potionId[1]),
    TABLE_FIELD(MonsterData, "potion_3_id", potionId[2]),
    TABLE_FIELD(MonsterData, "potion_4_id", potionId[3]),
    TABLE_FIELD(MonsterData, "potion_5_id", potionId[4]),
    TABLE_FIELD(MonsterData, "potion_1_count", potionCount[0]),
    TABLE_FIELD(MonsterData, "potion_2_count", potionCount[1]),
    TABLE_FIELD(MonsterData, "potion_3_count", potionCount[2]),
    TABLE_FIELD(MonsterData, "potion_4_count", potionCount[3]),
    TABLE_FIELD(MonsterData, "potion_5_count", potionCount[4]),
    TABLE_BINARY(MonsterData, potionPhase),
    TABLE_BINARY(MonsterData, spine),
    TABLE_BINARY(MonsterData, nameAlias),
    TABLE_BINARY(MonsterData, animWalk),
    TABLE_BINARY(MonsterData, animIdle),
    TABLE_BINARY(MonsterData, animDead),
    TABLE_BINARY(MonsterData, animHit),
};
// One message for each string of the record, in record order from spine to animHit. A string added
// to or taken from kMonsterRecord needs the same change here, or the messages no longer line up.
const char* const kMonsterNegativeLength[] = {"spine: length is < 0", "length is < 0", "length is < 0",
                                              "length is < 0",        "length is < 0", "length is < 0"};

// The numbered elements are listed one by one, so this table needs no sink with a running number.
// Names count from 1 and array places from 0: "channel_level_limit_3" fills channelLevelLimit[2].
const tables::Field kRegionMapFields[] = {
    TABLE_FIELD(RegionMapData, "region_id", regionId),
    TABLE_FIELD(RegionMapData, "field_id", fieldId),
    TABLE_ENUM(RegionMapData, "contents_type", contentsType, kFieldContentsRule),
    TABLE_ENUM(RegionMapData, "difficulty", difficulty, kRegionDifficultyRule),
    TABLE_FIELD(RegionMapData, "channel_level_limit_1", channelLevelLimit[0]),
    TABLE_FIELD(RegionMapData, "channel_level_limit_2", channelLevelLimit[1]),
    TABLE_FIELD(RegionMapData, "channel_level_limit_3", channelLevelLimit[2]),
    TABLE_FIELD(RegionMapData, "map_id", mapId),
    TABLE_FIELD(RegionMapData, "guild_occupation_id", guildOccupationId),
    TABLE_FIELD(RegionMapData, "map_width", mapWidth),
    TABLE_FIELD(RegionMapData, "map_height", mapHeight),
    TABLE_FIELD(RegionMapData, "max_user_count", maxUserCount),
    TABLE_FIELD(RegionMapData, "max_enemy_count", maxEnemyCount),
    TABLE_FIELD(RegionMapData, "spawn_x_pos", spawnXPos),
    TABLE_FIELD(RegionMapData, "spawn_y_pos", spawnYPos),
    TABLE_FIELD(RegionMapData, "monster_1_spawn_x", monsterSpawnX[0]),
    TABLE_FIELD(RegionMapData, "monster_2_spawn_x", monsterSpawnX[1]),
    TABLE_FIELD(RegionMapData, "monster_3_spawn_x", monsterSpawnX[2]),
    TABLE_FIELD(RegionMapData, "region_alias", regionAlias),
    TABLE_FIELD(RegionMapData, "name_alias", nameAlias),
    TABLE_FIELD(RegionMapData, "map_img", mapImg),
    TABLE_FIELD(RegionMapData, "map_icon", mapIcon),
    TABLE_FIELD(RegionMapData, "boss_icon", bossIcon),
};

// The name given here labels the table in the reader. Only LoadField and LoadMonster use this
// layout and the next, so they stay local, unlike those in tables::layouts.
const tables::XmlRowsLayout kFieldLayout = tables::XmlRows("field data", kFieldFields);
const tables::XmlRowsLayout kMonsterLayout = tables::XmlRows("monster data", kMonsterFields);

// The monster slots. One slot index serves the whole table and is not reset
// between records: the elements of a slot come in any order but end with its
// gold maximum, which moves on to the next slot, and every record closes all
// three slots in order.
class FieldSink : public tables::ListSink {
public:
    // The base gets the row type and the list to fill; marking dataId as the key must be done
    // here, before the reader adds its first row.
    FieldSink(tables::RowListBase& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<FieldData>(), rows, site) {
        Keyed(TABLE_KEY(FieldData, dataId));
    }
    // Takes one element of the current monster slot. The name must carry the number of that slot:
    // with slot_ at 1, "monster_2_hp_scale" fills monsters[1], while "monster_1_id" is Unknown.
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        // After the third slot closes, slot_ is 3, one past the array. It goes back to 0 here,
        // before it is used as an index, so the next record starts at its first slot.
        if (slot_ >= kFieldMonsterSlotCount) slot_ = 0;
        const int n = slot_ + 1;
        FieldMonsterSlot& m = static_cast<FieldData*>(row)->monsters[slot_];
        const char* name = e->Name();
        // Matches prefix, slot number and suffix together, so each branch below names only the
        // suffix.
        auto is = [&](const char* suffix) { return tables::IsNumberedName(name, "monster_", n, suffix); };
        if (is("_id")) m.monsterId = tables::XmlInt<int16_t>(e);
        else if (is("_spawn_prob")) m.spawnProb = tables::XmlInt<int16_t>(e);
        else if (is("_hp_scale")) m.hpScale = tables::XmlFloat(e);
        else if (is("_attack_scale")) m.attackScale = tables::XmlFloat(e);
        else if (is("_equipment_drop_prob")) m.equipmentDropProb = tables::XmlInt<int16_t>(e);
        else if (is("_grocery_drop_prob")) m.groceryDropProb = tables::XmlInt<int16_t>(e);
        else if (is("_reward_gold_min")) m.rewardGoldMin = tables::XmlInt<int64_t>(e);
        else if (is("_reward_gold_max")) {
            // The gold maximum has to be the last element of its slot: once it is stored, the
            // slot's other names no longer match.
            m.rewardGoldMax = tables::XmlInt<int64_t>(e);
            slot_ = n;
        } else {
            // "_extra_drop_prob" has no branch and ends here too, so extraDropProb keeps its
            // default 0 in rows read from XML.
            return Element::Unknown;
        }
        return Element::Taken;
    }

private:
    // Runs from 0 to 3; 3 occurs only between the close of the third slot and the next call. Each
    // load makes its own sink and so starts at 0.
    int slot_ = 0;
};

// The monster potions. One number serves the whole table and is not reset
// between records: each element, id or count, takes the current number and
// moves it on, from 1 to 5 and round again.
class MonsterSink : public tables::ListSink {
public:
    MonsterSink(tables::RowListBase& rows, const tables::Site& site)
        : ListSink(tables::RowTypeOf<MonsterData>(), rows, site) {
        Keyed(TABLE_KEY(MonsterData, dataId));
    }
    // Takes one potion element, id or count, if it carries the current number. Five ids followed
    // by five counts fit: potion_1_id to potion_5_id bring the number to 6, and potion_1_count
    // starts again at 1. With an id and its count side by side, the count would be Unknown,
    // because the number has already moved to 2.
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        // The number may stand at 6 after the fifth element; going back to 1 first keeps potion_ -
        // 1 within the five places of the arrays.
        if (potion_ > kMonsterPotionCount) potion_ = 1;
        MonsterData& m = *static_cast<MonsterData*>(row);
        if (tables::IsNumberedName(e->Name(), "potion_", potion_, "_id"))
            m.potionId[potion_ - 1] = tables::XmlIntFromDouble<int16_t>(e);
        else if (tables::IsNumberedName(e->Name(), "potion_", potion_, "_count"))
            m.potionCount[potion_ - 1] = tables::XmlIntFromDouble<int16_t>(e);
        else
            return Element::Unknown;
        // Reached only when an element was taken. An unknown name returns earlier and leaves the
        // number as it was.
        ++potion_;
        return Element::Taken;
    }

private:
    int potion_ = 1;
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

// An empty field table is a table; only a negative count is refused.
const BinaryRowsLayout kFieldBinary = BinaryRows(kFieldRecord, CountRule::NotNegative);
// Unlike the field table, this one needs at least one row. The six length messages go with the six
// strings at the end of the record.
const BinaryRowsLayout kMonsterBinary =
    BinaryRows(kMonsterRecord, CountRule::AtLeastOne, kMonsterNegativeLength);
// External, since the catalogue reads the region map by this layout; the field and monster XML
// readers below are methods of their own because each needs its own sink.
const XmlRowsLayout kRegionMapLayout = XmlRows("region map data", kRegionMapFields);

}  // namespace tables::layouts

// The site is taken in this method so that log lines name it rather than the shared reader. The
// sink is local, which starts the slot count afresh, and the result is whatever ReadXmlRows
// returns.
int CommonData::LoadField(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    FieldSink sink(t_->fields, site);
    return tables::ReadXmlRows(document, versionOnly, site, kFieldLayout, sink);
}

// Same steps as LoadField, with the sink that counts potions. Fields refer to these rows by
// monster id, which CheckField verifies later.
int CommonData::LoadMonster(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    MonsterSink sink(t_->monsters, site);
    return tables::ReadXmlRows(document, versionOnly, site, kMonsterLayout, sink);
}

// Searches by comparing rows one after another, so the cost grows with the table; keep the pointer
// instead of asking again in a loop.
const FieldData* GetFieldData(const CommonData& data, int16_t dataId) {
    return data.Tables().fields.first([&](const FieldData& f) { return f.dataId == dataId; });
}

// The index is the row's place in the table, not its data_id. Being 16 bits wide, it reaches no
// row past 32767.
const FieldData* GetFieldDataByIndex(const CommonData& data, int16_t index) { return data.Tables().fields.at(index); }

int GetFieldDataSize(const CommonData& data) { return data.Tables().fields.size(); }

// CheckField calls this for each filled monster slot, and a null result there makes the field
// invalid.
const MonsterData* GetMonsterData(const CommonData& data, int16_t dataId) {
    return data.Tables().monsters.first([&](const MonsterData& m) { return m.dataId == dataId; });
}

const MonsterData* GetMonsterDataByIndex(const CommonData& data, int16_t index) {
    return data.Tables().monsters.at(index);
}

// Searches by region_id; use GetRegionMapDataByMapId for a map id, which is a separate number of
// the same row.
const RegionMapData* GetRegionMapData(const CommonData& data, int16_t regionId) {
    return data.Tables().regionMaps.first([&](const RegionMapData& r) { return r.regionId == regionId; });
}

// Takes a full int, unlike the index lookups of fields and monsters.
const RegionMapData* GetRegionMapDataByIndex(const CommonData& data, int index) {
    return data.Tables().regionMaps.at(index);
}

int GetRegionMapDataSize(const CommonData& data) { return data.Tables().regionMaps.size(); }

// Both values must match in the same row. Where several regions share a type and difficulty, only
// the earliest loaded can be found this way.
const RegionMapData* GetRegionMapDataByTypeDifficulty(const CommonData& data, FieldContentsType type,
                                                      FieldDifficulty difficulty) {
    return data.Tables().regionMaps.first(
        [&](const RegionMapData& r) { return r.contentsType == type && r.difficulty == difficulty; });
}

// Regions that draw the same map share its id; this gives the first of them, which need not be the
// region the caller is in.
const RegionMapData* GetRegionMapDataByMapId(const CommonData& data, int16_t mapId) {
    return data.Tables().regionMaps.first([&](const RegionMapData& r) { return r.mapId == mapId; });
}

// Stops at the first field that breaks a rule, logs its id and returns false. It looks monsters
// up, so the monster table must be loaded before this runs, or every filled slot fails.
bool CheckField(const CommonData& data) {
    // Per mille and per ten thousand, as the server sums them.
    constexpr int kWhole = 1000, kUniqueLimit = 200, kDropLimit = 10000;
    for (const FieldData* f : data.Tables().fields) {
        const int id = f->dataId;
        // Either no shares at all or a full 1000: 400 + 400 + 200 passes, 400 + 400 + 100 does
        // not. The int16 values are added as int, so the sum cannot overflow.
        const int category = f->weaponProb + f->armorProb + f->accProb;
        if (category != 0 && category != kWhole) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid equipment category prop, dataId:%d", LOG_SRC, id);
            return false;
        }
        // Same rule for the grades. legendProb is left out of the sum, so a legend share neither
        // helps to reach 1000 nor breaks it.
        const int grade = f->normalProb + f->rareProb + f->uniqueProb;
        if (grade != 0 && grade != kWhole) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid equipment grade prop, dataId:%d", LOG_SRC, id);
            return false;
        }
        // A cap of its own on top of the sum: 700 + 100 + 200 passes, while 600 + 190 + 210 also
        // makes 1000 but is refused.
        if (f->uniqueProb > kUniqueLimit) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid equipment unique grade , dataId:%d", LOG_SRC, id);
            return false;
        }
        int spawn = 0;
        for (const FieldMonsterSlot& m : f->monsters) {
            // Ids below 1 mark an empty slot and are not looked up.
            if (m.monsterId >= 1 && !GetMonsterData(data, m.monsterId)) {
                Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid monster data, dataId:%d, monsterId:%d", LOG_SRC, id,
                           m.monsterId);
                return false;
            }
            // Each chance is compared by itself, not as a sum, and exactly 10000 still passes.
            if (m.extraDropProb > kDropLimit || m.equipmentDropProb > kDropLimit || m.groceryDropProb > kDropLimit) {
                Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid monster item drop prob, dataId:%d", LOG_SRC, id);
                return false;
            }
            // Added for empty slots too, so a share left on a slot without a monster counts
            // towards the total.
            spawn += m.spawnProb;
        }
        // Zero is not accepted here, unlike in the two sums above: 500 + 300 + 200 passes, but a
        // field whose three slots are all empty with no shares fails.
        if (spawn != kWhole) {
            Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid monster spawn prob, dataId:%d", LOG_SRC, id);
            return false;
        }
    }
    // Also the result for an empty field table, which the binary layout allows.
    return true;
}
