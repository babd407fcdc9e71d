// The arena's panels of Classes/Arena/ArenaPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per slot and state.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/ArenaPanel.h"
#include "Classes/Arena/DuelResultPanel.h"
#include "Classes/Arena/DuelStartEffectPanel.h"
#include "Classes/Arena/DuelLeagueInfoPanel.h"
#include "Classes/Arena/DuelLeaguePanel.h"
#include "Classes/Arena/LeagueUpgradeAnimPanel.h"
#include "Classes/Arena/RankerCutRankingTabMenuPanel.h"
#include "Classes/Arena/RankerCutTargetPanel.h"
#include "Classes/Arena/RevengePanel.h"
#include "Classes/Arena/SearchDuelTargetPanel.h"
#include "Classes/Arena/BattleRecord.h"
#include "Classes/Arena/ArenaPanels.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "tests/game/Arena/DuelBodies.h"
#include "Classes/Arena/UserLeagueInfoPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "framework/Main/GameManager.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Arena/RankingTabMenuPanel.h"
#include "Classes/Arena/ShowRankerDetailPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldFixture.h"

namespace arena_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

// A ranking answer: bytes put at their offsets over a zeroed body of size.
struct Put {
    size_t at;
    int64_t value;
    size_t width;  // 0: value is the index of a name in the row's texts
};
std::vector<uint8_t> answerBody(size_t size, const std::vector<Put>& puts, const std::vector<const char*>& names) {
    std::vector<uint8_t> body(size, 0);
    for (const Put& p : puts) {
        if (p.width == 0) std::memcpy(&body[p.at], names[size_t(p.value)], std::strlen(names[size_t(p.value)]));
        for (size_t i = 0; i < p.width; ++i) body[p.at + i] = uint8_t(uint64_t(p.value) >> (8 * i));
    }
    return body;
}

// A panel hears the server's answer, which takes down the waiting overlay
// the request put up.
void answer(eng::Node* panel, uint16_t message, const std::vector<uint8_t>& body) {
    PacketBase p(message, body.data(), body.size());
    if (auto* to = dynamic_cast<PanelBase*>(panel)) to->ProcessPacket(&p);
    GameController::GetInstance()->HideResponseWaiting();
}

// Two duel rankers of league 5 and the player's own line; the same with the
// hero level's type byte; an event ranker; a guild.
constexpr size_t kRankingAnswerSize = 2498, kGuildAnswerSize = 18400;
const std::vector<Put> kPvpPuts = {{0, 9, 1},        {1, 5, 2},      {3, 11, 8},          {3 + 8, 30, 4},
                                   {3 + 12, 1250, 2}, {3 + 23, 0, 0}, {52, 12, 8},         {52 + 8, 29, 4},
                                   {52 + 12, 900, 2}, {52 + 23, 1, 0}, {2453 + 16, 1320, 2}, {2478, 3, 8}};
const std::vector<const char*> kPvpNames = {"Aria", "Brann"};
const std::vector<Put> kEventPuts = {{0, 7, 1}, {1, 5, 2}, {3, 51, 8}, {3 + 8, 98765, 4}, {3 + 23, 0, 0}, {2478, 0, 8}};
const std::vector<Put> kGuildPuts = {{0, 0x99, 8}, {52, 0, 0}, {334, 1250, 8}};
// A ranker-cut ranker of the total (sub-key 0) with points, kills and time.
const std::vector<Put> kRankerCutPuts = {{0, 8, 1},        {3, 31, 8},     {3 + 8, 50, 4},
                                         {3 + 17, 340, 2}, {3 + 19, 75, 4}, {3 + 23, 0, 0}};

std::vector<Put> withType(std::vector<Put> puts, int64_t type) {
    puts.front().value = type;
    return puts;
}

