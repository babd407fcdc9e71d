/*
 * Builds the window around the shop and setting tabs, shows how many pet coins and event items the
 * player holds, and passes messages on to the tabs. Both pages are made in Init, so a hidden one
 * still receives its packets through handTab. The count boxes read shownCoins_ and
 * shownEventItems_ by reference; the update methods write those members first and then call
 * Refresh. current_ remembers the open tab between showings, and changeTab is the one place that
 * changes it.
 */
#include "Classes/Pet/MyPetTabMenuPanel.h"

#include <functional>

#include "Classes/App/SpriteCache.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Pet/MyPetInventoryPanel.h"
#include "Classes/Pet/MyPetShopPanel.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"

namespace pet_tab_menu {

constexpr int8_t kGroceryItem = 3;   // ItemType of the grocery items
constexpr size_t kQuestDataAt = 2;   // 10055: int16 data id of the random quest record
constexpr int kSheets[] = {2, 12, 13};
// Indexed by TabType, so the order has to follow kShop and kSetting.
const char* const kCaptions[MyPetTabMenuPanel::kTabCount] = {"MYPET_TAB_SHOP", "MYPET_TAB_SETTING"};

const GroceryData* grocery(int16_t dataId) {
    // Null both when the game data is not there yet and when the id has no record; callers treat
    // the two alike.
    return GameData::Exists() ? GameData::GetInstance()->GetGroceryData(dataId) : nullptr;
}

int16_t eventItemId() {
    const CommonRuleData* r = CurrentCommonRules();
    // Without the rules the id is 0, which then goes through the ordinary lookups.
    return r ? r->event_item_grocery_id : 0;
}

// The held count of a grocery item; 0 without one.
int64_t held(int16_t dataId) {
    const Inventory* inv = PlayerInventory();
    const Item* item = inv ? inv->GetItemByDataId(kGroceryItem, dataId) : nullptr;
    return item ? item->GetCount() : 0;
}

// The goods box below the tabs with its icon and right-aligned count.
std::vector<NodeRow> countBox(const GroceryData& row, float y, float iconX, float iconScale, const std::string& name,
                              const int64_t& shown) {
    std::vector<NodeRow> rows;
    const int box = AddRow(rows, NineSliceRow("ingame_goodsbox.png", Points(195, 51), {0.1078f, y}, 100));
    AddRow(rows, SpriteRow(row.iconImg, {iconX, 0.53f}, 0).Under(box).Anchor(0.5f, 0.5f).Scale(iconScale));
    // The getter holds a reference to the caller's counter, not a copy, so a later Refresh shows
    // the new number. The counter must therefore outlive the label; Init passes members of the
    // panel.
    AddRow(rows, LabelRow("0", 23, {0.85f, 0.5f}, 0).Under(box).Anchor(1, 0.5f).Color(255, 255, 255).Name(name)
                     .Text([&shown] { return TextFormat::Format("%d", shown); }));
    return rows;
}

// Places a node at fractions of the visible area, whatever its parent.
std::function<void(eng::Node*)> atVisible(float fx, float fy) {
    return [fx, fy](eng::Node* n) {
        const eng::Vec2 at = VisiblePos(fx, fy);
        // VisiblePos gives a point in the visible area, while setPosition counts from the parent,
        // so the point is converted into the parent's space first. A node without a parent takes
        // it as it is.
        n->setPosition(n->parent() ? n->parent()->toLocal(at) : at);
    };
}

}  // namespace pet_tab_menu

namespace ptm = pet_tab_menu;

void MyPetTabMenuPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(ptm::kSheets);
    AttachAt(parent, 100);
    const TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    // Positions of the first three rows below, used as parents and to fetch the window after the
    // build; they have to change together with the row order.
    enum { kMask, kWindow, kTitleBar };
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Tweak(ptm::atVisible(0, 0)),
        NineSliceRow("popup_window1.png", Points(1120, 610), {0, 0}, 110).Cascade().Name("window")
            .Tweak(ptm::atVisible(0.5f, 0.45f)),
        NineSliceRow("chat_windowtitle.png", Points(1124, 88), {0.5f, 0.92f}, 0).Under(kWindow),
        NineSliceRow("window_edge1.png", Points(1126, 10), {0.5f, 0.85f}, 0).Under(kWindow),
        NineSliceRow("window_edge.png", Points(1129, 610), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("popup_window2.png", Points(221, 480), {0.11f, 0.43f}, 0).Under(kWindow),
    };
    // The two ornaments mirror each other about the middle of the title bar: 0.3 and 0.7 for
    // language 2, 0.35 and 0.65 otherwise.
    const float ornament = language == 2 ? 0.3f : 0.35f;
    AddRow(rows, SpriteRow("pet_pattern1.png", {ornament, 0.5f}, 100).Under(kTitleBar));
    AddRow(rows, SpriteRow("pet_pattern1.png", {1 - ornament, 0.5f}, 100).Under(kTitleBar).Mirrored());
    AddRow(rows, LabelRow("MYPET_INCUBATION", 54, {0.5f, language == 3 || language == 4 ? 0.93f : 0.92f}, 100)
                     .Under(kWindow).Alias().Color(255, 181, 0).Outline(eng::Color4B(142, 77, 9, 255), 1)
                     .Name("title"));
    // Without a coin record there is no box, and updatePetCoin then finds no "petCoins" label and
    // leaves the count at 0.
    if (const GroceryData* coin = ptm::grocery(kPetCoin)) {
        AddRows(rows, ptm::countBox(*coin, 0.11f, 0.12f, 0.7f, "petCoins", shownCoins_), kWindow);
    }
    const CommonRuleData* r = CurrentCommonRules();
    // The event box needs both the rule's flag and a record for the item. This is decided once,
    // during Init; a flag switched on later adds no box to a window already built.
    if (const GroceryData* event = r && r->shop_event_item_visible ? ptm::grocery(ptm::eventItemId()) : nullptr) {
        AddRows(rows, ptm::countBox(*event, 0.2f, 0.08f, 0.6f, "eventItems", shownEventItems_), kWindow);
    }
    const BuiltNodes n = BuildNodes(this, rows, this);
    eng::Node* window = n[kWindow];
    if (!window) return;
    rootNode = window;

    TabStrip look;
    look.closed = "packagestore_categoryoff.png";
    look.open = "packagestore_categoryon.png";
    look.size = Points(198, 75);
    const eng::Size ws = window->contentSize();
    look.first = eng::Vec2(ws.width * 0.113f, ws.height * 0.73f);
    // The step is negative because the tabs run downwards: the first sits at 0.73 of the window's
    // height, the second at 0.58.
    look.step = eng::Vec2(0, -ws.height * 0.15f);
    const bool small = language == 2 || language == 7 || texts->GetDisplayLanguageType() == 0;
    look.captionSize = small ? 20 : 35;
    look.captionAt = eng::Vec2(0.465f, small ? 0.52f : 0.5f);
    look.openCaption = eng::Color4B(82, 15, 1, 255);
    look.closedCaption = eng::Color4B(40, 40, 40, 255);
    look.captionOutline = false;
    look.buttonZ = 100;
    // The order has to match TabType, since changeTab and TabPanel pass those values as indexes.
    std::vector<TabWindow::Tab> tabs = {{ptm::kCaptions[kShop], &MakeChild<MyPetShopPanel>},
                                        {ptm::kCaptions[kSetting], &MakeChild<MyPetInventoryPanel>}};
    tabs_.Build(this, window, window, look, std::move(tabs));
    for (size_t i = 0; i < tabs_.Bar().Count(); ++i) {
        const TabBar::Tab& t = tabs_.Bar().At(i);
        if (!t.button) continue;
        t.button->setTag(int(i));
        // Only the small-caption languages are checked. A caption wider than 80 percent of its
        // button, 158.4 on one 198 wide, drops from 20 points to 17.
        if (small && t.caption && t.caption->contentSize().width > t.button->contentSize().width * 0.8f)
            t.caption->setFontSize(17);
    }
    // Both tabs hear their messages hidden too, so both exist from the start.
    for (int i = 0; i < kTabCount; ++i) tabs_.Make(i);
    changeTab(current_);
    HidePanel(false);
}

