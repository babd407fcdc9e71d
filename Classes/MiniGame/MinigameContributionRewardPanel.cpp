/*
 * Turns the ranking reward table into a finished list during Init, so showing the panel later
 * needs no further table reads. The records are first collected in id order, then each becomes a
 * small list of row descriptions, and the row pool builds these into the list view.
 * RewardRangeWalk is carried through the loop because the wording of a band depends on the bands
 * before it. The order of the records therefore matters.
 */
#include "Classes/MiniGame/MinigameContributionRewardPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Arena/RewardRangeLabel.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/PotionTables.h"

namespace {

// The records 1..N; empty when one is missing.
std::vector<const MinigameRankingRewardData*> records(const CommonData* tables) {
    // The count is found by index from 0, then the records are fetched by id from 1, which
    // requires ids without gaps. With ids 1, 2 and 4 the count is 3, id 3 is not found, and the
    // result is empty rather than a table with a band left out.
    std::vector<const MinigameRankingRewardData*> out;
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

}  // namespace

void MinigameContributionRewardPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    // The content group must stay first: it becomes rootNode through n[0].
    std::vector<NodeRow> frame = {GroupRow(SizeOf(parent), {0, 0}, 130).Name("content")};
    const int window = AddTableWindow(frame, Points(650, 560), {0.5f, 0.5f}, 0.137f, {0.975f, 0.975f}, 130);
    frame.push_back(LabelRow("MINIGAME_CONTRIBUTION_REWARD", 36, {0.5f, 0.92f}, 130).Under(window).Alias()
                        .Outline().Name("title")
                        .Lang(SmallTextLanguages(), Look().At(0.5f, 0.923f))
                        .Lang(ChineseLanguages(), Look().At(0.5f, 0.924f)));
    frame.push_back(ListRow(Points(610, 450), {0.5f, 0.44f}, 130).Under(window).Anchor(0.5f, 0.5f).Margin(15)
                        .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("list"));
    BuiltNodes n = BuildNodes(this, frame, this);
    rootNode = n[0];
    const CommonData* tables = GameData::GetInstance() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const std::vector<const MinigameRankingRewardData*> recs = records(tables);
    RewardRangeWalk ranges(false);
    // Each row's nodes; a reward item missing from the grocery table ends
    // the table with its row (rank and gold only).
    std::vector<std::vector<NodeRow>> made;
    for (size_t k = 0; k < recs.size(); ++k) {
        const MinigameRankingRewardData& r = *recs[k];
        // This reference is good only until made grows again, so it must not be kept beyond the
        // current pass.
        std::vector<NodeRow>& row = made.emplace_back();
        // The background is entry 0 of its row, and the pieces that follow hang under it by that
        // index.
        row.push_back(LayoutRow("mail_window.png", Points(600, 45), {0, 0}, 0).SlicedBackground());
        // The record's target decides how targetCount is read: as a rank for top rankers,
        // otherwise as a percentage.
        const RewardRange band =
            r.rewardTarget == MINIGAME_REWARD_TARGET_TOP_RANKER ? RewardRange::Rank : RewardRange::Percent;
        // The medals pass as percentage bands: a percentage band right after
        // them is worded as one after another.
        if (k < size_t(kMedalRows)) {
            // Medal rows show no band text, yet they must still be passed to the walk so that the
            // first worded band starts from the right place.
            ranges.Pass(RewardRange::Percent, r.targetCount);
            const std::string medal = TextFormat::Format("ranking_icon%d.png", int(k) + 1);
            row.push_back(SpriteRow(medal, {0.07f, 0.5f}, 130).Under(0).Scale(0.55f).Name("rankIcon"));
        } else {
            row.push_back(LabelRow(ranges.Label(band, r.targetCount), 23, {0.03f, 0.5f}, 130).Under(0)
                              .Looks(Price()).Name("rank"));
        }
        row.push_back(SpriteRow("ingame_gold.png", {0.36f, 0.5f}, 130).Under(0).Scale(0.7f).Name("gold"));
        row.push_back(LabelRow("x" + Util::numberToCurrency(r.rewardGold), 22, {0.4f, 0.5f}, 130).Under(0)
                          .Anchor(0, 0.5f).Color(255, 255, 255).Name("goldLabel"));
        // Only the first reward entry of a record is shown, for both its icon and its amount.
        const GroceryData* item = tables ? GetGroceryData(*tables, r.rewards[0].dataId) : nullptr;
        if (!item) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, dataId:%d", LOG_SRC, int(r.rewards[0].dataId));
            break;
        }
        row.push_back(SpriteRow(item->iconImg, {0.68f, 0.5f}, 130).Under(0).Scale(0.6f).Name("item"));
        row.push_back(LabelRow("x" + Util::numberToCurrency(r.rewards[0].value), 22, {0.72f, 0.5f}, 130).Under(0)
                          .Anchor(0, 0.5f).Color(255, 255, 255).Name("itemLabel"));
    }
    rows_.Build(made);
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    // The count comes from made, not from recs, as the loop may stop early: if the item of the
    // fifth record is missing, five rows are shown however many records follow.
    rows_.Refill(made.size(), nullptr);
    // Building leaves the panel hidden until ShowPanel is called.
    HidePanel(false);
}
