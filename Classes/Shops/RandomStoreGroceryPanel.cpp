/*
 * Builds a window of six cells once and afterwards changes it through plain state fields, which
 * the node rows read in their Text and Shown callbacks. Filling the list, writing the countdown
 * and selecting a slot each change such fields and then call Refresh. Server messages lead back to
 * the same fill and countdown methods, and the stock itself is read from the player's RandomStore,
 * not from the packets. The buy and refresh buttons send nothing themselves; they open a
 * confirmation with the selected slot or the refresh price.
 */
#include "Classes/Shops/RandomStoreGroceryPanel.h"

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Shops/RandomStore.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/Clock.h"

namespace random_store_panel {

constexpr int kResetIndex = World::RESET_RANDOM_STORE;
constexpr int8_t kStones = 4, kGrocery = 7;  // RewardAttachmentType
constexpr int8_t kGold = 2;                  // PriceType
constexpr int kToDoRandomStore = 7;
// Fractions of the window: slots 0 to 2 form the upper row from left to right, 3 to 5 the lower
// one. A cell and its sold-out mark share the same point.
const eng::Vec2 kSlotAt[RandomStoreGroceryPanel::kSlots] = {{0.195f, 0.655f}, {0.5f, 0.655f}, {0.805f, 0.655f},
                                                            {0.195f, 0.305f}, {0.5f, 0.305f}, {0.805f, 0.305f}};

// Looked up at each use and not kept, so the panel never holds the store of an earlier user. Null
// without a current user, which callers must test.
RandomStore* store() {
    const User* user = World::CurrentUser();
    return user ? user->GetRandomStore() : nullptr;
}

}  // namespace random_store_panel

namespace rsp = random_store_panel;

void RandomStoreGroceryPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    const int32_t lang = TextManager::GetInstance()->GetLanguageType();
    // These language types share a layout with a smaller name font, a fixed box for the name and a
    // cell 2 points taller.
    const bool english = lang == 0 || lang == 5 || lang == 6 || lang == 7;
    const eng::Color3B white(255, 255, 255);
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0));
    // AddRow returns the row's index, and Under takes that index as the parent, so a parent has to
    // be added before its children.
    const int content = AddRow(rows, GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f));
    const int window = AddRow(rows, NineSliceRow("popup_window1.png", Points(515, 614), {0.5f, 0.455f}, 0)
                                        .Under(content).Cascade().Name("window"));
    AddRow(rows, NineSliceRow("window_edge.png", Points(517, 616), {0.5f, 0.5f}, 5).Under(window));
    const int inner = AddRow(rows, NineSliceRow("public_window01sub.png", Points(481, 517), {0.5f, 0.545f}, 0)
                                       .Under(window));
    AddRow(rows, NineSliceRow("skill_box.png", Points(471, 65), {0.5f, 0.917f}, 0).Under(inner));
    AddRow(rows, LabelRow("RANDOM_STORE_LEFT_REFRESH_TIME", 24, {0.355f, 0.892f}, 10).Under(window).Alias()
                     .Color(white).Outline());
    AddRow(rows, LabelRow("", 24, {0.632f, 0.892f}, 10).Under(window).Color(white).Outline().Name("countdown")
                     .Text([this] { return countdownText_; }));
    // Built without a click sound because TouchRefresh plays it; the cells and the buy button are
    // silent here as well.
    const int refresh = AddRow(rows, ButtonRow("public_button8.png", {0.8445f, 0.892f}, 10,
                                               [this](eng::ui::Button*) { TouchRefresh(); })
                                         .Under(window).Scale(0.9f).Sound(Click::None).Name("refresh"));
    AddRow(rows, LabelRow("IMMEDIATE_REFRESH", lang == 2 ? 18 : 21, {0.487f, 0.5f}, 1).Under(refresh).Alias()
                     .Color(white).Outline().Name("refreshLabel")
                     .Text([this] { return freeRefresh_ ? std::string("Free") : TextFor("IMMEDIATE_REFRESH"); }));
    // Row indices of the cells, kept so that their nodes can be fetched once everything is built.
    int cellRow[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        const std::string k = std::to_string(i);
        const eng::Vec2 at = rsp::kSlotAt[i];
        // The mark has no visibility rule of its own. It lies at order 10 under the cell at order
        // 20 and comes into view when the cell is hidden.
        AddRow(rows, LabelRow("RANDOM_STORE_SOLD_OUT", 28, {at.x, at.y}, 10).Under(window).Alias().Color(243, 228, 216)
                         .Outline(eng::Color4B(72, 29, 13, 255), 1).Name("soldOut" + k));
        const int cell = AddRow(rows, ButtonRow("pvp_window.png", {at.x, at.y}, 20,
                                                [this, i](eng::ui::Button*) { selectSlot(i); })
                                          .Under(window).Disabled("pvp_window.png")
                                          .Size(Points(150, english ? 212 : 210)).Tag(i).Sound(Click::None)
                                          .Name("cell" + k).Shown([this, i] { return cells_[i].shown; }));
        AddRow(rows, NineSliceRow("pvp_line2.png", Points(130, 5), {0.5f, english ? 0.78f : 0.82f}, 0).Under(cell));
        AddRow(rows, NineSliceRow("button_2.png", Points(140, 40), {0.5f, 0.025f}, 0).Under(cell).Anchor(0.5f, 0));
        NodeRow name = LabelRow("", english ? 13 : 20, {0.5f, english ? 0.895f : 0.903f}, 1).Under(cell).Color(97, 75, 53)
                           .Name("name" + k).Text([this, i] { return cells_[i].nameText; });
        if (english)
            name.Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Box(Points(150 * 0.99f, 212 * 0.35f));
        AddRow(rows, name);
        AddRow(rows, SpriteRow("dimension_stone.png", {0.5f, 0.55f}, 1).Under(cell).Scale(0.9f).Name("icon" + k));
        AddRow(rows, LabelRow("", 22, {0.5f, 0.29f}, 1).Under(cell).Color(white).Outline().Name("count" + k)
                         .Text([this, i] { return cells_[i].countText; }));
        AddRow(rows, SpriteRow("ingame_gold.png", {0.2f, 0.113f}, 1).Under(cell).Scale(0.5f).Name("gold" + k)
                         .Shown([this, i] { return cells_[i].goldShown; }));
        AddRow(rows, SpriteRow("ingame_ruby.png", {0.2f, 0.113f}, 1).Under(cell).Scale(0.5f).Name("ruby" + k)
                         .Shown([this, i] { return cells_[i].rubyShown; }));
        AddRow(rows, LabelRow("", lang >= 2 && lang <= 4 ? 18 : 19, {0.58f, 0.122f}, 1).Under(cell).Color(white)
                         .Outline().Name("price" + k).Text([this, i] { return cells_[i].priceText; }));
        // As a child of the cell the frame disappears with a sold-out cell, although selectedSlot_
        // keeps its value.
        AddRow(rows, NineSliceRow("boxselect_green.png", Points(162, 225), {0.5f, 0.5f}, 2).Under(cell).Hidden()
                         .Name("selection" + k).Shown([this, i] { return selectedSlot_ == i; }));
        cellRow[i] = cell;
    }
    NodeRow buy = ButtonRow("public_button6.png", {0.5f, 0.07f}, 10, [this](eng::ui::Button*) { TouchBuy(); })
                      .Under(window).Sound(Click::None).Name("buy");
    if (english) buy.Size(Points(150, 54));
    const int buyRow = AddRow(rows, buy);
    AddRow(rows, LabelRow("COMMON_BUY_BUTTON", 27, {0.5f, 0.5f}, 1).Under(buyRow).Alias().Color(white).Outline());
    const BuiltNodes n = BuildNodes(this, rows, this);
    for (int i = 0; i < kSlots; ++i) {
        const std::string k = std::to_string(i);
        Cell& c = cells_[i];
        c.cell = dynamic_cast<eng::ui::Button*>(n[size_t(cellRow[i])]);
        c.name = n.Get<eng::Label>("name" + k);
        c.icon = n.Get<eng::Sprite>("icon" + k);
    }
    // ShowPanel does nothing until this is set, so it comes after the cells have their nodes.
    rootNode = n[size_t(content)];
    selectSlot(0);
    HidePanel(false);
}

void RandomStoreGroceryPanel::ShowPanel() {
    // A call while the panel is visible ends here, so one opening takes away only one badge.
    if (!rootNode || isVisible()) return;
    // Filled before the panel becomes visible, so the stock of the last opening does not appear
    // first.
    updateList();
    setVisible(true);
    touchEnable(false);
    if (World::Exists()) World::GetInstance()->DeleteNotification(NOTIFICATION_RANDOM_STORE);
    // Stored ahead of the to-do refresh below, because the to-do list compares the stock time with
    // the last opening.
    if (StoredData* stored = CurrentStoredData()) stored->SaveRandomStoreLastOpened(int32_t(Clock::GetCurrentTimeS()));
    if (TodayWork::Exists()) TodayWork::GetInstance()->Refresh(rsp::kToDoRandomStore, false);
}

void RandomStoreGroceryPanel::selectSlot(int slot) {
    // A slot out of range leaves the earlier selection as it was.
    if (slot < 0 || slot >= kSlots) return;
    selectedSlot_ = slot;
    Refresh();
}