void MyPetTabMenuPanel::ShowPanel() {
    // A window already on screen is left alone, so a repeated call neither shows the tab again nor
    // reads the counters.
    if (!IsBuilt() || isVisible()) return;
    UpdateUi(0);
    changeTab(current_);
    updatePetCoin();
    updateEventItem();
    setVisible(true);
    touchEnable(true);
}

void MyPetTabMenuPanel::changeTab(int32_t tab) {
    // An index outside the two tabs is ignored and the current tab stays as it is.
    if (tab < 0 || tab >= kTabCount) return;
    current_ = tab;
    // ShowPanel and Init pass current_ itself, so a false result from Select must still end with
    // the page shown; ShowCurrent does that.
    if (!tabs_.Select(tab)) tabs_.ShowCurrent();
}

void MyPetTabMenuPanel::updatePetCoin() {
    if (!Named("petCoins")) return;
    // The count is stored before Refresh because the label takes its text from this member.
    shownCoins_ = ptm::held(kPetCoin);
    Refresh();
}

void MyPetTabMenuPanel::updateEventItem() {
    const int16_t id = ptm::eventItemId();
    // The id comes from the rules on each call, so both the item's record and the label built in
    // Init are checked before the count is replaced.
    if (!ptm::grocery(id) || !Named("eventItems")) return;
    shownEventItems_ = ptm::held(id);
    Refresh();
}

// Handed on by the pet hall.
const PanelHear<MyPetTabMenuPanel> MyPetTabMenuPanel::kHears[] = {
    {Asked(GameMessage::BuyShopItemRes), &MyPetTabMenuPanel::handShop},
    {Asked(GameMessage::ItemAcquisitionNotify), &MyPetTabMenuPanel::handShop},
    {Asked(GameMessage::PetListNotify), &MyPetTabMenuPanel::handSetting},
    {Asked(GameMessage::ChangePetRes), &MyPetTabMenuPanel::handSetting},
    {Asked(GameMessage::UpgradePetRes), &MyPetTabMenuPanel::handSetting},
    {Asked(GameMessage::ItemListNotify), &MyPetTabMenuPanel::itemsListed},
    {Asked(ClientEvent::PetShopEvent),
     [](MyPetTabMenuPanel& p, const PacketBase&) {
         // Both counts are read again here whether they rose or fell, unlike in itemsListed.
         p.updatePetCoin();
         p.updateEventItem();
     }},
    {Asked(ClientEvent::TodayWorkGoEvent), [](MyPetTabMenuPanel& p, const PacketBase&) { p.changeTab(kShop); }},
    {Asked(ClientEvent::RandomQuestGoEvent), &MyPetTabMenuPanel::followQuestLink},
};

PanelHearsSpan MyPetTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

void MyPetTabMenuPanel::handTab(int32_t tab, const PacketBase& packet) {
    // A packet for a tab that has no page is dropped.
    if (PanelBase* page = TabPanel(tab)) page->ProcessPacket(&packet);
}

void MyPetTabMenuPanel::itemsListed(const PacketBase&) {
    // Only a fall: a gain shows with the next shop event or showing.
    if (ptm::held(kPetCoin) >= shownCoins_) return;
    updatePetCoin();
    if (ptm::held(ptm::eventItemId()) < shownEventItems_) updateEventItem();
}

void MyPetTabMenuPanel::followQuestLink(const PacketBase& packet) {
    // The id fills bytes 2 and 3, so a body shorter than four bytes is ignored.
    if (!packet.has(ptm::kQuestDataAt, 2)) return;
    const int16_t id = packet.i16(ptm::kQuestDataAt);
    // Ids 99 and 100 lead to the shop, 101 and 102 to the setting tab; other ids leave the open
    // tab unchanged.
    if (id == 99 || id == 100) changeTab(kShop);
    else if (id == 101 || id == 102) changeTab(kSetting);
}
