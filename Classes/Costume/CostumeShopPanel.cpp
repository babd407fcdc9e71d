#include "Classes/Costume/CostumeShopPanel.h"

#include <string>
#include <vector>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Costume/CostumeShopTabs.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace costume_shop_frame {

constexpr TextureSet kShopSheets[] = {2, 12, 13};
constexpr int16_t kExtractionCoin = 1100;
// The draw quests that send the player to the draw tab.
constexpr int16_t kDrawQuests[] = {47, 126};

struct TabLook {
    const char* caption;
    const char* icon;  // "" none
};
const TabLook kTabs[CostumeShopPanel::kTabCount] = {
    {"COSTUME_TAB_TIME_LIMIT", "event_icon_ribbon.png"},
    {"TEXT_BEST_SELLER", "best_icon_purple.png"},
    {"COSTUME_TAB_RANDOM", "event_icon_ribbon.png"},
    {"COSTUME_TAB_MONSTER", ""},
};

int32_t heldCount(int16_t groceryId) {
    World* w = World::GetInstance();
    const User* u = w ? w->GetUser() : nullptr;
    const Inventory* inv = u ? u->GetInventory() : nullptr;
    const Item* item = inv ? inv->GetItemByDataId(ITEM_TYPE_CONSUMABLE, groceryId) : nullptr;
    return item ? item->GetCount() : 0;
}

const CommonRuleData* rules() {
    GameData* d = GameData::GetInstance();
    const CommonData* t = d ? d->GetCommonData() : nullptr;
    return t ? t->GetCommonRuleData() : nullptr;
}

const GroceryData* grocery(int16_t id) {
    GameData* d = GameData::GetInstance();
    return d ? d->GetGroceryData(id) : nullptr;
}

float titleY(int32_t language) {
    if (language == TEXT_LANGUAGE_KOREAN) return 0.92f;
    if (language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL) return 0.93f;
    return 0.925f;
}

// A counter's box, icon and count under the frame (row 0).
void counterRows(std::vector<NodeRow>& rows, float y, const std::string& icon, float iconScale, const char* name) {
    const int box = AddRow(rows, NineSliceRow("ingame_goodsbox.png", Points(195, 51), {0.1078f, y}, 100).Under(0)
                                     .Anchor(0.5f, 0.5f));
    rows.push_back(SpriteRow(icon, {0.12f, 0.53f}, 100).Under(box).Anchor(0.5f, 0.5f).Scale(iconScale));
    rows.push_back(LabelRow("0", 23, {0.85f, 0.5f}, 100).Under(box).Anchor(1, 0.5f).Color(255, 255, 255).Name(name));
}

}  // namespace costume_shop_frame

using namespace costume_shop_frame;

CostumeShopPanel::~CostumeShopPanel() = default;