// The main window on one tab, its list answered as the server answers it.
void rankingOnTab(int tab) {
    ShowRanking();
    auto* w = dynamic_cast<RankingTabMenuPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::RankingTabMenuPanel));
    if (!w) return;
    w->changeTab(tab);
    const struct {
        uint16_t message;
        size_t size;
        std::vector<Put> puts;
        std::vector<const char*> names;
    } answers[] = {
        {GameMessage::GetRankingListRes, kRankingAnswerSize, withType(kPvpPuts, RANKING_TYPE_HERO_LEVEL), kPvpNames},
        {GameMessage::GetRankingListRes, kRankingAnswerSize, kPvpPuts, kPvpNames},
        {GameMessage::GetGuildRankingListRes, kGuildAnswerSize, kGuildPuts, {"Lanterns"}},
        {GameMessage::GetRankingListRes, kRankingAnswerSize, kEventPuts, {"Finn"}},
    };
    if (tab < 0 || size_t(tab) >= std::size(answers)) return;
    const auto& a = answers[size_t(tab)];
    answer(w, a.message, answerBody(a.size, a.puts, a.names));
}

// A guild's members as their handler hands them on.
void guildMembers(PanelManager& pm) {
    std::vector<uint8_t> body(969, 0);
    const char guild[] = "Lanterns";
    body[0] = uint8_t(sizeof guild - 1);
    std::memcpy(&body[2], guild, sizeof guild - 1);
    const struct {
        int level;
        int8_t grade;
        const char* name;
    } members[] = {{61, 1, "Aria"}, {58, 3, "Brann"}, {44, 6, "Cole"}, {39, 6, "Dena"}};
    for (size_t i = 0; i < 4; ++i) {
        uint8_t* m = &body[39 + 31 * i];
        m[0] = uint8_t(members[i].level);
        m[4] = uint8_t(members[i].grade);
        std::memcpy(m + 5, members[i].name, std::strlen(members[i].name));
    }
    PacketBase p(GameMessage::GetSimpleGuildMemberListRes, body.data(), body.size());
    pm.ProcessPacket(&p);
}

// A player's detail as the answer of type carries it: a ranked level-61
// player with a worn sword (the ranker answer's type and sub-key, or the
// friend and guild answers' user id, ahead of the record).
void detail(PanelManager& pm, uint16_t type, size_t recordAt) {
    std::vector<uint8_t> body(recordAt + UserDetailInfo::kSize, 0);
    uint8_t* r = &body[recordAt];
    r[2] = 61;  // level
    r[9] = 4;   // rank
    std::memcpy(r + 29, "Kestrel", 7);
    const EquipmentProperty sword = eng::test::WorldPlayer::Piece(0x51, 1, 101, 3, true);
    std::memcpy(r + 138 + 36, sword.data(), EquipmentProperty::kSize);
    PacketBase p(type, body.data(), body.size());
    pm.ProcessPacket(&p);
}

// The league and ranker-cut tables and the player in league 5.
void leagueTables() {
    league_fixture::loadArenaTables();
    league_fixture::setStanding(5, 12, 4, 1320);
}

// The ranker-cut ranking as the lobby opens it, then on one tab, that tab's
// list answered (its difficulty in the sub-key).
void cutRankingOnTab(int tab) {
    leagueTables();
    const uint8_t total[2] = {0, 0};
    PostClientEvent(ClientEvent::RankerCutRankingOpenEvent, total, sizeof total);
    auto* w = dynamic_cast<RankerCutRankingTabMenuPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::RankerCutRankingTabMenuPanel));
    if (!w) return;
    w->changeTab(tab);
    std::vector<Put> puts = kRankerCutPuts;
    puts.push_back({1, tab, 2});
    answer(w, GameMessage::GetRankingListRes, answerBody(kRankingAnswerSize, puts, {"Dena"}));
}

