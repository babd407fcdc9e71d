#include "Classes/MiniGame/MinigameContributionRewardPanel.h"

#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widget.h"

namespace {

const char* const kMedals[MinigameContributionRewardPanel::kMedalRows] = {"ranking_icon1.png", "ranking_icon2.png",
                                                                         "ranking_icon3.png"};

std::string rewardText(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

}  // namespace

std::vector<const MinigameRankingRewardData*> MinigameContributionRewardPanel::records() {
    std::vector<const MinigameRankingRewardData*> out;
    const CommonData* tables = GameData::GetInstance() ? GameData::GetInstance()->GetCommonData() : nullptr;
    if (!tables) return out;
    int n = 0;
    while (GetMinigameRankingRewardDataByIndex(*tables, n)) ++n;
    for (int i = 1; i <= n; ++i) {
        const MinigameRankingRewardData* r = GetMinigameRankingRewardData(*tables, i);
        if (!r) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid minigame ranking reward data, dataId:%d", LOG_SRC, i);
            return {};
        }
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> MinigameContributionRewardPanel::RankTexts(
    const std::vector<const MinigameRankingRewardData*>& records) {
    std::vector<std::string> out;
    int mode = 0;
    for (size_t k = 0; k < records.size(); ++k) {
        if (k < size_t(kMedalRows)) {
            out.emplace_back();
            continue;
        }
        const MinigameRankingRewardData& cur = *records[k];
        const int from = records[k - 1]->targetCount + 1;
        if (cur.rewardTarget == MINIGAME_REWARD_TARGET_TOP_RANKER) {
            out.push_back(TextFormat::Format("%d~%d%s", from, int(cur.targetCount), rewardText("RANK_INFO")));
            mode = 1;
        } else if (mode == 1) {
            out.push_back(TextFormat::Format("%d%s~%s %d%%", from, rewardText("RANK_INFO"),
                                             rewardText("RANKING_HIGE_RATE"), int(cur.targetCount)));
            mode = 2;
        } else {
            out.push_back(
                TextFormat::Format("%s %d~%d%%", rewardText("RANKING_HIGE_RATE"), from, int(cur.targetCount)));
        }
    }
    return out;
}

void MinigameContributionRewardPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    const eng::Size ps = parent ? parent->contentSize() : eng::Size();
    enum { kContent, kWindow };
    const eng::Color3B white = eng::Color3B::WHITE;
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(ps.width, ps.height), {0, 0}, 130).Name("content"),
        NineSliceRow("public_window01.png", Points(650, 560), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Cascade()
            .Name("window"),
        NineSliceRow("public_window03sub.png", OfParent(1, 0.137f), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("window_edge.png", Points(650, 560), {0.5f, 0.5f}, 0).Under(kWindow).Anchor(0.5f, 0.5f),
        ButtonRow("button_exit.png", {0.975f, 0.975f}, 130).Under(kWindow).Sound(Click::Popup).Closes().Name("close"),
        LabelRow("MINIGAME_CONTRIBUTION_REWARD", 36, {0.5f, 0.92f}, 130).Under(kWindow).Alias().Anchor(0.5f, 0.5f)
            .Color(white).Outline().Name("title")
            .Lang({TEXT_LANGUAGE_ENGLISH, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_INDONESIAN, TEXT_LANGUAGE_MALAY,
                   TEXT_LANGUAGE_THAI}, Look().At(0.5f, 0.923f))
            .Lang(ChineseLanguages(), Look().At(0.5f, 0.924f)),
        ListRow(Points(610, 450), {0.5f, 0.44f}, 130).Under(kWindow).Anchor(0.5f, 0.5f).Margin(15)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("list"),
    }, this);
    rootNode = n[kContent];
    const std::vector<const MinigameRankingRewardData*> recs = records();
    const std::vector<std::string> ranks = RankTexts(recs);
    const CommonData* tables = GameData::GetInstance() ? GameData::GetInstance()->GetCommonData() : nullptr;
    // Each row's nodes; a reward item missing from the grocery table ends
    // the table with its row (rank and gold only).
    std::vector<std::vector<NodeRow>> made;
    for (size_t k = 0; k < recs.size(); ++k) {
        const MinigameRankingRewardData& r = *recs[k];
        std::vector<NodeRow> row = {LayoutRow("mail_window.png", Points(600, 45), {0, 0}, 0).Tweak([](eng::Node* n) {
            if (auto* l = dynamic_cast<eng::ui::Layout*>(n)) l->setBackgroundNineSlice(true);
        })};
        if (k < size_t(kMedalRows))
            row.push_back(SpriteRow(kMedals[k], {0.07f, 0.5f}, 130).Under(0).Scale(0.55f).Name("rankIcon"));
        else
            row.push_back(LabelRow(ranks[k], 23, {0.03f, 0.5f}, 130).Under(0).Anchor(0, 0.5f).Color(white).Outline()
                              .Name("rank"));
        row.push_back(SpriteRow("ingame_gold.png", {0.36f, 0.5f}, 130).Under(0).Scale(0.7f).Name("gold"));
        row.push_back(LabelRow("x" + Util::numberToCurrency(r.rewardGold), 22, {0.4f, 0.5f}, 130).Under(0)
                          .Anchor(0, 0.5f).Color(white).Name("goldLabel"));
        const GroceryData* item = tables ? GetGroceryData(*tables, r.rewards[0].dataId) : nullptr;
        if (item) {
            row.push_back(SpriteRow(item->iconImg, {0.68f, 0.5f}, 130).Under(0).Scale(0.6f).Name("item"));
            row.push_back(LabelRow("x" + Util::numberToCurrency(r.rewards[0].value), 22, {0.72f, 0.5f}, 130)
                              .Under(0).Anchor(0, 0.5f).Color(white).Name("itemLabel"));
        }
        made.push_back(std::move(row));
        if (!item) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, dataId:%d", LOG_SRC, int(r.rewards[0].dataId));
            break;
        }
    }
    rows_.Build(made.size(), [&made](size_t i) -> eng::ui::Widget* {
        BuiltNodes nodes;
        eng::ui::Widget* row = BuildKeptRow(made[i], nullptr, nodes);
        // The pool takes its own hold on the row.
        if (row) row->autorelease();
        return row;
    });
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    rows_.Refill(made.size(), nullptr);
    HidePanel(false);
}