void CostumeShopPanel::Init(eng::Node* parent) {
    if (SpriteCache* sprites = SpriteCache::Running())
        for (TextureSet s : kShopSheets) sprites->InitCache(s);
    AttachCounted(parent);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    std::vector<NodeRow> rows = ShopFrameRows("frame", [this](eng::ui::Button*) { closeTouched(); }, "COSTUME_SHOP", 54,
                                              titleY(language));
    const bool jp = language == TEXT_LANGUAGE_JAPANESE;
    for (int i = 0; i < kTabCount; ++i) {
        const int button = AddRow(rows, ButtonRow("packagestore_categoryoff.png", {0.113f, 0.7688f - 0.107f * float(i)},
                                                  100, [this, i](eng::ui::Button*) { changeTab(i); })
                                            .Under(0).Disabled("packagestore_categoryon.png").Tag(i)
                                            .Name("tab" + std::to_string(i)));
        rows.push_back(LabelRow(kTabs[i].caption, jp ? 17 : 27, jp ? eng::Vec2(0.465f, 0.52f) : eng::Vec2(0.465f, 0.5f),
                                100)
                           .Under(button).Alias().Anchor(0.5f, 0.5f).Name("caption" + std::to_string(i)));
        if (*kTabs[i].icon)
            rows.push_back(SpriteRow(kTabs[i].icon, {0, 1}, 100).Under(button).Anchor(0.005f, 1.005f).Scale(0.5f));
    }
    if (const GroceryData* coin = grocery(kExtractionCoin))
        counterRows(rows, 0.11f, coin->iconImg, 0.7f, "coinCount");
    const CommonRuleData* r = rules();
    if (r && r->shop_event_item_visible)
        if (const GroceryData* item = grocery(r->event_item_grocery_id))
            counterRows(rows, 0.2f, item->iconImg, 0.6f, "eventCount");
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[0];
    if (!rootNode) {
        HidePanel(false);
        return;
    }
    coinLabel_ = n.Get<eng::Label>("coinCount");
    eventLabel_ = n.Get<eng::Label>("eventCount");
    bar_.SetColours(eng::Color4B(82, 15, 1, 255), eng::Color4B(40, 40, 40, 255));
    for (int i = 0; i < kTabCount; ++i) {
        auto* button = n.Get<eng::ui::Button>("tab" + std::to_string(i));
        auto* caption = n.Get<eng::Label>("caption" + std::to_string(i));
        if (jp && caption && button && caption->contentSize().width > 0.8f * button->contentSize().width)
            caption->setFontSize(15);
        bar_.Add(button, caption);
    }
    tabs_ = {eng::create<CostumeSchedulePanel>(), eng::create<CostumeLimitedPanel>(),
             eng::create<CostumeRandomPanel>(), eng::create<CostumeMonsterPanel>()};
    for (PanelBase* tab : tabs_)
        if (tab) tab->Init(rootNode);
    for (PanelBase* tab : tabs_)
        if (tab) addChildPanel(tab);
    changeTab(currentTab_);
    HidePanel(false);
}

void CostumeShopPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    updateEventItem();
    updateExtractionCoin();
    changeTab(currentTab_);
    setVisible(true);
    touchEnable(true);
    SetWorldCurrencyFrameCostume();
}

void CostumeShopPanel::UpdateUi(float dt) {
    if (PanelBase* first = tabs_[kSchedule]) first->UpdateUi(dt);
}

void CostumeShopPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    PanelBase* current = TabPanel(currentTab_);
    switch (packet->type()) {
        case GameMessage::BuyShopItemRes:
        case GameMessage::ItemListNotify:
        case GameMessage::ReceiveAdRewardRes:
        case GameMessage::BuyCostumeRes:
            if (current) current->ProcessPacket(packet);
            updateEventItem();
            updateExtractionCoin();
            return;
        case GameMessage::CostumeListNotify:
        case GameMessage::CostumeExtractionNotify:
            if (current) current->ProcessPacket(packet);
            return;
        case ClientEvent::RandomQuestGoEvent: {
            if (!packet->has(2, 2)) return;
            const int16_t quest = packet->i16(2);
            for (int16_t q : kDrawQuests)
                if (quest == q) changeTab(kRandom);
            return;
        }
        default: return;
    }
}

void CostumeShopPanel::changeTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    for (PanelBase* t : tabs_)
        if (t) t->HidePanel(false);
    bar_.Select(tab);
    bar_.Refresh();
    if (PanelBase* t = tabs_[size_t(tab)]) t->ShowPanel();
    currentTab_ = tab;
}

void CostumeShopPanel::updateEventItem() {
    const CommonRuleData* r = rules();
    if (!r || !r->shop_event_item_visible) return;
    const int32_t count = heldCount(r->event_item_grocery_id);
    if (eventLabel_) eventLabel_->setText(TextFormat::Format("%d", count));
}

void CostumeShopPanel::updateExtractionCoin() {
    const int32_t count = heldCount(kExtractionCoin);
    if (coinLabel_) coinLabel_->setText(TextFormat::Format("%d", count));
}

void CostumeShopPanel::closeTouched() {
    PanelManager::GetInstance()->HidePanel(PanelType::CostumeShopPanel);
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
}
