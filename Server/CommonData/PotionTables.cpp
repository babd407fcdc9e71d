// Potion, grocery and craft tables.
#include "Server/CommonData/PotionTables.h"

#include <algorithm>
#include <vector>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableFields.h"
#include "Server/CommonData/TableLayouts.h"

namespace tables {
namespace {
// Loads the potion and craft XML tables into the shared table store, describes the grocery table
// for the catalogue, and answers lookups on all three. Name lists feed the enum rules, the rules
// feed the field lists, and a layout joins a field list to its table's label. Each loader runs its
// layout through a sink, which completes a record and stores it. The lookups and CheckPotion read
// the stored rows through Tables(), so they depend on a load having run first. Names are
// positional: EFFECT_STUN stands at index 25 because its enum value is 25.
const char* const kEffectTypeList[] = {
    "EFFECT_INVALID",           "EFFECT_INSTANT_HEAL",      "EFFECT_DOT_HEAL",
    "EFFECT_ATTACK_SPEED_UP",   "EFFECT_ACCURACY_UP",       "EFFECT_DEFENSE_UP",
    "EFFECT_CRITICAL_UP",       "EFFECT_ATTACK_UP",         "EFFECT_DODGE_UP",
    "EFFECT_REFLECTION_UP",     "EFFECT_CRITICAL_DOWN",     "EFFECT_BALANCE_UP",
    "EFFECT_PENETRATION_UP",    "EFFECT_CANCEL_TARGET_BUFF", "EFFECT_DODGE_MAX_UP",
    "EFFECT_DEFENSE_MAX_UP",    "EFFECT_VAMPIRE",           "EFFECT_POISON",
    "EFFECT_DEFENSE_DOWN",      "EFFECT_IMMOLATION",        "EFFECT_PETRIFICATION",
    "EFFECT_FREEZING_WEAK",     "EFFECT_FREEZING_STRONG",   "EFFECT_ATTACK_DOWN",
    "EFFECT_DODGE_DOWN",        "EFFECT_STUN",              "EFFECT_PET_DEFENSE_UP",
    "EFFECT_PET_PROTECT_FROM_CANCELATION", "EFFECT_PET_CURSE_ONESELF", "EFFECT_PET_BUFF_DOWN",
    "EFFECT_PET_HEAL_DOWN",
};
// The list starts at value 1, not 0, so NamesOf below is given CRAFT_CATEGORY_EQUIPMENT as the
// first value: index 1, CRAFT_CATEGORY_GROCERY, stands for 2. CRAFT_CATEGORY_NONE has no name.
const char* const kCraftCategoryList[] = {"CRAFT_CATEGORY_EQUIPMENT", "CRAFT_CATEGORY_GROCERY",
                                          "CRAFT_CATEGORY_SKILLBOOK"};
// Positional from CRAFT_WEAPON = 1, so index 6, CRAFT_SKILL_BOOK, stands for 7. These numbers go
// into craftKey, so a name out of place would file its recipes under another type.
const char* const kCraftTypeList[] = {"CRAFT_WEAPON",  "CRAFT_ARMOR", "CRAFT_ACCESSORY", "CRAFT_RANDOM_BOX",
                                      "CRAFT_GROCERY", "CRAFT_SKIN",  "CRAFT_SKILL_BOOK"};
}  // namespace
// Must stay above kPotionEffectNames, which reads its names pointer: objects of one source file
// are initialised from top to bottom.
const EnumNames kEffectTypeNames = NamesOf(kEffectTypeList, EFFECT_INVALID);
const EnumNames kCraftCategoryNames = NamesOf(kCraftCategoryList, CRAFT_CATEGORY_EQUIPMENT);
const EnumNames kCraftTypeNames = NamesOf(kCraftTypeList, CRAFT_WEAPON);
}  // namespace tables

