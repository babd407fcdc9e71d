/*
 * Shows the four offers of the private store with a refresh button and the time to the next free
 * refresh. Init builds the nodes once and binds most texts and shown states to cells_ and
 * refreshCost_; updateList fills those from the PrivateStore record and then calls Refresh to lay
 * them on the nodes. The countdown is written directly instead. Answers lead back to updateList,
 * which reads the store and not the packet, so the store must have taken an answer before this
 * panel hears it. Buying goes through the popup that a detail button opens.
 */
#include "Classes/Shops/PrivateStorePanel.h"

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Shops/BuyEquipmentPanel.h"
#include "Classes/Shops/PrivateStore.h"
#include "Server/CommonData/CommonRuleData.h"
#include "platform/engine/Core.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"

namespace private_store_panel {

constexpr int16_t kWeapon = 1;  // EquipmentType
constexpr int kResetIndex = World::RESET_PRIVATE_STORE;
constexpr float kInnerW = 628, kInnerH = 600;  // the inner window, holding the controls

// Null without a user. Callers test for it, since the panel can exist without a store to show.
PrivateStore* store() {
    const User* user = World::CurrentUser();
    return user ? user->GetPrivateStore() : nullptr;
}

}  // namespace private_store_panel

namespace psp = private_store_panel;

PrivateStorePanel::~PrivateStorePanel() {
    // Gives back the reference that BuildKeptRow left with the panel for each cell. A cell that
    // was not built is null and is skipped.
    for (Cell& c : cells_)
        if (c.cell) c.cell->release();
    if (buyPanel_) eng::releaseAtFrameEnd(buyPanel_.get());
}

