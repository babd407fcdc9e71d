// Pet rows added to the loaded tables for the pet tests: for each kind its
// levels 1 to topRow, level n needing 10 x n pieces and 1,000 x n gold, a
// level-n potion of 610, and its name text "Pet<id>".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Server/CommonData/CommonData.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/TableFixtures.h"

namespace pet_tables {

struct PetKind {
    int16_t id;
    const char* grade;
    int topRow;  // the highest level with a row
};

inline void loadPets(const std::vector<PetKind>& kinds) {
    fixtures::XmlTable t;
    for (const PetKind& k : kinds)
        for (int level = 1; level <= k.topRow; ++level) {
            t.record({{"data_id", std::to_string(k.id)}, {"level", std::to_string(level)},
                      {"required_piece", std::to_string(10 * level)}, {"required_gold", std::to_string(1000 * level)},
                      {"grade", k.grade}, {"potion_id", "610"}, {"potion_count", std::to_string(level)},
                      {"hp", std::to_string(level == 1 ? 0 : 50 * level)}, {"max_damage", "1.5"},
                      {"min_damage", "0"}, {"hp_recovery", "3"}, {"attack_speed", "0.5"},
                      {"name_alias", "PET_NAME_" + std::to_string(k.id)},
                      {"icon_img", "pet_" + std::to_string(k.id) + ".png"}});
        }
    eng::test::AddTableRows(&CommonData::LoadPet, t);
    for (const PetKind& k : kinds)
        TextManager::GetInstance()->Add({"PET_NAME_" + std::to_string(k.id), "Pet" + std::to_string(k.id)});
}

}  // namespace pet_tables
