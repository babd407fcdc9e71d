/*
 * Builds a list window and a separate bid window whose labels, colours and icons read this panel's
 * view fields through callbacks. Data flows one way: a notification reaches its handler, the
 * handler calls update methods that copy the player's auction into items_, bid_ and the state and
 * total texts, and Refresh makes the nodes read them again. Reward icons are the exception, set
 * straight on their sprites. Init has to succeed before ShowPanel does anything, since ShowPanel
 * returns while rootNode is null. The bid button sends a request and changes none of the shown
 * values; these move when the server's notifications arrive.
 */
#include "Classes/Raid/RaidAuctionPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/RaidAuctionMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Raid/RaidAuction.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/Layout.h"
#include "platform/engine/Widget.h"

namespace raid_auction_panel {

// The mask, both windows and the back button share kZ as direct children of the panel; the nodes
// inside them are layered by kInnerZ, with the window edges one above it and the help button two
// above.
constexpr int kZ = 110;
constexpr int kInnerZ = 1;
constexpr int kSystemMessage = 4;
constexpr float kToastSeconds = 1.0f;
constexpr float kFinalBidderSeconds = 1.5f;
constexpr float kIconScale = 1.4f;
// The item rows, top to bottom, at these fractions of the content height.
constexpr float kRowHeights[RaidAuctionPanel::kItems] = {0.855f, 0.59f, 0.325f};
// The start, bid and end notifications name their item in their first byte.
constexpr size_t kIndexAt = 0;

const eng::Color3B kTitleColour(248, 232, 189);
const eng::Color3B kCream(255, 211, 161);
const eng::Color3B kGrey(214, 219, 223);
const eng::Color3B kBidding(247, 178, 57);
const eng::Color3B kGoldColour(255, 215, 0);
const eng::Color3B kWhite(255, 255, 255);

// Without a TextManager the alias itself is shown, so a label can still be built and told apart by
// its key.
std::string text(const std::string& alias) {
    return TextManager::Exists() ? TextFor(alias) : alias;
}
int32_t language() { return TextManager::Exists() ? TextManager::GetInstance()->GetLanguageType() : 0; }
// The display language type 0 (English and the languages shown in its
// layout) or Thai: the long texts.
bool longTexts() {
    const int32_t l = language();
    for (int32_t lang : LongTextLanguages())
        if (lang == l) return true;
    return false;
}
// Every language but Korean and the two Chinese.
bool smallStateMessage() {
    const int32_t l = language();
    return l != TEXT_LANGUAGE_KOREAN && l != TEXT_LANGUAGE_CHINESE && l != TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}

// Looked up afresh on each call and not kept in the panel, so a change of user leaves no old
// pointer behind. It is null while there is no current user, which each caller has to check.
RaidAuction* auction() {
    User* user = World::CurrentUser();
    return user ? user->GetRaidAuction() : nullptr;
}

std::string itemName(const RaidAuctionItem& item) {
    return text(GameLogic::GetRewardAttachmentNameAlias(RewardAttachmentType(item.rewardType), EquipmentType(0),
                                                        item.dataId));
}

// The aliases go through text() before they are shown. A state outside the four named ones takes
// the default branch, because the state is a plain int8_t and not the enum.
const char* stateAlias(int8_t state) {
    switch (state) {
        case RAID_AUCTION_ITEM_WAITING: return "TEXT_WAITING";
        case RAID_AUCTION_ITEM_BIDDING: return "TEXT_RAID_BIDDING_ON";
        case RAID_AUCTION_ITEM_SOLD: return "TEXT_RAID_BID_SUCCESS";
        case RAID_AUCTION_ITEM_NOT_SOLD: return "TEXT_RAID_BID_FAIL";
        default: return "";
    }
}

// The message and colour for one state of the auction, with two font sizes: updateStateMsg takes
// size for Korean and the two Chinese languages and smallSize for the rest.
struct StateLook {
    const char* alias;
    eng::Color3B colour;
    float size, smallSize;
};
// The default branch serves the waiting state as well as any value that is neither bidding nor
// finished, so there is a message to show in every case.
StateLook stateLook(RaidAuctionState state) {
    switch (state) {
        case RAID_AUCTION_STATE_BIDDING: return {"TEXT_RAID_AUCTION_START_MSG", kCream, 29, 22};
        case RAID_AUCTION_STATE_FINISHED: return {"TEXT_RAID_AUCTION_FINISH", kGrey, 25, 19};
        default: return {"TEXT_WAITING_RAID_AUCTION_MSG", kCream, 26, 19};
    }
}

// The currency icons of a price type: gold for 2, ruby for 3; another type
// hides both when otherHides, else leaves them.
void currency(bool& ruby, bool& gold, int32_t priceType, bool otherHides) {
    // The two flags are set together, so a known type shows exactly one icon: type 2 gives gold
    // true and ruby false. The list rows pass otherHides as true; the bid window passes false and
    // so keeps the icons of its previous item, or both as first built.
    if (priceType == PRICE_GOLD || priceType == PRICE_DIAMOND) {
        gold = priceType == PRICE_GOLD;
        ruby = priceType == PRICE_DIAMOND;
    } else if (otherHides) {
        gold = false;
        ruby = false;
    }
}

// The cast matches %lld on every platform, since int64_t is plain long on some of them.
std::string number(int64_t v) { return TextFormat::Format("%lld", static_cast<long long>(v)); }
std::string countText(int64_t v) { return TextFormat::Format("X %lld", static_cast<long long>(v)); }

}  // namespace raid_auction_panel

