// TEMP shell for the launch worktree only.
#pragma once
#include <cstdint>
#include "framework/Base/Singleton.h"
// Holds client rule numbers, all zero until something fills them, inside one shared object that
// hands them out read-only.
struct ClientRule {
    int8_t initial_language = 0;
    int16_t package_shop_weapon_dagger = 0, package_shop_weapon_sword = 0, package_shop_weapon_axe = 0,
            package_shop_weapon_mace = 0, package_shop_weapon_spear = 0, package_shop_weapon_bow = 0,
            package_shop_weapon_gun = 0, package_shop_weapon_wand = 0, package_shop_armor_helmet = 0,
            package_shop_armor_body = 0, package_shop_armor_shield = 0, package_shop_equipment_transform = 0,
            recommend_region_diffcult_low = 0, recommend_region_diffcult_mid = 0, recommend_region_diffcult_high = 0;
};
class GameData : public Singleton<GameData> {
public:
    bool Init();
    bool loadClientRule();
    // The reference points into the singleton and is not a copy, so a caller that keeps it sees
    // later changes to the rules.
    const ClientRule& GetClientRule() const { return clientRule_; }
    virtual bool Load() { return true; }
    void Release() {}
private:
    ClientRule clientRule_;
};
