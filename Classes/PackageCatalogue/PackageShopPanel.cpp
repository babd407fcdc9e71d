#include "Classes/PackageCatalogue/PackageShopPanel.h"

#include <string>
#include <vector>

#include "Classes/App/FigureServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageGrowthPanel.h"
#include "Classes/PackageCatalogue/PackageLimitedPanel.h"
#include "Classes/PackageCatalogue/PackageListPanel.h"
#include "Classes/PackageCatalogue/PackageMonthlyPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelShapes.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace package_shop_frame {

constexpr int kNpcSheet = 39;
constexpr const char* kTouchAnimation = "npc_estera_touch";
const eng::Color4B kSelectedLabel{255, 157, 51, 255};

const char* const kTabAliases[PackageShopPanel::kTabCount] = {
    "TAB_PACK_MONTHLY", "INAPP_PACKAGE_10", "TAB_PACK_LIMITED", "TAB_PACK_EQUIPMENT",
    "TAB_PACK_LEVELUP", "TAB_PACK_ENHANCE", "TAB_PACK_RESOURCE",
};

// Each tab's scenery.
struct Scenery {
    const char* background;
    const char* skeleton;
    const char* atlas;
    const char* idle;
    float scale;
    bool backboard;
    float x, y;
};
const Scenery kScenery[PackageShopPanel::kTabCount] = {
    {"bg_packagestore_red.png", "npc_estera.skel", "npc_estera.atlas.txt", "npc_estera_idle", 1.0f, false, 0.22f, 0.043f},
    {"bg_packagestore_blue.png", "palace.skel", "palace.atlas.txt", "idle", 0.85f, true, 0.2f, 0.025f},
    {"bg_packagestore_blue.png", "npc_estera.skel", "npc_estera.atlas.txt", "npc_estera_idle", 1.0f, false, 0.22f, 0.043f},
    {"bg_packagestore_red.png", "npc_weapon.skel", "npc_weapon.atlas.txt", "idle_normal", 0.95f, true, 0.15f, 0.015f},
    {"bg_packagestore_blue.png", "guild.skel", "guild.atlas.txt", "idle", 0.85f, false, 0.2f, 0.025f},
    {"bg_packagestore_red.png", "elfury.skel", "elfury.atlas.txt", "idle", 0.8f, false, 0.22f, 0.015f},
    {"bg_packagestore_red.png", "secretshop.skel", "secretshop.atlas.txt", "idle", 0.8f, false, 0.2f, 0.025f},
};

// The tabs whose figure answers a touch (the "npc_estera" skeleton).
bool touchable(int tab) { return tab == PackageShopPanel::TAB_MONTHLY || tab == PackageShopPanel::TAB_LIMITED; }

// The tab panels, by tab; a tab this build cannot make has none.
PanelBase* makeTab(int tab) {
    switch (tab) {
        case PackageShopPanel::TAB_MONTHLY: return MakeChild<PackageMonthlyPanel>();
        case PackageShopPanel::TAB_GROWTH: return MakeChild<PackageGrowthPanel>();
        case PackageShopPanel::TAB_LIMITED: return MakeChild<PackageLimitedPanel>();
        case PackageShopPanel::TAB_EQUIPMENT: return MakeChild<PackageEquipment2ndPanel>();
        case PackageShopPanel::TAB_LEVEL_UP: return MakeChild<PackageLevelUpPanel>();
        case PackageShopPanel::TAB_ENHANCE: return MakeChild<PackageEnhancePanel>();
        case PackageShopPanel::TAB_RESOURCE: return MakeChild<PackageResourcePanel>();
        default: return nullptr;
    }
}

float labelSize(int32_t language) {
    switch (language) {
        case TEXT_LANGUAGE_KOREAN: return 27;
        case TEXT_LANGUAGE_JAPANESE: return 17;
        case TEXT_LANGUAGE_CHINESE:
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: return 23;
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY: return 20;
        default: return 24;
    }
}

}  // namespace package_shop_frame

using namespace package_shop_frame;

PackageShopPanel::~PackageShopPanel() = default;

