// The guild window's member list: one row per member of the player's guild in
// the model's order (grade, then contribution), with grade, name,
// contributions, level, online state or time since the last logout, and a
// button asking for the member's details (368). Rows are built once, one per
// place the rule allows, and refilled up to min(members, rows).
#pragma once

#include <vector>

#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Guild/GuildShapes.h"

class GuildMemberListPanel : public GuildPage {
public:
    GuildMemberListPanel();
    void UpdateUi(float dt) override;
    // 332 refills the rows, shown or not.
    PANEL_HEARS(GuildMemberListPanel);

    const RowPool& Rows() const { return rows_; }
    // The details button of row index: the member's numbers asked (368).
    void AskDetails(int index);

protected:
    explicit GuildMemberListPanel(std::vector<GuildMemberColumn> columns);
    void BuildPage(eng::Node* content) override;

private:
    std::vector<GuildMemberColumn> columns_;
    GuildMemberTexts texts_;
    RowPool rows_;
};
