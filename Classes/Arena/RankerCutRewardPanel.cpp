/*
 * Builds the popup's fixed nodes first, then a pool of reward rows whose images, texts and scales
 * are read by index from tiers_. One walk over the reward table appends a Tier for each listed
 * position and strips the nodes that its row does not need. Row number and tiers_ index must stay
 * equal, because the row closures look up their data by that number. The pool goes into the list
 * and is refilled last, once tiers_ is complete.
 */
#include "Classes/Arena/RankerCutRewardPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Arena/RewardRangeLabel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/LeagueTables.h"
#include "platform/engine/ListView.h"

bool RankerCutRewardPanel::Build() {
    // These values are positions in the row list below, used by Under() and by n[...], so the
    // order of the first three rows must match them.
    enum { kContent, kBackdrop, kWindow };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 100).Anchor(0.5f, 0.5f),
        Backdrop(110).Under(kContent),
        NineSliceRow("public_window01.png", Points(650, 560), {0.5f, 0.44f}, 110).Under(kContent).Name("window"),
        NineSliceRow("public_window03sub.png", OfParent(1, 0.15f), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("window_edge.png", Points(650, 560), {0.5f, 0.5f}, 1).Under(kWindow),
        ButtonRow("button_exit.png", {0.988f, 0.99f}, 120).Under(kWindow).Sound(Click::Popup).Closes().Name("close"),
        LabelRow("TEXT_RANKING_REWARD", 36, {0.5f, 0.917f}, 110).Under(kWindow).Alias().Color(255, 255, 255)
            .Outline(eng::Color4B::BLACK, -1),
        ListRow(Points(610, 450), {0.5f, 0.4385f}, 110).Under(kWindow).Anchor(0.5f, 0.5f).Margin(10)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(10, Points(0, 0.0001f * 450)).Name("list"),
    }, this);
    rootNode = n[kContent];

    // Without game data the count is 0, so the loop below never dereferences data and the popup
    // opens with an empty list.
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const int count = data ? GetRankingRewardDataCountByType(*data, RANKING_REWARD_TYPE_RANKER_CUT) : 0;
    // A default Tier supplies the sprite names the row nodes are described with; the real names
    // come later through the closures on tiers_.
    const Tier built;
    std::vector<NodeRow> rowNodes = {
        LayoutRow("mail_window.png", Points(600, 45), {0, 0}, 0).SlicedBackground(),
        SpriteRow(built.rankIcon, {0.07f, 0.505f}, 10).Under(0).Scale(0.55f).Name("rankIcon")
            .Image(OfRow(tiers_, &Tier::rankIcon)),
        LabelRow("", 23, {0.032f, 0.5f}, 10).Under(0).Anchor(0, 0.5f).Color(255, 255, 255)
            .Outline(eng::Color4B::BLACK, -1).Name("range").Text(OfRow(tiers_, &Tier::range)),
    };
    // Reward columns sit at x 0.35, 0.58 and 0.81, each amount 0.03 to the right of its icon. The
    // closures take j by value because they are used after this loop has ended.
    for (size_t j = 0; j < kRewards; ++j) {
        const float x = 0.35f + 0.23f * float(j);
        AddRow(rowNodes, SpriteRow(built.icons[j], {x, 0.5f}, 10).Under(0).Name("reward" + std::to_string(j))
                             .Image([this, j](size_t i) { return tiers_[i].icons[j]; })
                             .LookOf([this, j](size_t i) { return Look().Scale(tiers_[i].scales[j]); }));
        AddRow(rowNodes, LabelRow("", 22, {x + 0.03f, 0.5f}, 10).Under(0).Anchor(0, 0.5f).Color(255, 255, 255)
                             .Name("amount" + std::to_string(j))
                             .Text([this, j](size_t i) { return tiers_[i].amounts[j]; }));
    }
    // A row per position at most; only the listed tiers' rows are made.
    rows_.Build(size_t(count), rowNodes);

    RewardRangeWalk ranges(false);
    size_t shown = 0;
    for (int i = 0; i < count; ++i) {
        // i is the position in the table, not the row shown. If position 1 has no target, position
        // 2 becomes the second row but still gets ranking_icon3.png.
        const RankingRewardData* tier = GetRankingRewardData(*data, RANKING_REWARD_TYPE_RANKER_CUT, i);
        // A tier without a target is no row.
        if (!tier || tier->rewardTarget == RANKING_REWARD_TARGET_NONE) continue;
        // The pool index and tiers_ advance together, after the skip above, which keeps row and
        // tier paired. The reference t is good only until the next emplace_back.
        eng::ui::Widget* row = rows_.At(shown++);
        Tier& t = tiers_.emplace_back();
        // What a tier does not show leaves the row.
        if (i < 3) {
            if (auto* label = FindNamed(row, "range")) label->removeFromParent();
            t.rankIcon = TextFormat::Format("ranking_icon%d.png", i + 1);
            // The first three tiers show no range, but the walk is still given their counts, so it
            // has met every listed tier in table order before it makes a label.
            ranges.Pass(tier->targetCount);
        } else {
            if (auto* icon = FindNamed(row, "rankIcon")) icon->removeFromParent();
            const RewardRange kind =
                tier->rewardTarget == RANKING_REWARD_TARGET_TOP_RANKER ? RewardRange::Rank : RewardRange::Percent;
            t.range = ranges.Label(kind, tier->targetCount);
        }
        for (size_t j = 0; j < kRewards; ++j) {
            const PackageRewardData& reward = tier->rewards[j];
            // A reward of no kind leaves its place empty.
            if (reward.type == 0) {
                if (auto* icon = FindNamed(row, "reward" + std::to_string(j))) icon->removeFromParent();
                if (auto* amount = FindNamed(row, "amount" + std::to_string(j))) amount->removeFromParent();
                continue;
            }
            // Scale starts at 1 and is passed by pointer to the icon lookup; the result is shrunk
            // to 0.7 of it, so an unchanged 1 is stored as 0.7.
            float scale = 1.0f;
            t.icons[j] = GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(reward.type), EquipmentType(0),
                                                                reward.dataId, &scale);
            t.scales[j] = scale * 0.7f;
            t.amounts[j] = TextFormat::Format("x %s", Util::numberToCurrency(reward.value));
        }
    }
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    // Only the rows that got a tier are asked for: ten positions with two skipped give shown = 8,
    // the same as the size of tiers_.
    rows_.Refill(shown, nullptr);
    return true;
}