namespace {

// A potion names only the effects 1 to 25.
const tables::EnumNames kPotionEffectNames{tables::kEffectTypeNames.names + EFFECT_INSTANT_HEAL,
                                           EFFECT_STUN - EFFECT_INSTANT_HEAL + 1, EFFECT_INSTANT_HEAL};
// Works on the narrowed list, so EFFECT_PET_HEAL_DOWN (30) counts as unknown here although the
// full list has it.
const tables::EnumRule kPotionFirstEffectRule{&kPotionEffectNames, "invalid effect type", LOG_ERROR, false};
// Has no message because one effect is enough for a potion: a blank or unknown name leaves the
// type at 0, which StoreRow and CheckPotion take as no second effect.
const tables::EnumRule kPotionSecondEffectRule{&kPotionEffectNames, nullptr, LOG_ERROR, false};
const tables::EnumRule kCraftCategoryRule{&tables::kCraftCategoryNames, "invalid craft category", LOG_ERROR, false};
const tables::EnumRule kCraftTypeRule{&tables::kCraftTypeNames, "invalid craft type", LOG_ERROR, false};

// "cooltime", "duration_time" and "exec_count" are the first effect's here
// and are copied into the second when the record ends.
const tables::Field kPotionFields[] = {
    TABLE_FIELD(PotionData, "data_id", dataId),
    TABLE_FIELD(PotionData, "equipment_user_level_min", equipmentUserLevelMin),
    TABLE_FIELD(PotionData, "equipment_user_level_max", equipmentUserLevelMax),
    TABLE_FIELD(PotionData, "price", price),
    TABLE_FIELD(PotionData, "weight", weight),
    TABLE_FIELD(PotionData, "enable", enable),
    TABLE_ENUM(PotionData, "effect_type1", effects[0].type, kPotionFirstEffectRule),
    TABLE_FIELD(PotionData, "value1", effects[0].value),
    TABLE_ENUM(PotionData, "effect_type2", effects[1].type, kPotionSecondEffectRule),
    TABLE_FIELD(PotionData, "value2", effects[1].value),
    TABLE_FIELD(PotionData, "cooltime", effects[0].cooltime),
    TABLE_FIELD(PotionData, "duration_time", effects[0].durationTime),
    TABLE_FIELD(PotionData, "exec_count", effects[0].execCount),
    TABLE_FIELD(PotionData, "name_alias", nameAlias),
    TABLE_FIELD(PotionData, "desc_alias", descAlias),
    TABLE_FIELD(PotionData, "icon_img", iconImg),
};

// "desc" and "desc_2" are listed as known elements, but their text reaches no GroceryData field.
const tables::Field kGroceryFields[] = {
    TABLE_FIELD(GroceryData, "data_id", dataId),
    TABLE_FIELD(GroceryData, "sale_price", salePrice),
    TABLE_FIELD(GroceryData, "title_alias", titleAlias),
    TABLE_FIELD(GroceryData, "desc_alias", descAlias),
    TABLE_FIELD(GroceryData, "icon_img", iconImg),
    TABLE_IGNORE("desc"),
    TABLE_IGNORE("desc_2"),
};

// The numbered material elements are not listed, since their names change with the slot;
// CraftSink::Custom takes them.
const tables::Field kCraftFields[] = {
    TABLE_ENUM(CraftData, "craft_category", craftCategory, kCraftCategoryRule),
    TABLE_ENUM(CraftData, "craft_type", craftType, kCraftTypeRule),
    TABLE_FIELD(CraftData, "data_id", dataId),
    TABLE_FIELD(CraftData, "random_box_id", randomBoxId),
    TABLE_FIELD(CraftData, "enable", enable),
    TABLE_FIELD(CraftData, "cost_gold", costGold),
    TABLE_FIELD(CraftData, "weapon_id", weaponId),
    TABLE_FIELD(CraftData, "armor_id", armorId),
    TABLE_FIELD(CraftData, "craft_user_level_min", craftUserLevelMin),
    TABLE_FIELD(CraftData, "store_type", storeType),
};

// These two layouts are used by the loaders below, which pair them with their own sinks: potions
// need the second effect completed, recipes need numbered slots and a joint key.
const tables::XmlRowsLayout kPotionLayout = tables::XmlRows("potion data", kPotionFields);
const tables::XmlRowsLayout kCraftLayout = tables::XmlRows("craft data", kCraftFields);

// Potions go into the map first and then the list; a taken id ends the load
// with 0, and the clashing row, in neither, is freed.
class PotionSink : public tables::TypedRowSink<PotionData> {
public:
    PotionSink(tables::TableRows<PotionData>& list, tables::TableIdMap<PotionData>& map, const tables::Site& site)
        : list_(list), map_(map), site_(site) {}
    bool StoreRow(void* row) override {
        auto* p = static_cast<PotionData*>(row);
        // The copy waits until the record is complete, so it does not matter where the shared
        // timing elements stand in it. With "cooltime" 5 and "exec_count" 3, both effects end with
        // 5 and 3; only type and value differ between them.
        PotionEffectData& second = p->effects[1];
        second.cooltime = p->effects[0].cooltime;
        second.durationTime = p->effects[0].durationTime;
        second.execCount = p->effects[0].execCount;
        // Derived from the types alone: types 1 and 7 give true, 1 and 0 give false, whatever the
        // values are.
        p->hasTwoEffects = p->effects[0].type != 0 && second.type != 0;
        return tables::StoreMapThenList(list_, map_, p, p->dataId, site_);
    }

private:
    // References into the live tables, so the sink must not outlive them; LoadPotion keeps it on
    // the stack for one read.
    tables::TableRows<PotionData>& list_;
    tables::TableIdMap<PotionData>& map_;
    tables::Site site_;
};

// A recipe's key: its craft type and data id together, for the store and the
// lookup alike.
int64_t craftKey(int32_t craftType, int16_t dataId) { return int64_t(craftType) * 65536 + uint16_t(dataId); }

// The material slots. One slot counter serves the whole table and is not
// reset between recipes, so each recipe lists all ten id and count pairs in
// order; a recipe with fewer shifts the next one's numbering and fails it.
class CraftSink : public tables::TypedRowSink<CraftData> {
public:
    CraftSink(tables::TableRows<CraftData>& list, const tables::Site& site) : list_(list), site_(site) {}
    bool StoreRow(void* row) override {
        auto* c = static_cast<CraftData*>(row);
        // CRAFT_ARMOR (2) with data id 5 gets the key 2 * 65536 + 5 = 131077. The uint16_t cast in
        // craftKey keeps a negative id inside its own type's range: -1 becomes 65535 instead of
        // borrowing from the type.
        tables::StoreKeyed(list_, c, craftKey(c->craftType, c->dataId), c->dataId, site_);
        return true;
    }
    // Handles the material elements, matching each name against the current slot only. At slot 3,
    // "grocery_3_id" fills groceryId[2], then "grocery_3_count" fills groceryCount[2] and moves on
    // to slot 4.
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        auto& c = *static_cast<CraftData*>(row);
        // The tenth count leaves the counter at 11. The wrap happens on the next call, so the
        // following recipe can begin at "grocery_1_id", and the array indexes below stay within 0
        // to 9.
        if (slot_ > kCraftMaterialCount) slot_ = 1;
        const char* name = e->Name();
        if (tables::IsNumberedName(name, "grocery_", slot_, "_id")) {
            c.groceryId[slot_ - 1] = tables::XmlInt<int16_t>(e);
        } else if (tables::IsNumberedName(name, "grocery_", slot_, "_count")) {
            c.groceryCount[slot_ - 1] = tables::XmlInt<int32_t>(e);
            // Only the count advances the slot, so the id has to come before the count of the same
            // number.
            ++slot_;
        } else {
            // Reached by a name that is no material element and also by a material element whose
            // number is not the current slot.
            return Element::Unknown;
        }
        return Element::Taken;
    }

private:
    tables::TableRows<CraftData>& list_;
    tables::Site site_;
    int slot_ = 1;
};

}  // namespace