// AddRow returns the index of the new row and Under takes such an index, so a parent row has to be
// added before its children. The nodes themselves come into being in BuildNodes.
void PrivateStorePanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    const eng::Color3B white(255, 255, 255);
    const int32_t lang = TextManager::GetInstance()->GetLanguageType();
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0));
    const int content = AddRow(rows, GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f));
    const int window = AddRow(rows, NineSliceRow("chat_window1.png", Points(650, 617), {0.5f, 0.44f}, 0)
                                        .Under(content).Cascade());
    const int inner = AddRow(rows, NineSliceRow("public_window05.png", Points(psp::kInnerW, psp::kInnerH),
                                                {0.5f, 0.5f}, 0).Under(window).Name("inner"));
    const int frame = AddRow(rows, NineSliceRow("public_window03.png", Points(610, 473), {0.5f, 0.55f}, 0)
                                       .Under(inner));
    AddRow(rows, HelpButtonRow("forge", {0.98f, 0.98f}, 10).Under(inner));
    // The button's own click sound is off because TouchRefresh plays it; with both, one touch
    // would sound twice.
    const int refresh = AddRow(rows, ButtonRow("equipmentpurchase_.png", {0.5f, 0.09f}, 10,
                                               [this](eng::ui::Button*) { TouchRefresh(); })
                                         .Under(inner).Sound(Click::None).Name("refresh"));
    AddRow(rows, SpriteRow("ingame_ruby.png", {0.35f, 0.69f}, 1).Under(refresh).Scale(0.4f));
    // Languages 2 to 4 place the cost slightly higher than the others, and the label below gives
    // them size 14 instead of 15.
    const float costY = lang == 2 ? 0.69f : (lang == 3 || lang == 4) ? 0.692f : 0.67f;
    AddRow(rows, LabelRow("Free", lang >= 2 && lang <= 4 ? 14 : 15, {0.56f, costY}, 1).Under(refresh).Color(white)
                     .Outline().Name("refreshCost").Text([this] { return refreshCost_; }));
    AddRow(rows, LabelRow("PRIVATE_STORE_REFRESH", 18, {0.5f, 0.3f}, 1).Under(refresh).Alias().Color(white).Outline());
    AddRow(rows, ListRow(Points(600, 452), {0.5f, 0.5f}, 0).Under(frame).Anchor(0.5f, 0.5f).Margin(7)
                     .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("offerList")
                     .ScrollBar(5, Points(0.001f * psp::kInnerW, 0.001f * psp::kInnerH)));
    const int reset = AddRow(rows, NineSliceRow("public_window03.png", Points(140, 62), {0.2f, 0.09f}, 0).Under(inner));
    AddRow(rows, LabelRow("PRIVATE_STORE_FREE_REFRESH_TIME", 18, {0.5f, 0.7f}, 1).Under(reset).Alias().Color(white)
                     .Outline());
    // Has no text function, unlike the cost label. The node is kept in countdown_ so that
    // updateInitTime can set it without a Refresh of the panel.
    AddRow(rows, LabelRow("", 18, {0.5f, 0.3f}, 1).Under(reset).Color(white).Outline().Keep(countdown_)
                     .Name("countdown"));
    const BuiltNodes n = BuildNodes(this, rows, this);

    // The popup gets the same parent as this panel and is registered as its child panel. If it
    // cannot be created, buyPanel_ stays empty and the detail buttons do nothing.
    if (BuyEquipmentPanel* popup = eng::create<BuyEquipmentPanel>()) {
        popup->Init(parent);
        addChildPanel(popup);
        buyPanel_ = popup;
    }
    auto* list = n.Get<eng::ui::ListView>("offerList");
    for (int i = 0; i < kOffers; ++i) {
        const std::string k = std::to_string(i);
        using Hand = Cell::Hand;
        // These functions run long after the loop has ended, so they hold i by value and look the
        // cell up through this. They therefore show what updateList last wrote.
        auto offered = [this, i] { return !cells_[i].isSoldOut; };
        // Compares the cell's hand with one value per badge, so at most one of the two shows, and
        // Hand::None hides both.
        auto hand = [this, i](Hand h) { return [this, i, h] { return cells_[i].hand == h; }; };
        std::vector<NodeRow> c;
        AddRow(c, LayoutRow("skill_box.png", Points(589, 107), {0, 0}, 0).SlicedBackground());
        // Row numbers start again with each cell's own list, so 0 here is the cell's background
        // row and not a node of the window.
        const int iconFrame = AddRow(c, NineSliceRow("public_equipbox1.png", Points(90, 90), {0.1f, 0.5f}, 0).Under(0)
                                            .Shown(offered).Name("iconFrame" + k));
        // The frame given here is a placeholder; updateList sets the offer's own icon on this
        // sprite.
        AddRow(c, SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 1).Under(iconFrame).Scale(0.955f).Name("icon" + k));
        AddRow(c, SpriteRow("publicicon_onehand.png", {0.78f, 0.78f}, 2).Under(iconFrame).Hidden()
                      .Shown(hand(Hand::One)).Name("oneHand" + k));
        AddRow(c, SpriteRow("publicicon_twohand.png", {0.78f, 0.78f}, 2).Under(iconFrame).Hidden()
                      .Shown(hand(Hand::Two)).Name("twoHand" + k));
        AddRow(c, LabelRow("", 21, {0.22f, 0.7f}, 0).Under(0).Anchor(0, 0.5f).Color(white).Shown(offered)
                      .Name("name" + k).Text([this, i] { return cells_[i].nameText; }));
        AddRow(c, SpriteRow("coin_equipment.png", {0.22f, 0.29f}, 0).Under(0).Anchor(0, 0.5f).Scale(0.35f)
                      .Shown(offered).Name("coinIcon" + k));
        AddRow(c, LabelRow("", 20, {0.29f, 0.29f}, 0).Under(0).Anchor(0, 0.5f).Color(white).Shown(offered)
                      .Name("price" + k).Text([this, i] { return cells_[i].priceText; }));
        AddRow(c, LabelRow("PRIVATE_STORE_SOLD_OUT", 30, {0.5f, 0.5f}, 0).Under(0).Alias().Color(white)
                      .Shown([this, i] { return cells_[i].isSoldOut; }).Name("soldOut" + k));
        // Carries the offer's index into TouchDetail, and is hidden for a sold-out place along
        // with the icon, name and price.
        const int detail = AddRow(c, ButtonRow("public_button2.png", {0.865f, 0.5f}, 0,
                                               [this, i](eng::ui::Button*) { TouchDetail(i); })
                                         .Under(0).Tag(i).Sound(Click::None).Shown(offered).Name("detail" + k));
        AddRow(c, LabelRow("SHOW_DETAIL", 21, {0.5f, 0.5f}, 1).Under(detail).Alias().Color(white).Outline());
        BuiltNodes cn;
        Cell& cell = cells_[i];
        cell.cell = BuildKeptRow(c, this, cn);
        // A cell that failed to build stays null, and updateList passes over it, so the other
        // offers still work.
        if (!cell.cell) continue;
        // Kept as a pointer because updateList sets the icon's frame directly, while the cell's
        // labels are read through their text functions.
        cell.icon = cn.Get<eng::Sprite>("icon" + k);
        if (list) list->pushBack(cell.cell);
    }
    // The content group becomes the panel's root node. ShowPanel refuses to open while this is
    // null.
    rootNode = n[size_t(content)];
    HidePanel(false);
}

// Fills the list and the countdown before the panel becomes visible, so no earlier content shows
// on opening. A call while it is already open does nothing.
void PrivateStorePanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    updateList();
    updateInitTime();
    setVisible(true);
    touchEnable(false);
}