namespace rap = raid_auction_panel;

// Builds every node once, hidden. The order matters: the list window comes first because the item
// rows hang under its content node, then the bid window, then the back button. The texts given
// here are placeholders until the update methods fill the view fields.
void RaidAuctionPanel::Init(eng::Node* parent) {
    using namespace raid_auction_panel;
    AttachCounted(parent);
    const bool longText = longTexts();
    // These names are positions in the row list below: Under() and n[] find a node by its index. A
    // row added, removed or moved there needs the same change here, or later rows hang under the
    // wrong parent.
    enum { kMask, kList, kListEdge, kHeader, kTitle, kRubyBox, kRubyIcon, kRubyCaption, kRubyTotal, kGoldBox,
           kGoldIcon, kGoldCaption, kGoldTotal, kContent, kContentEdge, kStateMsg, kHelp };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kZ).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(484, 608), {0, 0}, kZ).Cascade()
            .Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.28f, 0.5f)); }).Keep(listWindow_)
            .Name("listWindow"),
        NineSliceRow("window_edge.png", Points(484, 608), {0.5f, 0.5f}, kInnerZ + 1).Under(kList),
        NineSliceRow("public_window03sub.png", Points(464, 104), {0.5f, 0.985f}, kInnerZ).Under(kList)
            .Anchor(0.5f, 1),
        LabelRow("RAID_AUCTION_ITEM_LIST_TITLE", 35, {0.27f, 0.5f}, kInnerZ).Under(kHeader).Alias()
            .Color(kTitleColour).Lang(LongTextLanguages(), Look().FontSize(25).At(0.05f, 0.5f)).Name("title"),
        NineSliceRow("chat_window1.png", Points(208, 40), {0.74f, 0.73f}, kInnerZ).Under(kHeader),
        SpriteRow("ingame_ruby.png", {0.09f, 0.5f}, kInnerZ).Under(kRubyBox).Scale(0.6f),
        LabelRow("TEXT_ACCUMULATION", 17, {0.18f, 0.5f}, kInnerZ).Under(kRubyBox).Alias().Anchor(0, 0.5f)
            .Color(kCream),
        LabelRow("999909999", 20, {0.96f, 0.5f}, kInnerZ).Under(kRubyBox).Anchor(1, 0.5f)
            .Text([this] { return rubyTotal_; }).Name("rubyTotal"),
        NineSliceRow("chat_window1.png", Points(208, 40), {0.74f, 0.27f}, kInnerZ).Under(kHeader),
        SpriteRow("ingame_gold.png", {0.09f, 0.5f}, kInnerZ).Under(kGoldBox).Scale(0.6f),
        LabelRow("TEXT_ACCUMULATION", 17, {0.18f, 0.5f}, kInnerZ).Under(kGoldBox).Alias().Anchor(0, 0.5f)
            .Color(kCream),
        LabelRow("999909999", 20, {0.96f, 0.5f}, kInnerZ).Under(kGoldBox).Anchor(1, 0.5f)
            .Text([this] { return goldTotal_; }).Name("goldTotal"),
        NineSliceRow("public_window01sub.png", Points(464, 476), {0.5f, 0.41f}, kInnerZ).Under(kList),
        NineSliceRow("window_edge1.png", Points(464, 476), {0.5f, 0.5f}, kInnerZ + 1).Under(kContent),
        LabelRow("", 26, {0.5f, 0.075f}, kInnerZ).Under(kContent).Color(kCream).Outline()
            .Text([this] { return stateText_; }).Name("stateMsg")
            .LookOf([this] { return Look().Color(stateColour_).FontSize(stateSize_); }),
        ButtonRow("button_help.png", {0.965f, 0.975f}, kInnerZ + 2, [](eng::ui::Button*) {
            const bool korean = language() == TEXT_LANGUAGE_KOREAN;
            ShowHelp("raid_auction", 1.0f, int16_t(korean ? 28 : 23), int16_t(korean ? 23 : 20));
        }).Under(kList).Sound(Click::Popup).Name("help"),
    }, this);
    // The long texts' title stands at the header's left.
    if (eng::Node* title = n[kTitle]; title && longText) title->setAnchorPoint(eng::Vec2(0, 0.5f));
    eng::Node* content = n[kContent];
    // Without the window or its content there is nothing to hang the rows on. Init stops before
    // setting rootNode, and ShowPanel returns while that is null, so a half-built panel is not
    // opened.
    if (!listWindow_ || !content) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid auction list window not built", LOG_SRC);
        listWindow_ = nullptr;
        HidePanel(false);
        return;
    }
    rootNode = listWindow_;

    // Builds one row per item. The callbacks keep a reference to the element of items_ itself,
    // which holds because items_ is a fixed array living as long as the panel; a container that
    // moves its elements would leave them dangling.
    rows_.Build(kItems, [&](size_t i) -> eng::ui::Widget* {
        ItemView& v = items_[i];
        // The status label reads this field through its callback, so the waiting text has to be in
        // it before the first updateLeftFrame.
        v.status = text("TEXT_WAITING");
        enum { kRow, kBox, kIcon, kCount, kName, kBidder, kMark, kStatus, kBar, kRuby, kGold, kPrice };
        BuiltNodes r = BuildNodes(content, {
            LayoutRow("pvp_window.png", Points(440, 117), {0.5f, kRowHeights[i]}, kInnerZ).Anchor(0.5f, 0.5f)
                .SlicedBackground().Name("item" + std::to_string(i)),
            NineSliceRow("public_equipbox1.png", Points(105, 105), {0.14f, 0.5f}, kInnerZ).Under(kRow),
            SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, kInnerZ).Under(kBox).Name("icon"),
            LabelRow("X 500", 18, {0.92f, 0.14f}, kInnerZ + 1).Under(kBox).Anchor(1, 0.5f).Outline().Name("count")
                .Text([&v] { return v.count; }),
            LabelRow("ITEM NAME", 21, {0.28f, 0.74f}, kInnerZ).Under(kRow).Anchor(0, 0.5f).Color(0, 0, 0)
                .Name("name").Text([&v] { return v.name; }),
            LabelRow("NAME", 19, {0.28f, 0.47f}, kInnerZ).Under(kRow).Anchor(0, 0.5f).GlobalFont().Color(kWhite)
                .Outline().Name("bidder").Text([&v] { return v.bidder; })
                .LookOf([&v] { return Look().Color(v.valueColour); }),
            NineSliceRow("ranking_box.png", Points(100, 100), {0.865f, 0.55f}, kInnerZ).Under(kRow).Hidden()
                .Name("mark").Shown([&v] { return v.mark; }),
            LabelRow("TEXT_WAITING", longText ? 20 : 29, {0.865f, 0.55f}, kInnerZ + 1).Under(kRow).Alias()
                .Color(kGrey).Outline().Name("status").Text([&v] { return v.status; })
                .LookOf([&v] { return Look().Color(v.statusColour); }),
            NineSliceRow("pvp_titlesub.png", Points(206, 40), {0.5f, 0.2f}, kInnerZ).Under(kRow),
            SpriteRow("ingame_ruby.png", {0.1f, 0.5f}, kInnerZ).Under(kBar).Scale(0.5f).Hidden().Name("ruby")
                .Shown([&v] { return v.ruby; }),
            SpriteRow("ingame_gold.png", {0.1f, 0.5f}, kInnerZ).Under(kBar).Scale(0.5f).Hidden().Name("gold")
                .Shown([&v] { return v.gold; }),
            LabelRow("0", 21, {0.55f, 0.5f}, kInnerZ).Under(kBar).Name("price").Text([&v] { return v.price; })
                .LookOf([&v] { return Look().Color(v.valueColour); }),
        }, this);
        // The pool keeps the row's outer layout, the parent of everything else in the row; the
        // cast gives null if that node is missing or is no widget.
        return dynamic_cast<eng::ui::Widget*>(r[kRow]);
    });

    // Positions in the list below, under the same rule as the first enum. The bid window is a
    // child of the panel and not of the list window, so bidShown_ alone can show or hide it while
    // the list stays. Its button has no click sound of its own, because onBid plays one once the
    // bid is allowed.
    enum { kBidWin, kBidEdge, kBidTitle, kItemRow, kItemBox, kBidIcon, kBidCount, kBidName, kLeftCaption,
           kLeftTime, kBid, kBidCaption, kBidRuby, kBidGold, kBidPrice, kBar, kBarCaption, kBidder, kHighRuby,
           kHighGold, kHighest };
    BuiltNodes b = BuildNodes(this, {
        NineSliceRow("popup_window1.png", Points(484, 276), {0, 0}, kZ).Cascade()
            .Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.73f, 0.5f)); }).Hidden().Keep(bidWindow_)
            .Name("bidWindow").Shown([this] { return bidShown_; }),
        NineSliceRow("window_edge.png", Points(484, 276), {0.5f, 0.5f}, kInnerZ + 1).Under(kBidWin),
        LabelRow("RAID_AUCTION_BID_TITLE", 35, {0.5f, 0.88f}, kInnerZ).Under(kBidWin).Alias().Color(kTitleColour),
        NineSliceRow("pvp_window.png", Points(450, 130), {0.5f, 0.5f}, kInnerZ).Under(kBidWin),
        NineSliceRow("public_equipbox1.png", Points(105, 105), {0.14f, 0.5f}, kInnerZ).Under(kItemRow),
        SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, kInnerZ).Under(kItemBox).Name("bidIcon"),
        LabelRow("X 500", 18, {0.92f, 0.14f}, kInnerZ + 1).Under(kItemBox).Anchor(1, 0.5f).Outline().Name("bidCount")
            .Text([this] { return bid_.count; }),
        LabelRow("ITEM NAME", 21, {0.28f, 0.72f}, kInnerZ).Under(kItemRow).Anchor(0, 0.5f).CharacterNameFont()
            .Color(0, 0, 0).Name("bidName").Text([this] { return bid_.name; }),
        LabelRow("LEFT_TIME", 20, {0.28f, 0.32f}, kInnerZ).Under(kItemRow).Alias().Anchor(0, 0.5f).Color(kCream)
            .Outline(),
        LabelRow("00 : 00", 22, {0.5f, 0.32f}, kInnerZ).Under(kItemRow).Anchor(0, 0.5f).Color(kGoldColour).Outline()
            .Keep(leftTime_).Name("leftTime").Text([this] { return bid_.leftTime; }),
        ButtonRow("button_yellow.png", {0.84f, 0.5f}, kInnerZ, [this](eng::ui::Button*) { onBid(); })
            .Under(kItemRow).Size(Points(128, 90)).Sound(Click::None).Name("bid"),
        LabelRow("TEXT_RAID_BID", 28, {0.5f, 0.68f}, kInnerZ).Under(kBid).Alias().Outline(),
        SpriteRow("ingame_ruby.png", {0.2f, 0.3f}, kInnerZ).Under(kBid).Scale(0.5f).Name("bidRuby")
            .Shown([this] { return bid_.ruby; }),
        SpriteRow("ingame_gold.png", {0.2f, 0.3f}, kInnerZ).Under(kBid).Scale(0.5f).Name("bidGold")
            .Shown([this] { return bid_.gold; }),
        LabelRow("0", 20, {0.6f, 0.3f}, kInnerZ).Under(kBid).Outline().Name("bidPrice")
            .Text([this] { return bid_.price; }),
        NineSliceRow("chat_window1.png", Points(450, 44), {0.5f, 0.12f}, kInnerZ).Under(kBidWin).Keep(bidderBar_),
        LabelRow(TextFormat::Format("%s :", text("TEXT_RAID_BIDDING_ON")), longText ? 18 : 22, {0.03f, 0.5f},
                 kInnerZ).Under(kBar).Anchor(0, 0.5f).Color(kWhite),
        LabelRow("-", 22, {0.3f, 0.5f}, kInnerZ).Under(kBar).Anchor(0, 0.5f).CharacterNameFont().Color(kCream)
            .Keep(bidderName_).Name("bidderName").Text([this] { return bid_.bidder; }),
        SpriteRow("ingame_ruby.png", {0.7f, 0.5f}, kInnerZ).Under(kBar).Scale(0.6f).Name("highestRuby")
            .Shown([this] { return bid_.ruby; }),
        SpriteRow("ingame_gold.png", {0.7f, 0.5f}, kInnerZ).Under(kBar).Scale(0.6f).Name("highestGold")
            .Shown([this] { return bid_.gold; }),
        LabelRow("0", 22, {0.76f, 0.5f}, kInnerZ).Under(kBar).Anchor(0, 0.5f).Color(kCream).Name("highestBid")
            .Text([this] { return bid_.highest; }),
    }, this);
    // The long texts' item name wraps at half the row.
    if (auto* name = dynamic_cast<eng::Label*>(b[kBidName]); name && longText && b[kItemRow])
        name->setBox(eng::Size(b[kItemRow]->contentSize().width * 0.5f, 0));
    // The values follow their captions, whatever the language makes of them.
    PlaceAfter(leftTime_, b[kLeftCaption], 8);
    PlaceAfter(bidderName_, b[kBarCaption], 8);

    // Under(0) is the back button, the first row of this short list. Nothing changes these two
    // nodes later, so they are not kept.
    BuildNodes(this, {
        ButtonRow("talk_back.png", {0, 0}, kZ)
            .Tweak([](eng::Node* back) { back->setPosition(VisiblePos(0.94f, 0.9f)); }).Sound(Click::Popup).Closes()
            .Name("back"),
        LabelRow("BACK", 32, {0.5f, 0.5f}, kInnerZ).Under(0).Alias().Outline(),
    }, this);
    HidePanel(false);
}