void PackageShopPanel::Init(eng::Node* parent) {
    if (SpriteCache* sprites = SpriteCache::Running()) {
        sprites->InitCache(kShopSheet);
        sprites->InitCache(kNpcSheet);
    }
    // The marks of this opening: the first three tabs by design, the list
    // tabs by their products.
    bestFlags_.fill(false);
    newFlags_.fill(false);
    onePlusOneFlags_.fill(false);
    bestFlags_[TAB_MONTHLY] = true;
    bestFlags_[TAB_GROWTH] = true;
    newFlags_[TAB_LIMITED] = true;
    for (int32_t d = IAP_DISPLAY_EQUIPMENT; d <= IAP_DISPLAY_RESOURCE; ++d) setIsEvent(d);

    AttachCounted(parent);
    TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    const eng::Vec2 centre = VisiblePos(0.5f, 0.44f);
    enum { kWindow, kWindowEdge, kContent, kBackground, kBackboard, kContentEdge, kNpcArea, kStrip, kColumnBacking,
           kColumn, kColumnEdge, kLargeBest, kBack, kBackLabel };
    std::vector<NodeRow> rows = {
        NineSliceRow("hide_window.png", Points(1200, 620), {0, 0}, 110).Anchor(0.5f, 0.5f)
            .Offset(centre.x, centre.y).Name("window"),
        NineSliceRow("hide_edge.png", Points(1200, 620), {0.5f, 0.5f}, 110).Under(kWindow).Anchor(0.5f, 0.5f),
        NineSliceRow("transparent_10x10.png", Points(968, 595), {0.594f, 0.5f}, 100).Under(kWindow)
            .Anchor(0.5f, 0.5f).Name("content"),
        NineSliceRow("bg_packagestore_blue.png", Points(945, 588), {0.5f, 0.5f}, 110).Under(kContent)
            .Anchor(0.5f, 0.5f).Cascade().Name("background"),
        NineSliceRow("packagestore_backboard.png", Points(725, 216), {1.0f, 0.38f}, 100).Under(kBackground)
            .Anchor(1, 0.5f).Opacity(150).Name("backboard"),
        NineSliceRow("packagestore_edge.png", Points(948, 590), {0.593f, 0.5f}, 110).Under(kWindow)
            .Anchor(0.5f, 0.5f).Name("contentEdge"),
        ButtonRow("transparent_10x10.png", {0.22f, 0.5f}, 100, [this](eng::ui::Button*) { onNpcTouched(); })
            .Under(kContent).Scale(20, 40).Sound(Click::None).Name("npcArea"),
        NineSliceRow("hide_window.png", Points(1200, 35), {0.5f, 0}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
        NineSliceRow("hide_window.png", Points(245, 600), {0.098f, 0.5f}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
        NineSliceRow("hide_window.png", Points(213, 590), {0.099f, 0.5f}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
            .Name("column"),
        NineSliceRow("packagestore_edge.png", Points(213, 590), {0.5f, 0.5f}, 100).Under(kColumn)
            .Anchor(0.5f, 0.5f),
        SpriteRow("best_icon_purple.png", {0, 1}, 110).Under(kContentEdge).Anchor(0, 1).Hidden().Name("largeBest"),
        ButtonRow("talk_back2.png", {0.945f, 0.935f}, 110, [this](eng::ui::Button*) { onBack(); })
            .Sound(Click::Popup).Name("back"),
        LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(kBack).Anchor(0.5f, 0.5f).Color(255, 255, 255),
    };
    for (int i = 0; i < kTabCount; ++i) {
        const std::string n = std::to_string(i);
        const int b = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.925f}, 120,
                                             [this, i](eng::ui::Button*) { changeTab(i); })
                                       .Under(kColumn).Size(Points(207, 80)).Offset(0, -84.f * float(i)).Tag(i)
                                       .Name("tab" + n));
        rows.push_back(NineSliceRow("package_select.png", Points(207, 77), {0.5f, 0.5f}, 100).Under(b)
                           .Anchor(0.5f, 0.5f).Name("select" + n));
        if (i < kTabCount - 1)
            rows.push_back(NineSliceRow("packagestore_line.png", Points(207, 6), {0.5f, 0}, 100).Under(b)
                               .Anchor(0.5f, 0.5f));
        rows.push_back(SpriteRow("best_icon_purple.png", {0.124f, 0.675f}, 100).Under(b).Scale(0.5f).Hidden()
                           .Name("best" + n));
        rows.push_back(SpriteRow("new_icon_ribbon.png", {0.124f, 0.675f}, 100).Under(b).Scale(0.6f).Hidden()
                           .Name("new" + n));
        rows.push_back(SpriteRow("1plus1_icon.png", {0.104f, 0.685f}, 100).Under(b).Scale(0.9f).Hidden()
                           .Name("onePlusOne" + n));
        NodeRow label = LabelRow(kTabAliases[i], labelSize(language), {0.465f, 0.5f}, 100).Under(b).Alias()
                            .Anchor(0.5f, 0.5f).Color(255, 255, 255).Box(OfParent(0.99f, 0.99f))
                            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("label" + n);
        if (language == TEXT_LANGUAGE_KOREAN) label.Outline(eng::Color4B::BLACK, 1);
        if (language == TEXT_LANGUAGE_JAPANESE) {
            label.Anchor(0, 0.5f);
            label.at = eng::Vec2(0.05f, 0.523f);
        }
        rows.push_back(std::move(label));
    }
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootWindow_ = n[kWindow];
    if (!rootWindow_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package shop window not built", LOG_SRC);
        HidePanel(false);
        return;
    }
    rootNode = rootWindow_;
    contentArea_ = n[kContent];
    background_ = n.Get<eng::NineSliceSprite>("background");
    backboard_ = n[kBackboard];
    largeBestMark_ = n[kLargeBest];
    for (int i = 0; i < kTabCount; ++i) {
        const std::string s = std::to_string(i);
        PackageShopTab& t = tabs_[size_t(i)];
        t.button = n.Get<eng::ui::Button>("tab" + s);
        t.selectImage = n.Get("select" + s);
        t.bestMark = n.Get("best" + s);
        t.newMark = n.Get("new" + s);
        t.onePlusOneMark = n.Get("onePlusOne" + s);
        t.label = n.Get<eng::Label>("label" + s);
    }
    // The tab panels are built on their first showing: an opening builds
    // only the tab it shows.
    changeTab(currentTab_);
    updateMark();
    HidePanel(false);
}

