// The arena's panels: the rankings.
#include "Classes/Arena/ArenaPanel.h"
#include "Classes/Arena/DuelResultPanel.h"
#include "Classes/Arena/DuelStartEffectPanel.h"
#include "Classes/Arena/LeagueUpgradeAnimPanel.h"
#include "Classes/Arena/RankerCutRankingTabMenuPanel.h"
#include "Classes/Arena/RankerCutRewardPanel.h"
#include "Classes/Arena/RankerCutStepRewardPanel.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Arena/RankingTabMenuPanel.h"
#include "Classes/Arena/ShowRankerDetailPanel.h"
#include "Classes/Arena/SimpleGuildMemberListPanel.h"
#include "Classes/Arena/UserLeagueInfoPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "framework/Base/PacketBase.h"

namespace arena_panels {

using namespace panel_steps;
using P = PanelType;

constexpr size_t kListRankingTypeAt = 0;  // 83, 379: int8 RankingType

// 83, 379: the ranking window of the list's ranking type.
void rankingList(PanelManager& pm, const PacketBase& packet) {
    // Left unset here because each case below, the default included, assigns it.
    PanelType window;
    // Three types have a window of their own; a type outside them, known or not, falls to
    // RankingTabMenuPanel.
    switch (packet.i8(kListRankingTypeAt)) {
        case RANKING_TYPE_CHALLENGE_TOWER: window = P::ChallengeRankingTabMenuPanel; break;
        case RANKING_TYPE_RANKER_CUT: window = P::RankerCutRankingTabMenuPanel; break;
        case RANKING_TYPE_BOSS_CHALLENGE: window = P::BossChallengeRankingTabMenuPanel; break;
        default: window = P::RankingTabMenuPanel; break;
    }
    // Create comes before Hand, so that the window exists by the time the message is passed to it.
    Run(pm, packet, {Create(window), Hand(window)});
}

// The lists reach the window of their ranking type (made first), and 83 the
// arena too; the other panels say what they hear in their own rows.
const PanelHears kRankingHears[] = {
    {{ByController(GameMessage::GetRankingListRes)}, {Call(rankingList), Hand(P::ArenaPanel)}},
    {{ByController(GameMessage::GetGuildRankingListRes)}, {Call(rankingList)}},
};

const PanelHears kLeagueInfoHears[] = {
    {{ByController(ClientEvent::UserLeagueInfoOpenEvent)}, {Open(P::UserLeagueInfoPanel)}},
};

// The arena's child pages, such as DuelLeaguePanel, have no row here, since ArenaPanel makes them
// from its layout. The ranking hears hang on RankingTabMenuPanel's row, though the step behind
// them may create another ranking window; two of those, the challenge tower's and the boss
// challenge's, are not in this table either.
const PanelRow kArenaPanels[] = {
    PANEL(ArenaPanel),
    PANEL(DuelStartEffectPanel),
    PANEL(DuelResultPanel),
    PANEL(LeagueUpgradeAnimPanel),
    PanelHearing(PANEL(RankingTabMenuPanel), kRankingHears),
    PANEL(SimpleGuildMemberListPanel),
    PANEL(ShowRankerDetailPanel),
    PanelHearing(PANEL(UserLeagueInfoPanel), kLeagueInfoHears),
    PANEL(RankerCutRewardPanel),
    PANEL(RankerCutStepRewardPanel),
    PANEL(RankerCutRankingTabMenuPanel),
};

}  // namespace arena_panels

PanelRowSpan ArenaPanelRows() { return RowsOf(arena_panels::kArenaPanels); }
