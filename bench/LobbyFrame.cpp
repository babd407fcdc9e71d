// The frame of the lobby as a logged-in player stands in it: the world scene
// on the lobby region with the HUD up, its real lobby display shown, and no
// panel open (the world fixture over the test peer). It is the baseline feature benchmarks divide by; the
// same frame with twenty of the game's panels made and hidden, as the panels
// a player opened and closed stay, should cost at most 1.2 times it, and so
// should the frame with the whole character screen built and closed.
#include <benchmark/benchmark.h>

#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/ArenaPanel.h"
#include "Classes/Arena/DuelLeaguePanel.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/CharacterStampPanel.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterStatusUpgradePanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Character/ReincarnationPanel.h"
#include "Classes/Character/SoulStrengthPanel.h"
#include "Classes/Character/TemplePanel.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Events/EventTabPanel.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Events/Bingo.h"
#include "Classes/Events/EventBingoPanel.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/FriendListPanel.h"
#include "Classes/Social/FriendPanel.h"
#include "Classes/Social/GiftPanel.h"
#include "Classes/Social/MailboxPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "bench/LobbyFrameLoop.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Core.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "tests/game/Character/StampWorld.h"
#include "tests/game/Events/BingoTables.h"
#include "tests/game/Events/EventWindowTables.h"
#include "tests/game/Social/FriendRecords.h"
#include "tests/support/MailBodies.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kHiddenPanels = 20;

void BM_LobbyFrameBaseline(benchmark::State& state) { RunLobbyFrames(state); }
BENCHMARK(BM_LobbyFrameBaseline);

void BM_LobbyFrameTwentyHiddenPanels(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    // The game's panels in turn, each made by its row's maker and put on the
    // world scene as its slot does, then hidden.
    PanelManager* pm = PanelManager::GetInstance();
    const std::vector<PanelType> slots = pm->Catalogue().Filled();
    std::vector<eng::RefPtr<PanelBase>> panels;
    for (int i = 0; i < kHiddenPanels && !slots.empty(); ++i) {
        const PanelRow* row = pm->Catalogue().Row(slots[size_t(i) % slots.size()]);
        PanelBase* panel = row->make(*row);
        if (!panel) continue;
        panels.emplace_back(panel);
        panel->SetPanelType(row->type);
        panel->Init(w.scene());
        panel->HidePanel(false);
    }
    if (panels.size() != size_t(kHiddenPanels)) {
        state.SkipWithError("the panels were not made");
        return;
    }
    w.frame();
    for (auto _ : state) w.frame();
    state.SetLabel("at most 1.2x baseline");
}
BENCHMARK(BM_LobbyFrameTwentyHiddenPanels);

// The character screen's status side built and hidden: the status tab, its
// upgrade panel and both soul-stone dialogs, the tab ticked every frame as
// the screen ticks it in the lobby (the four level values written again, the
// countdown once a second, the reincarnation dialog's price); unchanged
// texts cost no new layout.
void BM_LobbyFrameStatusSideHidden(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.user()->GetContentQuotaManager()->Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 4));
    const eng::Size v = eng::engine().visibleSize();
    const CharacterFrames frames{eng::Size(1160, 610), eng::Size(527, 590), eng::Size(606, 590),
                                 eng::Vec2(0.535f * v.width, 0.45f * v.height), eng::Vec2(0.237f * 1160, 0.5f * 610),
                                 eng::Vec2(0.728f * 1160, 0.5f * 610)};
    eng::RefPtr<PanelBase> tab(MakeCharacterStatusTab(w.scene(), frames));
    auto* status = dynamic_cast<CharacterStatusPanel*>(tab.get());
    if (!status || !status->upgradePanel()) {
        state.SkipWithError("the status tab was not made");
        return;
    }
    // Both dialogs made as their buttons make them, then everything hidden.
    status->ShowPanel();
    status->upgradePanel()->showSoulStrengthPanel();
    status->upgradePanel()->showReincarnationPanel();
    if (!status->upgradePanel()->soulStrengthPanel() || !status->upgradePanel()->reincarnationPanel()) {
        state.SkipWithError("the dialogs were not made");
        return;
    }
    status->HidePanel(false);
    w.frame();
    const float dt = 1.0f / 60;
    for (auto _ : state) {
        status->UpdateUi(dt);
        w.frame();
    }
    status->HidePanel(false);
    eng::releaseAtFrameEnd(status);
    w.frame();
}
BENCHMARK(BM_LobbyFrameStatusSideHidden);

