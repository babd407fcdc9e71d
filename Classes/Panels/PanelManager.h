// The panel slots. So far it knows only which slots are showing; the panels
// themselves come with the panel framework.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "framework/Base/Singleton.h"

class PacketBase;

enum PanelType : int32_t {
    PANEL_CONFIRM_ACTION = 0,
    PANEL_AUTO_ACTION = 56,
    PANEL_MACRO_CHECK = 66,
    PANEL_USER_INFO_ERROR_MESSAGE = 91,
    PANEL_UPDATE_NOTICE = 27,
    PANEL_SERVER_MAINTENANCE_NOTICE = 28,
    PANEL_MACRO_WARNING = 69,
    PANEL_SELECT_LANGUAGE = 82,
    PANEL_ITEM_RECEIVE_EFFECT = 119,
};

class PanelManager : public Singleton<PanelManager> {
public:
    static PanelManager* GetInstance() { return Singleton<PanelManager>::GetInstance(); }
    void ShowServerMaintenanceNotice() { shown_.insert(PANEL_SERVER_MAINTENANCE_NOTICE); }
    void ShowUpdateNotice() { shown_.insert(PANEL_UPDATE_NOTICE); }
    // first: the choice after the lobby's hello answer (not the option menu's).
    void ShowSelectLanguage(bool first) {
        selectLanguageFirst_ = first;
        shown_.insert(PANEL_SELECT_LANGUAGE);
    }
    bool IsSelectLanguageFirst() const { return selectLanguageFirst_; }
    void ShowMacroWarning() { shown_.insert(PANEL_MACRO_WARNING); }
    void ShowItemReceiveEffectPanel(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount) {
        shown_.insert(PANEL_ITEM_RECEIVE_EFFECT);
    }
    void ShowMacroCheck() { shown_.insert(PANEL_MACRO_CHECK); }
    // The account error dialog; the first text stays while it is shown.
    void ShowUserInfoErrorMessagePanel(const std::string& text) {
        if (shown_.insert(PANEL_USER_INFO_ERROR_MESSAGE).second) userInfoErrorText_ = text;
    }
    const std::string& GetUserInfoErrorText() const { return userInfoErrorText_; }
    void HidePanel(int32_t type) { shown_.erase(type); }
    // Every slot, 0 to 123.
    void HideAllPanel() {
        for (int32_t type = 0; type <= kLastPanelType; ++type) shown_.erase(type);
    }
    void ReleaseAll() { shown_.clear(); }
    // Hands a record to the showing panels (none take records yet).
    void ProcessPacket(const PacketBase* packet);
    bool IsVisible() const { return !shown_.empty(); }
    bool IsVisible(int32_t type) const { return shown_.count(type) > 0; }

private:
    static constexpr int32_t kLastPanelType = 123;

    std::set<int32_t> shown_;
    std::string userInfoErrorText_;
    bool selectLanguageFirst_ = false;
};