// Fills everything from the auction before the panel becomes visible, so the first frame shows no
// leftovers from the last opening. A call while it is already visible changes nothing. With no
// auction the update methods return early, the bid window is hidden and the panel still opens with
// the texts it had.
void RaidAuctionPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // A step of zero adds no time to the countdown; the real value is loaded by updateRightFrame
    // when an item is in bidding.
    UpdateUi(0);
    updateLeftFrame();
    updateStateMsg();
    const RaidAuction* a = rap::auction();
    if (a && a->GetOnBidIndex() >= 0) {
        showRightFrame();
        updateRightFrame();
    } else {
        hideRightFrame();
    }
    setVisible(true);
    touchEnable(true);
}

// Advances the panel's own countdown, which runs beside the model's. The text is rebuilt, and the
// nodes refreshed, just on the ticks for which Tick returns true and not on every frame.
void RaidAuctionPanel::updateLeftTime(float dt) {
    if (countdown_.Tick(dt)) showCountdown();
}

void RaidAuctionPanel::showCountdown() {
    // Plain seconds, not minutes: 75 left reads "75 sec". The "00 : 00" the label was built with
    // is gone after the first call.
    bid_.leftTime = TextFormat::Format("%d sec", CountdownSeconds());
    Refresh();
}

// Brings the panel's copy back in line with the model, which is needed whenever the server may
// have changed the time: on a start, on another bid and on the answer to the player's own. The
// text is redrawn at once, without waiting for the next tick.
void RaidAuctionPanel::resetCountdown(const RaidAuction& auction) {
    countdown_.Set(auction.GetLeftSeconds());
    showCountdown();
}

