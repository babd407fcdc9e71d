#pragma once

#include <cstdint>

#include "Classes/Shops/CraftRecipePage.h"

// The potion shop's page: tab 0 the grocery recipes, tab 1 the skill books,
// of the "store_potion" recipes.
class CraftSkillBookPanel : public CraftRecipePage {
public:
    enum CraftSkillCategory : int32_t { kGroceryTab = 0, kSkillBookTab = 1 };
    CraftSkillBookPanel();
    void changeTab(CraftSkillCategory tab) { selectTab(tab); }
};
