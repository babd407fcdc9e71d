// The whole chat window of the world scene: five tabs (whole channel,
// guild, party, whisper, system), each with its own chat list; the channel
// box that opens the channel list, the report entry, the pin that keeps the
// lists still, the flow-notice ticker, the unread badges, and the input line
// whose send button runs the send rules. The HUD root builds it once and
// keeps it for the world scene; closing only hides it, so lines, tab, typed
// text and the rules' state stay.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/TextEntry.h"
#include "Classes/Social/ChatSendRules.h"

class ChatMessagePanel;
class ChattingChannelListPanel;
class ReportViolationUserPanel;

class WholeChattingPanel : public PanelBase {
public:
    enum TabType : int32_t { TAB_WHOLE = 0, TAB_GUILD = 1, TAB_PARTY = 2, TAB_WHISPER = 3, TAB_SYSTEM = 4 };
    static constexpr int kTabCount = 5;
    static constexpr float kKeyboardRise = 210.0f;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // While shown: hidden with the lists and the child panels, and the HUD
    // told (ChattingPanelHiddenEvent).
    void HidePanel(bool fromManager) override;
    // Re-selects the current tab and restarts or stops the ticker.
    void UpdateUi(float dt) override;
    PANEL_HEARS(WholeChattingPanel)

    // Selects a tab, without the guild and party checks of its button.
    void changeTab(int32_t tab);

    // What tests and the HUD read.
    int32_t CurrentTab() const { return currentTab_; }
    bool HoldsScrollPosition() const { return holdScrollPosition_; }
    ChatMessagePanel* ChatList(int tab) const {
        return tab >= 0 && tab < kTabCount ? chatLists_[size_t(tab)] : nullptr;
    }
    ChattingChannelListPanel* ChannelList() const { return channelListPanel_; }
    ReportViolationUserPanel* ReportPanel() const { return reportPanel_; }
    const std::string& ChatText() const { return input_.Text(); }
    std::string WhisperName() const;
    // What the flow notices' ticker carries.
    float TickerContentWidth() const { return tickerContentWidth_; }

private:
    // What its rows run (WholeChattingPanel.cpp).
    void handList(int tab, const PacketBase& packet);
    void handSystem(const PacketBase& packet) { handList(TAB_SYSTEM, packet); }
    void handGuild(const PacketBase& packet) { handList(TAB_GUILD, packet); }
    void handWhole(const PacketBase& packet) { handList(TAB_WHOLE, packet); }
    void messageHeard(const PacketBase& packet);
    void channelChanged(const PacketBase& packet);
    void reportAnswered(const PacketBase& packet);
    void actionChosen(const PacketBase& packet);
    void tabPressed(int tab);
    void openChannelList();
    void initChattingViolationPanel();
    void togglePin();
    void sendPressed();
    void sendChatMessage(std::string text);
    void clearInput(bool closeKeyboard);
    void updateNotification();
    void addChannelMoveMsg();
    void buildTickerLabels();
    void runTicker();
    void whisperChosen(const PacketBase& packet, size_t nameAt);
    float inputWidth() const;  // the input box's, by tab

    int32_t currentTab_ = TAB_WHOLE;
    TabBar tabs_;
    std::array<ChatMessagePanel*, kTabCount> chatLists_{};
    std::array<bool, kTabCount> badgeShown_{};
    std::string channelText_;  // beside the tabs
    TextEntry input_;
    TextEntry whisperName_;
    ChattingChannelListPanel* channelListPanel_ = nullptr;
    ReportViolationUserPanel* reportPanel_ = nullptr;
    ChatSendRules rules_;
    bool holdScrollPosition_ = false;
    eng::ui::ScrollView* noticeTicker_ = nullptr;
    bool tickerRunning_ = false;
    bool noticeTitleShown_ = false;  // stands in for a stopped ticker; down until the first show
    int tickerLabels_ = 0;
    float tickerContentWidth_ = 0;
};
