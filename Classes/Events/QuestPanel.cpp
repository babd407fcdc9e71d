/*
 * Runs the castle's mission board: builds a list page for each tab, keeps the countdown and the
 * badges current and sends reward claims. Init builds the frame, then the tab window, then the
 * pages with their rows, so later fills only rewrite rows that exist. UpdateUi advances the
 * countdown and sets the badges, while the lists are refilled when the board is shown and when a
 * message in kHears arrives. The tab number ties it together: getRepeatType turns it into a
 * mission kind, and a row number is a position among the player's missions of that kind.
 */
#include "Classes/Events/QuestPanel.h"

#include <cmath>

#include "Classes/Events/CastleReads.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/OwnedListMailMessages.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/NotificationType.h"
#include "Server/CommonData/MissionTables.h"

namespace quest_board {

const eng::Color4B kWhite(255, 255, 255, 255);
// The growth-package tab pays out only to holders of the package item.
constexpr int8_t kPackageItemType = 2;
constexpr int16_t kGrowthPackageItem = 10;
constexpr int kGrowthPackageShopTab = 1;
// Indexed by tab number, so the order must follow TabType.
constexpr NotificationType kTabBadges[QuestPanel::kBadgedTabs] = {
    NOTIFICATION_DAILY_MISSION, NOTIFICATION_WEEKLY_MISSION, NOTIFICATION_GUILD_MISSION,
    NOTIFICATION_PERMANENT_MISSION};
// Past this a float no longer fits an int64.
constexpr float kLargestAmount = 9.2233715e18f;
// In TabType order, since Init makes one tab per caption. The growth package has to stay last,
// because Init restyles it as the back of the vector.
const char* const kTabCaptions[QuestPanel::kTabs] = {"MISSION_DAILY", "MISSION_WEEKLY", "MISSION_WEEKLY_GUILD",
                                                     "MISSION_ACHIEVEMENT", "MISSION_GROWTH_PACKAGE"};

}  // namespace quest_board

namespace qb = quest_board;

// Building, filling and claiming all take the mission kind from here, which keeps a row's position
// pointing into the same list in all three.
int32_t QuestPanel::getRepeatType(int tab) {
    switch (tab) {
        case TAB_DAILY: return MISSION_REPEAT_DAILY;
        case TAB_WEEKLY: return MISSION_REPEAT_WEEKLY;
        case TAB_WEEKLY_GUILD: return MISSION_REPEAT_WEEKLY_GUILD;
        case TAB_ACHIEVEMENT: return MISSION_REPEAT_PERMANENT;
        case TAB_GROWTH_PACKAGE: return MISSION_REPEAT_GROWTH_PACKAGE;
        default: return MISSION_REPEAT_NONE;
    }
}

int64_t QuestPanel::RewardAmount(int tab, int32_t rewardType, int64_t value, int32_t leagueNumber, bool premium,
                                 float premiumFactor) {
    if (tab != TAB_DAILY) return value;
    int64_t amount = value;
    // On overflow the builtin leaves a wrapped product in amount, so the next line replaces it
    // with the limit that has the true product's sign.
    if (rewardType == REWARD_ATTACHMENT_GOLD && __builtin_mul_overflow(value, int64_t(leagueNumber) + 1, &amount))
        amount = (value < 0) == (leagueNumber + 1 < 0) ? INT64_MAX : INT64_MIN;
    if (!premium) return amount;
    // A float holds whole numbers exactly only up to 16777216, so larger amounts may shift
    // slightly: 16777217 with a factor of 1 gives 16777216.
    const float raised = std::ceil(float(amount) * premiumFactor);
    // Only NaN differs from itself. It and the out-of-range values below must be caught first,
    // because converting them to an integer is undefined.
    if (!(raised == raised)) return 0;
    if (raised >= qb::kLargestAmount) return INT64_MAX;
    if (raised <= -qb::kLargestAmount) return INT64_MIN;
    return int64_t(raised);
}

float QuestPanel::BarPercent(int32_t count, int32_t goal) {
    if (goal == 0) return 0;
    // Wide, so that a large count cannot overflow the product.
    const int64_t percent = int64_t(count) * 100 / int64_t(goal);
    return percent > 100 ? 100.0f : float(percent);
}

