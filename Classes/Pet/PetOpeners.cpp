// The openers of the pet panels.
#include "Classes/Pet/PetOpeners.h"

#include "Classes/Panels/PanelOpeners.h"
#include "Classes/Pet/MyPetShopCardPanel.h"

// The lobby display's openers.
void ShowMyPetPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::MyPetPanel); }

// A new draw every call: a draw still open is closed first.
void ShowMyPetShopCardPanel(int16_t kind) {
    PanelManager& pm = *PanelManager::GetInstance();
    if (pm.HasOpenerObserver()) pm.TellOpener(opener_detail::describeCall("ShowMyPetShopCardPanel", kind));
    PanelBase* draw = pm.CreateSlot(PanelType::MyPetShopCardPanel, [kind](PanelBase* made) {
        if (auto* p = dynamic_cast<MyPetShopCardPanel*>(made)) p->SetInfo(kind);
    });
    if (draw) draw->ShowPanel();
}
