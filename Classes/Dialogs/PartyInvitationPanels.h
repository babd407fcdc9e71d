// The party's two dialogs. The invite dialog takes a player's name, typed or
// handed in by the user action menu, checks it and sends the invitation; it
// stays open until the answer closes it. The receive dialog answers the
// invitations the party model queued, oldest first, each refused by itself
// ten seconds after it showed; accepting one drops the rest unanswered.
// Nodes: the invite dialog's name field "name", "help" and "exit"; the
// receive dialog's "inviter" and "autoRefuse" labels.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Panels/TextEntry.h"
#include "framework/Base/Countdown.h"

class InvitePartyMemberPanel : public ConfirmPanel {
public:
    // Puts the name in the field, then shows the dialog.
    void SetData(const std::string& name);
    const std::string& InviteeName() const { return name_.Text(); }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    void invite();
    TextEntry name_;
};

class ReceivePartyInvitationPanel : public ConfirmPanel {
public:
    static constexpr int kAnswerSeconds = 10;

    // Only with an invitation taken: one built with none closes instead.
    void ShowPanel() override;
    // One step of the countdown; the shown invitation is refused on the
    // step after its count reached 0.
    void UpdateUi(float dt) override { updateLeftTime(dt); }
    void updateLeftTime(float dt);
    // The next queued invitation, or the dialog closed when none waits.
    void updateInvitationInfo();
    void popInvitation();
    void clearInvitation();

    int64_t InviterUserNo() const { return inviterUserNo_; }
    const std::string& InviterName() const { return inviterName_; }
    int64_t SecondsLeft() const { return left_.Left(); }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    void answer(bool accept);

    Countdown left_;
    bool hasInvitation_ = false;
    std::string inviterName_;
    int64_t inviterUserNo_ = 0;
};
