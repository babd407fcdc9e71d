// The mailbox window (slot 34): four tabs, notices, gifts, dimension stones
// and tickets, each a page built with the window; a badge on each tab but the
// notices'; a close button. The tickets tab stays shut, with a notice, while
// the name change is not released. Once built, the window hands the mail
// answers to both mail tabs and the item list and appearance answers to the
// tickets tab, whether shown or not, and drives the mail tabs' once-a-second
// pass every frame.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelShapes.h"

class DimensionStonePanel;
class GiftPanel;
class NoticePanel;
class TicketPanel;

class MailboxPanel : public PanelBase {
public:
    enum TabType { TAB_NOTICE = 0, TAB_GIFT = 1, TAB_DIMENSION_STONE = 2, TAB_TICKET = 3 };
    static constexpr int kTabCount = 4;
    // The random quest whose link opens the tickets tab.
    static constexpr int16_t kTicketQuestDataId = 90;

    void Init(eng::Node* parent) override;
    // Nothing until built or while shown; else the current tab again, shown
    // and swallowing.
    void ShowPanel() override;
    // The badges, then the mail tabs' pass.
    void UpdateUi(float dt) override;
    PANEL_HEARS(MailboxPanel)

    void changeTab(TabType tab);
    void updateNotification(TabType tab);

    int CurrentTab() const { return current_; }
    NoticePanel* Notices() const;
    GiftPanel* Gifts() const;
    DimensionStonePanel* DimensionStones() const;
    TicketPanel* Tickets() const;

private:
    // False, after the notice, for a tab that cannot open now.
    bool mayOpen(int tab) const;
    void settleTab(int tab);
    // The mail answers to both mail tabs; the item list and the appearance
    // answer to the tickets tab.
    void handMailTabs(const PacketBase& packet);
    void handTickets(const PacketBase& packet);
    // The random quest link of the tickets opens their tab.
    void followQuestLink(const PacketBase& packet);

    TabWindow tabs_;
    eng::Node* badges_[kTabCount] = {};
    int current_ = TAB_NOTICE;
};
