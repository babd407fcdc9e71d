// The rename tickets' dialog: the nickname ticket (4000) renames the player,
// the guild-name ticket (4010) the player's guild. It shows the name to be
// replaced, takes the new one on its text-entry line, checks it at its whole
// byte length (and a guild name against the forbidden words) and sends the
// rename. The ticket panel keeps it and shows it again on the next use: both
// buttons only hide it, so the typed name stays. Nodes: "renameTitle",
// "currentName", the field "name".
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Panels/TextEntry.h"

class ConfirmChangeNickNamePanel : public ConfirmPanel {
public:
    static constexpr int16_t kNicknameTicket = 4000;
    static constexpr int16_t kGuildNameTicket = 4010;
    static constexpr int kMinNameBytes = 2;
    static constexpr int kMaxNicknameBytes = 24;
    static constexpr int kMaxGuildNameBytes = 36;

    void SetData(int16_t ticketDataId) { ticketDataId_ = ticketDataId; }
    // The title, the current name and the confirm action of the kept ticket.
    void UpdateUi(float) override;
    const std::string& TypedName() const { return name_.Text(); }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    void renameNickname();
    void renameGuild();

    int16_t ticketDataId_ = 0;
    // What the title and the name to be replaced show; another ticket keeps them.
    const char* titleAlias_ = "TEXT_TICKET_NICKNAME_CHANGE";
    std::string currentName_ = "AAA";
    TextEntry name_;
    std::function<void()> confirmAction_;
};
