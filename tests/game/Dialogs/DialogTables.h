// Rows the dialogs' tests add to the loaded tables of a running game, and
// the player's skill levels they set, before a dialog is opened.
#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "tests/support/TableFixtures.h"

namespace eng::test {

// Adds the rows to the table of that type (kept beside the rows it holds).
inline void AddTableRows(int type, const fixtures::XmlTable& rows) {
    tinyxml2::XMLDocument doc;
    const std::string text = rows.text();
    doc.Parse(text.c_str(), text.size());
    GameData::GetInstance()->GetCommonData()->LoadRows(type, doc, false);
}
inline void AddTableRow(int type, const std::vector<std::pair<std::string, std::string>>& fields) {
    fixtures::XmlTable t;
    t.record();
    for (const auto& [name, value] : fields) t.field(name, value);
    AddTableRows(type, t);
}

// A skill of that kind named "SKILL_NAME_<id>", with upgrade levels 1 to 25
// of rising defense and hit points when levels is set.
inline void AddSkill(int16_t id, const char* type, bool levels) {
    AddTableRow(COMMON_DATA_TYPE_SKILL, {{"data_id", std::to_string(id)}, {"group_id", std::to_string(id)},
                                         {"skill_type", type}, {"name_alias", "SKILL_NAME_" + std::to_string(id)}});
    if (!levels) return;
    fixtures::XmlTable u;
    for (int level = 1; level <= 25; ++level)
        u.record({{"skill_group_id", std::to_string(id)}, {"level", std::to_string(level)},
                  {"defense", std::to_string(level * 2)}, {"hp", std::to_string(level * 10)}});
    AddTableRows(COMMON_DATA_TYPE_SKILL_UPGRADE, u);
}

// Rule values over those loaded (the others stay).
inline void SetRules(const std::vector<std::pair<std::string, std::string>>& rules) {
    fixtures::XmlTable t;
    for (const auto& [key, value] : rules) t.record({{"key", key}, {"value", value}});
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    GameData::GetInstance()->GetCommonData()->LoadCommonRule(doc, false);
}

inline void SetSkillLevel(int16_t skill, int16_t step) {
    const uint8_t bytes[8] = {uint8_t(skill), uint8_t(skill >> 8), uint8_t(step), uint8_t(step >> 8), 0, 0, 0, 0};
    SkillProperty p;
    p.LoadBytes(bytes, sizeof bytes);
    World::GetInstance()->GetUser()->GetSkillUpgradeManager()->Update(p);
}

}  // namespace eng::test
