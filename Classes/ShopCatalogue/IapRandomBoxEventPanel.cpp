/*
 * Builds a popup that shows how far the player's event counter has come towards the largest
 * purchase count in the accessory event table. The nodes are described as rows whose texts,
 * percentages and visibility are bound to members; the update methods change those members, and
 * Refresh carries them to the nodes. ShowPanel first renews the countdown, then runs changeTab,
 * which clears the shown counts and has them rebuilt, and only then makes the window visible. Init
 * has to succeed first, as ShowPanel does nothing without the window it finds.
 */
#include "Classes/ShopCatalogue/IapRandomBoxEventPanel.h"

#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/EventTables.h"
#include "platform/engine/ProgressTimer.h"

namespace random_box_event {

constexpr int8_t kEventItemType = 6;  // the random box event counter
constexpr int16_t kAccessoryCounter = 1;
const eng::Color3B kGold(254, 186, 0);
const eng::Color4B kTabOff(179, 179, 179, 255);
const eng::Color4B kTabOn(255, 255, 255, 255);

// "<desc> <item> <give>" of reward line n (from 1).
std::string rewardText(int n) {
    return TextFormat::Format("%s %s %s", TextFor(TextFormat::Format("%s_%d", "RANDOMBOX_EVENT_REWARD_DESC", n)).c_str(),
                              TextFor(TextFormat::Format("%s_%d", "RANDOMBOX_EVENT_REWARD_ITEM", n)).c_str(),
                              TextFor("RANDOMBOX_EVENT_REWARD_GIVE").c_str());
}

eng::Vec2 rewardAt(int32_t language, int j) {
    if (language == TEXT_LANGUAGE_ENGLISH) return {0.15f, 0.45f - float(j) * 0.081f};
    if (language == TEXT_LANGUAGE_JAPANESE) return {0.2f, 0.46f - float(j) * 0.082f};
    return {0.23f, 0.45f - float(j) * 0.085f};
}

// Any missing link, from the world down to the item, counts as holding none.
int32_t held(int8_t type, int16_t dataId) {
    const World* w = World::IfExists();
    const User* u = w ? w->GetUser() : nullptr;
    const Inventory* inv = u ? u->GetInventory() : nullptr;
    const Item* item = inv ? inv->GetItemByDataId(type, dataId) : nullptr;
    return item ? item->GetCount() : 0;
}

}  // namespace random_box_event

namespace rbe = random_box_event;


void IapRandomBoxEventPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 120);
    TextManager* tm = TextManager::GetInstance();
    const int32_t language = tm->GetLanguageType();
    const bool jp = language == TEXT_LANGUAGE_JAPANESE;
    const std::string nameFont = tm->GetNameFont();
    const eng::Color4B black = eng::Color4B::BLACK;
    const eng::Color3B white(255, 255, 255);

    // AddRow gives the row's index and Under takes it, so a parent must be in the list before its
    // children. The same indexes pick the root and the window out of the built nodes.
    std::vector<NodeRow> rows;
    const int root = AddRow(rows, ContentRow(parent, 100));
    const int window = AddRow(rows, NineSliceRow("stage_box2.png", Points(926, 600), {0.5f, 0.48f}, 110)
                                        .Under(root).Name("window"));
    rows.push_back(NineSliceRow("help_window.png", Points(926, 602), {0.5f, 0.5f}, 0).Under(window));
    rows.push_back(NineSliceRow("pvp_line1.png", Points(810, 350), {0.5f, jp ? 0.46f : 0.45f}, 0).Under(window)
                       .Opacity(90));
    rows.push_back(ButtonRow("button_exit.png", {0.993f, 0.992f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
                       .Under(window).Sound(Click::Popup).Name("close"));
    // The selected tab is the disabled one: that gives it the "on" picture and stops it from being
    // pressed again.
    NodeRow tab = ButtonRow("tap_off.png", {jp ? 0.087f : 0.075f, 1}, 100,
                            [this](eng::ui::Button* b) { changeTab(b ? b->tag() : 0); })
                      .Under(window).Disabled("tap_on.png").Anchor(0.5f, 0).Tag(PURCHASE_EVENT_TAB_ACCESSORY)
                      .Name("tab0").Enabled([this] { return currentTab_ != PURCHASE_EVENT_TAB_ACCESSORY; });
    // Must be done before the row is moved into the list below.
    if (jp) tab.Size(Points(160, 51));
    const int tabAt = AddRow(rows, std::move(tab));
    rows.push_back(LabelRow("INVENTORY_ACCESSORY", jp ? 23 : 27, {0.5f, 0.4f}, 100).Under(tabAt).Alias()
                       .Font(nameFont).Color(white).Outline(black, 1).Name("tabLabel0"));
    const int timeBox = AddRow(rows, NineSliceRow("quest_box3.png", jp ? Points(225, 40) : Points(168, 33),
                                                  {jp ? 0.85f : 0.87f, 0.9f}, 100).Under(window));
    NodeRow caption = LabelRow("LEFT_TIME", jp ? 18 : 17, {jp ? 0.04f : 0.225f, jp ? 0.495f : 0.5f}, 100)
                          .Under(timeBox).Alias().Color(white).Outline(black, 1);
    NodeRow left = LabelRow("", jp ? 18 : 17, {jp ? 0.44f : 0.68f, jp ? 0.495f : 0.5f}, 100).Under(timeBox)
                       .Color(white).Outline(black, 1).Name("leftTime").Text([this](size_t) { return leftTime_; });
    // Anchored at the left edge, both texts keep their start and grow to the right; in the other
    // languages they stay centred on their positions.
    if (jp) {
        caption.Anchor(0, 0.5f);
        left.Anchor(0, 0.5f);
    }
    rows.push_back(std::move(caption));
    rows.push_back(std::move(left));
    rows.push_back(LabelRow("RANDOMBOX_EVENT_TITLE", jp ? 36 : 50, {0.5f, jp ? 0.92f : 0.89f}, 100).Under(window)
                       .Alias().Font(nameFont).Color(rbe::kGold).Outline(black, 1));
    rows.push_back(LabelRow("RANDOMBOX_EVENT_DESC_WEAPON", jp ? 21 : 27, {0.5f, jp ? 0.83f : 0.79f}, 100)
                       .Under(window).Alias().Font(nameFont).Color(white).Name("desc")
                       .Text([this](size_t) { return TextFor(descAlias_); }));
    // The gauge and the markers are children of this sprite and take on its 1.5 scale: a marker's
    // own 0.6 comes out as 0.9 in the window.
    const int gaugeBack = AddRow(rows, SpriteRow("guild_gaugeback.png", {0.48f, 0.54f}, 100).Under(window)
                                           .Anchor(0.5f, 0.5f).Scale(1.5f).Name("gaugeBack"));
    // The bar comes before the markers, which stand over its top edge.
    rows.push_back(GaugeRow("guild_gaugeback.png", "guild_gaugefront.png", 17, {0.5f, 0.5f}, 100).Under(gaugeBack)
                       .Name("gauge").Percent([this] { return gaugePercent_; }).Text([this] { return gaugeText_; }));
    // Markers count from 1 but are named from 0, so a shown count of 2 reveals mark0 and mark1.
    // The position given here is a start value that updateAcquisition replaces. Both k and j are
    // captured by value, since the bindings outlive the loops.
    for (int k = 1; k <= kMilestones; ++k) {
        const int mark = AddRow(rows, SpriteRow("icon_randombox1.png", {0.245f * float(k), 0.92f}, 100)
                                          .Under(gaugeBack).Anchor(0.5f, 0).Scale(0.6f).Hidden()
                                          .Name("mark" + std::to_string(k - 1))
                                          .Shown([this, k](size_t) { return k <= marksShown_; }));
        rows.push_back(LabelRow("RANDOMBOX_ACQUIRE", 29, {0.5f, 0.55f}, 100).Under(mark).Alias().Font(nameFont)
                           .Anchor(0.5f, 0.5f).Color(white).Outline(black, 1).Hidden()
                           .Name("acquired" + std::to_string(k - 1))
                           .Shown([this, k](size_t) { return k <= acquiredShown_; }));
    }
    for (int j = 0; j < kMilestones; ++j) {
        const eng::Vec2 at = rbe::rewardAt(language, j);
        rows.push_back(LabelRow(rbe::rewardText(j + 1), jp ? 20 : 30, {at.x, at.y}, 100).Under(window)
                           .Font(nameFont).Anchor(0, 0.5f).Color(white).Hidden().Name("reward" + std::to_string(j))
                           .Shown([this, j](size_t) { return j < rewardsShown_; }));
    }
    rows.push_back(LabelRow("RANDOMBOX_EVENT_REWARD_DESC_BOTTOM", 29, {0.5f, 0.095f}, 100).Under(window).Alias()
                       .Font(nameFont).Anchor(0.5f, 0.5f).Color(rbe::kGold).Outline(black, 1).Name("bottom"));

    const BuiltNodes n = BuildNodes(this, rows, this);
    window_ = n[size_t(window)];
    if (!KeepRoot(n[size_t(root)], window_ != nullptr, "random box event window", LOG_SRC)) return;
    // Has to be set before updateAccessory runs, because the markers are placed from this node's
    // size.
    gaugeBack_ = n.Get<eng::Node>("gaugeBack");
    tabLabels_[0] = n.Get<eng::Label>("tabLabel0");
    updateAccessory();
    currentTab_ = PURCHASE_EVENT_TAB_ACCESSORY;
    HidePanel(false);
}

// Counts from 0 like the node names; outside the range the result is null.
eng::Node* IapRandomBoxEventPanel::MilestoneMark(int k) const {
    return k >= 0 && k < kMilestones ? Named("mark" + std::to_string(k)) : nullptr;
}

eng::Label* IapRandomBoxEventPanel::AcquiredLabel(int k) const {
    return k >= 0 && k < kMilestones ? Named<eng::Label>("acquired" + std::to_string(k)) : nullptr;
}

eng::Label* IapRandomBoxEventPanel::RewardLine(int j) const {
    return j >= 0 && j < kMilestones ? Named<eng::Label>("reward" + std::to_string(j)) : nullptr;
}

eng::Label* IapRandomBoxEventPanel::LeftTime() const { return Named<eng::Label>("leftTime"); }

void IapRandomBoxEventPanel::ShowPanel() {
    // Leaving early when already visible also keeps a repeated call from adding another second to
    // the countdown's timer.
    if (!window_ || isVisible()) return;
    // Passing a full second makes updateLeftTime reach its threshold at once, so the popup doesn't
    // open with an old countdown.
    UpdateUi(1.0f);
    changeTab(currentTab_);
    setVisible(true);
    touchEnable(true);
}

void IapRandomBoxEventPanel::UpdateUi(float dt) { updateLeftTime(dt); }

void IapRandomBoxEventPanel::changeTab(int tab) {
    // A bad tab is refused before anything changes, so the current tab and its contents stay.
    if (tab < 0 || tab >= kTabs) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid purchase event tab, tab:%d", LOG_SRC, tab);
        return;
    }
    currentTab_ = tab;
    for (int t = 0; t < kTabs; ++t)
        if (tabLabels_[size_t(t)]) tabLabels_[size_t(t)]->setTextColor(rbe::kTabOff);
    if (tabLabels_[size_t(tab)]) tabLabels_[size_t(tab)]->setTextColor(rbe::kTabOn);
    // The updates only ever raise these counts, so they must be cleared here; otherwise markers
    // and lines from an earlier, larger result would stay visible.
    marksShown_ = acquiredShown_ = rewardsShown_ = 0;
    if (tab == PURCHASE_EVENT_TAB_ACCESSORY) updateAccessory();
    Refresh();
}