void RandomStoreGroceryPanel::updateList() {
    const RandomStore* s = rsp::store();
    // Without a user the cells keep what they showed before.
    if (!s) return;
    const RandomStoreProperty& r = s->GetProp(RandomStore::kTakenType);
    // Marks the cells that get a name in this pass; the font step at the end leaves the others
    // alone.
    bool named[kSlots] = {};
    for (int i = 0; i < kSlots; ++i) {
        Cell& c = cells_[i];
        if (!c.cell) continue;
        const RandomStoreSlot slot = r.slot(i);
        c.shown = slot.kind() != 0;
        // A sold-out cell is only hidden. Its old texts stay in the fields, unseen, until a later
        // stock fills the slot.
        if (!c.shown) continue;
        std::string nameAlias, icon;
        if (slot.kind() == rsp::kStones) {
            nameAlias = "DIMENSION_STONE";
            icon = "dimension_stone.png";
        } else if (slot.kind() == rsp::kGrocery) {
            const GroceryData* row = GameData::GetInstance()->GetGroceryData(slot.dataId());
            if (!row) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery id, dataId:%d", LOG_SRC, int(slot.dataId()));
                continue;
            }
            nameAlias = row->titleAlias;
            icon = row->iconImg;
        }
        c.nameText = TextFor(nameAlias.c_str());
        named[i] = true;
        if (c.icon && !icon.empty()) {
            c.icon->setFrame(icon);
            c.icon->setScale(0.9f);
        }
        c.countText = TextFormat::Format("%lld", (long long)slot.count());
        // Exactly one of the two currency icons is on after a fill; both start as true until then.
        const bool gold = slot.currency() == rsp::kGold;
        c.goldShown = gold;
        c.rubyShown = !gold;
        // Taken from the store and not from the slot, whose own price is the one before the
        // discount.
        c.priceText = Util::numberToCurrency(s->GetSlotPrice(i));
    }
    freeRefresh_ = s->IsFreeRefreshLeft();
    // Has to run before the widths are measured below: the name labels take their new text from
    // the cells through it, and otherwise the previous names would be measured.
    Refresh();
    // A name as wide as its cell takes a smaller font.
    const int32_t lang = TextManager::GetInstance()->GetLanguageType();
    const float size = lang == 1 ? 21 : (lang == 3 || lang == 4) ? 19 : 16;
    for (int i = 0; i < kSlots; ++i) {
        Cell& c = cells_[i];
        if (!named[i] || !c.name) continue;
        // Back to full size first, or a font reduced for an earlier long name would stay small for
        // a short one. In language 1 a name reaching 99 percent of the cell's width goes from 21
        // to 19, in language 2 from 16 to 12.5.
        c.name->setFontSize(size);
        if (c.name->contentSize().width >= 0.99f * c.cell->contentSize().width)
            c.name->setFontSize(size - (lang == 2 ? 3.5f : 2.0f));
    }
}

// Reached from the ticker and from the reset time message, so a changed reset time shows without
// waiting for the next tick.
void RandomStoreGroceryPanel::updateInitTime() {
    countdownText_ = StoreResetText(rsp::kResetIndex);
    Refresh();
}

void RandomStoreGroceryPanel::UpdateUi(float dt) {
    if (ticker_.Tick(dt, rsp::kResetIndex)) updateInitTime();
}

void RandomStoreGroceryPanel::TouchBuy() {
    PlayClick(Click::Button);
    // The slot index travels with the confirmation code, so the dialog keeps the slot selected at
    // the time of the touch.
    ShowConfirmAction(kConfirmBuy, selectedSlot_, 0, 0, "");
}

void RandomStoreGroceryPanel::TouchRefresh() {
    PlayClick(Click::Button);
    const RandomStore* s = rsp::store();
    // A price of 0 is passed for a free refresh and also when there is no user.
    ShowConfirmAction(kConfirmRefresh, s ? s->GetRefreshPrice() : 0, 0, 0, "");
}

// Handed by its shop menu.
const PanelHear<RandomStoreGroceryPanel> RandomStoreGroceryPanel::kHears[] = {
    {Asked(GameMessage::ItemListNotify), &RandomStoreGroceryPanel::onItemList},
    {Asked(GameMessage::ContentsResetTimeNotify), &RandomStoreGroceryPanel::onResetTime},
    {Asked(GameMessage::RetrieveRandomStoreRes), &RandomStoreGroceryPanel::onStoreList},
    {Asked(GameMessage::RefreshRandomStoreRes), &RandomStoreGroceryPanel::onStoreList},
    {Asked(GameMessage::BuyRandomStoreItemRes), &RandomStoreGroceryPanel::onStoreList},
};

PanelHearsSpan RandomStoreGroceryPanel::Hearing() { return PanelHearsOf(kHears); }

void RandomStoreGroceryPanel::onItemList(const PacketBase& packet) {
    // Slot prices carry a premium discount, so a change of premium items means writing them again.
    // Other item changes leave the list alone.
    if (PremiumItemsChanged(packet)) updateList();
}

void RandomStoreGroceryPanel::onResetTime(const PacketBase&) { updateInitTime(); }

// The packet is not read here. The fill takes the store's record, so it shows the new stock only
// if RandomStore has already handled the same answer.
void RandomStoreGroceryPanel::onStoreList(const PacketBase&) { updateList(); }
