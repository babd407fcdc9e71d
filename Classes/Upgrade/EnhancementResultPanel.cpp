/*
 * Turns the answer of an enhancement run into a list of coloured lines and a box of what was
 * spent. SetData hands the packet to UpdateUi, which reads it at once, sums the costs and fills
 * lines_. The pooled rows then draw from lines_, while setConsumedCost decides which scroll slots
 * appear. The last call, setScrollPosition, refreshes the bound labels, so the totals and texts
 * must be set before it.
 */
#include "Classes/Upgrade/EnhancementResultPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Upgrade/EnhanceStepResult.h"

namespace enhancement_result {

constexpr int kResultSheet = 5;
// Enough for the longest answer: 25 records, each giving at most a failure line and a success
// line.
constexpr size_t kRowCount = 50;
// The scroll ids a record may carry; each has its own total in UpdateUi.
constexpr int16_t kScroll = 2000, kAccessoryScroll = 2080, kHighScroll = 2120;
const Look kFailed = Look().Color(214, 219, 223).FontSize(22), kSucceeded = Look().Color(255, 215, 0).FontSize(25);

}  // namespace enhancement_result

namespace er = enhancement_result;

// Builds the fixed window once, then the pool of list rows. The labels and scroll images are bound
// to members, so a new answer changes values and not nodes.
void EnhancementResultPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning({er::kResultSheet});
    AttachAt(parent, 120);
    // These name the first eight rows below by position and serve as parents in Under. A row added
    // or moved among them needs the same change here, or children land under the wrong parent.
    enum { kMask, kOuter, kInner, kTitleBar, kTitle, kListFrame, kList, kCostBox };
    const auto centre = eng::TextHAlignment::CENTER;
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0),
        NineSliceRow("public_window04.png", Points(600, 620), {0.5f, 0.495f}, 0).Name("window"),
        NineSliceRow("popup_window1.png", Points(570, 592), {0.5f, 0.5f}, 0).Under(kOuter),
        NineSliceRow("public_window03sub.png", Points(570, 64), {0.5f, 1}, 0).Under(kInner).Anchor(0.5f, 1),
        LabelRow("TEXT_ENHANCE_RESULT_TITLE", 34, {0.5f, 0.5f}, 0).Under(kTitleBar).Alias().Looks(Golden())
            .Align(centre).Name("title").Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.495f, 0.5f)),
        NineSliceRow("popup_window2.png", Points(540, 385), {0.5f, 0.88f}, 0).Under(kInner).Anchor(0.5f, 1),
        ListRow(Points(537, 375), {0.5f, 1}, 0).Under(kListFrame).Anchor(0.5f, 1).Offset(0, -6).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5, OfParent(0.03f, 0.03f)).Name("list"),
        NineSliceRow("popup_window2.png", Points(540, 110), {0.5f, 0.21f}, 0).Under(kInner).Anchor(0.5f, 1)
            .Name("costBox"),
        LabelRow("TEXT_COST_CONSUMED_LIST", 30, {0.5f, 0.8f}, 0).Under(kCostBox).Alias().Looks(Golden()).Align(centre),
        SpriteRow("ingame_gold.png", {0.05f, 0.4f}, 0).Under(kCostBox).Scale(0.9f),
        LabelRow("0", 23, {0.22f, 0.4f}, 0).Under(kCostBox).Looks(Golden()).Name("gold")
            .Text([this] { return std::to_string(gold_); }),
        SpriteRow("enhancement_scroll.png", {0.4f, 0.4f}, 0).Under(kCostBox).Scale(0.5f).Name("scroll1")
            .Image([this] { return firstIcon_; }).Shown([this] { return both_ || !secondOnly_; }),
        LabelRow("0", 23, {0.575f, 0.4f}, 0).Under(kCostBox).Looks(Golden()).Name("scroll1Count")
            .Text([this] { return first_; }).Shown([this] { return both_ || !secondOnly_; }),
        // Alone, the second slot stands where the first would.
        SpriteRow("enhancement_scroll_high.png", {0.74f, 0.4f}, 0).Under(kCostBox).Scale(0.5f).Name("scroll2")
            .Shown([this] { return both_ || secondOnly_; })
            .LookOf([this] { return Look().At(both_ ? 0.74f : 0.4f, 0.4f); }),
        LabelRow("0", 23, {0.87f, 0.4f}, 0).Under(kCostBox).Looks(Golden()).Name("scroll2Count")
            .Text([this] { return second_; }).Shown([this] { return both_ || secondOnly_; })
            .LookOf([this] { return Look().At(both_ ? 0.87f : 0.575f, 0.4f); }),
        ButtonRow("button_exit.png", {0.975f, 0.985f}, 120).Under(kOuter).Sound(Click::Popup).Closes().Name("exit"),
    }, this);
    rootNode = n[kOuter];
    // A pool row is a background with one label; Under(0) refers to this small list, not to the
    // window's rows. The label takes its text and look from the entry of lines_ with the row's own
    // index.
    rows_.Build(er::kRowCount, {
        LayoutRow("public_window01sub.png", Points(510, 50), {0, 0}, 0).SlicedBackground(),
        LabelRow("", 23, {0.5f, 0.5f}, 0).Under(0).Outline().Align(centre, eng::TextVAlignment::CENTER).Name("text")
            .Text(OfRow(lines_, &Line::text)).LookOf(OfRow(lines_, &Line::look)),
    });
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    HidePanel(false);
}

