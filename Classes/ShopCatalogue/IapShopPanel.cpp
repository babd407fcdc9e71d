
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/IapGuildPanel.h"
#include "Classes/ShopCatalogue/IapMoneyPanel.h"
#include "Classes/ShopCatalogue/IapProductPanel.h"
#include "Classes/ShopCatalogue/IapRandomBoxPanel.h"
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/IapVoucherPanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include <string>
#include <vector>

namespace iap_shop_frame {

constexpr TextureSet kShopSheet = 2;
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

int landing(const Landing* rows, size_t n, int16_t key) {
    for (size_t i = 0; i < n; ++i)
        if (rows[i].key == key) return rows[i].tab;
    return -1;
}

const CommonRuleData* rules() {
    GameData* d = GameData::GetInstance();
    const CommonData* t = d ? d->GetCommonData() : nullptr;
    return t ? t->GetCommonRuleData() : nullptr;
}

bool eventItemOn() {
    const CommonRuleData* r = rules();
    return r && r->shop_event_item_visible;
}

int32_t badge(int type) {
    World* w = World::GetInstance();
    return w ? w->GetNotificationCount(NotificationType(type)) : 0;
}

// CurrencyFrameType, as the world scene numbers its frames.
constexpr int32_t kGold = 0, kRuby = 1, kDimensionStone = 2, kSoulStone = 3, kEquipmentCoin = 4, kGuildCoin = 5;

IapShopBeneath beneath() {
    IapShopBeneath b;
    PanelManager* pm = PanelManager::GetInstance();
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

// The tab panels, by tab; a tab not on sale in this build has none.
PanelBase* makeTab(int tab) {
    switch (tab) {
        case IapShopPanel::TAB_RANDOM_BOX: return eng::create<IapRandomBoxPanel>();
        case IapShopPanel::TAB_BOOSTER: return eng::create<IapShopBoosterPanel>();
        case IapShopPanel::TAB_VOUCHER: return eng::create<IapVoucherPanel>();
        case IapShopPanel::TAB_GUILD_SHOP: return eng::create<IapGuildPanel>();
        case IapShopPanel::TAB_CONSUMABLE_ITEM: return eng::create<IapProductPanel>();
        case IapShopPanel::TAB_FREE: return eng::create<IapMoneyPanel>();
        default: return nullptr;
    }
}

}  // namespace iap_shop_frame

using namespace iap_shop_frame;

int IapShopLandingTab(const PacketBase& event) {
    switch (event.type()) {
        case ClientEvent::IapShopOpenEvent:
        case ClientEvent::IapShopGoldOpenEvent:
        case ClientEvent::IapShopRubyOpenEvent: return IapShopPanel::TAB_CONSUMABLE_ITEM;
        case ClientEvent::TodayWorkGoEvent:
            if (!event.has(0, 2)) return -1;
            return landing(kTodayWork, std::size(kTodayWork), event.i16(0));
        case ClientEvent::RandomQuestGoEvent:
            if (!event.has(2, 2)) return -1;
            return landing(kRandomQuest, std::size(kRandomQuest), event.i16(2));
        default: return -1;
    }
}

IapShopBar IapShopRestoredBar(const IapShopBeneath& b) {
    constexpr float kTop = 0.934f;
    IapShopBar s;
    const int32_t kinds[kCurrencyFramePlaces] = {kGold, kRuby, kGuildCoin, kDimensionStone, kSoulStone, kEquipmentCoin};
    for (int i = 0; i < kCurrencyFramePlaces; ++i) s.places[i] = {kinds[i], 0.5f, 0.5f, false};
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

void IapShopPanel::Init(eng::Node* parent) {
    if (SpriteCache* sprites = SpriteCache::Running()) sprites->InitCache(kShopSheet);
    AttachCounted(parent);
    TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    const bool plainDisplay = texts->GetDisplayLanguageType() == 0;
    const bool lowTitle = language == TEXT_LANGUAGE_JAPANESE || language == TEXT_LANGUAGE_THAI || plainDisplay;
    std::vector<NodeRow> rows = ShopFrameRows(
        "window", [](eng::ui::Button*) { PanelManager::GetInstance()->HidePanel(PanelType::IapShopPanel); }, "SHOP_TITLE",
        53, lowTitle ? 0.925f : 0.93f);
    const bool leftLabels = language == TEXT_LANGUAGE_JAPANESE || plainDisplay;
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    const int labelSize = language == TEXT_LANGUAGE_KOREAN ? 27 : leftLabels ? 19 : chinese ? 23 : 27;
    for (int i = 0; i < kTabCount; ++i) {
        const bool package = i == TAB_MOVE_TO_PACKAGE;
        NodeRow button = ButtonRow(package ? "packagestore_category.png" : "packagestore_categoryoff.png",
                                   {0.113f, 0.7688f - 0.107f * float(i)}, 100,
                                   [this, i](eng::ui::Button*) { changeTab(i); })
                             .Under(0).Tag(i).Name("tab" + std::to_string(i));
        button.Disabled(package ? "packagestore_category.png" : "packagestore_categoryon.png");
        const int b = AddRow(rows, std::move(button));
        NodeRow label = LabelRow(kTabAliases[i], labelSize, {0.465f, 0.5f}, 100).Under(b).Alias()
                            .Anchor(0.5f, 0.5f).Name("label" + std::to_string(i));
        if (language != TEXT_LANGUAGE_KOREAN && leftLabels) {
            label.Anchor(0, 0.5f);
            label.at = eng::Vec2(0.05f, 0.523f);
        }
        if (package) label.Color(255, 255, 255);
        rows.push_back(std::move(label));
        rows.push_back(SpriteRow("icon_exclamation.png", {0.05f, 0.82f}, 100).Under(b).Anchor(0.5f, 0.5f)
                           .Name("mark" + std::to_string(i)));
    }
    const CommonRuleData* r = rules();
    if (r && r->shop_event_item_visible) {
        GameData* d = GameData::GetInstance();
        if (const GroceryData* item = d ? d->GetGroceryData(r->event_item_grocery_id) : nullptr) {
            const int box = AddRow(rows, SpriteRow("ingame_goodsbox.png", {0.14f, 0.92f}, 100).Under(0)
                                             .Anchor(0.5f, 0.5f));
            rows.push_back(SpriteRow(item->iconImg, {0.08f, 0.53f}, 100).Under(box).Anchor(0.5f, 0.5f).Scale(0.6f));
            rows.push_back(LabelRow("0", 23, {0.72f, 0.5f}, 100).Under(box).Anchor(1, 0.5f)
                               .Color(255, 255, 255).Name("eventCount"));
        }
    }
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[0];
    if (!rootNode) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,paid shop window not built", LOG_SRC);
        HidePanel(false);
        return;
    }
    for (int i = 0; i < kTabCount; ++i) {
        buttons_[size_t(i)] = n.Get<eng::ui::Button>("tab" + std::to_string(i));
        labels_[size_t(i)] = n.Get<eng::Label>("label" + std::to_string(i));
        marks_[size_t(i)] = n.Get<eng::Node>("mark" + std::to_string(i));
        if (marks_[size_t(i)]) marks_[size_t(i)]->setVisible(false);
    }
    eventItemCount_ = n.Get<eng::Label>("eventCount");
    // The creation order of the tabs; a tab that cannot be built stays empty
    // and is left out everywhere, its button too.
    constexpr int kBuildOrder[] = {TAB_BOOSTER, TAB_CONSUMABLE_ITEM, TAB_VOUCHER,
                                   TAB_RANDOM_BOX, TAB_FREE, TAB_GUILD_SHOP};
    for (int t : kBuildOrder) {
        PanelBase* tab = makeTab(t);
        tabPanels_[size_t(t)] = tab;
        if (tab) tab->Init(rootNode);
    }
    for (int t : kBuildOrder) {
        if (PanelBase* tab = tabPanels_[size_t(t)]) addChildPanel(tab);
        else if (buttons_[size_t(t)]) buttons_[size_t(t)]->setVisible(false);
    }
    changeTab(currentTab_);
    HidePanel(false);
}

eng::ui::Button* IapShopPanel::TabButton(int tab) const {
    return tab >= 0 && tab < kTabCount ? buttons_[size_t(tab)] : nullptr;
}

bool IapShopPanel::TabMarkShown(int tab) const {
    return tab >= 0 && tab < kTabCount && marks_[size_t(tab)] && marks_[size_t(tab)]->isVisible();
}

void IapShopPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    updateEventItem();
    changeTab(currentTab_);
    setVisible(true);
    touchEnable(true);
    SetWorldCurrencyFrameIapShop();
}

