/*
 * Runs two boxes that share one place: the choice of the offline hunting field and the reward for
 * a boss still standing. Build makes the nodes once and ties them to offline_ and reward_ through
 * two sets of bindings. The update methods then compare the selected region with the player's
 * record and boss progress, rewrite that state and apply the matching bindings. The region has to
 * be set before an update, and the button relies on the state the last update left.
 */
#include "Classes/Field/OfflineHuntingBoxPanel.h"

#include <string>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/Sprite.h"

namespace offline_hunting_box {

const eng::Color3B kUnselectedGrey(179, 179, 179);
constexpr float kDefeatBossNotYetSeconds = 0.85f;

const User* player() { return World::CurrentUser(); }

// Gives 0 without a user, the same value that stands for no offline field chosen.
int16_t offlineRegion() {
    const User* u = player();
    return u ? u->GetRecord().offlineRegion() : 0;
}

// A missing user or missing boss progress counts as not defeated, so the reward box shows and the
// button answers with the toast.
bool bossDefeated(int regionId) {
    const User* u = player();
    const BossChallenge* cleared = u ? u->GetBossChallenge() : nullptr;
    return cleared && cleared->DepeatBoss(int16_t(regionId));
}

}  // namespace offline_hunting_box

using namespace offline_hunting_box;

// The row callbacks capture this and read the members whenever the bindings are applied, so the
// object must stay at its address and outlive the nodes. The two boxes are built in separate
// batches so that each update touches only its own nodes.
void OfflineHuntingBox::Build(eng::Node* detail) {
    if (!detail) return;
    std::vector<NodeRow> rows;
    const int box = AddRow(rows, NineSliceRow("ui_1.png", Points(330, 135), {0.5f, 0.265f}, 0).Anchor(0.5f, 0.5f)
                                     .Name("offlineBox"));
    const int button = AddRow(rows, ButtonRow("public_button6.png", {0.5f, 0.75f}, 100, [this](eng::ui::Button*) {
                                        OnOfflineButton();
                                    }).Under(box).Pressed("public_button6.png").Size(Points(190, 50))
                                        .Anchor(0.5f, 0.5f).Name("offlineButton"));
    AddRow(rows, NineSliceRow("public_button13.png", Points(190, 50), {0.5f, 0.5f}, 100).Under(button)
                     .Anchor(0.5f, 0.5f).Hidden().Name("offlineOverlay").Shown([this] { return offline_.overlaid; }));
    AddRow(rows, LabelRow("", 20, {0.49f, 0.5f}, 100).Under(button).Looks(Plain()).Name("offlineLabel")
                     .Text([this] {
                         return TextManager::GetInstance()->GetTextData(
                             offline_.overlaid ? "OFFLINE_FIELD_UNSELECTED" : "OFFLINE_FIELD_SELECTED");
                     })
                     .LookOf([this] {
                         return Look().Color(offline_.overlaid ? kUnselectedGrey : eng::Color3B::WHITE);
                     }));
    AddRow(rows, LabelRow("", 22, {0.5f, 0.3f}, 100).Under(box).Looks(Plain())
                     .Box(Points(260, 160)).Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)
                     .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(17).Box(Points(260, 200)).At(0.5f, 0.34f))
                     .Lang(ChineseLanguages(), Look().FontSize(18))
                     .Name("offlineInfo").Text([this] { return offline_.info; })
                     .LookOf([this] {
                         return Look().Color(offline_.infoGrey ? eng::Color3B::GRAY : eng::Color3B::WHITE);
                     }));
    offlineBound_ = BuildNodes(detail, rows).Bound();
    // Clearing starts the second batch from an empty list: the numbers AddRow hands out for Under
    // are positions within one batch, so those of the first must not be used below.
    rows.clear();
    const int reward = AddRow(rows, NineSliceRow("ui_1.png", Points(330, 135), {0.5f, 0.265f}, 110)
                                        .Anchor(0.5f, 0.5f).Cascade().Hidden().Name("clearRewardBox")
                                        .Shown([this] { return reward_.shown; }));
    AddRow(rows, LabelRow("CLEAR_REWARD", 29, {0.5f, 0.82f}, 100).Under(reward).Alias().Color(255, 255, 255)
                     .Outline().Name("rewardTitle"));
    const int item = AddRow(rows, LayoutRow("", Points(400, 250), {0.5f, 0.5f}, 100).Under(reward)
                                      .Anchor(0.5f, 0.5f).Cascade().Name("rewardItem"));
    AddRow(rows, LabelRow("", 23, {0.6f, 0.42f}, 100).Under(item).Color(237, 216, 193).Outline()
                     .Box(Points(350, 100)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                     .Name("rewardName").Text([this] { return reward_.name; }));
    const int frame = AddRow(rows, SpriteRow("public_equipbox1.png", {0.28f, 0.42f}, 100).Under(item).Scale(0.8f)
                                       .Name("rewardFrame"));
    // The transparent picture only holds the place. The sprite is kept in rewardIcon_ because its
    // frame and scale are set directly by updateBossChallengeReward and not through a binding.
    AddRow(rows, SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 0).Under(frame).Keep(rewardIcon_)
                     .Name("rewardIcon"));
    AddRow(rows, LabelRow("", 21, {0.92f, 0.2f}, 100).Under(frame).Anchor(1, 0.5f).Color(255, 255, 255)
                     .Name("rewardCount").Text([this] { return reward_.count; }));
    rewardBound_ = BuildNodes(detail, rows).Bound();
}