// The character screen opened as the game opens it, on one tab; null when
// it did not open there. Frames enough for the tab's slide to end.
CharacterTabMenuPanel* openCharacterScreen(WorldFixture& w, int tab) {
    const uint8_t body = uint8_t(tab);
    PostClientEvent(ClientEvent::CharacterTabOpenEvent, &body, 1);
    for (int i = 0; i < 15; ++i) w.frame();
    UiWorld* hud = w.scene() ? w.scene()->GetUiWorld() : nullptr;
    CharacterTabMenuPanel* screen = hud ? hud->characterTabMenuPanel() : nullptr;
    return screen && screen->isVisible() && screen->GetCurrentTab() == tab ? screen : nullptr;
}

// The whole character screen as it stays once a player went through it:
// every tab, the inventory with the enhancement tabs beside it, the doll and
// both soul-stone dialogs built, the screen closed. The HUD root still ticks
// it every frame in the lobby (badges, the status tab); at most 1.2 times
// the baseline, as an unchanged label costs no relayout.
void BM_LobbyFrameCharacterScreenHidden(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.user()->GetContentQuotaManager()->Add(WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 4));
    CharacterTabMenuPanel* screen = nullptr;
    for (int tab = 0; tab < CharacterTabMenuPanel::kTabCount; ++tab) {
        if (!(screen = openCharacterScreen(w, tab))) {
            state.SkipWithError("the character screen did not open on every tab");
            return;
        }
        if (tab == CharacterTabMenuPanel::TAB_STATUS) {
            auto* status = dynamic_cast<CharacterStatusPanel*>(screen->GetTabPanel(tab));
            CharacterStatusUpgradePanel* upgrade = status ? status->upgradePanel() : nullptr;
            if (!upgrade) {
                state.SkipWithError("the status tab was not hosted");
                return;
            }
            upgrade->showSoulStrengthPanel();
            upgrade->showReincarnationPanel();
            if (!upgrade->soulStrengthPanel() || !upgrade->reincarnationPanel()) {
                state.SkipWithError("the dialogs were not made");
                return;
            }
            upgrade->soulStrengthPanel()->HidePanel(false);
            upgrade->reincarnationPanel()->HidePanel(false);
        }
    }
    CharacterInventoryPanel* inventory = screen->GetInventoryPanel();
    if (!inventory || !inventory->GetHostedPanel(CharacterChild::EnhancementTabs)) {
        state.SkipWithError("the enhancement tabs were not hosted");
        return;
    }
    screen->HidePanel(false);
    w.frame();
    for (auto _ : state) w.frame();
    state.SetLabel("at most 1.2x baseline");
}
BENCHMARK(BM_LobbyFrameCharacterScreenHidden);

// The stamp tab shown with its 80 cells filled: it redraws only on showing
// and on a level up, so a frame costs the drawing of its nodes; at most 1.5
// times the baseline.
void BM_LobbyFrameStampTabShown(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    stamp_world::LoadStamps(stamp_world::StampKinds(CharacterStampPanel::kCellCount));
    std::vector<stamp_world::Owned> owned;
    for (int k = 0; k < CharacterStampPanel::kCellCount; ++k) owned.push_back({int16_t(101 + k), int16_t(k + 1)});
    stamp_world::GiveStamps(owned);
    CharacterTabMenuPanel* screen = openCharacterScreen(w, CharacterTabMenuPanel::TAB_STAMP);
    if (!screen || !dynamic_cast<CharacterStampPanel*>(screen->GetTabPanel(CharacterTabMenuPanel::TAB_STAMP))) {
        state.SkipWithError("the stamp tab did not open");
        return;
    }
    for (auto _ : state) w.frame();
    state.SetLabel("at most 1.5x baseline");
}
BENCHMARK(BM_LobbyFrameStampTabShown);

