
/*
 * Runs the frame around the paid shop's pages: it builds the window, routes messages to the right
 * tab and looks after the world's currency bar. Init makes every page once and leaves the frame
 * hidden; ShowPanel then shows the current tab again and claims the bar, and HidePanel works out
 * from the panels still open which bar to give back. Messages enter through kHears: goods answers
 * go on to the current page, while opening events and links end in changeTab. TabType ties the
 * parts together, since aliases, tab list, pages and marks all use its numbers as indexes. The
 * event-item count is kept as text in eventCount_, which its label reads on Refresh.
 */
#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/ShopCatalogue/IapGuildPanel.h"
#include "Classes/ShopCatalogue/IapMoneyPanel.h"
#include "Classes/ShopCatalogue/IapProductPanel.h"
#include "Classes/ShopCatalogue/IapRandomBoxPanel.h"
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/IapVoucherPanel.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"
#include "platform/engine/Ref.h"

namespace iap_shop_frame {

constexpr TextureSet kShopSheet = 2;
// Indexed by TabType, so the order here must follow the enum; a swapped pair would put the wrong
// caption on a button without any error.
const char* const kTabAliases[IapShopPanel::kTabCount] = {
    "TAB_BOOSTER", "TAB_CONSUMABLE_ITEM", "TAB_FREE", "TAB_RANDOM_BOX",
    "TAB_VOUCHER", "TAB_GUILD_SHOP", "TAB_MOVE_TO_PACKAGE",
};
const eng::Color3B kTabText{40, 40, 40};

// The tabs the frame runs every frame, in this order.
constexpr int kTicked[] = {IapShopPanel::TAB_CONSUMABLE_ITEM, IapShopPanel::TAB_RANDOM_BOX, IapShopPanel::TAB_FREE,
                           IapShopPanel::TAB_GUILD_SHOP};

// To-do entries and random quests by the tab they land on.
struct Landing {
    int16_t key;
    int tab;
};
constexpr Landing kTodayWork[] = {
    {4, IapShopPanel::TAB_CONSUMABLE_ITEM}, {6, IapShopPanel::TAB_RANDOM_BOX}, {14, IapShopPanel::TAB_FREE},
    {26, IapShopPanel::TAB_FREE},           {27, IapShopPanel::TAB_BOOSTER},
};
constexpr Landing kRandomQuest[] = {
    {51, IapShopPanel::TAB_CONSUMABLE_ITEM}, {89, IapShopPanel::TAB_GUILD_SHOP}, {138, IapShopPanel::TAB_BOOSTER},
};

// Returns the tab of the first row whose key matches, or -1 when none does: in kTodayWork key 14
// gives TAB_FREE, key 5 gives -1.
int landing(const Landing* rows, size_t n, int16_t key) {
    for (size_t i = 0; i < n; ++i)
        if (rows[i].key == key) return rows[i].tab;
    return -1;
}

// False also while no rules are loaded, so callers need no check of their own.
bool eventItemOn() {
    const CommonRuleData* r = CurrentCommonRules();
    return r && r->shop_event_item_visible;
}

// Without a world the count is 0, which turns the marks that depend on it off.
int32_t badge(int type) {
    World* w = World::GetInstance();
    return w ? w->GetNotificationCount(NotificationType(type)) : 0;
}

// CurrencyFrameType, as the world scene numbers its frames.
constexpr int32_t kGold = 0, kRuby = 1, kDimensionStone = 2, kSoulStone = 3, kEquipmentCoin = 4, kGuildCoin = 5;

IapShopBeneath beneath() {
    IapShopBeneath b;
    PanelManager* pm = PanelManager::GetInstance();
    // Read before the manager is tested, so this flag is filled even when there is no manager and
    // the others keep their false defaults.
    b.characterStatus = WorldCharacterStatusShown();
    if (!pm) return b;
    b.temple = pm->IsVisible(PanelType(19));
    b.pet = pm->IsVisible(PanelType(20));
    b.forge = pm->IsVisible(PanelType(7));
    b.arena = pm->IsVisible(PanelType(12));
    b.shop = pm->IsVisible(PanelType(11)) || pm->IsVisible(PanelType(10)) || pm->IsVisible(PanelType(8)) ||
             pm->IsVisible(PanelType(9));
    return b;
}

// The tabs: six pages and the link to the package shop.
std::vector<TabWindow::Tab> tabs() {
    // The order must follow TabType: the enum value indexes this list just below, and pages are
    // later looked up by the same number.
    std::vector<TabWindow::Tab> t = {
        {kTabAliases[IapShopPanel::TAB_BOOSTER], &MakeChild<IapShopBoosterPanel>},
        {kTabAliases[IapShopPanel::TAB_CONSUMABLE_ITEM], &MakeChild<IapProductPanel>},
        {kTabAliases[IapShopPanel::TAB_FREE], &MakeChild<IapMoneyPanel>},
        {kTabAliases[IapShopPanel::TAB_RANDOM_BOX], &MakeChild<IapRandomBoxPanel>},
        {kTabAliases[IapShopPanel::TAB_VOUCHER], &MakeChild<IapVoucherPanel>},
        {kTabAliases[IapShopPanel::TAB_GUILD_SHOP], &MakeChild<IapGuildPanel>},
        TabWindow::Link(kTabAliases[IapShopPanel::TAB_MOVE_TO_PACKAGE], [] { ShowPackageShopPanel(0); }),
    };
    t[IapShopPanel::TAB_MOVE_TO_PACKAGE].closed = t[IapShopPanel::TAB_MOVE_TO_PACKAGE].open =
        "packagestore_category.png";
    return t;
}

// The buttons down the left of the frame, captions in the language's size
// (the caption colours are the labels' own), the marks at their corners.
TabStrip tabLook(int32_t language, bool leftLabels) {
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    TabStrip look = ShopTabStrip();
    // The tests run in order and the first that holds wins. Korean is always 27; Japanese has left
    // labels and gets 19; Chinese gets 23, unless the plain display language gives it left labels
    // and so 19.
    look.captionSize = language == TEXT_LANGUAGE_KOREAN ? 27 : leftLabels ? 19 : chinese ? 23 : 27;
    look.captionAt = eng::Vec2(0.465f, 0.5f);
    look.buttonZ = look.captionZ = 100;
    look.openCaption = look.closedCaption = eng::Color4B::WHITE;
    look.captionOutline = false;
    look.mark = "icon_exclamation.png";
    look.markAt = eng::Vec2(0.05f, 0.82f);
    return look;
}

}  // namespace iap_shop_frame