// League 5's ranking as the server answers the league's list request: eight
// rankers, the player 12th with 4 wins, 1 loss and 1320 points.
std::vector<uint8_t> leagueAnswer() {
    std::vector<league_fixture::Entry> rows;
    for (int i = 0; i < 8; ++i) rows.push_back({900 + i, int16_t(2400 - 90 * i), "ranker" + std::to_string(i + 1)});
    return league_fixture::rankingListBody(9, 5, rows, 3, 12, 4, 1320, 5);
}

// Three duels of the player's, won and lost, the newest first.
void battleRecords() {
    BattleRecord* records = World::GetInstance()->GetUser()->GetBattleRecord();
    const int32_t now = int32_t(CurrentServerTime());
    if (records->GetCount() > 0) return;
    records->Add(duel_bodies::record(81, "Kestrel", true, now - 3700, 3));
    records->Add(duel_bodies::record(82, "Wren", false, now - 90061, 5));
    records->Add(duel_bodies::record(83, "Osprey", false, now - 125, 1));
}

// The arena opened, then in one state; the league already seen, so no
// promotion opens over it. The league's list is answered, which takes the
// waiting overlay down, and the revenge list has records to show.
void arenaIn(int32_t state) {
    leagueTables();
    if (state == ArenaPanel::kRevenge) battleRecords();
    GameManager::GetInstance()->GetStoredData()->SaveLastDuelGrade(5);
    ShowArenaPanel();
    auto* arena = dynamic_cast<ArenaPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ArenaPanel));
    if (!arena) return;
    arena->changeActionState(state);
    if (state == ArenaPanel::kLeague) answer(arena, GameMessage::GetRankingListRes, leagueAnswer());
}

// A duel entry: level 31 "Hero" at 1320 points against level 33 "Rival".
std::vector<uint8_t> duelEntryBody() {
    std::vector<uint8_t> body(858, 0);
    const struct {
        int16_t level, points;
        const char* name;
    } sides[2] = {{31, 1320, "Hero"}, {33, -15, "Rival"}};
    for (size_t i = 0; i < 2; ++i) {
        uint8_t* r = &body[429 * i];
        std::memcpy(r + 8, &sides[i].level, 2);
        std::memcpy(r + 11, &sides[i].points, 2);
        std::memcpy(r + 15, sides[i].name, std::strlen(sides[i].name));
    }
    return body;
}

void duelStart(PanelManager& pm) {
    InitDuelStartEffect();
    const std::vector<uint8_t> body = duelEntryBody();
    PacketBase p(ArenaMessage::EnterDuelBattleNotify, body.data(), body.size());
    if (PanelBase* intro = pm.GetPanel(PanelType::DuelStartEffectPanel)) intro->ProcessPacket(&p);
}

void duelResult(PanelManager& pm, bool won) {
    InitDuelResult();
    uint8_t body[28] = {};
    body[1] = won ? 1 : 0;
    body[2] = 150;
    body[18] = 40;
    body[22] = 2;
    const int16_t change = won ? 24 : -12;
    std::memcpy(body + 26, &change, 2);
    PacketBase p(GameMessage::FinishTrainingNotify, body, sizeof body);
    if (PanelBase* result = pm.GetPanel(PanelType::DuelResultPanel)) {
        result->ProcessPacket(&p);
        result->ShowPanel();
    }
}