void IapRandomBoxEventPanel::updateAccessory() {
    descAlias_ = "RANDOMBOX_EVENT_DESC_ACCESSORY";
    const CommonData* t = CurrentTables();
    // Zero rows without tables, so the loop never dereferences the null pointer, and the gauge
    // ends up empty.
    const int rows = t ? t->Tables().accessoryEvents.size() : 0;
    long long target = 0;
    for (int i = 0; i < rows; ++i) {
        const AccessoryEventData* row = GetAccessoryEventDataByIndex(*t, i);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random box event data, index: %d", LOG_SRC, i);
            // Leaves the gauge values as they were, but still shows the new description and the
            // lines counted so far.
            Refresh();
            return;
        }
        // The target is the largest count, not the sum: rows of 10, 20 and 40 give 40.
        target = std::max<long long>(target, row->purchaseCount);
        // The popup has four lines; the rows past them still count toward the target.
        if (i < kMilestones) rewardsShown_ = std::max(rewardsShown_, i + 1);
    }
    // Logged once per panel, though this runs each time the popup opens. With four milestones a
    // target of 49 still fits, since 49 / 10 is 4, while 50 does not.
    if (!overflowLogged_ && (rows > kMilestones || target / 10 > kMilestones)) {
        overflowLogged_ = true;
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,random box event past the popup, rows:%d, target:%lld", LOG_SRC, rows,
                   target);
    }
    updateAcquisition(target, rbe::kEventItemType, rbe::kAccessoryCounter);
}