// Writes to the sprite directly, as icons have no view field. A null sprite is accepted, so
// callers can pass the result of a lookup by name unchecked.
void RaidAuctionPanel::setItemIcon(eng::Sprite* icon, const RaidAuctionItem& item) {
    if (!icon) return;
    // An item never listed has nothing to show; its box stays empty.
    if (item.rewardType == 0) {
        icon->setVisible(false);
        return;
    }
    // Filled in by the call below with the display scale of the reward; 1 stands if the call
    // leaves it alone.
    float scale = 1.0f;
    const std::string frame = GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(item.rewardType),
                                                                     EquipmentType(0), item.dataId, &scale);
    // Undoes an earlier hide: the same sprite serves one auction after another, and may have been
    // hidden for an unlisted item.
    icon->setVisible(true);
    // The scale is touched just when the new picture was set, so a failed change keeps the old
    // scale. A display scale of 0.5 ends as 0.7.
    if (SetRewardIcon(icon, frame, "raid auction")) icon->setScale(rap::kIconScale * scale);
}

// Copies the totals and the three items into the view fields, then sets the icons and refreshes.
// With no auction it returns first and the rows keep what they showed.
void RaidAuctionPanel::updateLeftFrame() {
    using namespace raid_auction_panel;
    const RaidAuction* a = auction();
    if (!a) return;
    rubyTotal_ = number(a->GetRubyTotal());
    goldTotal_ = number(a->GetGoldTotal());
    for (int i = 0; i < kItems; ++i) {
        const RaidAuctionItem& item = a->GetItem(i);
        ItemView& v = items_[size_t(i)];
        v.count = countText(item.count);
        v.name = itemName(item);
        v.status = text(stateAlias(item.state));
        currency(v.ruby, v.gold, item.priceType, true);
        // Winner and price appear in the list for a sold item alone. One in bidding with a highest
        // bid of 500 still shows " -" and "0" here; the 500 is in the bid window.
        const bool sold = item.state == RAID_AUCTION_ITEM_SOLD;
        // The mark lies behind the status text of an item whose sale is over. A state outside the
        // four leaves the mark as it was.
        if (sold || item.state == RAID_AUCTION_ITEM_NOT_SOLD) v.mark = true;
        else if (item.state == RAID_AUCTION_ITEM_WAITING || item.state == RAID_AUCTION_ITEM_BIDDING) v.mark = false;
        v.bidder = sold ? TextFormat::Format("%s : %s", text("TEXT_RAID_HIGHEST_BIDDER"), std::string(item.GetBidderName()))
                        : " -";
        v.price = sold ? number(item.highestBid) : "0";
        // A new auction in the same rows shows its labels in their own colours again.
        v.statusColour = item.state == RAID_AUCTION_ITEM_WAITING   ? kWhite
                         : item.state == RAID_AUCTION_ITEM_BIDDING ? kBidding
                                                                   : kGrey;
        // One colour serves both the bidder and the price, gold for a sold item and white for the
        // others.
        v.valueColour = sold ? kGoldColour : kWhite;
    }
    // Runs through the three pooled rows to set their icons, the one part of a row that is not
    // read from its ItemView. The row number is also the item index.
    rows_.Refill(kItems, [&](eng::ui::Widget* row, size_t i) {
        setItemIcon(FindNamed<eng::Sprite>(row, "icon"), a->GetItem(int(i)));
    });
    Refresh();
}