// The layouts the catalogue reads these tables by.
namespace tables::layouts {

const XmlRowsLayout kGroceryLayout = XmlRows("grocery data", kGroceryFields);

}  // namespace tables::layouts

const PotionEffectData* PotionData::GetEffectData(EffectType type) const {
    // The first slot wins if both hold the type. Asking for EFFECT_INVALID on a potion with one
    // effect returns its empty second slot, not null, because that slot's type is 0.
    if (effects[0].type == type) return &effects[0];
    if (effects[1].type == type) return &effects[1];
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid effect type, dataId:%d, type:%d", LOG_SRC, dataId,
               static_cast<int>(type));
    return nullptr;
}

int CommonData::LoadPotion(tinyxml2::XMLDocument& document, bool versionOnly) {
    // Taken in the loader and handed to both the sink and the reader, so they share one log
    // position.
    const tables::Site site = TABLE_SITE;
    PotionSink sink(t_->potions, t_->potionMap, site);
    return tables::ReadXmlRows(document, versionOnly, site, kPotionLayout, sink);
}

int CommonData::LoadCraft(tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    CraftSink sink(t_->crafts, site);
    return tables::ReadXmlRows(document, versionOnly, site, kCraftLayout, sink);
}

// Goes through the id map, which holds the same rows as the list because a clashing row enters
// neither.
const PotionData* GetPotionData(const CommonData& data, int16_t dataId) { return data.Tables().potionMap.find(dataId); }