void IapShopPanel::HidePanel(bool fromManager) {
    if (!isVisible()) return;
    const IapShopBar bar = IapShopRestoredBar(beneath());
    SetWorldCurrencyFrames(bar.mask, bar.places);
    touchEnable(false);
    setVisible(false);
    hide();
    if (fromManager)
        if (SpriteCache* sprites = SpriteCache::Running()) sprites->ClearCache(kShopSheet);
}

void IapShopPanel::UpdateUi(float dt) {
    for (int t : kTicked)
        if (PanelBase* tab = TabPanel(t)) tab->UpdateUi(dt);
    auto mark = [this](int tab, bool shown) {
        if (eng::Node* m = marks_[size_t(tab)]) m->setVisible(shown);
    };
    mark(TAB_FREE, badge(22) > 0 || badge(23) > 0);
    mark(TAB_RANDOM_BOX, badge(24) > 0);
    mark(TAB_MOVE_TO_PACKAGE, true);
    if (eventItemOn()) {
        mark(TAB_CONSUMABLE_ITEM, true);
        mark(TAB_RANDOM_BOX, true);
    } else {
        mark(TAB_CONSUMABLE_ITEM, false);
    }
}

void IapShopPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    switch (packet->type()) {
        case GameMessage::EquipmentListNotify:
        case GameMessage::BuyShopItemRes:
        case GameMessage::ItemListNotify:
        case GameMessage::ReceiveAdRewardRes:
            if (PanelBase* current = TabPanel(currentTab_)) current->ProcessPacket(packet);
            updateEventItem();
            return;
        case ClientEvent::IapShopOpenEvent:
        case ClientEvent::IapShopGoldOpenEvent:
        case ClientEvent::IapShopRubyOpenEvent:
            ShowPanel();
            changeTab(TAB_CONSUMABLE_ITEM);
            return;
        case ClientEvent::TodayWorkGoEvent:
        case ClientEvent::RandomQuestGoEvent: {
            const int tab = IapShopLandingTab(*packet);
            if (tab >= 0) changeTab(tab);
            return;
        }
        default: return;
    }
}