using namespace iap_shop_frame;

namespace iap_shop_frame {

// The events that land on a tab: on a fixed one, or by the key read at
// keyAt of the body from a table of keys.
struct LandingEvent {
    uint16_t id;
    int tab;  // -1: by the key
    const Landing* keys;
    size_t keyCount;
    size_t keyAt;
};
// A row has either a fixed tab or a key table, never both. keyAt is the byte offset of a 16-bit
// key: a to-do entry has it at the start of the body, a random quest two bytes in.
const LandingEvent kLandingEvents[] = {
    {ClientEvent::IapShopOpenEvent, IapShopPanel::TAB_CONSUMABLE_ITEM, nullptr, 0, 0},
    {ClientEvent::IapShopGoldOpenEvent, IapShopPanel::TAB_CONSUMABLE_ITEM, nullptr, 0, 0},
    {ClientEvent::IapShopRubyOpenEvent, IapShopPanel::TAB_CONSUMABLE_ITEM, nullptr, 0, 0},
    {ClientEvent::TodayWorkGoEvent, -1, kTodayWork, std::size(kTodayWork), 0},
    {ClientEvent::RandomQuestGoEvent, -1, kRandomQuest, std::size(kRandomQuest), 2},
};

}  // namespace iap_shop_frame

int IapShopLandingTab(const PacketBase& event) {
    for (const LandingEvent& e : kLandingEvents) {
        if (e.id != event.type()) continue;
        if (e.tab >= 0) return e.tab;
        // The length is tested before the read. For a random quest the key covers bytes 2 and 3,
        // so a body of three bytes gives -1, while one holding key 89 there gives TAB_GUILD_SHOP.
        if (!event.has(e.keyAt, 2)) return -1;
        return landing(e.keys, e.keyCount, event.i16(e.keyAt));
    }
    return -1;
}