// Fills before showing, so the modal window opens with the new run. A null message leaves the
// earlier list and costs in place and still shows the panel.
void EnhancementResultPanel::SetData(const PacketBase* message) {
    pending_ = message;
    UpdateUi(0);
    ShowPanel();
}

// Does nothing unless SetData has just left an answer, so other calls keep what is displayed.
void EnhancementResultPanel::UpdateUi(float) {
    if (!pending_) return;
    // Read now: the answer lives only as long as its dispatch.
    const EnhanceAnswer answer = EnhanceAnswer::Read(*pending_);
    pending_ = nullptr;
    // Totals belong to one run and start over here; the slot texts are not reset.
    gold_ = scrolls_ = accessoryScrolls_ = highScrolls_ = 0;
    lines_.clear();
    for (const EnhanceStepResult& r : answer.steps) {
        gold_ += r.gold();
        const int16_t id = r.scrollId();
        // Picks the total that this record's scrolls are added to, null for an id outside the
        // three.
        int64_t* total = id == er::kScroll ? &scrolls_
                         : id == er::kAccessoryScroll ? &accessoryScrolls_
                         : id == er::kHighScroll ? &highScrolls_ : nullptr;
        // An unknown scroll ends the list there: its gold counts, nothing after it.
        if (!total) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid scroll id, %d", LOG_SRC, int(id));
            break;
        }
        *total += r.scrollCount();
        // One record can give both lines: step 7 with 3 failures and a success adds a failure line
        // holding the count 3, then a success line. A record with neither adds to the costs only.
        if (r.failCount() > 0) {
            const std::string count = TextFor("TEXT_ENHANCE_RESULT_FAIL_COUNT", r.failCount());
            lines_.push_back({TextFor("TEXT_ENHANCE_RESULT_FAIL", r.step()) + " (" + count + ")", er::kFailed});
        }
        if (r.success() > 0) lines_.push_back({TextFor("TEXT_ENHANCE_RESULT_SUCCESS", r.step()), er::kSucceeded});
    }
    // Comes after lines_ is complete, since the rows read their text from it. An empty answer
    // refills with 0 rows.
    rows_.Refill(lines_.size(), nullptr);
    setConsumedCost();
}

// With 12 plain and 3 high scrolls both slots show, 12 in the first and 3 in the second. With 3
// high scrolls alone, only the second shows, moved to the first one's place at 0.4. With no
// scrolls at all, both flags are false and the first slot stays visible.
void EnhancementResultPanel::setConsumedCost() {
    // The first slot shows plain scrolls, else accessory scrolls, else keeps
    // what an earlier run put there; high scrolls show beside plain ones, or
    // alone when neither of the others was spent.
    const bool plain = scrolls_ >= 1, accessory = !plain && accessoryScrolls_ >= 1;
    const bool high = !accessory && highScrolls_ >= 1;
    if (plain || accessory) {
        firstIcon_ = plain ? "enhancement_scroll.png" : "icon_accessory_enhancement_scroll.png";
        first_ = std::to_string(plain ? scrolls_ : accessoryScrolls_);
    }
    if (high) second_ = std::to_string(highScrolls_);
    setScrollPosition(plain && high, !plain && high);
}

// The refresh applies everything bound in the cost box, the gold and the slot texts included, and
// not just the two flags.
void EnhancementResultPanel::setScrollPosition(bool both, bool secondOnly) {
    both_ = both;
    secondOnly_ = secondOnly;
    Refresh();
}