void IapShopPanel::changeTab(int tab) {
    if (tab == TAB_MOVE_TO_PACKAGE) {
        ShowPackageShopPanel(0);
        return;
    }
    if (tab < 0 || tab >= kPanelTabs || !tabPanels_[size_t(tab)]) return;
    for (int k = 0; k < kPanelTabs; ++k) {
        if (PanelBase* p = tabPanels_[size_t(k)]) p->HidePanel(false);
        if (eng::ui::Button* b = buttons_[size_t(k)]) b->setEnabled(true);
        if (eng::Label* l = labels_[size_t(k)]) l->setColor(kTabText);
    }
    tabPanels_[size_t(tab)]->ShowPanel();
    if (eng::ui::Button* b = buttons_[size_t(tab)]) b->setEnabled(false);
    currentTab_ = tab;
}

void IapShopPanel::updateEventItem() {
    const CommonRuleData* r = rules();
    if (!r || !r->shop_event_item_visible || !eventItemCount_) return;
    World* w = World::GetInstance();
    const User* u = w ? w->GetUser() : nullptr;
    const Inventory* inv = u ? u->GetInventory() : nullptr;
    const Item* item = inv ? inv->GetItemByDataId(ITEM_TYPE_CONSUMABLE, r->event_item_grocery_id) : nullptr;
    eventItemCount_->setText(TextFormat::Format("%d", item ? item->GetCount() : 0));
}
