/*
 * Runs the package shop window: a column of tabs, one page for each, and scenery with an animated
 * figure that changes with the tab. Init settles the tabs' marks, builds the window and gives the
 * page factories to tabs_; changeTab is then the one route for touches, openings and the open
 * event, and keeps page, scenery and currentTab_ in step. Marks, backboard and selection image are
 * shown by bindings that read member state, so a change to that state needs a Refresh to be seen.
 * Goods messages go on to the current tab's page, and hiding the shop sets the currency bar for
 * whatever lies beneath it.
 */
#include "Classes/PackageCatalogue/PackageShopPanel.h"

#include "Classes/App/FigureServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/PackageCatalogue/PackageGrowthPanel.h"
#include "Classes/PackageCatalogue/PackageLimitedPanel.h"
#include "Classes/PackageCatalogue/PackageListPanel.h"
#include "Classes/PackageCatalogue/PackageMonthlyPanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelShapes.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace package_shop_frame {

constexpr int kNpcSheet = 39;
constexpr const char* kTouchAnimation = "npc_estera_touch";
const eng::Color4B kSelectedLabel{255, 157, 51, 255};

// Indexed by tab number, like kScenery; both have to follow the order of the TAB_ constants.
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
    // Where the figure stands, as fractions of the content area.
    float x, y;
};
// One entry per tab. Giving another tab the npc_estera figure also means naming that tab in
// touchable, which decides by tab number and does not look at the figure.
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

// The tabs' pages; a page this build cannot make leaves its tab refused.
std::vector<TabWindow::Tab> tabPages() {
    // Only the factories are listed; no page is constructed until tabs_ makes it.
    const auto* a = kTabAliases;
    return {
        {a[PackageShopPanel::TAB_MONTHLY], &MakeChild<PackageMonthlyPanel>},
        {a[PackageShopPanel::TAB_GROWTH], &MakeChild<PackageGrowthPanel>},
        {a[PackageShopPanel::TAB_LIMITED], &MakeChild<PackageLimitedPanel>},
        {a[PackageShopPanel::TAB_EQUIPMENT], &MakeChild<PackageEquipment2ndPanel>},
        {a[PackageShopPanel::TAB_LEVEL_UP], &MakeChild<PackageLevelUpPanel>},
        {a[PackageShopPanel::TAB_ENHANCE], &MakeChild<PackageEnhancePanel>},
        {a[PackageShopPanel::TAB_RESOURCE], &MakeChild<PackageResourcePanel>},
    };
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

// Transparent buttons down the column, 84 points apart; the open tab's
// caption in orange over its selection image (outlined in Korean).
TabStrip tabLook(int32_t language) {
    TabStrip look;
    look.closed = "transparent_10x10.png";
    look.open = "";
    look.first = eng::Vec2(0, 0);
    look.step = eng::Vec2(0, -84);
    look.firstAt = eng::Vec2(0.5f, 0.925f);
    // Buttons 80 high, set 84 apart, leave a gap of 4. The selection image and dividing line of
    // buildTabMarks are 207 wide to match, so a new width has to be changed there too.
    look.size = Points(207, 80);
    look.buttonZ = 120;
    look.captionSize = labelSize(language);
    look.captionAt = eng::Vec2(0.465f, 0.5f);
    // Over the selection image and the marks.
    look.captionZ = 101;
    look.captionVAlign = eng::TextVAlignment::CENTER;
    look.captionBox = OfParent(0.99f, 0.99f);
    look.captionOutline = language == TEXT_LANGUAGE_KOREAN;
    look.openCaption = kSelectedLabel;
    look.closedCaption = eng::Color4B::WHITE;
    return look;
}

}  // namespace package_shop_frame

using namespace package_shop_frame;

PackageShopPanel::~PackageShopPanel() = default;