// Sets the line under the rows from the state of the whole auction, not of one item.
void RaidAuctionPanel::updateStateMsg() {
    using namespace raid_auction_panel;
    const RaidAuction* a = auction();
    if (!a) return;
    const StateLook look = stateLook(a->GetCurrentState());
    stateText_ = text(look.alias);
    stateColour_ = look.colour;
    // For a running auction Korean gets size 29 and English 22.
    stateSize_ = smallStateMessage() ? look.smallSize : look.size;
    Refresh();
}

// Changes just the flag; the window follows when Refresh asks its Shown callback. The contents of
// bid_ stay and are overwritten by the next updateRightFrame.
void RaidAuctionPanel::hideRightFrame() {
    bidShown_ = false;
    Refresh();
}

void RaidAuctionPanel::showRightFrame() {
    bidShown_ = true;
    Refresh();
}

// Fills the bid window from the first item in bidding, and decides by itself whether the window is
// shown. A caller may therefore show the window first: with no item in bidding it is hidden again
// here.
void RaidAuctionPanel::updateRightFrame() {
    using namespace raid_auction_panel;
    const RaidAuction* a = auction();
    // A missing auction also gives -1, so past the check below the auction pointer cannot be null.
    const int16_t index = a ? a->GetOnBidIndex() : int16_t(-1);
    if (!bidWindow_ || index < 0) {
        hideRightFrame();
        return;
    }
    const RaidAuctionItem& item = a->GetItem(index);
    setItemIcon(Named<eng::Sprite>("bidIcon"), item);
    bid_.name = itemName(item);
    bid_.count = countText(item.count);
    // Loads the time along with the rest, so a fresh item does not go on counting from the
    // previous item's seconds.
    resetCountdown(*a);
    bid_.price = number(item.bidPrice);
    bid_.highest = number(item.highestBid);
    // An unknown price type keeps the current icons. The same two flags drive the icons on the
    // button and beside the highest bid.
    currency(bid_.ruby, bid_.gold, item.priceType, false);
    const std::string_view name = item.GetBidderName();
    bid_.bidder = name.empty() ? std::string("-") : std::string(name);
    // Has to come before the width check below: the label gets its new name through its callback,
    // and until then its size is that of the previous name.
    Refresh();
    // A long name takes the smaller size.
    if (bidderName_) {
        // Back to the full size before measuring, or a short name after a long one would stay
        // small. The limit is 0.3 of the bar: with a bar 450 wide, a name wider than 135 drops to
        // size 20.
        bidderName_->setFontSize(22);
        if (bidderBar_ && bidderName_->contentSize().width > bidderBar_->contentSize().width * 0.3f)
            bidderName_->setFontSize(20);
    }
    // Shown exactly while an item is in bidding at the last refresh.
    showRightFrame();
}

