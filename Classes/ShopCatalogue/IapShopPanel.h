// The paid shop (slot 14): a framed window with seven tab buttons on the
// left ("tab0".."tab6", captions "tabCaption0"...) and the shown tab's goods
// on the right. Tabs 0 to 5 are its pages, all made with the window (one
// that cannot be made hides its button); tab 6 is a link that opens the
// package shop over the frame. The frame
// hands the four goods messages to the current tab only, shows the tab
// marks and the event-item count, and sets the currency bar while it is
// shown, giving it back to whatever lies beneath when it hides.
#pragma once

#include "Classes/App/WorldFrames.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelShapes.h"

class IapShopPanel : public PanelBase {
public:
    enum TabType : int32_t {
        TAB_BOOSTER = 0,
        TAB_CONSUMABLE_ITEM = 1,
        TAB_FREE = 2,
        TAB_RANDOM_BOX = 3,
        TAB_VOUCHER = 4,
        TAB_GUILD_SHOP = 5,
        TAB_MOVE_TO_PACKAGE = 6,
    };
    static constexpr int kTabCount = 7;
    static constexpr int kPanelTabs = 6;

    ~IapShopPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(IapShopPanel)

    // Opens tab (the package shop for tab 6); the open tab is shown again,
    // so it refills.
    void changeTab(int tab);
    void updateEventItem();

    int CurrentTab() const { return tabs_.Current(); }
    PanelBase* TabPanel(int tab) const { return tab < kPanelTabs ? tabs_.Page(tab) : nullptr; }
    eng::ui::Button* TabButton(int tab) const;
    bool TabMarkShown(int tab) const;
    eng::Label* EventItemCount() const;

private:
    // Each message's handler.
    void onGoods(const PacketBase& packet);
    void onOpen(const PacketBase& packet);
    void onGo(const PacketBase& packet);

    TabWindow tabs_;
    std::string eventCount_ = "0";
};

// The tab an opening event lands on: 10005, 10007 and 10008 on tab 1; a
// to-do entry (10054) and a random quest (10055) by their type and data id;
// -1 for any other message, type or id, and for a body too short to hold
// the field.
int IapShopLandingTab(const PacketBase& event);

// What lies beneath the paid shop when it closes, in the order the bar
// tests them.
struct IapShopBeneath {
    bool characterStatus = false;  // the HUD's status tab
    bool temple = false;           // slot 19
    bool pet = false;              // slot 20
    bool forge = false;            // slot 7
    bool arena = false;            // slot 12
    bool shop = false;             // slots 11, 10, 8 or 9
};
// The bar the paid shop gives back: the lobby's (gold and ruby), else that
// of the open panels of the list, each adding its frame.
struct IapShopBar {
    bool mask = false;
    CurrencyFramePlace places[kCurrencyFramePlaces];
};
IapShopBar IapShopRestoredBar(const IapShopBeneath& beneath);