const std::vector<SlotSmokeRow> kArenaSmokeRows = {
    // The arena, the duel and the promotion.
    {PanelType::ArenaPanel, "menu", [](PanelManager&) { arenaIn(ArenaPanel::kMenu); }},
    {PanelType::ArenaPanel, "search", [](PanelManager&) { arenaIn(ArenaPanel::kSearch); }},
    {PanelType::ArenaPanel, "league", [](PanelManager&) { arenaIn(ArenaPanel::kLeague); }},
    {PanelType::ArenaPanel, "revenge", [](PanelManager&) { arenaIn(ArenaPanel::kRevenge); }},
    {PanelType::ArenaPanel, "ranker_cut", [](PanelManager&) { arenaIn(ArenaPanel::kRankerCut); }},
    {PanelType::DuelStartEffectPanel, "intro", duelStart},
    {PanelType::DuelResultPanel, "victory", [](PanelManager& pm) { duelResult(pm, true); }},
    {PanelType::DuelResultPanel, "defeat", [](PanelManager& pm) { duelResult(pm, false); }},
    {PanelType::LeagueUpgradeAnimPanel, "league5", [](PanelManager&) { leagueTables(); ShowLeagueUpgradeAnimPanel(); }},

    {PanelType::RankingTabMenuPanel, "level", [](PanelManager&) { rankingOnTab(0); }},
    {PanelType::RankingTabMenuPanel, "pvp", [](PanelManager&) { rankingOnTab(1); }},
    {PanelType::RankingTabMenuPanel, "guild", [](PanelManager&) { rankingOnTab(2); }},
    {PanelType::RankingTabMenuPanel, "event", [](PanelManager&) { rankingOnTab(3); }},
    {PanelType::SimpleGuildMemberListPanel, "members", guildMembers},
    {PanelType::ShowRankerDetailPanel, "ranker", [](PanelManager& pm) { detail(pm, GameMessage::GetRankerDetailRes, 3); }},
    {PanelType::ShowRankerDetailPanel, "friend", [](PanelManager& pm) { detail(pm, GameMessage::GetFriendDetailRes, 8); }},
    {PanelType::ShowRankerDetailPanel, "guild_member",
     [](PanelManager& pm) { detail(pm, GameMessage::GetGuildMemberDetailRes, 8); }},
    {PanelType::ShowRankerDetailPanel, "online_user",
     [](PanelManager& pm) { detail(pm, ArenaMessage::GetOnlineUserDetailRes, 0); }},
    {PanelType::ShowRankerDetailPanel, "costume_preview", [](PanelManager&) {
         EquipmentProperty none[ShowRankerDetailPanel::kPieces] = {};
         ShowRankerDetail("POPUP_COSTUME_PREVIEW", none, AppearanceProperty{}, 0, 0, 0, -1, 31, "Hero");
     }},
    // The league and ranker-cut popups.
    {PanelType::UserLeagueInfoPanel, "league5", [](PanelManager&) {
         leagueTables();
         GameManager::GetInstance()->GetStoredData()->SaveTutorial(UserLeagueInfoPanel::kTutorialType);
         ShowUserLeagueInfoPanel();
     }},
    {PanelType::UserLeagueInfoPanel, "top_league", [](PanelManager&) {
         leagueTables();
         league_fixture::setStanding(8);
         GameManager::GetInstance()->GetStoredData()->SaveTutorial(UserLeagueInfoPanel::kTutorialType);
         ShowUserLeagueInfoPanel();
     }},
    {PanelType::RankerCutRewardPanel, "tiers", [](PanelManager&) { leagueTables(); ShowRankingReward(); }},
    {PanelType::RankerCutStepRewardPanel, "steps", [](PanelManager&) {
         leagueTables();
         league_fixture::setKills(1, 20);
         league_fixture::setKills(3, 7);
         ShowRankerCutStepReward();
     }},
    {PanelType::RankerCutRankingTabMenuPanel, "total", [](PanelManager&) { cutRankingOnTab(0); }},
    {PanelType::RankerCutRankingTabMenuPanel, "normal", [](PanelManager&) { cutRankingOnTab(1); }},
    {PanelType::RankerCutRankingTabMenuPanel, "hard", [](PanelManager&) { cutRankingOnTab(2); }},
    {PanelType::RankerCutRankingTabMenuPanel, "nightmare", [](PanelManager&) { cutRankingOnTab(3); }},
};

// The arena's child pages, built on the scene as the arena holds them.
template <class P>
eng::Node* childPage(eng::Node* scene) {
    leagueTables();
    P* page = eng::create<P>();
    if (!page) return nullptr;
    page->Init(scene);
    EXPECT_FALSE(page->isVisible()) << "built hidden";
    page->ShowPanel();
    return page;
}

