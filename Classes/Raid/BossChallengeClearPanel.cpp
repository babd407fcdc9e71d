#include "Classes/Raid/BossChallengeClearPanel.h"

#include <string>

#include "Classes/App/FigureServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/Log.h"
#include "platform/skeleton/SkeletonNode.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace boss_clear {

const eng::Color3B kCaption(255, 206, 34);
constexpr int16_t kLobbyRegion = 0;

// The difficulty the field was played at, in words.
std::string difficultyText() {
    const StoredData* stored = CurrentStoredData();
    const int difficulty = stored ? stored->GetSettings().fieldDifficulty : 0;
    return TextManager::GetInstance()->GetTextData(TextFormat::Format("FIELD_DIFFICULTY_%d", difficulty));
}

}  // namespace boss_clear

void BossChallengeClearPanel::SetData(int32_t minutes, int32_t seconds) {
    minutes_ = minutes;
    seconds_ = seconds;
}

void BossChallengeClearPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    enum { kRoot, kMask, kDifficultyCaption, kDifficulty, kTimeCaption, kTime, kStrip };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, 110),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(kRoot),
        LabelRow("REGION_DIFICULTY", 23, {0.45f, 0.56f}, 60).Under(kRoot).Alias().Color(boss_clear::kCaption).Outline()
            .Hidden().Name("difficultyCaption"),
        LabelRow("", 23, {0.55f, 0.56f}, 60).Under(kRoot).Looks(Plain()).Hidden().Name("difficulty")
            .Text(boss_clear::difficultyText),
        LabelRow("TEXT_RANKER_CUT_CLEAR_TIME", 23, {0.45f, 0.51f}, 60).Under(kRoot).Alias().Color(boss_clear::kCaption)
            .Outline().Hidden().Name("clearTimeCaption"),
        LabelRow("", 23, {0.55f, 0.51f}, 60).Under(kRoot).Looks(Plain()).Hidden().Name("clearTime")
            .Text([this] { return TextFormat::Format("%dm%ds", minutes_, seconds_); }),
        GroupRow(Points(1280, 195), {0.5f, 0.32f}, 60).Under(kRoot).Anchor(0.5f, 0.5f).Cascade().Hidden()
            .Name("rewardStrip"),
        NineSliceRow("mask_bg.png", OfParent(1, 1), {0.5f, 0.5f}, 0).Under(kStrip),
        SpriteRow("public_equipbox2.png", {0.5f, 0.33f}, 1).Under(kStrip).Name("rewardFrame"),
        SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 1).Under(8).Name("rewardIcon"),
        LabelRow("x1", 18, {0.5f, 0.2f}, 2).Under(8).Color(255, 255, 255).Name("rewardCount")
            .Text([this] { return rewardCount_; }),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 110).Under(kRoot).Size(VisibleSize()).Name("close")
            .Acts([this](eng::ui::Button*) { close(); }),
    }, this);
    rootNode = n[kRoot];
    if (auto* b = n.Get<eng::ui::Button>("close")) b->setEnabled(false);
    HidePanel(false);
}

void BossChallengeClearPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(0);
    runAnimationAction();
    setVisible(true);
    touchEnable(true);
}

void BossChallengeClearPanel::UpdateUi(float) {
    updateRewardList();
    Refresh();
}

void BossChallengeClearPanel::updateRewardList() {
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const int16_t region = World::Exists() ? World::GetInstance()->GetRegionId() : 0;
    const BossChallengeRewardData* row = data ? GetBossChallengeReward(*data, region) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid RewardData", LOG_SRC);
        return;
    }
    float scale = 1.0f;
    const std::string icon = GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(row->reward.type),
                                                                    EquipmentType(0), row->reward.dataId, &scale);
    if (auto* s = Named<eng::Sprite>("rewardIcon")) {
        // An icon that cannot be made keeps the frame it has.
        if (!icon.empty() && s->setFrame(icon)) s->setScale(scale);
        else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no reward icon, type:%d", LOG_SRC, int(row->reward.type));
    }
    rewardCount_ = TextFormat::Format("x%lld", (long long)row->reward.value);
}

void BossChallengeClearPanel::runAnimationAction() {
    if (!animation_) {
        animation_ = CreateFigureSkeleton("boss_challenge_clear.skel", "boss_challenge_clear.atlas.txt", 1.0f, true);
        if (animation_ && rootNode) {
            animation_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            animation_->setName("clearAnimation");
            rootNode->addChild(animation_, 50);
        }
    }
    if (auto* sk = dynamic_cast<skel::SkeletonNode*>(animation_)) {
        sk->setPosition(FractionOf(rootNode, 0.5f, 0.5f));
        sk->play(0, "boss_challenge_clear", false);
        sk->queue(0, "boss_challenge_touch", true, 0);
    }
    if (eng::Node* strip = Named("rewardStrip")) strip->setOpacity(0);
    Timeline()
        .At(kRecordAt)
        .Show({"difficultyCaption", "difficulty", "clearTimeCaption", "clearTime", "rewardStrip"})
        .Fade("rewardStrip", kRewardFade, 255)
        .At(kRecordAt + kCloseAfter)
        .Enable({"close"})
        .Run(this);
}

void BossChallengeClearPanel::close() {
    SendGameRequest(kEnterRegionReq, boss_clear::kLobbyRegion, int8_t(0));
    // Nothing of this panel is touched after it closes.
    CloseSlot();
}