void PackageShopPanel::Init(eng::Node* parent) {
    // HidePanel and onBack drop the shop sheet again under their own conditions; neither of them
    // drops the figure sheet.
    SpriteCache::InitRunning({kShopSheet, kNpcSheet});
    // The marks of this opening: the first three tabs by design, the list
    // tabs by their products.
    bestFlags_.fill(false);
    newFlags_.fill(false);
    onePlusOneFlags_.fill(false);
    bestFlags_[TAB_MONTHLY] = true;
    bestFlags_[TAB_GROWTH] = true;
    newFlags_[TAB_LIMITED] = true;
    // setIsEvent overwrites all three flags of a tab, so the fixed marks above last only because
    // their tabs lie outside this range. The flags have to be settled before changeTab, which
    // reads bestFlags_ for the large best mark.
    for (int32_t d = IAP_DISPLAY_EQUIPMENT; d <= IAP_DISPLAY_RESOURCE; ++d) setIsEvent(d);

    AttachCounted(parent);
    TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    const eng::Vec2 centre = VisiblePos(0.5f, 0.44f);
    // One name per entry of rows, in the same order, because Under and n[] use them as indexes. A
    // record inserted in the middle needs its name at the same place, or everything after it
    // attaches to the wrong parent. Some names are there just to hold their place.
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
            .Anchor(1, 0.5f).Opacity(150).Name("backboard").Shown([this] { return backboardShown_; }),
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
        SpriteRow("best_icon_purple.png", {0, 1}, 110).Under(kContentEdge).Anchor(0, 1).Hidden().Name("largeBest")
            .Shown([this] { return largeBestShown_; }),
        ButtonRow("talk_back2.png", {0.945f, 0.935f}, 110, [this](eng::ui::Button*) { onBack(); })
            .Sound(Click::Popup).Name("back"),
        LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(kBack).Anchor(0.5f, 0.5f).Color(255, 255, 255),
    };
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootWindow_ = n[kWindow];
    if (!KeepRoot(rootWindow_, true, "package shop window", LOG_SRC)) return;
    contentArea_ = n[kContent];
    background_ = n.Get<eng::NineSliceSprite>("background");
    backboard_ = n[kBackboard];
    largeBestMark_ = n[kLargeBest];
    tabs_.Build(this, n[kColumn], rootWindow_, tabLook(language), tabPages());
    tabs_.OnTouch([this](int tab) { changeTab(tab); });
    // Has to follow tabs_.Build, since the marks are hung on the tab buttons.
    buildTabMarks();
    // Japanese captions are anchored at their left end and start 5% into the button, in place of
    // the position given by tabLook.
    if (language == TEXT_LANGUAGE_JAPANESE)
        for (int i = 0; i < kTabCount; ++i)
            if (eng::Label* label = TabLabel(i)) {
                label->setAnchorPoint(eng::Vec2(0, 0.5f));
                PlaceInParent(label, 0.05f, 0.523f);
            }
    // The tab panels are built on their first showing: an opening builds
    // only the tab it shows.
    changeTab(currentTab_);
    // Hides the page that changeTab has just shown; the next call then hides the panel itself.
    // Init thus ends with the window and one page built but nothing on screen until ShowPanel,
    // which selects the tab again and so refills it.
    updateMark();
    HidePanel(false);
}

// Adds the selection image, the dividing line and the marks to each tab button. The names end in
// the tab number, as in "new3", and SelectImage and TabMark find the nodes by exactly these names.
void PackageShopPanel::buildTabMarks() {
    for (int i = 0; i < kTabCount; ++i) {
        eng::ui::Button* button = TabButton(i);
        if (!button) continue;
        const std::string k = std::to_string(i);
        const size_t t = size_t(i);
        // The binding asks tabs_ for the open tab each time it is applied, so the image follows a
        // change of tab without a flag of its own.
        std::vector<NodeRow> rows = {
            NineSliceRow("package_select.png", Points(207, 77), {0.5f, 0.5f}, 100).Anchor(0.5f, 0.5f)
                .Name("select" + k).Shown([this, i] { return tabs_.Current() == i; }),
        };
        // The line divides a tab from the one below it, so the last tab gets none.
        if (i < kTabCount - 1)
            rows.push_back(NineSliceRow("packagestore_line.png", Points(207, 6), {0.5f, 0}, 100).Anchor(0.5f, 0.5f));
        // The three marks sit on almost the same spot, so no more than one flag per tab may be
        // set. Init and setIsEvent both keep to that.
        rows.push_back(SpriteRow("best_icon_purple.png", {0.124f, 0.675f}, 100).Scale(0.5f).Hidden()
                           .Name("best" + k).Shown([this, t] { return bestFlags_[t]; }));
        rows.push_back(SpriteRow("new_icon_ribbon.png", {0.124f, 0.675f}, 100).Scale(0.6f).Hidden()
                           .Name("new" + k).Shown([this, t] { return newFlags_[t]; }));
        rows.push_back(SpriteRow("1plus1_icon.png", {0.104f, 0.685f}, 100).Scale(0.9f).Hidden()
                           .Name("onePlusOne" + k).Shown([this, t] { return onePlusOneFlags_[t]; }));
        BuildNodes(button, rows, this);
    }
}

eng::ui::Button* PackageShopPanel::TabButton(int tab) const {
    const TabBar::Tab* t = tabs_.Bar().Find(tab);
    return t ? t->button : nullptr;
}

eng::Label* PackageShopPanel::TabLabel(int tab) const {
    const TabBar::Tab* t = tabs_.Bar().Find(tab);
    return t ? t->caption : nullptr;
}