// A ranking list of its own on the scene, shown, then given its answer.
eng::Node* answeredList(eng::Node* scene, RankingType type, int16_t subKey, uint16_t message, size_t size,
                        const std::vector<Put>& puts, const std::vector<const char*>& names = {}) {
    leagueTables();
    RankingListPanel* list = MakeRankingList(type, subKey);
    if (!list) return nullptr;
    list->Init(scene);
    list->ShowPanel();
    answer(list, message, answerBody(size, puts, names));
    return list;
}

const std::vector<HostSmokeRow> kArenaSmokeHosts = {
    // The plates slid in (1.4 s) before the ready signal (2.8 s); the mark,
    // the league's name and the message up (1.83 s) before it closes (4.03 s).
    eng::test::AnimatedHost<DuelStartEffectPanel>(
        "DuelStartEffectPanel", "plates_in", 1.5f,
        [](DuelStartEffectPanel* p) {
            const std::vector<uint8_t> body = duelEntryBody();
            PacketBase entry(ArenaMessage::EnterDuelBattleNotify, body.data(), body.size());
            p->ProcessPacket(&entry);
        },
        leagueTables),
    eng::test::AnimatedHost<LeagueUpgradeAnimPanel>("LeagueUpgradeAnimPanel", "all_shown", 2.0f,
                                                    [](LeagueUpgradeAnimPanel* p) { p->ShowPanel(); }, leagueTables),
    // Each answer family, and the value columns of the two-line types.
    {"RankingListPanel", "pvp", [](eng::Node* scene) {
         return answeredList(scene, RANKING_TYPE_PVP, 5, GameMessage::GetRankingListRes, kRankingAnswerSize, kPvpPuts,
                             kPvpNames);
     },
     {}, {}},
    {"RankingListPanel", "tower", [](eng::Node* scene) {
         return answeredList(scene, RANKING_TYPE_CHALLENGE_TOWER, 1, GameMessage::GetRankingListRes, kRankingAnswerSize,
                             {{0, 2, 1}, {1, 1, 2}, {3, 21, 8}, {3 + 8, 44, 4}, {3 + 15, 17, 2}, {3 + 23, 0, 0}},
                             {"Cole"});
     },
     {}, {}},
    {"RankingListPanel", "ranker_cut", [](eng::Node* scene) {
         return answeredList(scene, RANKING_TYPE_RANKER_CUT, 0, GameMessage::GetRankingListRes, kRankingAnswerSize,
                             kRankerCutPuts, {"Dena"});
     },
     {}, {}},
    {"RankingListPanel", "boss", [](eng::Node* scene) {
         return answeredList(scene, RANKING_TYPE_BOSS_CHALLENGE, 0, GameMessage::GetRankingListRes, kRankingAnswerSize,
                             {{0, 10, 1}, {3, 41, 8}, {3 + 8, 4321, 4}, {3 + 23, 0, 0}}, {"Eira"});
     },
     {}, {}},
    {"RankingListPanel", "event", [](eng::Node* scene) {
         return answeredList(scene, RANKING_TYPE_EVENT, 5, GameMessage::GetRankingListRes, kRankingAnswerSize,
                             kEventPuts, {"Finn"});
     },
     {}, {}},
    // The group header, the last attacker and five ranks: icons, then numbers.
    {"RankingListPanel", "raid", [](eng::Node* scene) {
         std::vector<Put> puts = {{2, 2, 1}, {1703, 1, 1}, {1704, 0, 0}, {1703 + 26, 999, 8}, {1737, 5000, 8}};
         for (size_t k = 0; k < 5; ++k) {
             puts.push_back({3 + 34 * k, 1, 1});
             puts.push_back({3 + 34 * k + 1, int64_t(k + 1), 0});
             puts.push_back({3 + 34 * k + 26, int64_t(1000 * (5 - k)), 8});
         }
         return answeredList(scene, RANKING_TYPE_RAID, 3, GameMessage::GetRaidRankingListRes, 1749, puts,
                             {"Last", "Gale", "Hild", "Ivo", "Jory", "Kai"});
     },
     {}, {}},
    {"RankingListPanel", "guild", [](eng::Node* scene) {
         return answeredList(scene, RANKING_TYPE_GUILD, 0, GameMessage::GetGuildRankingListRes, kGuildAnswerSize,
                             kGuildPuts, {"Lanterns"});
     },
     {}, {}},
    {"RankingListPanel", "mini_game", [](eng::Node* scene) {
         return answeredList(scene, RANKING_TYPE_MINI_GAME, 1, GameMessage::GetMiniGameRankingListRes, 1513,
                             {{2, 0, 0}, {1 + 26, 1500, 4}, {1501, 77, 4}, {1505, 7, 8}}, {"Lumi"});
     },
     {}, {}},
    {"DuelLeaguePanel", "answered", [](eng::Node* scene) -> eng::Node* {
         eng::Node* page = childPage<DuelLeaguePanel>(scene);
         answer(page, GameMessage::GetRankingListRes, leagueAnswer());
         return page;
     },
     {}, {}},
    // Shown and waiting for its list, which never comes here.
    {"DuelLeaguePanel", "empty", &childPage<DuelLeaguePanel>, {}, {}},
    {"RankerCutTargetPanel", "normal", &childPage<RankerCutTargetPanel>, {}, {}},
    // The league page's popup of every duel league and the levels it spans.
    {"DuelLeagueInfoPanel", "leagues", &childPage<DuelLeagueInfoPanel>, {}, {}},
    // The duel search with an opponent found, and with a revenge target.
    {"SearchDuelTargetPanel", "found", [](eng::Node* scene) -> eng::Node* {
         eng::Node* page = childPage<SearchDuelTargetPanel>(scene);
         const battle_bodies::WireBody body = duel_bodies::searched();
         const PacketBase p = body.view(GameMessage::SearchTrainingTargetRes);
         if (auto* search = dynamic_cast<SearchDuelTargetPanel*>(page)) search->ProcessPacket(&p);
         return page;
     },
     {}, {}},
    {"SearchDuelTargetPanel", "revenge", [](eng::Node* scene) -> eng::Node* {
         leagueTables();
         auto* search = eng::create<SearchDuelTargetPanel>();
         if (!search) return nullptr;
         search->Init(scene);
         const battle_bodies::WireBody body = duel_bodies::revenged(81);
         const PacketBase p = body.view(GameMessage::RevengeRes);
         search->ProcessPacket(&p);
         return search;
     },
     {}, {}},
    {"RevengePanel", "records", [](eng::Node* scene) -> eng::Node* {
         battleRecords();
         return childPage<RevengePanel>(scene);
     },
     {}, {}},
    {"RankerCutTargetPanel", "nightmare", [](eng::Node* scene) -> eng::Node* {
         eng::Node* page = childPage<RankerCutTargetPanel>(scene);
         if (auto* cut = dynamic_cast<RankerCutTargetPanel*>(page)) cut->changeDifficulty(FIELD_DIFFICULTY_NIGHTMARE);
         return page;
     },
     {}, {}},
};

struct ArenaSmoke : eng::test::SmokeInWorld {};

TEST_F(ArenaSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kArenaSmokeRows); }

TEST_F(ArenaSmoke, TheArenasChildPagesBuildShowAndLeaveNothing) { walk(kArenaSmokeHosts); }

TEST(ArenaSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectHostRowsDistinct(kArenaSmokeHosts);
    eng::test::ExpectRowsCoverTable(kArenaSmokeRows, ArenaPanelRows());
}

}  // namespace arena_smoke_test