void QuestPanel::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    // The back key passes to the castle, which leaves as a whole, rather
    // than hiding the board and leaving the castle's view empty.
    backKeyBlocked = true;
    AttachAt(parent, 100);
    setCascadeOpacityEnabled(true);
    // Positions in the list below, from kMask as 0 to kCountdownBox as 7; Under and the lookups
    // after the build depend on them.
    enum { kMask, kFrame, kTitleBar, kEdge, kLeftPane, kRightPane, kTitle, kCountdownBox };
    const std::vector<int32_t> japanese{TEXT_LANGUAGE_JAPANESE};
    const BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 100),
        NineSliceRow("popup_window1.png", Points(845, 511), {0.5f, 0.46f}, 100).Name("frame"),
        NineSliceRow("pvp_title.png", Points(830, 68), {0.5f, 1}, 100).Under(kFrame).Anchor(0.5f, 1),
        NineSliceRow("window_edge.png", Points(847, 513), {0.5f, 0.5f}, 100).Under(kFrame),
        NineSliceRow("public_window01sub.png", Points(200, 421), {0.017f, 0.44f}, 100).Under(kFrame).Anchor(0, 0.5f)
            .Name("tabs"),
        NineSliceRow("public_window01sub.png", Points(607, 423), {0.622f, 0.44f}, 100).Under(kFrame).Name("pages"),
        LabelRow("CASTLE_QUEST", 34, {0.085f, 0.5f}, 100).Under(kTitleBar).Alias().Looks(Plain()),
        NineSliceRow("pvp_titlesub.png", Points(174, 32), {0.873f, 0.4f}, 100).Under(kTitleBar)
            .Lang(japanese, Look().Size(Points(210, 40)).At(0.85f, 0.45f)).Keep(countdownBox_).Name("countdownBox"),
        LabelRow("", 18, {0.5f, 0.5f}, 100).Under(kCountdownBox).Looks(Plain())
            .Lang(japanese, Look().FontSize(19).At(0.5f, 0.495f)).Name("countdown")
            .Text([this] { return countdownText_; }),
    }, this);
    eng::Node* strip = n[kLeftPane];
    if (!KeepRoot(n[kFrame], strip && n[kRightPane], "quest board", LOG_SRC)) return;

    const eng::Size pane = strip->contentSize();
    TabStrip look;
    look.closed = "packagestore_categoryoff.png";
    look.open = "packagestore_categoryon.png";
    look.first = eng::Vec2(0.52f * pane.width, 0.905f * pane.height);
    // Each button sits 0.158 of the pane's height below the one before, which puts the fifth at
    // 0.905 - 4 x 0.158 = 0.273.
    look.step = eng::Vec2(0, -0.158f * pane.height);
    look.captionSize = 27;
    look.captionAt = eng::Vec2(0.077f, 0.525f);
    look.captionLook = TextLook().Anchor(0, 0.5f).Align(eng::TextHAlignment::LEFT);
    look.captionLangs = {{SmallTextLanguages(), Look().FontSize(19)},
                         {{TEXT_LANGUAGE_KOREAN}, Look().At(0.077f, 0.5f)}};
    look.openCaption = eng::Color4B(82, 25, 1, 255);
    look.closedCaption = eng::Color4B(40, 40, 40, 255);
    look.captionOutline = false;
    look.buttonZ = look.captionZ = 100;
    std::vector<TabWindow::Tab> tabs;
    for (const char* caption : qb::kTabCaptions) tabs.push_back({caption, [] { return MakeChild<QuestListPage>(); }});
    // The growth package's button keeps one picture and a white caption, open or closed.
    tabs.back().open = tabs.back().closed = "packagestore_category.png";
    tabs.back().captionColour = qb::kWhite;
    tabs_.Build(this, strip, n[kRightPane], look, std::move(tabs));
    // Set before the first changeTab below, so that the opening selection already runs
    // tabSelected.
    tabs_.OnSelect([this](int tab) { tabSelected(tab); });

    // Pages are made here for all the tabs rather than on first opening, so updateList can fill
    // the ones not in view. The growth package, tab 4, lies past kBadgedTabs and gets no badge.
    for (int t = 0; t < kTabs && size_t(t) < tabs_.Count(); ++t) {
        const TabBar::Tab& tab = tabs_.Bar().At(size_t(t));
        if (t < kBadgedTabs && tab.button)
            BuildNodes(tab.button, {SpriteRow("icon_exclamation.png", {0.04f, 0.84f}, 100).Hidden()
                                        .Keep(badges_[size_t(t)]).Name("badge" + std::to_string(t))});
        if (auto* page = dynamic_cast<QuestListPage*>(tabs_.Make(t)))
            page->BuildRows(getRepeatType(t), [this](int row) { TouchReward(row); });
    }
    changeTab(TAB_DAILY);
    HidePanel(false);
}