// The button's action; the overload taking a packet handles the server's notification. It stops
// the player from outbidding himself before anything is sent.
void RaidAuctionPanel::onBid() {
    const RaidAuction* a = rap::auction();
    // The same toast answers every refusal: the player already holds the highest bid, no item is
    // in bidding, or there is no auction.
    if (!a || !a->IsBidAvailable()) {
        ShowToast(rap::text("TEXT_RAID_AUCTION_ALREADY_BIDDING"), rap::kSystemMessage, rap::kToastSeconds);
        return;
    }
    // The sound is optional: without either manager it is skipped and the bid still goes out.
    if (CSoundManager::Exists() && SoundManager::Exists())
        CSoundManager::GetInstance()->playEffect(SoundManager::GetInstance()->GetSoundData("SOUND_EFFECT_GET_GOLD"),
                                                 false, 1.0f);
    sendBidReq();
}

// Sends the index and the announced price of the item in bidding. It checks the index for itself
// because it is public and can be called without onBid. Nothing is shown as bid yet: the new price
// and bidder arrive with the bid notification. The index lies in 0..2, so the narrowing to int8_t
// loses nothing.
void RaidAuctionPanel::sendBidReq() {
    const RaidAuction* a = rap::auction();
    const int16_t index = a ? a->GetOnBidIndex() : int16_t(-1);
    if (index < 0) {
        ShowToast(rap::text("TEXT_RAID_BID_ERROR_NOT_MATCH_INDEX"), rap::kSystemMessage, rap::kToastSeconds);
        return;
    }
    // No price entry: the bid offers what the server last announced.
    SendGameRequest(kBidRaidAuctionItemReq, int8_t(index), a->GetItem(index).bidPrice);
}

