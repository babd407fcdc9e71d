/*
 * Holds one ranking list per tab in a single window and sends each incoming list to the tab it
 * belongs to. The tab index is also the sub-key of the ranking, so the same number picks the
 * caption, the list that is made and the page that takes an answer. Tabs change through changeTab,
 * and settleTab then recolours the captions and records the current tab, whether the tab window's
 * hook or changeTab itself calls it.
 */
#include "Classes/Arena/RankerCutRankingTabMenuPanel.h"

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Arena/RankingTabMenuPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"

namespace {

constexpr size_t kCutRankingTypeAt = 0;  // 83: int8 RankingType
constexpr size_t kCutSubKeyAt = 1;       // 83: int16 sub-key, the tab
constexpr size_t kCutOpenTabAt = 0;      // 10037: int16 tab

// The order is the tab order and so the sub-key order: sub-key 2 belongs to
// "CHALLENGE_RANKING_TAB_HARD".
const char* const kCutTabCaptions[RankerCutRankingTabMenuPanel::kTabCount] = {
    "CHALLENGE_RANKING_TAB_TOTAL", "CHALLENGE_RANKING_TAB_NORMAL", "CHALLENGE_RANKING_TAB_HARD",
    "CHALLENGE_RANKING_TAB_NIGHTMARE"};

bool cutTabInRange(int tab) { return tab >= 0 && tab < RankerCutRankingTabMenuPanel::kTabCount; }

}  // namespace

bool RankerCutRankingTabMenuPanel::Build() {
    // These are the row indices of the list below, used both by Under and to pick the built nodes,
    // so the first three rows must keep this order.
    enum { kBackdrop, kFrame, kInner };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Cascade(),
        NineSliceRow("public_window05.png", Points(590, 624), {0.5f, 0.49f}, 100).Under(kBackdrop).Cascade()
            .Name("frame"),
        NineSliceRow("public_window03.png", Points(576, 488), {0.5f, 0.555f}, 100).Under(kFrame).Name("window"),
        NineSliceRow("public_window03sub.png", Points(567, 62), {0.5f, 1}, 0).Under(kInner).Anchor(0.5f, 1),
        ButtonRow("button_exit.png", {0.975f, 0.989f}, 100).Under(kFrame).Sound(Click::Popup).Closes().Name("close"),
    }, this);
    rootNode = n[kBackdrop];
    if (!rootNode) return false;
    std::vector<TabWindow::Tab> tabs;
    // Each tab gets a maker rather than a list, and t is captured by value so that a maker run
    // later still asks for its own sub-key.
    for (int t = 0; t < kTabCount; ++t)
        tabs.push_back({kCutTabCaptions[t],
                        [t]() -> PanelBase* { return MakeRankingList(RANKING_TYPE_RANKER_CUT, int16_t(t)); }});
    // Without the window node the strip is laid out for 576 by 488, the size that node is given
    // above.
    const TabStrip look = RankingTabs(n[kInner] ? n[kInner]->contentSize() : eng::Size(576, 488), 0.932f);
    tabs_.Build(this, n[kInner], n[kFrame], look, std::move(tabs));
    tabs_.OnSelect([this](int tab) { settleTab(tab); });
    return true;
}

// Gives null when the tab's page is null or is not a ranking list, so callers have to check.
RankingListPanel* RankerCutRankingTabMenuPanel::List(int tab) const {
    return dynamic_cast<RankingListPanel*>(tabs_.Page(tab));
}

// When Select returns false the hook has not settled the tab, so the current page is shown again
// and the captions are settled by hand.
void RankerCutRankingTabMenuPanel::changeTab(int tab) {
    if (!cutTabInRange(tab)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid ranker cut tab, tab:%d", LOG_SRC, tab);
        return;
    }
    if (tabs_.Select(tab)) return;  // settled through the tab window's hook
    tabs_.ShowCurrent();
    settleTab(tab);
}

// Goes over all captions, not just the old and new one, so the result does not depend on which tab
// was current before.
void RankerCutRankingTabMenuPanel::settleTab(int tab) {
    for (size_t i = 0; i < tabs_.Bar().Count(); ++i) {
        eng::Label* caption = tabs_.Bar().At(i).caption;
        const eng::Color3B c = int(i) == tab ? eng::Color3B::WHITE : eng::Color3B::GRAY;
        if (caption) caption->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
    }
    current_ = tab;
}

// The lists come by the rankings' step, which creates the window first.
const PanelHear<RankerCutRankingTabMenuPanel> RankerCutRankingTabMenuPanel::kHears[] = {
    {Asked(GameMessage::GetRankingListRes), &RankerCutRankingTabMenuPanel::onList, kOnceBuilt},
    {ByController(ClientEvent::RankerCutRankingOpenEvent), &RankerCutRankingTabMenuPanel::onOpen,
     kCreateFirst | kOnceBuilt},
};

PanelHearsSpan RankerCutRankingTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

// Answers for other ranking types arrive here too and are left alone. The sub-key is checked
// before it is used as a tab index, so -1 or 4 never reaches the tab window.
void RankerCutRankingTabMenuPanel::onList(const PacketBase& p) {
    if (p.i8(kCutRankingTypeAt) != RANKING_TYPE_RANKER_CUT) return;
    const int16_t subKey = p.i16(kCutSubKeyAt);
    // No list for another sub-key: the answer is dropped.
    if (!cutTabInRange(subKey)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid ranker cut ranking sub key, subKey:%d", LOG_SRC, int(subKey));
        return;
    }
    // A list is made on its tab's first use or its first answer.
    if (auto* list = dynamic_cast<RankingListPanel*>(tabs_.Make(subKey))) list->ProcessPacket(&p);
}

// The tab is chosen before the window shows. A tab out of range is only logged, and the window
// still opens on the tab it had.
void RankerCutRankingTabMenuPanel::onOpen(const PacketBase& p) {
    changeTab(p.i16(kCutOpenTabAt));
    ShowPanel();
}