PackageMonthlyPanel* PackageShopPanel::MonthlyTab() const {
    return dynamic_cast<PackageMonthlyPanel*>(tabPanels_[TAB_MONTHLY]);
}

const char* PackageShopPanel::TabMark(int tab) const {
    if (!inRange(tab)) return "";
    const PackageShopTab& t = tabs_[size_t(tab)];
    if (t.newMark && t.newMark->isVisible()) return "new";
    if (t.onePlusOneMark && t.onePlusOneMark->isVisible()) return "1+1";
    if (t.bestMark && t.bestMark->isVisible()) return "best";
    return "";
}

PanelBase* PackageShopPanel::builtTab(int tab) {
    if (!inRange(tab) || unbuildable_[size_t(tab)] || !rootWindow_) return nullptr;
    PanelBase*& panel = tabPanels_[size_t(tab)];
    if (panel) return panel;
    panel = makeTab(tab);
    if (!panel) {
        unbuildable_[size_t(tab)] = true;
        if (tabs_[size_t(tab)].button) tabs_[size_t(tab)].button->setVisible(false);
        return nullptr;
    }
    panel->Init(rootWindow_);
    addChildPanel(panel);
    return panel;
}

void PackageShopPanel::SetTab(int tab) {
    if (!inRange(tab) || unbuildable_[size_t(tab)]) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package shop has no tab %d", LOG_SRC, tab);
        return;
    }
    currentTab_ = tab;
}

void PackageShopPanel::ShowPanel() {
    if (!rootWindow_ || isVisible()) return;
    changeTab(currentTab_);
    setVisible(true);
    touchEnable(true);
    SetWorldCurrencyFramePackageShop(false);
}

void PackageShopPanel::HidePanel(bool fromManager) {
    if (!isVisible()) return;
    touchEnable(false);
    setVisible(false);
    // The tabs first: an open premium detail sets the shop's own bar as it
    // hides, which the bar beneath must then replace.
    hide();
    PanelManager* pm = PanelManager::GetInstance();
    if (pm && pm->IsVisible(PanelType::IapShopPanel)) {
        SetWorldCurrencyFrameIapShop();
    } else if (WorldCharacterStatusShown()) {
        SetWorldCurrencyFrame(CurrencyFrame::CharacterStatus);
    } else {
        if (fromManager)
            if (SpriteCache* sprites = SpriteCache::Running()) sprites->ClearCache(kShopSheet);
        SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    }
}

void PackageShopPanel::UpdateUi(float dt) {
    for (PanelBase* tab : tabPanels_)
        if (tab) tab->UpdateUi(dt);
    if (npcTouchTimer_ > 0) {
        npcTouchTimer_ -= dt;
        if (npcTouchTimer_ <= 0) {
            npcTouchTimer_ = 0;
            updateNpcAnimation(currentTab_);
        }
    }
}

void PackageShopPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    switch (packet->type()) {
        case GameMessage::BuyShopItemRes:
        case GameMessage::ItemListNotify:
        case GameMessage::ReceiveAdRewardRes:
        case GameMessage::UpdateMoneyNotify:
        case GameMessage::ContentQuotaNotify:
            if (PanelBase* tab = TabPanel(currentTab_)) tab->ProcessPacket(packet);
            return;
        case ClientEvent::PackageShopOpenEvent: changeTab(TAB_LEVEL_UP); return;
        default: return;
    }
}

