// A guild page of the members with each one's contribution of last week,
// grade, level and online state, and a details button per member. No window
// makes it; an owner builds it as a page and hands it 332 (a refill) and
// 359 (the banishment's toast). Nodes as the member list's, the
// contribution row showing last week's amount.
#pragma once

#include "Classes/Guild/GuildMemberListPanel.h"

class GuildLastWeekContributionPanel : public GuildMemberListPanel {
public:
    GuildLastWeekContributionPanel();
    PANEL_HEARS(GuildLastWeekContributionPanel);

private:
    void onBanished(const PacketBase& p);
};