// Null when the tab has no page of this type, which is why the callers test the result.
QuestListPage* QuestPanel::Page(int tab) const { return dynamic_cast<QuestListPage*>(tabs_.Page(tab)); }

void QuestPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // Countdown, badges, rows and scroll positions are brought up to date before the board becomes
    // visible, so it never appears with old contents.
    UpdateUi(0);
    updateList();
    for (int t = 0; t < kTabs; ++t)
        if (QuestListPage* page = Page(t)) page->JumpToTop();
    setVisible(true);
    touchEnable(false);
    tabs_.ShowCurrent();
}

void QuestPanel::UpdateUi(float dt) {
    updateRefreshTime(dt);
    updateNotification();
}

// Handed on by the castle.
const PanelHear<QuestPanel> QuestPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::UpdateMissionNotify), [](QuestPanel& p, const PacketBase&) { p.updateList(); }},
    {panel_steps::Asked(ClientEvent::RankingLoadedEvent), [](QuestPanel& p, const PacketBase&) { p.updateList(); }},
};

PanelHearsSpan QuestPanel::Hearing() { return PanelHearsOf(kHears); }

void QuestPanel::changeTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    // Choosing the open tab again still refreshes its countdown.
    if (!tabs_.Select(tab)) tabSelected(tab);
}

void QuestPanel::tabSelected(int tab) {
    // Must come before the refresh below, which chooses the reset time by currentTab_.
    currentTab_ = tab;
    if (countdownBox_) countdownBox_->setVisible(false);
    if (tab == TAB_DAILY || tab == TAB_WEEKLY || tab == TAB_WEEKLY_GUILD) {
        // A full second makes the ticker fire at once; with less, the box could go on showing the
        // previous tab's countdown until the second was complete.
        updateRefreshTime(1.0f);
        if (countdownBox_) countdownBox_->setVisible(true);
    }
    UpdateUi(0);
}

// Covers all the tabs, not just the open one, so switching tabs needs no refill. Pages without
// rows are passed over.
void QuestPanel::updateList() {
    if (!rootNode) return;
    for (int t = 0; t < kTabs; ++t)
        if (QuestListPage* page = Page(t); page && page->RowCount() > 0) page->Fill(t, getRepeatType(t));
}

void QuestPanel::updateRefreshTime(float dt) {
    // One refresh per call however long the frame; the rest carries.
    if (refresh_.Tick(dt) == 0) return;
    // The two weekly tabs share one reset. The achievement and growth package tabs leave the index
    // at -1 and return with the text untouched.
    int index = -1;
    if (currentTab_ == TAB_DAILY) index = World::RESET_DUNGEON;
    else if (currentTab_ == TAB_WEEKLY || currentTab_ == TAB_WEEKLY_GUILD) index = World::RESET_WEEKLY;
    if (index < 0) return;
    countdownText_ = TextFormat::Format("%s %s", castle_reads::text("LEFT_TIME"),
                                        GameLogic::GetTimeInfo(castle_reads::resetCountdown(index)));
    Refresh();
}

void QuestPanel::updateNotification() {
    for (int t = 0; t < kBadgedTabs; ++t)
        if (badges_[size_t(t)]) badges_[size_t(t)]->setVisible(castle_reads::badgeRaised(qb::kTabBadges[t]));
}

// The row comes without its tab; currentTab_ supplies that, as the pressed row belongs to the open
// page.
void QuestPanel::TouchReward(int row) {
    if (currentTab_ == TAB_GROWTH_PACKAGE) {
        const User* user = castle_reads::player();
        const Inventory* inventory = user ? user->GetInventory() : nullptr;
        // A missing player or inventory counts as not holding the package: the shop opens and no
        // claim is sent.
        if (!inventory || !inventory->GetItemByDataId(qb::kPackageItemType, qb::kGrowthPackageItem)) {
            ShowPackageShopPanel(qb::kGrowthPackageShopTab);
            return;
        }
    }
    // The position is resolved to a mission at the moment of the tap, and the request carries the
    // mission's data id. Nothing on the board changes here; the rows follow when the mission
    // update arrives.
    const MissionManager* missions = castle_reads::missions();
    const Mission* m = missions ? missions->GetByIndex(getRepeatType(currentTab_), row) : nullptr;
    if (m) SendGameRequest(kReceiveMissionRewardReq, m->GetDataId());
}