// The screen open on its enhancement tab with a piece picked: the
// inventory beside the enhancement tabs, the enhance tab showing the piece.
void BM_LobbyFrameEnhancementTabShown(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    CharacterTabMenuPanel* screen = openCharacterScreen(w, CharacterTabMenuPanel::TAB_ENHANCEMENT);
    CharacterInventoryPanel* inventory = screen ? screen->GetInventoryPanel() : nullptr;
    PanelBase* tabs = inventory ? inventory->GetHostedPanel(CharacterChild::EnhancementTabs) : nullptr;
    if (!tabs) {
        state.SkipWithError("the enhancement tabs were not hosted");
        return;
    }
    ShowEnhancementTabsPiece(tabs, 70001);
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_LobbyFrameEnhancementTabShown);

// The same frame with the world map open: its per-frame update rewrites the
// occupation countdown once a second, not every frame.
void BM_LobbyFrameWorldMapOpen(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(9);
    ShowWorldMap();
    w.frame();
    if (!PanelManager::GetInstance()->IsVisible(PanelType::WorldMapPanel)) {
        state.SkipWithError("the world map did not open");
        return;
    }
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_LobbyFrameWorldMapOpen);

// The whole chat window open on its whole tab, as the HUD built it: it draws
// nothing per frame, so the frame costs what its nodes cost to visit.
void BM_LobbyFrameChatWindowOpen(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    UiWorld* hud = w.ready() && w.scene() ? w.scene()->GetUiWorld() : nullptr;
    if (!hud || !hud->wholeChattingPanel()) {
        state.SkipWithError(w.ready() ? "no chat window" : w.error().c_str());
        return;
    }
    hud->ShowWholeChattingPanel();
    w.frame();
    if (!hud->wholeChattingPanel()->isVisible()) {
        state.SkipWithError("the chat window did not open");
        return;
    }
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_LobbyFrameChatWindowOpen);
// The temple open in the lobby, on its menu and in its paladin view: the
// manager's per-frame update reaches it every frame (and the donation view's
// when there is one), the NPC and the figure idle, the view's twelve slots
// stay as they were drawn.
void lobbyFrameTemple(benchmark::State& state, TemplePanel::ActionState view) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    ShowTemplePanel();
    auto* temple = dynamic_cast<TemplePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::TemplePanel));
    if (!temple || !temple->isVisible()) {
        state.SkipWithError("the temple did not open");
        return;
    }
    temple->changeActionState(view);
    w.frame();
    for (auto _ : state) w.frame();
    PanelManager::GetInstance()->HidePanel(PanelType::TemplePanel);
    w.frame();
}
void BM_LobbyFrameTempleMenu(benchmark::State& state) { lobbyFrameTemple(state, TemplePanel::ACTION_MENU); }
BENCHMARK(BM_LobbyFrameTempleMenu);
void BM_LobbyFrameTemplePaladinView(benchmark::State& state) { lobbyFrameTemple(state, TemplePanel::ACTION_PALADIN); }
BENCHMARK(BM_LobbyFrameTemplePaladinView);
// The temple on its donation tab: the season label each second, the ten
// guild rows and the member popup built once and only re-labelled.
void BM_LobbyFrameTempleDonationView(benchmark::State& state) {
    lobbyFrameTemple(state, TemplePanel::ACTION_DONATION);
}
BENCHMARK(BM_LobbyFrameTempleDonationView);

// The same frame with the arena's duel league page built on the scene and
// shown as the arena holds it, its update run every frame as the arena runs
// it: the season countdown, whose label is rewritten once a second.
void BM_LobbyFrameDuelLeaguePage(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    // A season of a day and more left (ContentsResetTimeNotify, its end at offset 12).
    std::vector<uint8_t> times(48, 0);
    const uint32_t end = uint32_t(CurrentServerTime() + 90000);
    for (int i = 0; i < 4; ++i) times[12 + size_t(i)] = uint8_t(end >> (8 * i));
    PacketBase season(GameMessage::ContentsResetTimeNotify, times.data(), times.size());
    World::GetInstance()->ProcessPacket(&season);
    eng::RefPtr<DuelLeaguePanel> page(eng::create<DuelLeaguePanel>());
    if (!page) {
        state.SkipWithError("the league page was not made");
        return;
    }
    page->Init(w.scene());
    page->ShowPanel();
    GameController::GetInstance()->HideResponseWaiting();
    w.frame();
    const float dt = 1.0f / 60;
    for (auto _ : state) {
        page->UpdateUi(dt);
        w.frame();
    }
    state.SetLabel("the page's countdown on top of the lobby frame");
    eng::releaseAtFrameEnd(page.get());
}
BENCHMARK(BM_LobbyFrameDuelLeaguePage);