// Copies the record into the cells and the cost text. Without a store it returns early and leaves
// what was shown before.
void PrivateStorePanel::updateList() {
    const PrivateStore* s = psp::store();
    if (!s) return;
    const PrivateStoreProperty& r = s->GetProp();
    const std::string coinTitle = TextFor("GROCERY_EQUIPMENT_POWDER_TITLE");
    for (int i = 0; i < kOffers; ++i) {
        Cell& c = cells_[i];
        if (!c.cell) continue;
        // Reset before the early exits below, so a cell that held a weapon does not keep its hand
        // badge once it is sold out or holds armor.
        c.hand = Cell::Hand::None;
        const int16_t dataId = r.offerDataId(i);
        c.isSoldOut = dataId == 0;
        // The old name and price may stay in the cell, because the shown functions hide them while
        // it is sold out.
        if (c.isSoldOut) continue;
        const PrivateStore::OfferRow row = PrivateStore::OfferRowOf(r, i, true);
        if (!row.found) continue;
        // The hand badge is for weapons alone; armor keeps Hand::None.
        if (r.offerKind(i) == psp::kWeapon) c.hand = row.oneHand ? Cell::Hand::One : Cell::Hand::Two;
        if (c.icon) c.icon->setFrame(row.icon);
        c.nameText = TextFor(row.nameAlias.c_str());
        // Shows the price after the premium discount, not the row's price. The cast matches %lld
        // on platforms where int64_t is another type.
        c.priceText = TextFormat::Format("%s : %lld", coinTitle, (long long)s->GetOfferPrice(i));
    }
    // Shows the word Free while a free refresh is left, else the cost in the form x50 for a cost
    // of 50.
    if (s->IsFreeRefreshLeft()) {
        refreshCost_ = "Free";
    } else {
        const CommonData* data = GameData::GetInstance()->GetCommonData();
        const CommonRuleData* rules = data ? data->GetCommonRuleData() : nullptr;
        refreshCost_ = TextFormat::Format("x%d", int32_t(rules ? rules->private_store_refresh_cost : 0));
    }
    // Must come last: the bound texts and shown states are read from cells_ and refreshCost_,
    // which are complete only here.
    Refresh();
}

// By hand: a refresh on the clock would lay the cells' shown state on a
// store that has had no list yet.
void PrivateStorePanel::updateInitTime() {
    if (countdown_) countdown_->setText(StoreResetText(psp::kResetIndex));
}

void PrivateStorePanel::UpdateUi(float dt) {
    // The ticker decides when the countdown text is due for renewal, and the offers are not
    // touched by it.
    if (ticker_.Tick(dt, psp::kResetIndex)) updateInitTime();
}

void PrivateStorePanel::TouchDetail(int offer) {
    const PrivateStore* s = psp::store();
    // The index is checked before the popup gets it. The popup receives the store's present
    // record, not the texts copied into the cell.
    if (!s || !buyPanel_ || offer < 0 || offer >= kOffers) return;
    buyPanel_->Show(s->GetProp(), offer);
}

// Sends nothing itself: it opens the confirmation with the price, which is 0 while a free refresh
// is left. The list changes once the refresh answer reaches onStoreList.
void PrivateStorePanel::TouchRefresh() {
    PlayClick(Click::Button);
    const PrivateStore* s = psp::store();
    ShowConfirmAction(kConfirmRefresh, s ? s->GetRefreshPrice() : 0, 0, 0, "");
}

// Handed by its shop menu.
const PanelHear<PrivateStorePanel> PrivateStorePanel::kHears[] = {
    {Asked(GameMessage::RetrievePrivateStoreRes), &PrivateStorePanel::onStoreList},
    {Asked(GameMessage::RefreshPrivateStoreRes), &PrivateStorePanel::onStoreList},
    {Asked(GameMessage::BuyEquipmentRes), &PrivateStorePanel::onBought},
    {Asked(GameMessage::BuyAllEquipmentRes), &PrivateStorePanel::onBought},
    {Asked(GameMessage::ItemListNotify), &PrivateStorePanel::onItemList},
    {Asked(GameMessage::ContentsResetTimeNotify), &PrivateStorePanel::onResetTime},
};

PanelHearsSpan PrivateStorePanel::Hearing() { return PanelHearsOf(kHears); }

void PrivateStorePanel::onStoreList(const PacketBase&) { updateList(); }

// The buy popup hears the answer first (its toast and close), then the list.
void PrivateStorePanel::onBought(const PacketBase& packet) {
    // The popup has no entry in this panel's table for the purchase answers, so it gets them by
    // this call.
    if (buyPanel_) buyPanel_->ProcessPacket(&packet);
    updateList();
}

void PrivateStorePanel::onItemList(const PacketBase& packet) {
    // The prices shown contain the premium discount, so a change in the premium items calls for a
    // new list. Other item notices are passed over.
    if (PremiumItemsChanged(packet)) updateList();
}

// A new reset time changes the countdown text alone; the offers wait for a store answer.
void PrivateStorePanel::onResetTime(const PacketBase&) { updateInitTime(); }
