// The leader room's member table: one row per member of the player's guild in
// the model's order with grade, name, contribution, level and time since the
// last logout, and two buttons: the funds support for the member (slot 93) and
// his grade dialog (slot 63). It sends nothing itself.
#pragma once

#include "Classes/Guild/GuildShapes.h"

class GuildMemberManagementPanel : public GuildPage {
public:
    GuildMemberManagementPanel() : GuildPage(100) {}

    void UpdateUi(float dt) override;
    PANEL_HEARS(GuildMemberManagementPanel);

    // The buttons of row index (nothing when it names no member any more).
    void Support(int index);
    void ChangeGrade(int index);

protected:
    void BuildPage(eng::Node* content) override;

private:
    // What a member row shows; the grade stays when a grade has no text.
    struct Line {
        std::string grade = "Grade", name = "UserName", contribution = "999999 pt", level = "999999 Lvl",
                    lastLogin = "7 days";
        bool gradeChangeable = true;  // the leader's is not
    };
    RowPool rows_;
    std::vector<Line> lines_;
};
