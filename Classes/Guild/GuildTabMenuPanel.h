// The guild window (slot 64): three tabs over one frame, the member list, the
// invite tab and the applicants, all built with the window and handed the
// guild's messages shown or not. Every opening starts on the member list; the
// applicants tab's mark follows badge 29. Closed by its button and by the
// player's banishment (360).
#pragma once

#include "Classes/Guild/GuildShapes.h"

class GuildApprovalPanel;
class GuildInvitationPanel;
class GuildMemberListPanel;

class GuildTabMenuPanel : public PanelBase {
public:
    enum TabType : int { kMemberList = 0, kInvite = 1, kApprove = 2, kTabCount = 3 };

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The applicants mark; every frame while the window stands.
    void UpdateUi(float dt) override;
    PANEL_HEARS(GuildTabMenuPanel);

    void changeTab(int tab);
    int CurrentTab() const { return tabs_.Current(); }
    GuildMemberListPanel* MemberList() const;
    GuildInvitationPanel* Invitation() const;
    GuildApprovalPanel* Approval() const;
    const TabWindow& Tabs() const { return tabs_; }

private:
    // The member list hears its list, the applicants their changes.
    void handToPages(const PacketBase& p);
    void onBanished(const PacketBase& p);

    TabWindow tabs_;
};
