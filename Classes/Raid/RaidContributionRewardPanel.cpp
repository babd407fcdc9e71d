#include "Classes/Raid/RaidContributionRewardPanel.h"

#include <string>

#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/RaidEntryPanelParts.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Widget.h"

namespace raid_reward {

constexpr TextureSet kRewardSheet = 23;
constexpr int kMaskZ = 110;
constexpr int kZ = 100;
constexpr int kRewards = 2;

std::string text(const std::string& alias) {
    return TextManager::Exists() ? TextManager::GetInstance()->GetTextData(alias) : alias;
}

}  // namespace raid_reward

void RaidContributionRewardPanel::SetData(int16_t raidId, int8_t raidType) {
    raidId_ = raidId;
    raidType_ = raidType;
}

void RaidContributionRewardPanel::Init(eng::Node* parent) {
    using namespace raid_reward;
    if (SpriteCache* sprites = SpriteCache::Running()) sprites->InitCache(kRewardSheet);
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    enum { kMask, kWindow };
    const int32_t language = TextManager::Exists() ? TextManager::GetInstance()->GetLanguageType() : 0;
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kMaskZ).Anchor(0, 0),
        NineSliceRow("public_window01.png", Points(930, 560), {0.5f, 0.5f}, kMaskZ).Cascade()
            .Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.5f, 0.5f)); }).Keep(window_).Name("window"),
        NineSliceRow("public_window03sub.png", OfParent(1, 0.15f), {0.5f, 1}, kZ).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("window_edge.png", Points(930, 560), {0.5f, 0.5f}, kZ).Under(kWindow),
        ButtonRow("button_exit.png", {0.988f, 0.99f}, kZ).Under(kWindow).Sound(Click::Popup).Closes().Name("close"),
        LabelRow("RAID_CONTRIBUTION_REWARD", 36, {0.5f, 0.917f}, kZ).Under(kWindow).Alias().Outline(),
        ListRow(Points(895, 450), {0.5f, 0.4385f}, kZ).Under(kWindow).Anchor(0.5f, 0.5f).Margin(10).Name("list"),
    }, this);
    rootNode = window_;
    auto* list = n.Get<eng::ui::ListView>("list");
    if (!window_ || !list) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid reward window not built", LOG_SRC);
        rootNode = window_ = nullptr;
        HidePanel(false);
        return;
    }
    list->setScrollBarAutoHide(false);
    list->setScrollBarWidth(10);
    list->setScrollBarColor(eng::Color3B(245, 239, 223));
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    std::vector<NodeRow> row = {
        LayoutRow("mail_window.png", Points(890, 50), {0, 0}, 0).Tweak([](eng::Node* box) {
            if (auto* l = dynamic_cast<eng::ui::Layout*>(box)) l->setBackgroundNineSlice(true);
        }),
        LabelRow("", chinese ? 18 : 23, {0.032f, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Name("damage"),
        ButtonRow("icon_information2.png", {0.96f, 0.5f}, kZ, [this](eng::ui::Button* b) {
            const int i = b->tag();
            if (i > 0 && i < kRows && infoIds_[i] > 0) ShowRandomProbInfoPanel("raid_ranking_reward", infoIds_[i]);
        }).Under(0).Scale(0.5f).Sound(Click::Button).Name("info"),
        LabelRow("COMMON_TEXT_DAMAGE", 32, {0.12f, 0.5f}, kZ).Under(0).Alias().Color(255, 211, 161).Hidden()
            .Name("headDamage"),
        LabelRow("RANK_REWARD_INFO", 32, {0.55f, 0.5f}, kZ).Under(0).Alias().Anchor(0, 0.5f).Color(255, 211, 161)
            .Hidden().Name("headReward"),
    };
    for (int j = 0; j < kRewards; ++j) {
        const float x = j == 0 ? 0.26f : 0.46f;
        row.push_back(LabelRow("", japanese ? 17 : 23, {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Color(255, 165, 0)
                          .Name("name" + std::to_string(j)));
        row.push_back(SpriteRow("skinbox_event_2nd.png", {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f).Scale(0.65f)
                          .Name("icon" + std::to_string(j)));
        row.push_back(LabelRow("", chinese ? 18 : 34, {x, 0.5f}, kZ).Under(0).Anchor(0, 0.5f)
                          .Name("count" + std::to_string(j)));
    }
    rows_.Build(kRows, row);
    rows_.Into(list);
    for (size_t i = 0; i < rows_.Size(); ++i) {
        auto* info = FindNamed<eng::ui::Button>(rows_.At(i), "info");
        if (!info) continue;
        info->setTag(int(i));
    }
    HidePanel(false);
}

void RaidContributionRewardPanel::ShowPanel() {
    if (!window_ || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    User* user = World::Exists() ? World::GetInstance()->GetUser() : nullptr;
    if (RandomQuest* quest = user ? user->GetRandomQuest() : nullptr)
        quest->AchieveQuest(RANDOM_QUEST_CHECK_RAID_REWARD, 0, 0);
}

void RaidContributionRewardPanel::UpdateUi(float) {
    const CommonData* data = CurrentTables();
    const RaidRewardData* table = data ? GetRaidRewardData(*data, raidType_) : nullptr;
    if (!table) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid raid reward data, index:%d", LOG_SRC, int(raidType_));
        shown_ = rows_.Refill(0, nullptr);
        return;
    }
    size_t steps = 0;
    while (steps < size_t(kRows - 1) && table->rows[steps].rewardTarget != RAID_REWARD_TARGET_NONE) ++steps;
    shown_ = rows_.Refill(steps + 1, [this, table](eng::ui::Widget* row, size_t i) {
        if (i == 0) {
            for (const char* name : {"damage", "name0", "icon0", "count0", "name1", "icon1", "count1", "info"})
                if (eng::Node* n = FindNamed(row, name)) n->setVisible(false);
            for (const char* name : {"headDamage", "headReward"})
                if (eng::Node* n = FindNamed(row, name)) n->setVisible(true);
            infoIds_[0] = 0;
            return;
        }
        fillRow(row, i, table->rows[i - 1]);
    });
}

void RaidContributionRewardPanel::fillRow(eng::ui::Widget* row, size_t i, const RaidRewardRow& step) {
    using namespace raid_reward;
    if (auto* damage = FindNamed<eng::Label>(row, "damage"))
        damage->setText(step.rewardTarget == RAID_REWARD_TARGET_LAST_ATTACKER ? text("RAID_LAST_ATTACK")
                                                                              : Util::numberToCurrency(step.totalDamage));
    for (int j = 0; j < kRewards; ++j) {
        const PackageRewardData& reward = step.rewards[j];
        const std::string suffix = std::to_string(j);
        auto* name = FindNamed<eng::Label>(row, "name" + suffix);
        auto* icon = FindNamed<eng::Sprite>(row, "icon" + suffix);
        auto* count = FindNamed<eng::Label>(row, "count" + suffix);
        const RewardAttachmentType kind = RewardAttachmentType(reward.type);
        if (name) {
            // Only random boxes show their name.
            if (kind == REWARD_ATTACHMENT_RANDOM_BOX) {
                name->setText(text(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), reward.dataId)));
                name->setTextColor(eng::Color4B(eng::Color3B::ORANGE.r, eng::Color3B::ORANGE.g, eng::Color3B::ORANGE.b, 255));
            } else {
                name->setText("");
            }
        }
        if (icon && reward.type != 0) {
            float scale = 0.65f;
            SetRewardIcon(icon, GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), reward.dataId, &scale),
                          "raid contribution reward");
        }
        PlaceAfter(icon, name);
        if (count) count->setText(TextFormat::Format("x%s", Util::numberToCurrency(reward.value)));
        PlaceAfter(count, icon);
        infoIds_[i] = reward.dataId;
    }
}
