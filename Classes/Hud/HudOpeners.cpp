/*
 * Opens both pop-ups through the panel manager: the buff one with the caller's values handed to
 * its SetData, the party one by its slot alone.
 */
#include "Classes/Hud/HudOpeners.h"

#include "Classes/Hud/BuffItemInfoPanel.h"
#include "Classes/Panels/PanelOpeners.h"

void ShowBuffItemInfo(const std::string& text, const eng::Vec2& position, int endTime, BuffItemType type) {
    OpenWith(*PanelManager::GetInstance(), PanelType::BuffItemInfoPanel, DataWhen::EveryCall, Then::SetterShows,
             &BuffItemInfoPanel::SetData, text, position, endTime, type);
}

void ShowBuffPartyInfoPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::BuffPartyInfoPanel); }
