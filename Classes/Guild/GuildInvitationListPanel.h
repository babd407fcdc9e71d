// The guild hall's list of the invitations the player received: up to ten
// rows with the inviting guild's emblem and name, accept (through the
// confirmation of kind 23, which sends 333 with the invitation flag) and
// refuse (349 at once). It draws the guild model's invitations in the order
// they arrived and refreshes on 334 and 350, shown or not. Showing it lowers
// the invitations badge (28) by one.
#pragma once

#include <array>
#include <string>

#include "Classes/Guild/GuildShapes.h"

class GuildInvitationListPanel : public GuildPage {
public:
    static constexpr int kRows = 10;

    GuildInvitationListPanel() : GuildPage(120, NOTIFICATION_GUILD_INVITATION) {}
    void UpdateUi(float dt) override;
    PANEL_HEARS(GuildInvitationListPanel);

    const RowPool& Rows() const { return rows_; }
    // The buttons of row index (nothing when it names no invitation any more).
    void Accept(int index);
    void Refuse(int index);

protected:
    void BuildPage(eng::Node* content) override;

private:
    RowPool rows_;
    // The guild name each row shows; a fill that gives up leaves the later ones.
    std::array<std::string, kRows> names_{};
};
