// The guild hall's leader room: two tabs over the hall, the guild's settings
// (the guild form in modify mode) and the member management. The tab is kept
// while the room exists, so the leader action reopens the last one. It hands
// its tabs their messages and hides itself after a disband (356) or a
// settings update (363).
#pragma once

#include "Classes/Guild/GuildHallPage.h"
#include "platform/engine/Fwd.h"

class GuildManagementPanel;
class GuildMemberManagementPanel;

class GuildLeaderPanel : public GuildHallPage {
public:
    enum TabType : int { kLeaderRoom = 0, kManagementMember = 1, kTabCount = 2 };

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(GuildLeaderPanel);

    void changeTab(int tab);
    int CurrentTab() const { return tab_; }
    GuildManagementPanel* Settings() const { return settings_; }
    GuildMemberManagementPanel* Members() const { return members_; }

private:
    // The member page hears its list, the settings page the guild's changes.
    void toMembers(const PacketBase& p);
    void toSettings(const PacketBase& p);
    void onGuildChanged(const PacketBase& p);
    void initTabMenu(eng::Node* content);

    int tab_ = kLeaderRoom;
    eng::ui::Button* tabs_[kTabCount] = {};
    eng::Node* selected_[kTabCount] = {};
    GuildManagementPanel* settings_ = nullptr;
    GuildMemberManagementPanel* members_ = nullptr;
};