// The notifications after the model took them, and the bid answer.
const PanelHear<RaidAuctionPanel> RaidAuctionPanel::kHears[] = {
    {ByController(GameMessage::RaidAuctionItemListNotify), &RaidAuctionPanel::onItemList, kOnceBuilt},
    {ByController(GameMessage::RaidAuctionStartNotify), &RaidAuctionPanel::onItemStart, kOnceBuilt},
    {ByController(GameMessage::BidRaidAuctionItemRes), &RaidAuctionPanel::onBidAnswer, kOnceBuilt},
    {ByController(GameMessage::BidRaidAuctionItemNotify), &RaidAuctionPanel::onBid, kOnceBuilt},
    {ByController(GameMessage::RaidAuctionEndNotify), &RaidAuctionPanel::onItemEnd, kOnceBuilt},
};

PanelHearsSpan RaidAuctionPanel::Hearing() { return PanelHearsOf(kHears); }

// Reads the item index out of a start, bid or end message. With no auction it returns -1 without a
// log line, as there is nothing to update. An empty body becomes -1 as well, but is logged like
// any index outside 0..2, so callers need to test just for a negative result.
int RaidAuctionPanel::namedItem(const PacketBase& p) {
    if (!raid_auction_panel::auction()) return -1;
    // Its row refused anything outside the three items, so one reaching here
    // by another way changes nothing.
    const int index = p.bodyLength() > raid_auction_panel::kIndexAt ? p.i8(raid_auction_panel::kIndexAt) : -1;
    if (index < 0 || index >= kItems) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid auction item index, index:%d", LOG_SRC, index);
        return -1;
    }
    return index;
}

