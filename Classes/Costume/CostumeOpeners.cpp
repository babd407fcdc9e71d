// The openers of the costume panels.
#include "Classes/Costume/CostumeOpeners.h"

#include "Classes/Panels/PanelOpeners.h"

// The lobby display's openers.
void ShowCostumeShopPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::CostumeShopPanel); }

// --- the costume ability list and the received costume popup ---

#include "Classes/Costume/CostumeAbilityInfoPanel.h"

void ShowCostumeAbilityInfo(PanelBase* tab, eng::Node* content, PanelBase*& popup) {
    if (!popup) {
        auto* made = content ? eng::create<CostumeAbilityInfoPanel>() : nullptr;
        if (!made) return;
        made->Init(content);
        if (tab) tab->addChildPanel(made);
        popup = made;
    }
    popup->ShowPanel();
}

void InitReceiveCostumeInfo() { PanelManager::GetInstance()->InitSlot(PanelType::ReceiveCostumeInfoPanel); }
