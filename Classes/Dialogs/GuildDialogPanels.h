// The guild's two dialogs. The grade dialog picks a new grade for one member
// (leader, co-leader or member; the chosen grade's button shows disabled),
// sends the change, hands the leadership over through the action
// confirmation, or starts banishing the member there. The notice dialog
// reads the guild's notice. Nodes: the grade buttons "leader", "coLeader",
// "member", and "banish"; the notice label "notice".
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class ChangeGuildMemberGradePanel : public ConfirmPanel {
public:
    // Keeps the number; a member the guild lists gives the current grade
    // and clears the choice.
    void SetData(int64_t memberUserNo);
    void changeMemberGrade(int32_t grade);
    void requestChangeGrade();
    void UpdateUi(float) override;

    int32_t CurrentGrade() const { return currentGrade_; }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int64_t memberUserNo_ = 0;
    int32_t currentGrade_ = 0;
    int32_t chosenGrade_ = 0;
};

class ShowGuildNoticePanel : public ConfirmPanel {
public:
    // The guild's notice, when the player has a guild.
    void UpdateUi(float) override;

protected:
    DialogRow Frame() override;
    void initSubUi() override;
};
