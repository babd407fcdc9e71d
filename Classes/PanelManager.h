// The panel slots. Start-up, the frame loop and the restart reach it so far;
// the slots and the panels come with the panel framework.
#pragma once

#include "framework/Base/Singleton.h"

class PacketBase;

class PanelManager : public Singleton<PanelManager> {
public:
    static PanelManager* GetInstance() { return Singleton<PanelManager>::GetInstance(); }
    void ShowServerMaintenanceNotice();
    void ReleaseAll();
    void ProcessPacket(PacketBase* packet);
    bool IsVisible() const { return false; }
};