// Each ten of the target is a milestone. With 25 held of 40 the text is "25/40", the bar stands at
// 62.5 percent, four markers show and two are labelled as acquired.
void IapRandomBoxEventPanel::updateAcquisition(long long target, int8_t itemType, int16_t dataId) {
    if (target < 0) target = 0;
    // Capped at the target, so 57 held of 40 reads "40/40" and the bar stops at 100 percent.
    const long long shown = std::min<long long>(rbe::held(itemType, dataId), target);
    gaugeText_ = TextFormat::Format("%lld/%lld", shown, target);
    // An empty table has no target: an empty bar, not a division by zero.
    gaugePercent_ = target > 0 ? float(shown) / float(target) * 100.0f : 0.0f;
    const long long milestones = target / 10;
    if (gaugeBack_ && milestones > 0) {
        // The unscaled size is right here, because children are placed in their parent's own
        // coordinates and the scale is applied afterwards.
        const eng::Size g = gaugeBack_->contentSize();
        // The small deduction keeps the last marker just inside the bar's end: for a target of 40
        // the step is 0.246 and the fourth marker stands at 0.984 of the width. A target of 50
        // gives 0.196, and the four markers end at 0.784.
        const float step = 1.0f / float(milestones) - 0.004f;
        const int marks = int(std::min<long long>(milestones, kMilestones));
        for (int k = 1; k <= marks; ++k)
            if (eng::Node* mark = MilestoneMark(k - 1))
                mark->setPosition(eng::Vec2(float(k) * step * g.width, 0.9f * g.height));
        marksShown_ = std::max(marksShown_, marks);
    }
    // Only full tens count, so 19 gives 1. A negative count gives 0, and the result stops at the
    // number of labels.
    const long long reached = std::min<long long>(shown < 0 ? 0 : shown / 10, kMilestones);
    acquiredShown_ = std::max(acquiredShown_, int(reached));
    Refresh();
}

void IapRandomBoxEventPanel::updateLeftTime(float dt) {
    timeAccumulator_ += dt;
    if (timeAccumulator_ < 1.0f) return;
    const World* w = World::IfExists();
    // Without a world the old text stays, but the second is still used up below.
    if (w) {
        leftTime_ = GameLogic::GetTimeInfo(w->GetResetCountdown(World::RESET_WEEKLY));
        Refresh();
    }
    // Subtracting keeps the remainder, so 1.25 leaves 0.25 for the next second. One call takes off
    // a single second: after a step of 3 the next two calls refresh the text as well.
    timeAccumulator_ -= 1.0f;
}
