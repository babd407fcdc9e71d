#pragma once

#include <cstdint>

#include "Classes/Shops/CraftRecipePage.h"

// The grocery store's page: one tab of every enabled "store_grocery"
// recipe. No menu opens it.
class CraftGroceryPanel : public CraftRecipePage {
public:
    enum CraftCategory : int32_t { kOnlyTab = 0 };
    CraftGroceryPanel();
    void changeTab(CraftCategory tab) { selectTab(tab); }
};
