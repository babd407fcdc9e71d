// The community box in the upper left of the world screen: the mini chat on
// its chat tab, the party panel on its party tab, a button to the whole chat
// window, one to the emoticon picker, the unread-chat badge and the marker
// of being in a party. The box decides which of its children shows, so that
// in raids, duels and the ranker cut only the mini chat stays.
#pragma once

#include <cstdint>
#include <functional>

#include "Classes/Hud/HudDisplay.h"
#include "Classes/Panels/PanelShapes.h"
#include "platform/engine/Fwd.h"

class PartyPanel;

class CommunityTabPanel : public HudDisplay {
public:
    enum TabType : int8_t { TAB_CHAT = 0, TAB_PARTY = 1 };
    static constexpr int kTabs = 2;

    // How the box makes its children; an empty maker makes the child's own
    // class.
    struct Makers {
        std::function<PanelBase*()> miniChat;
        std::function<PartyPanel*()> party;
    };

    CommunityTabPanel() : CommunityTabPanel(Makers{}) {}
    explicit CommunityTabPanel(Makers makers) : HudDisplay(120), makers_(std::move(makers)) {}

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(CommunityTabPanel)

    void changeTab(int tab);
    // Only on the chat tab: shows or hides the mini chat.
    void SetVisibleChattingPanel(bool visible);
    void updateNotification();
    bool isPartyState() const;

    int CurrentTab() const { return currentTab_; }
    PanelBase* MiniChat() const { return tabs_.Page(TAB_CHAT); }
    PartyPanel* Party() const;

private:
    // What its rows run (CommunityTabPanel.cpp).
    void leftForDuel(const PacketBase& packet);
    void chatHeard(const PacketBase& packet);
    void partyJoined(const PacketBase& packet);
    void partyChanged(const PacketBase& packet);
    void backInRegion(const PacketBase& packet);
    void enteredBattle(const PacketBase& packet);
    void chatHidden(const PacketBase& packet);
    void showFrame(bool shown);
    void showPartyMarker();
    void openWholeChat();

    Makers makers_;
    eng::Node* frame_ = nullptr;
    int currentTab_ = TAB_CHAT;
    // The mini chat and the party panel, made with the box.
    TabWindow tabs_;
    eng::Node* underline_ = nullptr;
    bool chatBadge_ = false;
    bool partyMarker_ = false;
};