void PackageShopPanel::changeTab(int tab) {
    PanelBase* shown = builtTab(tab);
    if (!shown) return;
    for (int i = 0; i < kTabCount; ++i) {
        if (PanelBase* p = tabPanels_[size_t(i)]) p->HidePanel(false);
        PackageShopTab& t = tabs_[size_t(i)];
        if (t.button) t.button->setEnabled(true);
        if (t.label) t.label->setTextColor(eng::Color4B::WHITE);
        if (t.selectImage) t.selectImage->setVisible(false);
    }
    updateNpcAnimation(tab);
    shown->ShowPanel();
    PackageShopTab& t = tabs_[size_t(tab)];
    if (t.button) t.button->setEnabled(false);
    if (t.label) t.label->setTextColor(kSelectedLabel);
    if (t.selectImage) t.selectImage->setVisible(true);
    currentTab_ = tab;
}

void PackageShopPanel::updateNpcAnimation(int tab) {
    if (!inRange(tab) || !contentArea_) return;
    const Scenery& s = kScenery[tab];
    if (largeBestMark_) largeBestMark_->setVisible(bestFlags_[size_t(tab)]);
    if (backboard_) backboard_->setVisible(false);
    if (background_ && !background_->setFrame(s.background))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package shop background missing, frame:%s", LOG_SRC, s.background);
    // A figure that cannot be made leaves the one shown before.
    skel::SkeletonNode* figure = CreateFigureSkeleton(s.skeleton, s.atlas, 1.0f, true);
    if (figure) {
        if (npcFigure_) npcFigure_->removeFromParent();
        npcFigure_ = figure;
        figure->play(0, s.idle, true);
        figure->setScale(s.scale);
        figure->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        contentArea_->addChild(figure, 110);
        PlaceInParent(figure, s.x, s.y);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package shop figure missing, file:%s", LOG_SRC, s.skeleton);
    }
    if (backboard_) backboard_->setVisible(s.backboard);
    if (tab == TAB_MONTHLY && largeBestMark_) largeBestMark_->setVisible(false);
}

void PackageShopPanel::setIsEvent(int32_t displayType) {
    const int tab = displayType - 1;
    if (!inRange(tab)) return;
    int fresh = 0, onePlusOne = 0, best = 0;
    const CommonData* tables = CurrentTables();
    const int32_t market = CurrentMarketType();
    for (int i = 0; tables; ++i) {
        const IAPData* row = GetIAPDataByIndex(*tables, i);
        if (!row) break;
        if (row->displayType != displayType || row->market != market) continue;
        fresh += row->isNew;
        onePlusOne += row->onePlusEvent;
        best += row->isBest;
    }
    const size_t t = size_t(tab);
    newFlags_[t] = fresh > 0;
    onePlusOneFlags_[t] = !newFlags_[t] && onePlusOne > 0;
    bestFlags_[t] = !newFlags_[t] && !onePlusOneFlags_[t] && best > 0;
}

void PackageShopPanel::updateMark() {
    for (int i = 0; i < kTabCount; ++i) {
        if (PanelBase* p = tabPanels_[size_t(i)]) p->HidePanel(false);
        PackageShopTab& t = tabs_[size_t(i)];
        if (t.button) t.button->setEnabled(true);
        if (t.selectImage) t.selectImage->setVisible(false);
        if (t.onePlusOneMark) t.onePlusOneMark->setVisible(onePlusOneFlags_[size_t(i)]);
        if (t.bestMark) t.bestMark->setVisible(bestFlags_[size_t(i)]);
        if (t.newMark) t.newMark->setVisible(newFlags_[size_t(i)]);
    }
}

void PackageShopPanel::onBack() {
    if (PackageMonthlyPanel* monthly = MonthlyTab(); monthly && monthly->IsPreminumDetailPanelVisible()) {
        monthly->hidePreminumDetailPanel();
        return;
    }
    PanelManager* pm = PanelManager::GetInstance();
    if (!pm) return;
    if (!pm->GetPanel(PanelType::IapShopPanel))
        if (SpriteCache* sprites = SpriteCache::Running()) sprites->ClearCache(kShopSheet);
    pm->HidePanel(PanelType::PackageShopPanel);
}

void PackageShopPanel::onNpcTouched() {
    if (!touchable(currentTab_) || !npcFigure_) return;
    const float length = npcFigure_->duration(kTouchAnimation);
    if (length <= 0) return;
    npcTouchTimer_ = length;
    npcFigure_->play(0, kTouchAnimation, false);
}
