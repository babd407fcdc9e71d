/*
 * Runs the arena character's menu in the lobby and routes arena messages to its pages. Menu
 * entries and child pages share the index that is also the action state, so a touch check, a child
 * lookup and a state change use the same number. Opening resets the state to the menu and sets the
 * arena badge and currency frame; leaving removes the badge and returns to the lobby frame.
 * Messages arrive through the hear table and lead to child pages or state changes.
 */
#include "Classes/Arena/ArenaPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/DuelLeaguePanel.h"
#include "Classes/Arena/RankerCutTargetPanel.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Arena/RevengePanel.h"
#include "Classes/Arena/SearchDuelTargetPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"

namespace arena_panel {

constexpr NotificationType kDuelRepeatPending = 2;
constexpr NotificationType kRankerCutBadge = NOTIFICATION_RANKER_CUT;
constexpr int kRankerCutContents = 5;  // ContentsType CONTENTS_RANKER_CUT
constexpr int kSystemMessage = 0;
constexpr float kMessageSeconds = 0.85f;
constexpr int16_t kToDoRankerCut = 12;
constexpr int16_t kToDoDuel = 17, kToDoDuelAgain = 18;
constexpr int16_t kQuestDuel = 52, kQuestDuelAgain = 88;

const ContentsReleaseData* rankerCutRelease() {
    const CommonData* data = CurrentTables();
    return data ? GetContentsReleaseData(*data, ContentsType(kRankerCutContents)) : nullptr;
}

World* world() { return World::IfExists(); }

NpcMenuPanel::Layout layout() {
    NpcMenuPanel::Layout l;
    l.background = "bg_arena.png";
    l.npcId = ArenaPanel::kNpcId;
    l.backZ = 110;
    l.firstEntryY = 0.765f;
    l.entryStep = 0.13f;
    const eng::Vec2 mark(0.1f, 0.71f);
    // The order is that of ActionState: duel 0, league 1, revenge 2, ranker cut 3. The child pages
    // below keep the same order, because Child(kLeague) and EntryMark(kRankerCut) look up by that
    // number; moving one row alone would open the wrong page.
    l.entries = {{"ARENA_DUEL", true, mark},
                 {"ARENA_LEAGUE", true, mark},
                 {"ARENA_REVENGE", true, mark},
                 {"DUEL_HUNDRED_CUT_TITLE", true, mark}};
    l.children = {ChildPanel<SearchDuelTargetPanel>("search"), ChildPanel<DuelLeaguePanel>("league"),
                  ChildPanel<RevengePanel>("revenge"), ChildPanel<RankerCutTargetPanel>("rankerCut")};
    return l;
}

}  // namespace arena_panel

namespace ap = arena_panel;

ArenaPanel::ArenaPanel() : NpcMenuPanel(ap::layout()) {}

bool ArenaPanel::entryBuilt(int i) const {
    if (i != kRankerCut) return true;
    // A missing release row builds the entry; touching it logs.
    const ContentsReleaseData* release = ap::rankerCutRelease();
    return !release || release->release;
}

// The checks go from the content to the player: a missing row is logged, an unreleased one gets a
// toast, and only then is the level compared. The other three entries have no condition here.
bool ArenaPanel::entryAllowed(int i) {
    if (i != kRankerCut) return true;
    const ContentsReleaseData* release = ap::rankerCutRelease();
    if (!release) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, data type: %d", LOG_SRC, ap::kRankerCutContents);
        return false;
    }
    if (!release->release) {
        ShowToast(TextFor("OPTION_PREPARING"), ap::kSystemMessage, ap::kMessageSeconds);
        return false;
    }
    const CommonData* data = CurrentTables();
    const CommonRuleData* rules = data ? data->GetCommonRuleData() : nullptr;
    // Without rules the limit is 0, and without a user the level below is 0. A limit of 30 turns
    // away level 29, and a missing user too, and lets in level 30.
    const int16_t limit = rules ? rules->ranker_cut_entrance_level_limit : 0;
    World* w = ap::world();
    const User* user = w ? w->GetUser() : nullptr;
    const int32_t level = user ? user->GetUserLevel() : 0;
    if (level < int32_t(limit)) {
        ShowToast(TextFor("TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL", int32_t(limit)),
                  ap::kSystemMessage, ap::kMessageSeconds);
        return false;
    }
    return true;
}

void ArenaPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    changeActionState(kMenu);
    // Refreshes the ranker-cut mark before the panel becomes visible, while passing no time to the
    // league page's clock.
    UpdateUi(0);
    showLeagueUpAnimationPanel();
    setVisible(true);
    touchEnable(true);
    // Added only at a count of 0, so the badge is not added twice; leaveMenu deletes it.
    if (World* w = ap::world(); w && w->GetNotificationCount(NOTIFICATION_ARENA_OPEN) == 0)
        w->AddNotification(NOTIFICATION_ARENA_OPEN);
    SetWorldCurrencyFrame(CurrencyFrame::Arena);
}

void ArenaPanel::UpdateUi(float dt) {
    if (auto* league = dynamic_cast<DuelLeaguePanel*>(Child(kLeague))) league->UpdateUi(dt);
    if (eng::Sprite* mark = EntryMark(kRankerCut)) {
        World* w = ap::world();
        mark->setVisible(w && w->GetNotificationCount(ap::kRankerCutBadge) > 0);
    }
}

