// The client rule file: the settings of this build of the client.
#include <cmath>
#include <limits>
#include <cstring>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Data/GameData.h"
#include "framework/Base/Log.h"
#include "platform/engine/FileUtilities.h"

namespace {
struct RuleKey {
    const char* key;
    int16_t ClientRule::*member;
};
const RuleKey kRuleKeys[] = {
    {"package_shop_weapon_dagger", &ClientRule::package_shop_weapon_dagger},
    {"package_shop_weapon_sword", &ClientRule::package_shop_weapon_sword},
    {"package_shop_weapon_axe", &ClientRule::package_shop_weapon_axe},
    {"package_shop_weapon_mace", &ClientRule::package_shop_weapon_mace},
    {"package_shop_weapon_spear", &ClientRule::package_shop_weapon_spear},
    {"package_shop_weapon_bow", &ClientRule::package_shop_weapon_bow},
    {"package_shop_weapon_gun", &ClientRule::package_shop_weapon_gun},
    {"package_shop_weapon_wand", &ClientRule::package_shop_weapon_wand},
    {"package_shop_armor_helmet", &ClientRule::package_shop_armor_helmet},
    {"package_shop_armor_body", &ClientRule::package_shop_armor_body},
    {"package_shop_armor_shield", &ClientRule::package_shop_armor_shield},
    {"package_shop_equipment_transform", &ClientRule::package_shop_equipment_transform},
    {"recommend_region_diffcult_low", &ClientRule::recommend_region_diffcult_low},
    {"recommend_region_diffcult_mid", &ClientRule::recommend_region_diffcult_mid},
    {"recommend_region_diffcult_high", &ClientRule::recommend_region_diffcult_high},
};

// The element's number, converted toward zero; 0 for no text.
double numberOf(const tinyxml2::XMLElement* e) {
    const char* t = e ? e->GetText() : nullptr;
    if (!t) return 0;
    double v = std::strtod(t, nullptr);
    return std::isfinite(v) ? std::trunc(v) : 0;
}

template <class T>
T clampTo(double v) {
    if (v < double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v > double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return T(v);
}
}  // namespace

bool GameData::Init() {
    if (!loadClientRule()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to load client rule", LOG_SRC);
        return false;
    }
    return true;
}

bool GameData::loadClientRule() {
    std::vector<uint8_t> bytes;
    eng::FileUtilities& files = eng::FileUtilities::get();
    std::string path = files.fullPath("rule_client.xml");
    // A missing file, or one without a root, holds no rules.
    if (path.empty() || !files.readData(path, bytes)) return true;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to parse client file, fileName:%s, error:%s", LOG_SRC,
                   "rule_client.xml", doc.ErrorStr());
        return true;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return true;
    for (const auto* record = root->FirstChildElement(); record; record = record->NextSiblingElement()) {
        for (const auto* e = record->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* name = e->Name();
            if (std::strcmp(name, "version") == 0) {
                if (e->GetText())
                    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,version:%d", LOG_SRC, int(numberOf(e)));
            } else if (std::strcmp(name, "key") == 0) {
                const tinyxml2::XMLElement* value = e->NextSiblingElement("value");
                // A key without its value, or without text, sets nothing.
                if (!value) continue;
                const char* key = e->GetText() ? e->GetText() : "";
                double v = numberOf(value);
                if (std::strcmp(key, "initial_language") == 0) {
                    clientRule_.initial_language = clampTo<int8_t>(v);
                } else {
                    for (const auto& k : kRuleKeys)
                        if (std::strcmp(key, k.key) == 0) clientRule_.*(k.member) = clampTo<int16_t>(v);
                }
                e = value;
            } else if (std::strcmp(name, "desc") == 0) {
                continue;
            } else {
                // The values read so far stay; start-up stops on the failure.
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field type of client rule data, elementName:%s",
                           LOG_SRC, name);
                return false;
            }
        }
    }
    return true;
}