// The same frame with the arena open on its duel search, as a player stands
// at it: the manager refreshes the arena every frame (the league page's clock
// and the ranker-cut mark), the search's boxes stay as they were drawn.
void BM_LobbyFrameArenaOpen(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    CurrentStoredData()->SaveLastDuelGrade(World::GetInstance()->GetUser()->GetRanking()->GetLeagueId());
    ShowArenaPanel();
    auto* arena = dynamic_cast<ArenaPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ArenaPanel));
    if (!arena) {
        state.SkipWithError("the arena did not open");
        return;
    }
    arena->changeActionState(ArenaPanel::kSearch);
    GameController::GetInstance()->HideResponseWaiting();
    w.frame();
    for (auto _ : state) w.frame();
    state.SetLabel("the arena on its duel search over the lobby frame");
    PanelManager::GetInstance()->HidePanel(PanelType::ArenaPanel);
    w.frame();
}
BENCHMARK(BM_LobbyFrameArenaOpen);

// The friends window open on its friend list with fifty friends: the window
// sets its badge and count every frame (the count's label only when it
// changed); the list's rows are filled on showing and on the answers, so a
// frame costs what the fifty rows' nodes cost to visit (about 1.5 times the
// baseline on the build machine).
void BM_LobbyFrameFriendsWindowFiftyRows(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    friend_records::SetFriends(friend_records::ManyMates(FriendListPanel::kRowCount, int32_t(CurrentServerTime())));
    ShowFriend();
    w.frame();
    auto* window = dynamic_cast<FriendPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::FriendPanel));
    if (!window || !window->isVisible() || !window->ListTab() ||
        window->ListTab()->Rows().Filled() != size_t(FriendListPanel::kRowCount)) {
        state.SkipWithError("the friends window did not open with its rows");
        return;
    }
    for (auto _ : state) w.frame();
    state.SetLabel("fifty rows shown on top of the lobby frame");
    PanelManager::GetInstance()->HidePanel(PanelType::FriendPanel);
    w.frame();
}
BENCHMARK(BM_LobbyFrameFriendsWindowFiftyRows);

// The mailbox open on its gift tab with 50 gift rows listed, as the lobby
// HUD ticks it every frame: the three badges, both mail tabs' gathered
// seconds, and once a second the gift tab's pass rewriting each row's time
// left.
void BM_LobbyFrameMailboxFiftyGifts(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    const int32_t sent = int32_t(CurrentServerTime() - 3600);
    std::vector<mail_bodies::MailSpec> mails;
    for (int64_t id = 1; id <= 50; ++id) mails.push_back(mail_bodies::Mail(id, mail_bodies::kGold, id, sent));
    const PacketBuilder notify = mail_bodies::Notify(mails);
    PacketBase delivery = notify.packet();
    World::GetInstance()->ProcessPacket(&delivery);
    ShowMailbox();
    auto* mailbox = dynamic_cast<MailboxPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MailboxPanel));
    if (!mailbox) {
        state.SkipWithError("the mailbox did not open");
        return;
    }
    mailbox->changeTab(MailboxPanel::TAB_GIFT);
    w.frame();
    if (!mailbox->Gifts() || mailbox->Gifts()->listedMails().size() != 50) {
        state.SkipWithError("the gifts were not listed");
        return;
    }
    for (auto _ : state) w.frame();
    state.SetLabel("the mailbox with 50 gift rows on top of the lobby frame");
    PanelManager::GetInstance()->HidePanel(PanelType::MailboxPanel);
    w.frame();
}
BENCHMARK(BM_LobbyFrameMailboxFiftyGifts);

