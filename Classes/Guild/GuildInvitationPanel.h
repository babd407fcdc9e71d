// The guild window's invite tab: a player's name typed in its box and sent as
// a guild invitation (346) by the confirm button. Refused, with a toast and
// nothing sent: a name with a forbidden word (the box emptied) and a name
// longer than 24 bytes (kept). The window rises while the keyboard is open.
#pragma once

#include <string>

#include "Classes/Guild/GuildShapes.h"
#include "Classes/Panels/TextEntry.h"

class GuildInvitationPanel : public GuildPage {
public:
    // The most name bytes sent: the 25-byte field keeps a zero behind them.
    static constexpr size_t kMaxNameBytes = 24;

    void Confirm();
    const std::string& TypedName() const { return entry_.Text(); }
    const TextEntry& Entry() const { return entry_; }

protected:
    void BuildPage(eng::Node* content) override;

private:
    TextEntry entry_;
};
