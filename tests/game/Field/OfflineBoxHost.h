// The region window's lower box under a detail panel of its own, refreshed
// as the window refreshes it, and a world of three fields to show it on:
// the offline field, another whose boss is defeated and one whose boss
// stands. For the box's tests and its smoke rows.
#pragma once

#include <string>

#include "Classes/Field/OfflineHuntingBoxPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Field/OfflineHuntingTables.h"

namespace offline_box_host {

using namespace offline_hunting_tables;

// A detail panel holding the box, refreshed as the region window refreshes.
class BoxHost : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachCounted(parent);
        BuiltNodes n = BuildNodes(this, {GroupRow(Points(400, 560), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f)
                                             .Name("detail")});
        rootNode = n[0];
        box.Build(rootNode);
        HidePanel(false);
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override {
        box.updateOfflineField();
        box.updateBossChallengeReward();
    }
    OfflineHuntingBox box;
};

constexpr int kOffline = 102, kDefeated = 103, kStanding = 104;

// The player's offline field is 102; the bosses of 102 and 103 are
// defeated; 104's boss brings 1500 soul stones.
inline void standWorld() {
    AddFieldPopupWorld();
    AddTexts({{"FIELD_DIFFICULTY_2", "Hard"},
              {"REGION_NAME_102", "Old Mill"},
              {"OFFLINE_FIELD_INFO", "%s %s"},
              {"OFFLINE_FIELD_SELECTED", "Hunting here"},
              {"OFFLINE_FIELD_UNSELECTED", "Hunt here"},
              {"OFFLINE_FIELD_INFO_NOT_SELECTED", "Not the offline field"},
              {"SYSTEM_MSG_DEFEAT_BOSS_NOT_YET", "Defeat the boss first"}});
    for (int r : {kOffline, kDefeated, kStanding})
        AddRegion(r, kField, r == kOffline ? "FIELD_DIFFICULTY_HARD" : "FIELD_DIFFICULTY_NORMAL");
    AddTableRow(COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD,
                {{"region_id", std::to_string(kStanding)}, {"reward_type_1", "REWARD_ATTACHMENT_GROCERY"},
                 {"reward_data_id_1", "2010"}, {"reward_value_1", "1500"}});
    AddTexts({{"CLEAR_REWARD", "Clear reward"}});
    User* user = World::GetInstance()->GetUser();
    user->GetBossChallenge()->Add(BossChallengeProperty(kOffline));
    user->GetBossChallenge()->Add(BossChallengeProperty(kDefeated));
    PacketBuilder changed(GameMessage::ChangeOfflineRegionRes);
    changed.i16(kOffline);
    const PacketBase p = changed.packet();
    World::GetInstance()->ProcessPacket(&p);
}

}  // namespace offline_box_host