// Example: with region 12 as the offline field, selecting 15 sets overlaid and the grey hint,
// while selecting 12 clears it and names the region with its difficulty in white. The button label
// and its overlay read the same flag, so they change together once the bindings are applied.
void OfflineHuntingBox::updateOfflineField() {
    TextManager* tm = TextManager::GetInstance();
    offline_.overlaid = regionId_ != offlineRegion();
    if (offline_.overlaid) {
        offline_.info = tm->GetTextData("OFFLINE_FIELD_INFO_NOT_SELECTED");
        offline_.infoGrey = true;
    } else if (const RegionMapData* region = FromTables(GetRegionMapData, int16_t(regionId_))) {
        const std::string difficulty = tm->GetTextData(TextFormat::Format("FIELD_DIFFICULTY_%d", region->difficulty));
        offline_.info = TextFormat::Format(tm->GetTextData("OFFLINE_FIELD_INFO"), difficulty,
                                           tm->GetTextData(region->nameAlias));
        offline_.infoGrey = false;
    } else {
        // The information shown before stays.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid region id, regionId:%d", LOG_SRC, regionId_);
    }
    offlineBound_.Apply();
}

void OfflineHuntingBox::OnOfflineButton() {
    // This check comes first because neither the dialog nor the request below looks at the boss.
    if (!bossDefeated(regionId_)) {
        ShowToast(TextManager::GetInstance()->GetTextData("SYSTEM_MSG_DEFEAT_BOSS_NOT_YET"), 0,
                  kDefeatBossNotYetSeconds);
        return;
    }
    // Choosing the current field again means giving it up, which is sent as 0. With 12 recorded, a
    // click on 12 sends 0 at once and a click on 15 passes 15 to the dialog. The target reads the
    // record now, but overlaid dates from the last updateOfflineField, so that must have run after
    // each change of region or record for the two to agree.
    const int target = regionId_ == offlineRegion() ? 0 : regionId_;
    if (offline_.overlaid) {
        ShowFieldOfflineHuntingInfoPanel(target);
    } else {
        SendGameRequest(kChangeOfflineRegionReq, int16_t(target));
    }
}

void OfflineHuntingBox::updateBossChallengeReward() {
    // The box is shown exactly while the boss is undefeated; once it is beaten the table is not
    // consulted and the old name and count stay behind the hidden box.
    reward_.shown = !bossDefeated(regionId_);
    const BossChallengeRewardData* row =
        reward_.shown ? FromTables(GetBossChallengeReward, int16_t(regionId_)) : nullptr;
    // A missing row leaves the box with what it showed.
    if (reward_.shown && !row) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Invalid BossChallengeRewardData", LOG_SRC);
    if (row) {
        const auto kind = RewardAttachmentType(row->reward.type);
        // The scale starts at 1 and is passed by address, so the icon lookup can replace it with
        // one that suits the kind of reward.
        float scale = 1.0f;
        const std::string icon =
            GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), row->reward.dataId, &scale);
        if (rewardIcon_) {
            // The cached sprite only lends its frame; the sprite already in the box stays in the
            // tree. Without a running cache or a usable frame the picture is left as it was.
            eng::Sprite* picture = SpriteCache::Running() ? SpriteCache::Running()->GetSprite(icon) : nullptr;
            if (picture && picture->frame()) rewardIcon_->setFrame(picture->frame());
            rewardIcon_->setScale(scale);
        }
        reward_.name = TextManager::GetInstance()->GetTextData(
            GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), row->reward.dataId));
        // The cast makes the argument match %lld on every platform; a value of 500 reads x500.
        reward_.count = TextFormat::Format("x%lld", (long long)row->reward.value);
    }
    // Applied on every path, since a defeated boss or a missing row still has to carry the changed
    // shown flag to the box.
    rewardBound_.Apply();
}