IapShopBar IapShopRestoredBar(const IapShopBeneath& b) {
    constexpr float kTop = 0.934f;
    IapShopBar s;
    const int32_t kinds[kCurrencyFramePlaces] = {kGold, kRuby, kGuildCoin, kDimensionStone, kSoulStone, kEquipmentCoin};
    // Every kind gets an entry, hidden at first, so the bar handed over also switches off the
    // frames that should not show.
    for (int i = 0; i < kCurrencyFramePlaces; ++i) s.places[i] = {kinds[i], 0.5f, 0.5f, false};
    // Gold and ruby must stay in places 0 and 1, because the loop below moves them by index.
    s.places[0] = {kGold, 0.667f, kTop, true};
    s.places[1] = {kRuby, 0.84f, kTop, true};
    // Each open panel of the list, in order, overrides the entries it names.
    const struct {
        bool open;
        int32_t third;  // -1 none
    } tests[] = {
        {b.characterStatus, kSoulStone}, {b.temple, kSoulStone},           {b.pet, kGuildCoin},
        {b.forge, kEquipmentCoin},       {b.arena, kDimensionStone},       {b.shop, -1},
    };
    // Any open panel moves gold and ruby left to make room, and its own currency is then switched
    // on at 0.461. With only the forge open, gold stands at 0.6163, ruby at 0.785 and the
    // equipment coin at 0.461. An open shop panel moves the first two but adds no third.
    for (const auto& t : tests) {
        if (!t.open) continue;
        s.places[0].x = 0.6163f;
        s.places[1].x = 0.785f;
        if (t.third < 0) continue;
        for (CurrencyFramePlace& p : s.places)
            if (p.kind == t.third) p = {t.third, 0.461f, kTop, true};
    }
    return s;
}

IapShopPanel::~IapShopPanel() = default;

