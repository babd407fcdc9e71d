// The mini chat at the left edge of the world screen: the latest lines in
// the chat list's compact layout, folded away to one button and back (the
// choice kept on the phone), and in raid and duel play only a chat icon that
// opens the whole chat window. The community box makes it and hands it the
// chat messages; the back key never closes it.
#pragma once

#include "Classes/Panels/PanelBase.h"

class ChatMessagePanel;

class SimpleChattingPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Shown without swallowing (the world screen keeps the touches around
    // it), the game type and the fold flag applied at every call.
    void ShowPanel() override;
    // What is shown by the game type and the stored fold flag.
    void UpdateUi(float dt) override;
    PANEL_HEARS(SimpleChattingPanel)

    ChatMessagePanel* ChatList() const { return miniChatList_; }

private:
    void handList(const PacketBase& packet);
    void fold(bool folded);
    void openWholeChat();
    void addChannelMoveMsg();

    ChatMessagePanel* miniChatList_ = nullptr;
    bool iconOnly_ = false;  // raid and duel play: the chat icon alone
    bool unfolded_ = true;   // the stored fold flag as last applied
};
