// The client rule file: the settings of this build of the client, as
// key/value records.
#include <tinyxml2.h>

#include "Classes/Data/ClientXmlFile.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/TableFields.h"
#include "framework/Base/Log.h"

namespace {

// The keys are spelled as the file spells them ("diffcult" included); every
// value is read as a float, toward zero, and keeps the low bits of its
// member's width, as the server tables do.
#define CLIENT_RULE_KEY(key, member) TABLE_RULE(ClientRule, key, member)
const tables::RuleKey kClientRuleKeys[] = {
    CLIENT_RULE_KEY("initial_language", initial_language),
    CLIENT_RULE_KEY("package_shop_weapon_dagger", package_shop_weapon_dagger),
    CLIENT_RULE_KEY("package_shop_weapon_sword", package_shop_weapon_sword),
    CLIENT_RULE_KEY("package_shop_weapon_axe", package_shop_weapon_axe),
    CLIENT_RULE_KEY("package_shop_weapon_mace", package_shop_weapon_mace),
    CLIENT_RULE_KEY("package_shop_weapon_spear", package_shop_weapon_spear),
    CLIENT_RULE_KEY("package_shop_weapon_bow", package_shop_weapon_bow),
    CLIENT_RULE_KEY("package_shop_weapon_gun", package_shop_weapon_gun),
    CLIENT_RULE_KEY("package_shop_weapon_wand", package_shop_weapon_wand),
    CLIENT_RULE_KEY("package_shop_armor_helmet", package_shop_armor_helmet),
    CLIENT_RULE_KEY("package_shop_armor_body", package_shop_armor_body),
    CLIENT_RULE_KEY("package_shop_armor_shield", package_shop_armor_shield),
    CLIENT_RULE_KEY("package_shop_equipment_transform", package_shop_equipment_transform),
    CLIENT_RULE_KEY("recommend_region_diffcult_low", recommend_region_diffcult_low),
    CLIENT_RULE_KEY("recommend_region_diffcult_mid", recommend_region_diffcult_mid),
    CLIENT_RULE_KEY("recommend_region_diffcult_high", recommend_region_diffcult_high),
};
#undef CLIENT_RULE_KEY
const tables::XmlRulesLayout kClientRuleLayout = tables::XmlRules("client rule data", kClientRuleKeys, false);

}  // namespace

bool GameData::Init() {
    if (!loadClientRule()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to load client rule", LOG_SRC);
        return false;
    }
    return true;
}

bool GameData::loadClientRule() {
    tinyxml2::XMLDocument document;
    // A missing file, or one without a root, holds no rules.
    if (!ReadClientXmlFile("rule_client.xml", document)) return true;
    // The version is logged and not kept; the values read before a failing
    // element stay, and start-up stops on the failure.
    bool failed = false;
    tables::ReadXmlRules(document, false, TABLE_SITE, kClientRuleLayout, &clientRule_, &failed);
    return !failed;
}
