#include "Classes/Raid/RaidContributionRewardPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Raid/RaidEntryPanelParts.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RaidTables.h"

namespace raid_reward {

constexpr TextureSet kRewardSheet = 23;
constexpr int kZ = 100;
constexpr int kRewards = 2;
constexpr size_t kSteps = 99;  // the rows after the header

bool stepShown(size_t i) { return i > 0; }
bool headerShown(size_t i) { return i == 0; }

// A step row: its damage, and each reward's name (only random boxes show
// theirs, in the engine's orange), icon and count; the rows place each
// reward's icon after its name and its count after the icon.
void fillStep(eng::ui::Widget* row, const RaidRewardRow& step) {
    const bool lastBlow = step.rewardTarget == RAID_REWARD_TARGET_LAST_ATTACKER;
    if (auto* damage = FindNamed<eng::Label>(row, "damage"))
        damage->setText(lastBlow ? TextFor("RAID_LAST_ATTACK") : Util::numberToCurrency(step.totalDamage));
    for (int j = 0; j < kRewards; ++j) {
        const PackageRewardData& reward = step.rewards[j];
        const std::string suffix = std::to_string(j);
        auto* name = FindNamed<eng::Label>(row, "name" + suffix);
        auto* count = FindNamed<eng::Label>(row, "count" + suffix);
        if (!name || !count) continue;
        const RewardAttachmentType kind = RewardAttachmentType(reward.type);
        const bool box = kind == REWARD_ATTACHMENT_RANDOM_BOX;
        const EquipmentType none = EquipmentType(0);
        name->setText(box ? TextFor(GameLogic::GetRewardAttachmentNameAlias(kind, none, reward.dataId)) : "");
        if (box) name->setTextColor(eng::Color4B(eng::Color3B::ORANGE));
        // The icon keeps the row's scale whatever scale the reward's kind gives.
        if (reward.type != 0)
            SetRewardIcon(FindNamed<eng::Sprite>(row, "icon" + suffix),
                          GameLogic::GetRewardAttachmentIconInfo(kind, none, reward.dataId, nullptr),
                          "raid contribution reward");
        count->setText("x" + Util::numberToCurrency(reward.value));
        // After both rewards the button opens the second's.
        if (auto* info = FindNamed<eng::ui::Button>(row, "info")) info->setTag(reward.dataId);
    }
}

}  // namespace raid_reward

void RaidContributionRewardPanel::Init(eng::Node* parent) {
    using namespace raid_reward;
    if (SpriteCache* sprites = SpriteCache::Running()) sprites->InitCache(kRewardSheet);
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    std::vector<NodeRow> frame = {NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0)};
    const int window = AddTableWindow(frame, Points(930, 560), {0.5f, 0.5f}, 0.15f, {0.988f, 0.99f}, kZ);
    frame[size_t(window)].Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.5f, 0.5f)); });
    frame.push_back(LabelRow("RAID_CONTRIBUTION_REWARD", 36, {0.5f, 0.917f}, kZ).Under(window).Alias().Outline());
    frame.push_back(ListRow(Points(895, 450), {0.5f, 0.4385f}, kZ).Under(window).Anchor(0.5f, 0.5f).Margin(10)
                        .ScrollBar(10).Name("list"));
    BuiltNodes n = BuildNodes(this, frame, this);
    rootNode = n[size_t(window)];
    const eng::Color3B title(255, 211, 161);
    std::vector<NodeRow> row = {
        LayoutRow("mail_window.png", Points(890, 50), {0, 0}, 0).SlicedBackground(),
        LabelRow("", 23, {0.032f, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Name("damage").Shown(stepShown)
            .Lang(ChineseLanguages(), Look().FontSize(18)),
        ButtonRow("icon_information2.png", {0.96f, 0.5f}, kZ, [](eng::ui::Button* b) {
            if (b->tag() > 0) ShowRandomProbInfoPanel("raid_ranking_reward", int16_t(b->tag()));
        }).Under(0).Scale(0.5f).Sound(Click::Button).Name("info").Shown(stepShown),
        LabelRow("COMMON_TEXT_DAMAGE", 32, {0.12f, 0.5f}, kZ).Under(0).Alias().Color(title).Name("headDamage")
            .Shown(headerShown),
        LabelRow("RANK_REWARD_INFO", 32, {0.55f, 0.5f}, kZ).Under(0).Alias().Anchor(0, 0.5f).Color(title)
            .Name("headReward").Shown(headerShown),
    };
    for (int j = 0; j < kRewards; ++j) {
        const float x = j == 0 ? 0.26f : 0.46f;
        const std::string suffix = std::to_string(j);
        row.push_back(LabelRow("", 23, {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Color(255, 165, 0)
                          .Name("name" + suffix).Shown(stepShown).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(17)));
        row.push_back(SpriteRow("skinbox_event_2nd.png", {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Scale(0.65f)
                          .Name("icon" + suffix).Shown(stepShown).After("name" + suffix));
        row.push_back(LabelRow("", 34, {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Name("count" + suffix)
                          .Shown(stepShown).Lang(ChineseLanguages(), Look().FontSize(18)).After("icon" + suffix));
    }
    rows_.Build(kSteps + 1, row);
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    HidePanel(false);
}

void RaidContributionRewardPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    ShowAsModal();
    if (RandomQuest* quest = PlayerRandomQuest()) quest->AchieveQuest(RANDOM_QUEST_CHECK_RAID_REWARD, 0, 0);
}

void RaidContributionRewardPanel::UpdateUi(float) {
    const RaidRewardData* table = FromTables(GetRaidRewardData, raidType_);
    if (!table) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid reward data, index:%d", LOG_SRC, int(raidType_));
        rows_.Refill(0, nullptr);
        return;
    }
    size_t steps = 0;
    while (steps < raid_reward::kSteps && table->rows[steps].rewardTarget != RAID_REWARD_TARGET_NONE) ++steps;
    // Row 0 is the header.
    rows_.Refill(steps + 1, [table](eng::ui::Widget* row, size_t i) {
        if (i > 0) raid_reward::fillStep(row, table->rows[i - 1]);
    });
}