// The sprite sheet is loaded before any node that may draw from it is built. The window comes
// next, then the tab strip, whose captions are adjusted after it exists, and the pages last, so
// that the booster tab can be selected.
void IapShopPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning({kShopSheet});
    AttachCounted(parent);
    TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    const bool plainDisplay = texts->GetDisplayLanguageType() == 0;
    const bool lowTitle = language == TEXT_LANGUAGE_JAPANESE || language == TEXT_LANGUAGE_THAI || plainDisplay;
    eng::Node* window = BuildNodes(this, ShopFrameRows("window", [](eng::ui::Button*) {
        PanelManager::GetInstance()->HidePanel(PanelType::IapShopPanel);
    }, "SHOP_TITLE", 53, lowTitle ? 0.925f : 0.93f), this)[0];
    // Without a root nothing further is built, and ShowPanel tests rootNode for the same reason.
    if (!KeepRoot(window, true, "paid shop window", LOG_SRC)) return;
    const bool leftLabels = language != TEXT_LANGUAGE_KOREAN && (language == TEXT_LANGUAGE_JAPANESE || plainDisplay);
    tabs_.Build(this, rootNode, rootNode, tabLook(language, leftLabels), tabs());
    // The captions are found again by the names the strip gave them, and a missing one is skipped.
    // The link keeps the strip's own caption colour; the page tabs get the dark one.
    for (int i = 0; i < kTabCount; ++i) {
        auto* label = Named<eng::Label>("tabCaption" + std::to_string(i));
        if (!label) continue;
        if (leftLabels) {
            label->setAnchorPoint(eng::Vec2(0, 0.5f));
            PlaceInParent(label, 0.05f, 0.523f);
        }
        if (i != TAB_MOVE_TO_PACKAGE) label->setColor(kTabText);
    }
    const CommonRuleData* r = CurrentCommonRules();
    // The counter box is made only here, so the rules and the item's grocery row must be available
    // at this point for it to exist. Under(0) refers to the first row of this list, the box
    // itself.
    if (r && r->shop_event_item_visible) {
        GameData* d = GameData::GetInstance();
        if (const GroceryData* item = d ? d->GetGroceryData(r->event_item_grocery_id) : nullptr) {
            BuildNodes(rootNode, {
                SpriteRow("ingame_goodsbox.png", {0.14f, 0.92f}, 100).Anchor(0.5f, 0.5f),
                SpriteRow(item->iconImg, {0.08f, 0.53f}, 100).Under(0).Anchor(0.5f, 0.5f).Scale(0.6f),
                LabelRow("0", 23, {0.72f, 0.5f}, 100).Under(0).Anchor(1, 0.5f).Color(255, 255, 255)
                    .Name("eventCount").Text([this] { return eventCount_; }),
            }, this);
        }
    }
    // The creation order of the tabs; a tab that cannot be made is left out
    // everywhere, its button too.
    for (int t : {TAB_BOOSTER, TAB_CONSUMABLE_ITEM, TAB_VOUCHER, TAB_RANDOM_BOX, TAB_FREE, TAB_GUILD_SHOP})
        tabs_.Make(t);
    changeTab(TAB_BOOSTER);
    // Passing false keeps the sheet loaded above, as only a hide by the manager clears it.
    HidePanel(false);
}

eng::ui::Button* IapShopPanel::TabButton(int tab) const {
    const TabBar::Tab* t = tabs_.Bar().Find(tab);
    return t ? t->button : nullptr;
}

bool IapShopPanel::TabMarkShown(int tab) const {
    const eng::Node* mark = tabs_.Mark(tab);
    return mark && mark->isVisible();
}

// Null when Init built no counter box.
eng::Label* IapShopPanel::EventItemCount() const { return Named<eng::Label>("eventCount"); }

// Does nothing when already shown, so the currency bar is claimed once per opening. The count and
// the current page are brought up to date before the frame becomes visible.
void IapShopPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    updateEventItem();
    changeTab(CurrentTab());
    setVisible(true);
    touchEnable(true);
    SetWorldCurrencyFrameIapShop();
}

void IapShopPanel::HidePanel(bool fromManager) {
    if (!isVisible()) return;
    // The shop's own slot is not among those beneath() asks about, so the answer is the same
    // whether it is taken before or after hiding.
    const IapShopBar bar = IapShopRestoredBar(beneath());
    SetWorldCurrencyFrames(bar.mask, bar.places);
    touchEnable(false);
    setVisible(false);
    hide();
    if (fromManager)
        SpriteCache::ClearRunning({kShopSheet});
}

void IapShopPanel::UpdateUi(float dt) {
    // Booster and voucher are not in kTicked and get no time from this loop. A page that could not
    // be made is null and is skipped.
    for (int t : kTicked)
        if (PanelBase* tab = TabPanel(t)) tab->UpdateUi(dt);
    tabs_.ShowMark(TAB_FREE, badge(22) > 0 || badge(23) > 0);
    tabs_.ShowMark(TAB_RANDOM_BOX, badge(24) > 0);
    tabs_.ShowMark(TAB_MOVE_TO_PACKAGE, true);
    // The event forces the random box mark on over the badge result set above. Without the event
    // only the consumable mark is cleared, so the random box keeps what its badge decided.
    if (eventItemOn()) {
        tabs_.ShowMark(TAB_CONSUMABLE_ITEM, true);
        tabs_.ShowMark(TAB_RANDOM_BOX, true);
    } else {
        tabs_.ShowMark(TAB_CONSUMABLE_ITEM, false);
    }
}

