/*
 * Shows the challenge tower's ranking in a window with a single tab. The open event selects the
 * tab and shows the window, and ranking answers are filtered by type and sub-key before they reach
 * the list.
 */
#include "Classes/Raid/ChallengeRankingTabMenuPanel.h"

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"

namespace {
constexpr size_t kTowerRankingTypeAt = 0;  // 83: int8 RankingType, int16 sub-key
constexpr size_t kTowerSubKeyAt = 1;
constexpr size_t kTowerEventTabAt = 0;  // 10015: int16 tab + 1
}  // namespace

void ChallengeRankingTabMenuPanel::Init(eng::Node* parent) {
    Build(parent, {"public_window05.png", Points(590, 624), Points(576, 488), 0.555f, Points(567, 62),
                   "TEXT_AREA_TOWER", 23, RANKING_TYPE_CHALLENGE_TOWER, kTowerSubKey});
}

void ChallengeRankingTabMenuPanel::changeTab(int tab) {
    // A tab other than 0 and a list not yet built end alike: one debug line and no change.
    RankingListPanel* list = tab == 0 ? List() : nullptr;
    if (!list) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,no tower ranking tab %d", LOG_SRC, tab);
        return;
    }
    // One tab: its list is hidden and shown again, which refreshes it.
    list->HidePanel(false);
    // When Select returns false the tab was not switched, so the list hidden above has to be shown
    // here.
    if (!tabs_.Select(tab)) list->ShowPanel();
    current_ = tab;
}

const PanelHear<ChallengeRankingTabMenuPanel> ChallengeRankingTabMenuPanel::kHears[] = {
    // Handed by the arena's ranking step, which creates the window first.
    {Asked(GameMessage::GetRankingListRes), &ChallengeRankingTabMenuPanel::onList, kOnceBuilt},
    {ByController(ClientEvent::ChallengeRankingOpenEvent), &ChallengeRankingTabMenuPanel::onOpen,
     kCreateFirst | kOnceBuilt},
};

PanelHearsSpan ChallengeRankingTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

void ChallengeRankingTabMenuPanel::onList(const PacketBase& p) {
    if (p.i8(kTowerRankingTypeAt) != RANKING_TYPE_CHALLENGE_TOWER) return;
    // The sub-key is the tab plus one, so sub-key 1 belongs to tab 0 and other lists are dropped.
    if (p.i16(kTowerSubKeyAt) - 1 != 0) return;
    if (RankingListPanel* list = List()) list->ProcessPacket(&p);
}

void ChallengeRankingTabMenuPanel::onOpen(const PacketBase& p) {
    // The tower panel's button posts the bytes 1 and 0, which read as 1 and give tab 0.
    const int tab = p.i16(kTowerEventTabAt) - 1;
    if (tab != 0) return;
    changeTab(tab);
    ShowPanel();
}