// The forge, then the grocery shop, open on the lobby in their talk menus:
// the manager runs each menu's update every frame, which passes the frame
// time to its stores' countdowns and reads the private store's badge.
void lobbyFrameShop(benchmark::State& state, void (*open)(), PanelType slot) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    open();
    w.frame();
    PanelBase* shop = PanelManager::GetInstance()->GetPanel(slot);
    if (!shop || !shop->isVisible()) {
        state.SkipWithError("the shop did not open");
        return;
    }
    for (auto _ : state) w.frame();
    PanelManager::GetInstance()->HidePanel(slot);
    w.frame();
}
void BM_LobbyFrameForgeOpen(benchmark::State& state) { lobbyFrameShop(state, ShowForgePanel, PanelType::ForgePanel); }
BENCHMARK(BM_LobbyFrameForgeOpen);
void BM_LobbyFrameGroceryShopOpen(benchmark::State& state) {
    lobbyFrameShop(state, ShowGroceryShopPanel, PanelType::GroceryShopPanel);
}
BENCHMARK(BM_LobbyFrameGroceryShopOpen);
// The lobby frame with the HUD's random quest box shown: a quest in
// progress, sent before the lobby as a server sends it, rewritten from the
// model every frame; unchanged texts cost no new layout, so at most 1.2
// times the baseline.
void BM_LobbyFrameQuestBoxShown(benchmark::State& state) {
    WorldPlayer player = WorldPlayer::Default();
    player.beforeWorld = "send 544 i16:40 i64:3 i8:0 i32:0\n";
    WorldFixture w(player, WorldStage::InWorld);
    UiWorld* hud = w.ready() && w.scene() ? w.scene()->GetUiWorld() : nullptr;
    QuestNotificationPanel* box = hud ? hud->questNotificationPanel() : nullptr;
    w.frame();
    if (!box || !box->isVisible()) {
        state.SkipWithError(w.ready() ? "the quest box is not shown" : w.error().c_str());
        return;
    }
    for (auto _ : state) w.frame();
    state.SetLabel("at most 1.2x baseline");
}
BENCHMARK(BM_LobbyFrameQuestBoxShown);

// The bingo board open over the lobby with a row, a column and a diagonal
// complete: the manager ticks it every frame, and its time label is rewritten
// once a second, not every frame; at most 1.2 times the baseline.
void BM_LobbyFrameBingoBoardOpen(benchmark::State& state) {
    WorldFixture w(bingo_tables::player(3, 10), WorldStage::InWorld);
    if (!w.ready() || !bingo_tables::loadBingoTables()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.user()->GetBingo()->Load(0x1467CC5);
    ShowEventBingoPanel();
    w.frame();
    auto* board = dynamic_cast<EventBingoPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EventBingoPanel));
    if (!board || !board->isVisible() || !board->IsLineMarkShown(2)) {
        state.SkipWithError("the bingo board did not open on its lines");
        return;
    }
    for (auto _ : state) w.frame();
    state.SetLabel("at most 1.2x baseline");
    PanelManager::GetInstance()->HidePanel(PanelType::EventBingoPanel);
    w.frame();
}
BENCHMARK(BM_LobbyFrameBingoBoardOpen);

// The event window open on its daily tab with the week's seven schedules
// filled: both tabs tick their countdowns every frame, the labels change
// once a second.
void BM_LobbyFrameEventWindowDaily(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    eng::test::AddEventScheduleTables();
    eng::test::AddEventRankingTables();
    ShowEventTabPanel();
    w.frame();
    auto* window = dynamic_cast<EventTabPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EventTabPanel));
    if (!window || !window->isVisible() || !window->DailyTab() || !window->DailyTab()->isVisible()) {
        state.SkipWithError("the event window did not open on its daily tab");
        return;
    }
    for (auto _ : state) w.frame();
    state.SetLabel("the event window on top of the lobby frame");
    PanelManager::GetInstance()->HidePanel(PanelType::EventTabPanel);
    w.frame();
}
BENCHMARK(BM_LobbyFrameEventWindowDaily);

}  // namespace

BENCHMARK_MAIN();