// The index is a position in load order, not a data id.
const PotionData* GetPotionDataByIndex(const CommonData& data, int16_t index) {
    return data.Tables().potions.at(index);
}

int GetPotionDataSize(const CommonData& data) { return data.Tables().potions.size(); }

const GroceryData* GetGroceryData(const CommonData& data, int16_t dataId) {
    return data.Tables().groceries.firstWithKey(dataId);
}

const CraftData* GetCraftData(const CommonData& data, CraftType type, int16_t dataId) {
    // Must build the key with the same craftKey as the store; the data id alone would not tell a
    // weapon recipe from an armor recipe with the same number.
    return data.Tables().crafts.firstWithKey(craftKey(type, dataId));
}

const CraftData* GetCraftDataByIndex(const CommonData& data, int index) { return data.Tables().crafts.at(index); }

const CraftData* GetCraftDataByIndex(const CommonData& data, CraftType type, int index) {
    // Counts only matching rows: with weapon, armor, weapon loaded, CRAFT_WEAPON and index 1 give
    // the third row.
    return data.Tables().crafts.nth(index, [&](const CraftData& c) { return c.craftType == type; });
}

int GetCraftTypeCount(const CommonData& data, CraftType type) {
    // Uses the same test as the lookup by type and index, so valid indexes there run from 0 to
    // this count minus 1.
    return data.Tables().crafts.count([&](const CraftData& c) { return c.craftType == type; });
}

int GetCraftDataSize(const CommonData& data) { return data.Tables().crafts.size(); }

bool CheckPotion(const CommonData& data) {
    // Sorts a copy of the pointers, so the table keeps its load order, on which the index lookups
    // depend. An empty table passes.
    std::vector<const PotionData*> byId;
    for (const PotionData* p : data.Tables().potions) byId.push_back(p);
    std::sort(byId.begin(), byId.end(), [](const PotionData* a, const PotionData* b) { return a->dataId < b->dataId; });
    for (const PotionData* p : byId) {
        const char* fault = nullptr;
        // The order of the tests matters: types 0 and 0 are reported as a missing first effect,
        // not as equal types. Types 1 and 0 pass, 7 and 7 fail, and 7 and 3 fail only if the
        // second value is 0. The first effect's value is not tested.
        if (p->effects[0].type == 0) fault = "first effect type is invalid";
        else if (p->effects[0].type == p->effects[1].type) fault = "effect types are same";
        else if (p->effects[1].type != 0 && p->effects[1].value == 0) fault = "invalid potion value";
        if (!fault) continue;
        // Only the first faulty potion, the one with the lowest id, is logged; the check ends
        // there.
        Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,%s, dataId:%d", LOG_SRC, fault, p->dataId);
        return false;
    }
    return true;
}