eng::Node* PackageShopPanel::SelectImage(int tab) const {
    eng::ui::Button* button = TabButton(tab);
    return button ? FindNamed(button, "select" + std::to_string(tab)) : nullptr;
}

// Null until the monthly page has been made, so callers have to test it.
PackageMonthlyPanel* PackageShopPanel::MonthlyTab() const {
    return dynamic_cast<PackageMonthlyPanel*>(tabs_.Page(TAB_MONTHLY));
}

// Reads what the nodes show and not the flags, so a changed flag counts only once a Refresh has
// applied it. A tab without a button or a visible mark gives "".
const char* PackageShopPanel::TabMark(int tab) const {
    eng::ui::Button* button = TabButton(tab);
    if (!button) return "";
    const std::string k = std::to_string(tab);
    auto shown = [button](const std::string& name) {
        const eng::Node* mark = FindNamed(button, name);
        return mark && mark->isVisible();
    };
    if (shown("new" + k)) return "new";
    if (shown("onePlusOne" + k)) return "1+1";
    if (shown("best" + k)) return "best";
    return "";
}

// Only notes the tab for the next ShowPanel; a shop already on screen does not switch. A number
// out of range or a refused tab is logged and leaves the earlier choice in place.
void PackageShopPanel::SetTab(int tab) {
    if (!inRange(tab) || tabs_.Refused(tab)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package shop has no tab %d", LOG_SRC, tab);
        return;
    }
    currentTab_ = tab;
}

void PackageShopPanel::ShowPanel() {
    // A shop that is already visible is left alone, so calling this again does not refill the
    // page.
    if (!rootWindow_ || isVisible()) return;
    // If this tab is already the open one, changeTab hides and shows its page again, so each
    // opening shows fresh contents.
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
    // The first match decides whose currency bar is set: the IAP shop, then the character status,
    // then the lobby.
    if (pm && pm->IsVisible(PanelType::IapShopPanel)) {
        SetWorldCurrencyFrameIapShop();
    } else if (WorldCharacterStatusShown()) {
        SetWorldCurrencyFrame(CurrencyFrame::CharacterStatus);
    } else {
        // The sheet is dropped only when the manager hides the shop and neither of the two cases
        // above applies. Init's own HidePanel(false) has to keep it, because the shop has just
        // been built and is still to be shown.
        if (fromManager)
            SpriteCache::ClearRunning({kShopSheet});
        SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    }
}

void PackageShopPanel::UpdateUi(float dt) {
    // Every page made so far is updated, not just the open one; pages not made yet are skipped.
    for (int i = 0; i < kTabCount; ++i)
        if (PanelBase* tab = tabs_.Page(i)) tab->UpdateUi(dt);
    // The touch animation plays once, so its length is counted down here and the idle scenery is
    // then put back. A length of 1.5 with steps of 0.5 runs out on the third update. If the tab
    // has changed meanwhile, currentTab_ names the new tab and its scenery is the one that is set.
    if (npcTouchTimer_ > 0) {
        npcTouchTimer_ -= dt;
        if (npcTouchTimer_ <= 0) {
            npcTouchTimer_ = 0;
            updateNpcAnimation(currentTab_);
        }
    }
}

// The goods messages reach the current tab, shown or hidden; the opening
// event comes through its catalogue row, which opens the shop first.
const PanelHear<PackageShopPanel> PackageShopPanel::kHears[] = {
    {ByHud(GameMessage::BuyShopItemRes), &PackageShopPanel::onGoods},
    {ByHud(GameMessage::ItemListNotify), &PackageShopPanel::onGoods},
    {ByHud(GameMessage::ReceiveAdRewardRes), &PackageShopPanel::onGoods},
    {ByHud(GameMessage::UpdateMoneyNotify), &PackageShopPanel::onGoods},
    {ByController(GameMessage::ContentQuotaNotify), &PackageShopPanel::onGoods},
    {Asked(ClientEvent::PackageShopOpenEvent), &PackageShopPanel::onPackageShopOpen},
};

PanelHearsSpan PackageShopPanel::Hearing() { return PanelHearsOf(kHears); }

// The goods messages reach the current tab only.
void PackageShopPanel::onGoods(const PacketBase& packet) {
    if (PanelBase* tab = TabPanel(currentTab_)) tab->ProcessPacket(&packet);
}

// The packet is not read: the event leads to the level-up tab whatever SetTab noted before.
void PackageShopPanel::onPackageShopOpen(const PacketBase&) { changeTab(TAB_LEVEL_UP); }

