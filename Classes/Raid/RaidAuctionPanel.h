// The raid loot auction (slot 45): a list window with the three items, their
// states, winners and final prices and the gold and ruby taken so far, and a
// bid window for the item up for bidding with its countdown, highest bidder
// and the bid button. Everything shown comes from the player's RaidAuction;
// the only request is the bid (440) at the price the server last announced.
// Nodes: "listWindow", "rubyTotal", "goldTotal", "stateMsg", "help", "back",
// "item0".."item2" (rows, each with "icon", "count", "name", "bidder",
// "mark", "status", "ruby", "gold", "price"), "bidWindow", "bidIcon",
// "bidCount", "bidName", "leftTime", "bid", "bidRuby", "bidGold",
// "bidPrice", "bidderName", "highestRuby", "highestGold", "highestBid".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/Countdown.h"

class RaidAuction;
struct RaidAuctionItem;
class RaidAuctionPanel : public PanelBase {
public:
    static constexpr int kItems = 3;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The bid window's countdown, every frame while the panel exists.
    void UpdateUi(float dt) override { updateLeftTime(dt); }
    PANEL_HEARS(RaidAuctionPanel);

    void updateLeftTime(float dt);
    // The item rows and the totals.
    void updateLeftFrame();
    void updateStateMsg();
    void hideRightFrame();
    // The bid window of the item in bidding; hidden when none is.
    void updateRightFrame();
    void showRightFrame();
    void sendBidReq();

    // The panel's own copy of the running item's seconds.
    int32_t CountdownSeconds() const { return int32_t(countdown_.Left()); }
    eng::ui::Widget* Row(int i) const { return rows_.At(size_t(i)); }

private:
    // What each message does; the start, bid and end name their item.
    void onItemList(const PacketBase& p);
    void onItemStart(const PacketBase& p);
    void onBidAnswer(const PacketBase& p);
    void onBid(const PacketBase& p);
    void onItemEnd(const PacketBase& p);
    // The item a start, bid or end names; -1, logged, for one outside the three.
    static int namedItem(const PacketBase& p);
    // What the bid button does on release.
    void onBid();
    // The icon of an item, scaled 1.4 times its display scale.
    void setItemIcon(eng::Sprite* icon, const RaidAuctionItem& item);
    // Sets the countdown from the model and shows it.
    void resetCountdown(const RaidAuction& auction);
    void showCountdown();

    // What the item rows and the bid window show, filled from the auction;
    // until then the texts they were built with.
    struct ItemView {
        std::string count = "X 500", name = "ITEM NAME", status, bidder = "NAME", price = "0";
        bool mark = false, ruby = false, gold = false;
        // The built colours: grey state, white bidder and price.
        eng::Color3B statusColour{214, 219, 223}, valueColour{255, 255, 255};
    };
    struct BidView {
        std::string name = "ITEM NAME", count = "X 500", price = "0", highest = "0", bidder = "-",
                    leftTime = "00 : 00";
        // The bid's and the highest bid's currency.
        bool ruby = true, gold = true;
    };

    eng::Node* listWindow_ = nullptr;
    eng::Node* bidWindow_ = nullptr;
    eng::Node* bidderBar_ = nullptr;
    eng::Label* leftTime_ = nullptr;
    eng::Label* bidderName_ = nullptr;
    std::string rubyTotal_ = "999909999", goldTotal_ = "999909999", stateText_;
    // The state message's look, as built until the auction says.
    eng::Color3B stateColour_{255, 211, 161};
    float stateSize_ = 26;
    // The bid window shows while an item is up for bidding.
    bool bidShown_ = false;
    std::array<ItemView, kItems> items_;
    BidView bid_;
    RowPool rows_;
    Countdown countdown_;
};
