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

// 83, 379: the ranking window of the list's ranking type; 83 also reaches
// the arena panel.
void rankingList(PanelManager& pm, const PacketBase& packet) {
    PanelType window;
    switch (packet.i8(kListRankingTypeAt)) {
        case RANKING_TYPE_CHALLENGE_TOWER: window = P::ChallengeRankingTabMenuPanel; break;
        case RANKING_TYPE_RANKER_CUT: window = P::RankerCutRankingTabMenuPanel; break;
        case RANKING_TYPE_BOSS_CHALLENGE: window = P::BossChallengeRankingTabMenuPanel; break;
        default: window = P::RankingTabMenuPanel; break;
    }
    Run(pm, packet, {Create(window), Hand(window)});
    if (packet.type() == GameMessage::GetRankingListRes) Run(pm, packet, {Hand(P::ArenaPanel)});
}

const PanelHears kRankingHears[] = {
    {{ByController(GameMessage::GetRankingListRes), ByController(GameMessage::GetGuildRankingListRes)},
     {Call(rankingList)}},
    {{ByController(ClientEvent::WeeklyEventRankingOpenEvent)}, {Create(P::RankingTabMenuPanel), Hand(P::RankingTabMenuPanel)}},
};
const PanelHears kGuildMemberHears[] = {
    {{ByController(GameMessage::GetSimpleGuildMemberListRes)},
     {Create(P::SimpleGuildMemberListPanel), Hand(P::SimpleGuildMemberListPanel)}},
};
const PanelHears kDetailHears[] = {
    {{ByController(GameMessage::GetRankerDetailRes), ByController(GameMessage::GetFriendDetailRes),
      ByController(GameMessage::GetGuildMemberDetailRes), ByController(ArenaMessage::GetOnlineUserDetailRes)},
     {Create(P::ShowRankerDetailPanel), Hand(P::ShowRankerDetailPanel)}},
};

const PanelHears kLeagueInfoHears[] = {
    {{ByController(ClientEvent::UserLeagueInfoOpenEvent)}, {Open(P::UserLeagueInfoPanel)}},
};

const PanelHears kRankerCutRankingHears[] = {
    {{ByController(ClientEvent::RankerCutRankingOpenEvent)},
     {Create(P::RankerCutRankingTabMenuPanel), Hand(P::RankerCutRankingTabMenuPanel)}},
};

// The arena's own messages; 2011 is handed on by the lobby's entry (fan-out).
const PanelHears kArenaHears[] = {
    {{ByController(GameMessage::SearchTrainingTargetRes), ByController(GameMessage::StartTrainingFail),
      ByController(GameMessage::RevengeRes), ByController(ClientEvent::AutoEntranceEvent),
      ByController(GameMessage::ChangeUserSettingsRes)},
     {Hand(P::ArenaPanel)}},
    {{ByController(GameMessage::FinishTrainingNotify), ByController(ArenaMessage::StartDuelFail)},
     {Hand(P::ArenaPanel), Hand(P::DuelResultPanel)}},
};

// The duel HUD hands the entry on once it has shown itself.
const PanelHears kDuelStartHears[] = {
    {{ByHud(ArenaMessage::EnterDuelBattleNotify)}, {Hand(P::DuelStartEffectPanel)}},
};

const PanelRow kArenaPanels[] = {
    PanelHearing(PANEL(ArenaPanel), kArenaHears),
    PanelHearing(PANEL(DuelStartEffectPanel), kDuelStartHears),
    PANEL(DuelResultPanel),
    PANEL(LeagueUpgradeAnimPanel),
    PanelHearing(PANEL(RankingTabMenuPanel), kRankingHears),
    PanelHearing(PANEL(SimpleGuildMemberListPanel), kGuildMemberHears),
    PanelHearing(PANEL(ShowRankerDetailPanel), kDetailHears),
    PanelHearing(PANEL(UserLeagueInfoPanel), kLeagueInfoHears),
    PANEL(RankerCutRewardPanel),
    PANEL(RankerCutStepRewardPanel),
    PanelHearing(PANEL(RankerCutRankingTabMenuPanel), kRankerCutRankingHears),
};

}  // namespace arena_panels

PanelRowSpan ArenaPanelRows() { return RowsOf(arena_panels::kArenaPanels); }
