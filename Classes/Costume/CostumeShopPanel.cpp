/*
 * Frames four tab pages and the held counts of one or two items. Init builds the frame, the tab
 * buttons, the counters and the pages in that order and leaves the window hidden; ShowPanel renews
 * the counts and shows the current page again. Goods and costume messages go to the current page,
 * and goods messages then renew the counts. The count labels read coinCount_ and eventCount_, so a
 * change becomes visible with Refresh.
 */
#include "Classes/Costume/CostumeShopPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Costume/CostumeLimitedPanel.h"
#include "Classes/Costume/CostumeMonsterPanel.h"
#include "Classes/Costume/CostumeRandomPanel.h"
#include "Classes/Costume/CostumeSchedulePanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"

namespace costume_shop_frame {

constexpr TextureSet kShopSheets[] = {2, 12, 13};
constexpr int16_t kExtractionCoin = 1100;
// The draw quests that send the player to the draw tab.
constexpr int16_t kDrawQuests[] = {47, 126};

// The small icon at each tab button's top left corner ("" none).
const char* const kTabIcons[CostumeShopPanel::kTabCount] = {"event_icon_ribbon.png", "best_icon_purple.png",
                                                            "event_icon_ribbon.png", ""};

// The order is that of TabType: changeTab and tabs_.Page use its values as indices, and kTabIcons
// follows it too.
std::vector<TabWindow::Tab> tabPages() {
    return {
        {"COSTUME_TAB_TIME_LIMIT", &MakeChild<CostumeSchedulePanel>},
        {"TEXT_BEST_SELLER", &MakeChild<CostumeLimitedPanel>},
        {"COSTUME_TAB_RANDOM", &MakeChild<CostumeRandomPanel>},
        {"COSTUME_TAB_MONSTER", &MakeChild<CostumeMonsterPanel>},
    };
}

TabStrip tabLook(bool japanese) {
    TabStrip look = ShopTabStrip();
    look.captionSize = japanese ? 17 : 27;
    look.captionAt = japanese ? eng::Vec2(0.465f, 0.52f) : eng::Vec2(0.465f, 0.5f);
    look.buttonZ = look.captionZ = 100;
    look.openCaption = eng::Color4B(82, 15, 1, 255);
    look.closedCaption = eng::Color4B(40, 40, 40, 255);
    look.captionOutline = false;
    return look;
}

// Gives "0" when the world, the user, the inventory or the item is missing, so the label still has
// a number.
std::string heldCount(int16_t groceryId) {
    World* w = World::GetInstance();
    const User* u = w ? w->GetUser() : nullptr;
    const Inventory* inv = u ? u->GetInventory() : nullptr;
    const Item* item = inv ? inv->GetItemByDataId(ITEM_TYPE_CONSUMABLE, groceryId) : nullptr;
    return TextFormat::Format("%d", item ? item->GetCount() : 0);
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

// A counter's box, icon and count on the frame.
void counterRows(std::vector<NodeRow>& rows, float y, const std::string& icon, float iconScale, const char* name,
                 const std::string& count) {
    const int box = AddRow(rows, NineSliceRow("ingame_goodsbox.png", Points(195, 51), {0.1078f, y}, 100)
                                     .Anchor(0.5f, 0.5f));
    rows.push_back(SpriteRow(icon, {0.12f, 0.53f}, 100).Under(box).Anchor(0.5f, 0.5f).Scale(iconScale));
    // The label reads the string again through this reference, so count must be something that
    // outlives the node, such as the member coinCount_; a temporary would dangle.
    rows.push_back(LabelRow("0", 23, {0.85f, 0.5f}, 100).Under(box).Anchor(1, 0.5f).Color(255, 255, 255).Name(name)
                       .Text([&count] { return count; }));
}

}  // namespace costume_shop_frame

using namespace costume_shop_frame;

CostumeShopPanel::~CostumeShopPanel() = default;

void CostumeShopPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(kShopSheets);
    AttachCounted(parent);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    rootNode = BuildNodes(this, ShopFrameRows("frame", [this](eng::ui::Button*) { closeTouched(); }, "COSTUME_SHOP",
                                              54, titleY(language)), this)[0];
    // Everything below hangs on the frame; without it the window stays hidden and ShowPanel
    // returns at once.
    if (!rootNode) {
        HidePanel(false);
        return;
    }
    const bool jp = language == TEXT_LANGUAGE_JAPANESE;
    tabs_.Build(this, rootNode, rootNode, tabLook(jp), tabPages());
    for (int i = 0; i < kTabCount; ++i) {
        auto* button = Named<eng::ui::Button>("tab" + std::to_string(i));
        auto* caption = Named<eng::Label>("tabCaption" + std::to_string(i));
        // A Japanese caption wider than four fifths of its button drops from size 17 to 15: on a
        // button 200 wide that is above 160.
        if (jp && caption && button && caption->contentSize().width > 0.8f * button->contentSize().width)
            caption->setFontSize(15);
        if (button && *kTabIcons[i])
            BuildNodes(button, {SpriteRow(kTabIcons[i], {0, 1}, 100).Anchor(0.005f, 1.005f).Scale(0.5f)});
    }
    std::vector<NodeRow> counters;
    // A coin without a table row gets no counter; updateExtractionCoin still fills its string,
    // which then no label reads.
    if (const GroceryData* coin = grocery(kExtractionCoin))
        counterRows(counters, 0.11f, coin->iconImg, 0.7f, "coinCount", coinCount_);
    const CommonRuleData* r = CurrentCommonRules();
    if (r && r->shop_event_item_visible)
        if (const GroceryData* item = grocery(r->event_item_grocery_id))
            counterRows(counters, 0.2f, item->iconImg, 0.6f, "eventCount", eventCount_);
    BuildNodes(rootNode, counters, this);
    // changeTab comes after the pages are made, and HidePanel last, so the window starts closed on
    // the schedule tab.
    tabs_.MakeAll();
    changeTab(kSchedule);
    HidePanel(false);
}