// Switches page and scenery together. currentTab_ still holds the old tab until the last line,
// which is why the scenery call takes the number as an argument.
void PackageShopPanel::changeTab(int tab) {
    // The page is made before anything hides; one that cannot be made is
    // refused and its button hidden.
    if (!inRange(tab) || !tabs_.Make(tab)) return;
    updateNpcAnimation(tab);
    // Select returning false means that the tab was open already.
    if (!tabs_.Select(tab)) {
        // The open tab: shown again, so it refills.
        PanelBase* shown = tabs_.Page(tab);
        shown->HidePanel(false);
        shown->ShowPanel();
    }
    // The Refresh inside updateNpcAnimation ran before Select changed the open tab, so the
    // selection images need this second one.
    Refresh();
    // Written only on success: a refused tab returns early and leaves the former number in place
    // for messages, touches and the next opening.
    currentTab_ = tab;
}

// Sets the background, the figure and the two shown flags for one tab. It runs on each changeTab
// and again when a touch animation ends, and creates a new figure every time instead of reusing
// the old one.
void PackageShopPanel::updateNpcAnimation(int tab) {
    if (!inRange(tab) || !contentArea_) return;
    const Scenery& s = kScenery[tab];
    if (background_ && !background_->setFrame(s.background))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package shop background missing, frame:%s", LOG_SRC, s.background);
    // A figure that cannot be made leaves the one shown before.
    skel::SkeletonNode* figure = CreateFigureSkeleton(s.skeleton, s.atlas, 1.0f, true);
    if (figure) {
        // The old figure goes only once its successor exists, and npcFigure_ is replaced in the
        // same step, so it does not keep pointing at a removed node.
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
    backboardShown_ = s.backboard;
    // The monthly tab has its best flag set by Init but is left out here, so it shows the small
    // mark on its button and not the large one.
    largeBestShown_ = tab != TAB_MONTHLY && bestFlags_[size_t(tab)];
    // The two flags above reach their nodes only through the bindings.
    Refresh();
}

// Sets the three mark flags of one tab from the products of that display type in the current
// store.
void PackageShopPanel::setIsEvent(int32_t displayType) {
    // Display types count from 1 and tabs from 0, so display type 4 belongs to tab 3.
    const int tab = displayType - 1;
    if (!inRange(tab)) return;
    int fresh = 0, onePlusOne = 0, best = 0;
    const CommonData* tables = CurrentTables();
    const int32_t market = CurrentMarketType();
    // Without tables the loop does not run, all counts stay 0 and the tab ends up with no mark.
    for (int i = 0; tables; ++i) {
        const IAPData* row = GetIAPDataByIndex(*tables, i);
        if (!row) break;
        if (row->displayType != displayType || row->market != market) continue;
        fresh += row->isNew;
        onePlusOne += row->onePlusEvent;
        best += row->isBest;
    }
    const size_t t = size_t(tab);
    // Each flag excludes the ones after it, so one mark at most remains: new, then 1+1, then best.
    // With counts of 0 new, 2 on 1+1 and 1 best, only the 1+1 flag is set. The order differs from
    // the marks in the rows, where 1+1 wins over new.
    newFlags_[t] = fresh > 0;
    onePlusOneFlags_[t] = !newFlags_[t] && onePlusOne > 0;
    bestFlags_[t] = !newFlags_[t] && !onePlusOneFlags_[t] && best > 0;
}

// Hides every page made so far and applies the bindings; the mark flags themselves are not worked
// out again here.
void PackageShopPanel::updateMark() {
    for (int i = 0; i < kTabCount; ++i)
        if (PanelBase* p = tabs_.Page(i)) p->HidePanel(false);
    Refresh();
}

void PackageShopPanel::onBack() {
    // An open premium detail takes the first touch and only closes itself; the shop closes with
    // the next one.
    if (PackageMonthlyPanel* monthly = MonthlyTab(); monthly && monthly->IsPreminumDetailPanelVisible()) {
        monthly->hidePreminumDetailPanel();
        return;
    }
    PanelManager* pm = PanelManager::GetInstance();
    if (!pm) return;
    // This asks whether the IAP shop panel is there at all, while HidePanel asks whether it is
    // visible, so a hidden IAP shop also keeps the sheet loaded here.
    if (!pm->GetPanel(PanelType::IapShopPanel))
        SpriteCache::ClearRunning({kShopSheet});
    pm->HidePanel(PanelType::PackageShopPanel);
}

// Plays the touch animation once and sets the timer that UpdateUi runs down. Another touch before
// the end starts both again from the beginning.
void PackageShopPanel::onNpcTouched() {
    if (!touchable(currentTab_) || !npcFigure_) return;
    const float length = npcFigure_->duration(kTouchAnimation);
    // Without a positive length the animation must not start: UpdateUi acts only on a timer above
    // 0, so nothing would bring the idle animation back.
    if (length <= 0) return;
    npcTouchTimer_ = length;
    npcFigure_->play(0, kTouchAnimation, false);
}
