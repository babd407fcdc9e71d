/*
 * Shows the rewards of one raid type as a scrolling table: a header, then one row per reward step
 * with its damage and two rewards. Init describes all the rows in advance with callbacks, and
 * these read table_ when a row is filled. UpdateUi therefore has to set table_ before it refills
 * the rows, and it decides how many of them are in use.
 */
#include "Classes/Raid/RaidContributionRewardPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RaidTables.h"

namespace raid_reward {

constexpr TextureSet kRewardSheet = 23;
constexpr int kZ = 100;
constexpr int kRewards = 2;
constexpr size_t kSteps = 99;  // the rows after the header

// Decides both whether a reward's name is written out and whether it gets the orange colour.
bool isBox(const PackageRewardData& reward) { return reward.type == REWARD_ATTACHMENT_RANDOM_BOX; }

}  // namespace raid_reward

void RaidContributionRewardPanel::Init(eng::Node* parent) {
    using namespace raid_reward;
    SpriteCache::InitRunning({kRewardSheet});
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    std::vector<NodeRow> frame = {NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0)};
    // The returned index marks the window's place in frame; the title and list use it as their
    // parent, and it later picks rootNode out of the built nodes.
    const int window = AddTableWindow(frame, Points(930, 560), {0.5f, 0.5f}, 0.15f, {0.988f, 0.99f}, kZ);
    frame[size_t(window)].Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.5f, 0.5f)); });
    frame.push_back(LabelRow("RAID_CONTRIBUTION_REWARD", 36, {0.5f, 0.917f}, kZ).Under(window).Alias().Outline());
    frame.push_back(ListRow(Points(895, 450), {0.5f, 0.4385f}, kZ).Under(window).Anchor(0.5f, 0.5f).Margin(10)
                        .ScrollBar(10).Name("list"));
    BuiltNodes n = BuildNodes(this, frame, this);
    rootNode = n[size_t(window)];
    const NodeRow layout = LayoutRow("mail_window.png", Points(890, 50), {0, 0}, 0).SlicedBackground();
    // It opens the second reward's data id.
    const NodeRow info = ButtonRow("icon_information2.png", {0.96f, 0.5f}, kZ, [](eng::ui::Button* b) {
        // The tag carries the data id set by TagOf when the row is filled, so with an id of 0 the
        // button does nothing.
        if (b->tag() > 0) ShowRandomProbInfoPanel("raid_ranking_reward", int16_t(b->tag()));
    }).Under(0).Scale(0.5f).Sound(Click::Button).Name("info");
    // Step row i shows table row i - 1; row 0 is the header.
    std::vector<NodeRow> step = {
        layout,
        LabelRow("", 23, {0.032f, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Name("damage")
            .Lang(ChineseLanguages(), Look().FontSize(18)).Text([this](size_t i) {
                // The header takes row 0, so row 1 reads table row 0. That is why this callback
                // must not run for the header, which has its own labels without one.
                const RaidRewardRow& row = table_->rows[i - 1];
                // The reward for the last blow depends on no damage total, so words stand in place
                // of the number.
                const bool lastBlow = row.rewardTarget == RAID_REWARD_TARGET_LAST_ATTACKER;
                return lastBlow ? TextFor("RAID_LAST_ATTACK") : Util::numberToCurrency(row.totalDamage);
            }),
        NodeRow(info).TagOf([this](size_t i) { return int(table_->rows[i - 1].rewards[kRewards - 1].dataId); }),
    };
    for (int j = 0; j < kRewards; ++j) {
        // Name, icon and count of one reward all start from this x; After() then sets the icon
        // behind the name and the count behind the icon.
        const float x = j == 0 ? 0.26f : 0.46f;
        const std::string suffix = std::to_string(j);
        // Captures j by value because the loop is over by the time rows are filled. The table is
        // looked up through this on each call, so the rows follow a changed table_.
        auto reward = [this, j](size_t i) -> const PackageRewardData& { return table_->rows[i - 1].rewards[j]; };
        // Only random boxes show their names, in the engine's orange; no
        // reward (type 0) leaves the icon as it was.
        step.push_back(LabelRow("", 23, {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Color(255, 165, 0)
                           .Name("name" + suffix).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(17))
                           .Text([reward](size_t i) { return isBox(reward(i)) ? RewardName(reward(i)) : ""; })
                           .LookOf([reward](size_t i) {
                               return isBox(reward(i)) ? Look().Color(eng::Color3B::ORANGE) : Look();
                           }));
        // The icon keeps the row's scale whatever scale the reward's kind gives.
        step.push_back(SpriteRow("skinbox_event_2nd.png", {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Scale(0.65f)
                           .Name("icon" + suffix).After("name" + suffix)
                           .RewardIcon([reward](size_t i) { return reward(i).type ? RewardIconName(reward(i)) : ""; },
                                       "raid contribution reward"));
        step.push_back(LabelRow("", 34, {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Name("count" + suffix)
                           .Lang(ChineseLanguages(), Look().FontSize(18)).After("icon" + suffix)
                           .Text([reward](size_t i) { return "x" + Util::numberToCurrency(reward(i).value); }));
    }
    // Makes 100 copies of the step row; the first is then replaced by the header, leaving 99 for
    // the table.
    std::vector<std::vector<NodeRow>> rows(kSteps + 1, step);
    const eng::Color3B title(255, 211, 161);
    rows[0] = {
        layout,
        NodeRow(info).Hidden(),
        LabelRow("COMMON_TEXT_DAMAGE", 32, {0.12f, 0.5f}, kZ).Under(0).Alias().Color(title).Name("headDamage"),
        LabelRow("RANK_REWARD_INFO", 32, {0.55f, 0.5f}, kZ).Under(0).Alias().Anchor(0, 0.5f).Color(title)
            .Name("headReward"),
    };
    rows_.Build(rows);
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    HidePanel(false);
}

// The quest is credited once per opening: a call while the panel is already visible, or before it
// is built, returns before reaching it. A player without the quest object just gets the panel.
void RaidContributionRewardPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    ShowAsModal();
    if (RandomQuest* quest = PlayerRandomQuest()) quest->AchieveQuest(RANDOM_QUEST_CHECK_RAID_REWARD, 0, 0);
}

void RaidContributionRewardPanel::UpdateUi(float) {
    table_ = FromTables(GetRaidRewardData, raidType_);
    if (!table_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid reward data, index:%d", LOG_SRC, int(raidType_));
        // Zero rows takes the header away too, and no callback is left to read the null table_.
        rows_.Refill(0, nullptr);
        return;
    }
    // Counts up to the first row without a target. The bound is tested first, so no row past the
    // 99th is read. With five filled steps the count is 5 and six rows are shown, the header
    // included.
    size_t steps = 0;
    while (steps < raid_reward::kSteps && table_->rows[steps].rewardTarget != RAID_REWARD_TARGET_NONE) ++steps;
    rows_.Refill(steps + 1, nullptr);
}