void ArenaPanel::talkMenuShown() {
    if (PanelManager::GetInstance()->IsVisible(PanelType::ArenaPanel)) SetWorldCurrencyFrame(CurrencyFrame::Arena);
}

// In the revenge state the first back press hides the search page and leaves the state as it is;
// the next one finds that page hidden and falls through to the menu's own handling.
void ArenaPanel::backPressed() {
    if (GetActionState() == kRevenge) {
        // A revenge target opened over the list closes first.
        PanelBase* search = Child(kSearch);
        if (search && search->isVisible()) {
            search->HidePanel(false);
            return;
        }
    }
    NpcMenuPanel::backPressed();
}

// Hides the search page first, since it can lie open over the revenge list, then undoes what
// ShowPanel set: the currency frame, the visibility and the open badge.
void ArenaPanel::leaveMenu() {
    if (PanelBase* search = Child(kSearch)) search->HidePanel(false);
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    HidePanel(false);
    if (World* w = ap::world()) w->DeleteNotification(NOTIFICATION_ARENA_OPEN);
    const uint8_t shown = 1;
    PostClientEvent(ClientEvent::PartyPanelVisibilityEvent, &shown, 1);
}

void ArenaPanel::showLeagueUpAnimationPanel() {
    World* w = ap::world();
    const User* user = w ? w->GetUser() : nullptr;
    const Ranking* ranking = user ? user->GetRanking() : nullptr;
    StoredData* stored = CurrentStoredData();
    if (!ranking || !stored) return;
    // With grade 3 stored, league 4 plays the animation and stores 4. A drop to 3 and a climb back
    // to 4 give 4 >= 4 and end here; league 5 plays it again.
    const int8_t league = ranking->GetLeagueId();
    // A demotion is not stored, so a return to the stored league shows nothing.
    if (stored->GetSettings().lastDuelGrade >= league) return;
    ShowLeagueUpgradeAnimPanel();
    stored->SaveLastDuelGrade(league);
}

// The search's answers reach the search page; 83 comes by the rankings'
// step, 2011 by the lobby's entry in the fan-out, the links by their steps.
const PanelHear<ArenaPanel> ArenaPanel::kHears[] = {
    {ByController(GameMessage::SearchTrainingTargetRes), &ArenaPanel::toSearch},
    {ByController(GameMessage::StartTrainingFail), &ArenaPanel::toSearch},
    {ByController(GameMessage::RevengeRes), &ArenaPanel::toSearch},
    {ByController(ClientEvent::AutoEntranceEvent), &ArenaPanel::toSearch},
    {ByController(GameMessage::ChangeUserSettingsRes), &ArenaPanel::toSearch},
    {ByController(GameMessage::FinishTrainingNotify), &ArenaPanel::onDuelFinished},
    {ByController(ArenaMessage::StartDuelFail), &ArenaPanel::onDuelRefused},
    {Asked(GameMessage::GetRankingListRes), &ArenaPanel::onRankingList},
    {Asked(ArenaMessage::EnterRegionBattleNotify), &ArenaPanel::onBattleEntered},
    {Asked(ClientEvent::TodayWorkGoEvent), &ArenaPanel::onToDoLink},
    {Asked(ClientEvent::RandomQuestGoEvent), &ArenaPanel::onQuestLink},
};

PanelHearsSpan ArenaPanel::Hearing() { return PanelHearsOf(kHears); }

void ArenaPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%d", LOG_SRC, int(packet->type()));
    PanelBase::ProcessPacket(packet);
}

void ArenaPanel::toSearch(const PacketBase& p) {
    PassToChild(kSearch, p);
}

void ArenaPanel::onDuelFinished(const PacketBase& p) {
    changeActionState(kMenu);
    toSearch(p);
}

// The league page tests the ranking type itself, so a list is passed on without a look at it.
void ArenaPanel::onRankingList(const PacketBase& p) {
    PassToChild(kLeague, p);
}

// A pending repeat leads back to the search page. The frame is set only while the arena is
// visible, so a hidden arena does not change the frame of the panel in front.
void ArenaPanel::onBattleEntered(const PacketBase&) {
    if (World* w = ap::world(); w && w->GetNotificationCount(ap::kDuelRepeatPending) > 0) changeActionState(kSearch);
    if (isVisible()) SetWorldCurrencyFrame(CurrencyFrame::Arena);
}

void ArenaPanel::onDuelRefused(const PacketBase&) { changeActionState(kMenu); }

// The type is the int16 at offset 0, so two bytes must be there. 12 leads to ranker cut, 17 and 18
// to the duel search; another type leaves the state alone.
void ArenaPanel::onToDoLink(const PacketBase& p) {
    if (!BodyHolds(p, 0, 2, "to-do link too short", LOG_SRC)) return;
    const int16_t type = p.i16(0);
    if (type == ap::kToDoRankerCut) changeActionState(kRankerCut);
    else if (type == ap::kToDoDuel || type == ap::kToDoDuelAgain) changeActionState(kSearch);
}

// The data id lies at offset 2, so the check asks for four bytes; only 52 and 88 open the duel
// search.
void ArenaPanel::onQuestLink(const PacketBase& p) {
    if (!BodyHolds(p, 0, 4, "quest link too short", LOG_SRC)) return;
    const int16_t dataId = p.i16(2);
    if (dataId == ap::kQuestDuel || dataId == ap::kQuestDuelAgain) changeActionState(kSearch);
}
