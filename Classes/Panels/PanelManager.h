// The panel slots. So far it knows only which slots are showing; the panels
// themselves come with the panel framework.
//
// Openers (Show or Init followed by the panel's name) are declared here and
// defined beside their panels, in one file per subsystem folder:
// Classes/<Folder>/<Folder>Openers.cpp (the dialogs' in
// Classes/Dialogs/DialogsOpeners.cpp, the guild panels' in
// Classes/Guild/GuildOpeners.cpp). An opener comes with its panel.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Classes/Panels/PanelType.h"
#include "framework/Base/Singleton.h"

class PacketBase;

class PanelManager : public Singleton<PanelManager> {
public:
    // Dialogs (Classes/Dialogs/DialogsOpeners.cpp).
    void ShowServerMaintenanceNotice();
    void ShowUpdateNotice();
    // first: the choice after the lobby's hello answer (not the option menu's).
    void ShowSelectLanguage(bool first);
    bool IsSelectLanguageFirst() const { return selectLanguageFirst_; }
    void ShowMacroWarning();
    // The account error dialog; the first text stays while it is shown.
    void ShowUserInfoErrorMessagePanel(const std::string& text);
    const std::string& GetUserInfoErrorText() const { return userInfoErrorText_; }
    // Option and service panels (Classes/Options/OptionsOpeners.cpp).
    void ShowMacroCheck();
    // Panels (Classes/Panels/PanelsOpeners.cpp).
    void ShowItemReceiveEffectPanel(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount);

    void HidePanel(PanelType type) { shown_.erase(int32_t(type)); }
    // Every slot.
    void HideAllPanel() { shown_.clear(); }
    void ReleaseAll() { shown_.clear(); }
    // Hands a record to the showing panels (none take records yet).
    void ProcessPacket(const PacketBase* packet);
    bool IsVisible() const { return !shown_.empty(); }
    bool IsVisible(PanelType type) const { return shown_.count(int32_t(type)) > 0; }

private:
    // True when the slot was not showing before.
    bool markShown(PanelType type) { return shown_.insert(int32_t(type)).second; }
    std::set<int32_t> shown_;
    std::string userInfoErrorText_;
    bool selectLanguageFirst_ = false;
};
