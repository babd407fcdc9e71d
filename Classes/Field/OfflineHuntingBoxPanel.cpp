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

const eng::Color4B kUnselectedGrey(179, 179, 179, 255);
constexpr float kDefeatBossNotYetSeconds = 0.85f;

const User* player() { return World::CurrentUser(); }

int16_t offlineRegion() {
    const User* u = player();
    return u ? u->GetRecord().offlineRegion() : 0;
}

bool bossDefeated(int regionId) {
    const User* u = player();
    const BossChallenge* cleared = u ? u->GetBossChallenge() : nullptr;
    return cleared && cleared->DepeatBoss(int16_t(regionId));
}

}  // namespace offline_hunting_box

using namespace offline_hunting_box;

void OfflineHuntingBox::Build(eng::Node* detail) {
    if (!detail) return;
    std::vector<NodeRow> rows;
    const int box = AddRow(rows, NineSliceRow("ui_1.png", Points(330, 135), {0.5f, 0.265f}, 0).Anchor(0.5f, 0.5f)
                                     .Name("offlineBox"));
    const int button = AddRow(rows, ButtonRow("public_button6.png", {0.5f, 0.75f}, 100, [this](eng::ui::Button*) {
                                        OnOfflineButton();
                                    }).Under(box).Pressed("public_button6.png").Size(Points(190, 50))
                                        .Anchor(0.5f, 0.5f).Keep(button_).Name("offlineButton"));
    AddRow(rows, NineSliceRow("public_button13.png", Points(190, 50), {0.5f, 0.5f}, 100).Under(button)
                     .Anchor(0.5f, 0.5f).Hidden().Keep(overlay_).Name("offlineOverlay"));
    AddRow(rows, LabelRow("", 20, {0.49f, 0.5f}, 100).Under(button).Looks(Plain())
                     .Keep(buttonLabel_).Name("offlineLabel"));
    AddRow(rows, LabelRow("", 22, {0.5f, 0.3f}, 100).Under(box).Looks(Plain())
                     .Box(Points(260, 160)).Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)
                     .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(17).Box(Points(260, 200)).At(0.5f, 0.34f))
                     .Lang(ChineseLanguages(), Look().FontSize(18))
                     .Keep(info_).Name("offlineInfo"));
    const int reward = AddRow(rows, NineSliceRow("ui_1.png", Points(330, 135), {0.5f, 0.265f}, 110)
                                        .Anchor(0.5f, 0.5f).Cascade().Hidden().Keep(rewardBox_)
                                        .Name("clearRewardBox"));
    AddRow(rows, LabelRow("CLEAR_REWARD", 29, {0.5f, 0.82f}, 100).Under(reward).Alias().Color(255, 255, 255)
                     .Outline().Name("rewardTitle"));
    const int item = AddRow(rows, LayoutRow("", Points(400, 250), {0.5f, 0.5f}, 100).Under(reward)
                                      .Anchor(0.5f, 0.5f).Cascade().Keep(reward_.layout).Name("rewardItem"));
    AddRow(rows, LabelRow("", 23, {0.6f, 0.42f}, 100).Under(item).Color(237, 216, 193).Outline()
                     .Box(Points(350, 100)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                     .Keep(reward_.name).Name("rewardName"));
    const int frame = AddRow(rows, SpriteRow("public_equipbox1.png", {0.28f, 0.42f}, 100).Under(item).Scale(0.8f)
                                       .Keep(reward_.frame).Name("rewardFrame"));
    AddRow(rows, SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 0).Under(frame).Keep(reward_.icon)
                     .Name("rewardIcon"));
    AddRow(rows, LabelRow("", 21, {0.92f, 0.2f}, 100).Under(frame).Anchor(1, 0.5f).Color(255, 255, 255)
                     .Keep(reward_.count).Name("rewardCount"));
    BuildNodes(detail, rows);
}

void OfflineHuntingBox::updateOfflineField() {
    TextManager* tm = TextManager::GetInstance();
    if (regionId_ == offlineRegion()) {
        if (overlay_) overlay_->setVisible(false);
        if (buttonLabel_) {
            buttonLabel_->setTextColor(eng::Color4B::WHITE);
            buttonLabel_->setText(tm->GetTextData("OFFLINE_FIELD_SELECTED"));
        }
        const CommonData* tables = GameData::GetInstance()->GetCommonData();
        const RegionMapData* region = tables ? GetRegionMapData(*tables, int16_t(regionId_)) : nullptr;
        if (!region) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid region id, regionId:%d", LOG_SRC, regionId_);
            return;
        }
        if (info_) {
            const std::string difficulty = tm->GetTextData(TextFormat::Format("FIELD_DIFFICULTY_%d", region->difficulty));
            info_->setText(TextFormat::Format(tm->GetTextData("OFFLINE_FIELD_INFO"), difficulty,
                                              tm->GetTextData(region->nameAlias)));
            info_->setTextColor(eng::Color4B::WHITE);
        }
        return;
    }
    if (overlay_) overlay_->setVisible(true);
    if (buttonLabel_) {
        buttonLabel_->setTextColor(kUnselectedGrey);
        buttonLabel_->setText(tm->GetTextData("OFFLINE_FIELD_UNSELECTED"));
    }
    if (info_) {
        info_->setText(tm->GetTextData("OFFLINE_FIELD_INFO_NOT_SELECTED"));
        info_->setTextColor(eng::Color4B(eng::Color3B::GRAY.r, eng::Color3B::GRAY.g, eng::Color3B::GRAY.b, 255));
    }
}

void OfflineHuntingBox::OnOfflineButton() {
    if (!bossDefeated(regionId_)) {
        ShowToast(TextManager::GetInstance()->GetTextData("SYSTEM_MSG_DEFEAT_BOSS_NOT_YET"), 0,
                  kDefeatBossNotYetSeconds);
        return;
    }
    const int target = regionId_ == offlineRegion() ? 0 : regionId_;
    if (overlay_ && overlay_->isVisible()) {
        ShowFieldOfflineHuntingInfoPanel(target);
    } else {
        SendGameRequest(kChangeOfflineRegionReq, int16_t(target));
    }
}

void OfflineHuntingBox::updateBossChallengeReward() {
    if (bossDefeated(regionId_)) {
        if (rewardBox_) rewardBox_->setVisible(false);
        return;
    }
    if (rewardBox_) rewardBox_->setVisible(true);
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const BossChallengeRewardData* row = tables ? GetBossChallengeReward(*tables, int16_t(regionId_)) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Invalid BossChallengeRewardData", LOG_SRC);
        return;
    }
    const auto kind = RewardAttachmentType(row->reward.type);
    float scale = 1.0f;
    const std::string icon = GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), row->reward.dataId, &scale);
    if (reward_.icon) {
        eng::Sprite* picture = SpriteCache::Running() ? SpriteCache::Running()->GetSprite(icon) : nullptr;
        if (picture && picture->frame()) reward_.icon->setFrame(picture->frame());
        reward_.icon->setScale(scale);
    }
    if (reward_.name)
        reward_.name->setText(TextManager::GetInstance()->GetTextData(
            GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), row->reward.dataId)));
    if (reward_.count) reward_.count->setText(TextFormat::Format("x%lld", (long long)row->reward.value));
}
