// The frame of the lobby as a logged-in player stands in it: the world scene
// on the lobby region with the HUD up and no panel open (the world fixture
// over the test peer). It is the baseline feature benchmarks divide by; the
// same frame with twenty of the game's panels made and hidden, as the panels
// a player opened and closed stay, should cost at most 1.2 times it, and so
// should the frame with the whole character screen built and closed.
#include <benchmark/benchmark.h>

#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoredData.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/CharacterStampPanel.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterStatusUpgradePanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Character/ReincarnationPanel.h"
#include "Classes/Character/SoulStrengthPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "tests/game/Character/StampWorld.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr int kHiddenPanels = 20;

void BM_LobbyFrameBaseline(benchmark::State& state) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    if (!w.ready()) {
        state.SkipWithError(w.error().c_str());
        return;
    }
    w.frame();
    for (auto _ : state) w.frame();
}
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

}  // namespace

BENCHMARK_MAIN();
