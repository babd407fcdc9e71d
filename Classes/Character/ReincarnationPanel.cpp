#include "Classes/Character/ReincarnationPanel.h"

#include <optional>

#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"

void ReincarnationPanel::Init(eng::Node* parent) {
    if (buildFrame(parent, "REINCARNATION_DESC", {0.765f, 0.29f})) {
        buildButtons([] {
            // In flight until its answer (or its failure) comes back.
            World::GetInstance()->AddNotification(NOTIFICATION_REINCARNATION_PENDING);
            SendGameRequest(kReincarnationReq);
        });
    }
    HidePanel(false);
}

void ReincarnationPanel::UpdateUi(float) {
    auto* stones = Named<eng::Label>("stones");
    if (!stones) return;
    const User* user = World::GetInstance()->GetUser();
    const std::optional<int64_t> freeAt = user ? user->GetNextReincarnationFreeTime() : std::nullopt;
    // Without the free quota there is no free one: the price stands.
    const int32_t n = freeAt && *freeAt <= 0 ? 0 : GameLogic::GetRequiredStoneReincarnation();
    stones->setText(TextFor("REINCARNATION_SKILL_POINT_ACQUISITION", n));
}
