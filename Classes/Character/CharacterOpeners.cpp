// The openers of the character growth panels.
#include "Classes/Character/CharacterOpeners.h"

#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/TicketPanel.h"
#include "Classes/Character/StampDetailPanel.h"
#include "Classes/Panels/PanelOpeners.h"

// StampDetailPanel::SetData takes the stamp on every call and shows the panel.
void ShowStampDetailPanel(int16_t stampDataId) {
    // EveryCall hands over the new stamp id even when the panel already exists.
    OpenWith(*PanelManager::GetInstance(), PanelType::StampDetailPanel, DataWhen::EveryCall, Then::SetterShows,
             &StampDetailPanel::SetData, stampDataId);
}

// Each call makes another tab and fills no slot of the panel manager, so the caller has to keep
// the returned pointer.
PanelBase* MakeCharacterStatusTab(eng::Node* parent, const CharacterFrames& frames) {
    CharacterStatusPanel* tab = eng::create<CharacterStatusPanel>();
    if (!tab) return nullptr;
    // The frames go in before Init, which builds the tab.
    tab->SetFrames(frames);
    tab->Init(parent);
    return tab;
}

// Like the status tab, a new page per call that the caller keeps, but it needs only its parent.
PanelBase* MakeTicketPage(eng::Node* parent) {
    TicketPanel* page = eng::create<TicketPanel>();
    if (!page) return nullptr;
    page->Init(parent);
    return page;
}

void ShowTemplePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::TemplePanel); }

// The lobby display's openers.
void ShowStampMachine() { PanelManager::GetInstance()->ShowSlot(PanelType::StampMachinePanel); }
void ShowDeckSettingPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::DeckSettingPanel); }
