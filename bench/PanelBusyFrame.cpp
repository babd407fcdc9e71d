// A busy frame of the world scene: twenty panels built and hidden in their
// slots and three shown, each a framed window over a list of 40 rows, with
// the manager's per-frame update as the HUD runs it; against the three shown
// alone in the same run. Hidden panels cost nothing in the visit pass, so the
// ratio should stay at 2x or below.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/Log.h"
#include "platform/engine/Label.h"
#include "tests/support/GameInScene.h"

namespace {

constexpr int kListRows = 40;

// A list panel as the feature panels build them: window, title, close
// button, a list of rows of a background, an icon, two texts and a button;
// its frame update writes a countdown.
class BusyPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        eng::ui::ListView* list = nullptr;
        BuildNodes(this, {
            NineSliceRow("popup_window.png", Points(900, 560), {0.5f, 0.5f}, 10).Keep(window_),
            LabelRow("TITLE", 30, {0.5f, 0.93f}, 10).Under(0).Alias().Outline(),
            LabelRow("00:00", 22, {0.85f, 0.93f}, 10).Under(0).Keep(timer_),
            ButtonRow("public_button4.png", {0.95f, 0.93f}, 10).Under(0).Closes(),
            ListRow(Points(860, 460), {0.5f, 0.45f}, 10).Under(0).Anchor(0.5f, 0.5f).Margin(4).Keep(list),
        }, this);
        rootNode = window_;
        if (list) {
            RefillList(list, kListRows, [](size_t i) {
                eng::ui::Layout* row = eng::ui::Layout::create();
                row->setContentSize(eng::Size(840, 90));
                BuildNodes(row, {
                    NineSliceRow("row_bg.png", OfParent(1, 1), {0.5f, 0.5f}, 1),
                    SpriteRow("icon_box.png", {0.08f, 0.5f}, 2),
                    LabelRow("Row " + std::to_string(i), 24, {0.2f, 0.65f}, 2).Anchor(0, 0.5f),
                    LabelRow("Lv." + std::to_string(i * 3), 20, {0.2f, 0.3f}, 2).Anchor(0, 0.5f),
                    ButtonRow("public_button4.png", {0.88f, 0.5f}, 2),
                });
                return row;
            });
        }
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float dt) override {
        seconds_ += dt;
        if (!timer_) return;
        char b[16];
        std::snprintf(b, sizeof b, "%02d:%02d", int(seconds_) / 60, int(seconds_) % 60);
        timer_->setText(b);
    }

private:
    eng::Node* window_ = nullptr;
    eng::Label* timer_ = nullptr;
    float seconds_ = 0;
};

// Slots the manager's frame update visits (while present or while shown),
// and others it never updates.
const PanelType kShown[] = {PanelType::MailboxPanel, PanelType::WorldMapPanel, PanelType::HelpPanel};
const PanelType kHidden[] = {
    PanelType::FriendPanel,      PanelType::AutoActionPanel,   PanelType::GuildTabMenuPanel,
    PanelType::RaidPanel,        PanelType::RaidAuctionPanel,  PanelType::CostumeShopPanel,
    PanelType::IapShopPanel,     PanelType::PackageShopPanel,  PanelType::EventBingoPanel,
    PanelType::MiniGamePanel,    PanelType::EventTabPanel,     PanelType::DungeonEntrancePanel,
    PanelType::CouponPanel,      PanelType::OptionPanel,       PanelType::RankingTabMenuPanel,
    PanelType::OfflineRewardPanel, PanelType::RegionPanel,     PanelType::ChallengeTowerPanel,
    PanelType::StampDetailPanel, PanelType::TodayWorkPanel,
};

void busyFrames(benchmark::State& state, bool withHidden) {
    Log::SetDebugEnabled(false);
    std::vector<PanelRow> rows;
    rows.reserve(32);
    {
        eng::test::GameInScene game(SceneType::World);
        PanelManager* pm = PanelManager::GetInstance();
        auto build = [&](PanelType t) {
            rows.push_back(PanelRow{t, "BusyPanel", &MakePanel<BusyPanel>});
            pm->PutPanelRow(t, &rows.back());
            return pm->InitSlot(t);
        };
        int nodes = 0;
        auto count = [&](PanelBase* p) {
            std::vector<eng::Node*> all;
            eng::test::Headless::findAll(p, [](eng::Node*) { return true; }, all);
            nodes += int(all.size());
        };
        for (PanelType t : kShown)
            if (PanelBase* p = build(t)) {
                p->ShowPanel();
                count(p);
            }
        if (withHidden)
            for (PanelType t : kHidden)
                if (PanelBase* p = build(t)) count(p);
        game.h.step(2);
        const float dt = game.h.dt();
        for (auto _ : state) {
            pm->UpdateUi(dt);
            game.h.step(1);
        }
        state.counters["panel nodes"] = double(nodes);
        state.SetLabel(withHidden ? "20 hidden panels + 3 shown vs the 3 shown alone, at most 2x" : "3 shown panels");
    }
    Log::SetDebugEnabled(true);
}

void BM_PanelBusyFrameBaseline(benchmark::State& state) { busyFrames(state, false); }
BENCHMARK(BM_PanelBusyFrameBaseline);

void BM_PanelBusyFrame(benchmark::State& state) { busyFrames(state, true); }
BENCHMARK(BM_PanelBusyFrame);

}  // namespace

BENCHMARK_MAIN();