// The list message moves the state line alone; the rows are filled by ShowPanel and by the start
// and end of an item.
void RaidAuctionPanel::onItemList(const PacketBase&) { updateStateMsg(); }

// The index is checked before anything changes, so a bad message leaves the panel as it was. The
// values shown come from the model and not from the packet, whose index is used for the toast
// alone.
void RaidAuctionPanel::onItemStart(const PacketBase& p) {
    using namespace raid_auction_panel;
    const int index = namedItem(p);
    if (index < 0) return;
    updateStateMsg();
    updateLeftFrame();
    showRightFrame();
    updateRightFrame();
    // Players count from 1, so index 0 is announced as item 1.
    ShowToast(TextFormat::Format(text("TEXT_RAID_AUCTION_ITEM_START"), index + 1), kSystemMessage, kToastSeconds);
}

// The answer's own contents are not read; it is taken as the moment to match the countdown to the
// model again.
void RaidAuctionPanel::onBidAnswer(const PacketBase&) {
    if (const RaidAuction* a = raid_auction_panel::auction()) resetCountdown(*a);
}

// Refreshes the bid window and leaves the list alone, since a row shows neither bidder nor price
// until its item is sold.
void RaidAuctionPanel::onBid(const PacketBase& p) {
    using namespace raid_auction_panel;
    if (namedItem(p) < 0) return;
    updateRightFrame();
    ShowToast(text("TEXT_RESET_BID_PRICE"), kSystemMessage, kToastSeconds);
}

// Closes the bid window and then refills the rows, so that the finished item shows its mark and,
// if sold, its winner and price. The window opens again with the next start message.
void RaidAuctionPanel::onItemEnd(const PacketBase& p) {
    using namespace raid_auction_panel;
    const RaidAuction* a = auction();
    const int index = namedItem(p);
    if (!a || index < 0) return;
    updateStateMsg();
    hideRightFrame();
    updateLeftFrame();
    ShowToast(TextFormat::Format(text("TEXT_RAID_AUCTION_ITEM_END"), index + 1), kSystemMessage, kToastSeconds);
    const RaidAuctionItem& item = a->GetItem(index);
    // An item nobody bid on has a highest bid of 0 and gets just the end toast; with any bid a
    // second, longer toast names the item and its winner.
    if (item.highestBid > 0)
        ShowToast(TextFormat::Format(text("TEXT_RAID_AUCTION_FINAL_BIDDER_MSG"), itemName(item),
                                     std::string(item.GetBidderName())),
                  kSystemMessage, kFinalBidderSeconds);
}