void CostumeShopPanel::ShowPanel() {
    // A second call on an open window does nothing; otherwise the current tab is shown again,
    // which refills its cards with the newest data.
    if (!rootNode || isVisible()) return;
    updateEventItem();
    updateExtractionCoin();
    changeTab(CurrentTab());
    setVisible(true);
    touchEnable(true);
    SetWorldCurrencyFrameCostume();
}

void CostumeShopPanel::UpdateUi(float dt) {
    // The schedule page counts down here even behind another tab; the other pages get no frame
    // time from the shop.
    if (PanelBase* first = tabs_.Page(kSchedule)) first->UpdateUi(dt);
}

// The goods answers reach the shown tab and the counters; the costume lists
// come with the received costume popup's row, the draw quest with its link.
const PanelHear<CostumeShopPanel> CostumeShopPanel::kHears[] = {
    {ByHud(GameMessage::ItemListNotify), &CostumeShopPanel::onGoods},
    {ByHud(GameMessage::BuyShopItemRes), &CostumeShopPanel::onGoods},
    {ByHud(GameMessage::ReceiveAdRewardRes), &CostumeShopPanel::onGoods},
    {ByHud(GameMessage::BuyCostumeRes), &CostumeShopPanel::onGoods},
    {Asked(GameMessage::CostumeListNotify), &CostumeShopPanel::onCostumes},
    {Asked(GameMessage::CostumeExtractionNotify), &CostumeShopPanel::onCostumes},
    {Asked(ClientEvent::RandomQuestGoEvent), &CostumeShopPanel::onRandomQuestGo},
};

PanelHearsSpan CostumeShopPanel::Hearing() { return PanelHearsOf(kHears); }

void CostumeShopPanel::handToCurrent(const PacketBase& packet) {
    if (PanelBase* current = tabs_.Page(tabs_.Current())) current->ProcessPacket(&packet);
}

void CostumeShopPanel::onGoods(const PacketBase& packet) {
    handToCurrent(packet);
    updateEventItem();
    updateExtractionCoin();
}

void CostumeShopPanel::onCostumes(const PacketBase& packet) { handToCurrent(packet); }

void CostumeShopPanel::onRandomQuestGo(const PacketBase& packet) {
    // The quest id is the 16-bit value at offset 2; a packet without it is dropped before the
    // read.
    if (!packet.has(2, 2)) return;
    const int16_t quest = packet.i16(2);
    for (int16_t q : kDrawQuests)
        if (quest == q) changeTab(kRandom);
}

void CostumeShopPanel::changeTab(int tab) {
    // The call ends when Select returns true. On false the tab is shown again if it is the current
    // one, by hiding and showing its page; a false for another tab changes nothing.
    if (tab < 0 || tab >= kTabCount || tabs_.Select(tab)) return;
    if (tab != tabs_.Current()) return;
    if (PanelBase* page = tabs_.Page(tab)) {
        page->HidePanel(false);
        page->ShowPanel();
    }
}

void CostumeShopPanel::updateEventItem() {
    const CommonRuleData* r = CurrentCommonRules();
    // With the rule off the count is left as it was. Init reads the same rule once, so switching
    // it on later adds no counter to a window already built.
    if (!r || !r->shop_event_item_visible) return;
    eventCount_ = heldCount(r->event_item_grocery_id);
    Refresh();
}

void CostumeShopPanel::updateExtractionCoin() {
    coinCount_ = heldCount(kExtractionCoin);
    Refresh();
}

void CostumeShopPanel::closeTouched() {
    PanelManager::GetInstance()->HidePanel(PanelType::CostumeShopPanel);
    // Undoes the costume currency frame that ShowPanel set.
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
}
