// The panels and the world scene's frames the game rows close or open.
#pragma once

#include <string>

#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Panels/PanelType.h"

class PanelService {
public:
    virtual ~PanelService() = default;

    virtual void HidePanel(PanelType type) = 0;  // PanelManager::HidePanel
    virtual void HideAllPanel() = 0;             // PanelManager::HideAllPanel
    virtual void ShowUserInfoErrorMessagePanel(const std::string& text) = 0;
    virtual void ShowMacroCheck() = 0;
    virtual void SetCurrencyFrameDefaultLobby() = 0;  // WorldScene::SetCurrencyFrame_DefaultLobby
};

// A row hook that closes one panel: the answers that end a dialog or an
// effect close it and let the row's other words run.
template <PanelType Type>
bool HidePanelHook(RowCall& c) {
    if (GameMessageReceiver* g = GameReceiverOf(c)) g->Panels().HidePanel(Type);
    return true;
}