// The goods messages reach the current tab, shown or hidden; the currency
// bar's plus buttons build the shop unseen and let it show itself; the
// to-do and quest links land on a tab.
const PanelHear<IapShopPanel> IapShopPanel::kHears[] = {
    {ByHud(GameMessage::EquipmentListNotify), &IapShopPanel::onGoods},
    {ByHud(GameMessage::BuyShopItemRes), &IapShopPanel::onGoods},
    {ByHud(GameMessage::ItemListNotify), &IapShopPanel::onGoods},
    {ByHud(GameMessage::ReceiveAdRewardRes), &IapShopPanel::onGoods},
    {ByHud(ClientEvent::IapShopOpenEvent), &IapShopPanel::onOpen, kCreateFirst},
    {ByHud(ClientEvent::IapShopGoldOpenEvent), &IapShopPanel::onOpen, kCreateFirst},
    {ByHud(ClientEvent::IapShopRubyOpenEvent), &IapShopPanel::onOpen, kCreateFirst},
    {Asked(ClientEvent::TodayWorkGoEvent), &IapShopPanel::onGo},
    {Asked(ClientEvent::RandomQuestGoEvent), &IapShopPanel::onGo},
};

PanelHearsSpan IapShopPanel::Hearing() { return PanelHearsOf(kHears); }

// The goods messages reach the current tab only.
void IapShopPanel::onGoods(const PacketBase& packet) {
    if (PanelBase* current = TabPanel(CurrentTab())) current->ProcessPacket(&packet);
    // Counted again after every goods message, since the change may concern the event item.
    updateEventItem();
}

void IapShopPanel::onOpen(const PacketBase&) {
    // Shown first, then moved: ShowPanel brings back the tab that was open last, and the next call
    // replaces it.
    ShowPanel();
    changeTab(TAB_CONSUMABLE_ITEM);
}

void IapShopPanel::onGo(const PacketBase& packet) {
    const int tab = IapShopLandingTab(packet);
    // An entry without a landing, such as quest 52, leaves the open tab as it is.
    if (tab >= 0) changeTab(tab);
}

void IapShopPanel::changeTab(int tab) {
    // Returns before Select, so the link does not become the current tab here and CurrentTab still
    // names a page afterwards.
    if (tab == TAB_MOVE_TO_PACKAGE) {
        ShowPackageShopPanel(0);
        return;
    }
    // Only a tab that is already open passes this line: a true answer from Select ends the call,
    // and so does a tab that did not become current.
    if (tab < 0 || tab >= kPanelTabs || tabs_.Select(tab) || tab != CurrentTab()) return;
    if (PanelBase* page = TabPanel(tab)) {
        // Hidden first so that ShowPanel runs on a page that is not visible, which is how the open
        // tab gets refilled.
        page->HidePanel(false);
        page->ShowPanel();
    }
}

void IapShopPanel::updateEventItem() {
    const CommonRuleData* r = CurrentCommonRules();
    // With the event off the old text stays and no Refresh is run.
    if (!r || !r->shop_event_item_visible) return;
    World* w = World::GetInstance();
    const User* u = w ? w->GetUser() : nullptr;
    const Inventory* inv = u ? u->GetInventory() : nullptr;
    const Item* item = inv ? inv->GetItemByDataId(ITEM_TYPE_CONSUMABLE, r->event_item_grocery_id) : nullptr;
    // Any missing link in the chain, from the world down to the item, counts as 0. The label
    // changes only with the Refresh that follows.
    eventCount_ = TextFormat::Format("%d", item ? item->GetCount() : 0);
    Refresh();
}
