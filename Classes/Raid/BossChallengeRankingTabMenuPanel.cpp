#include "Classes/Raid/BossChallengeRankingTabMenuPanel.h"

#include "Classes/App/TextManager.h"
#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

void BossChallengeRankingTabMenuPanel::Init(eng::Node* parent) {
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    Look look{"chat_tapon.png", 592, 627, 569, 482, 0.555f, 569, 60, "TEXT_BOSS_CHALLENGE_RANKING", 19,
              RANKING_TYPE_BOSS_CHALLENGE, 0};
    if (language == TEXT_LANGUAGE_JAPANESE) {
        look.tabX = 0.17f;
        look.tabSize = Points(180, 51);
    } else if (language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL) {
        look.captionX = 0.5f;
    }
    Build(parent, look);
    BuildNodes(Named("frame"), {
        LabelRow("RANKING_REFRESH_DESC", 22, {0.6f, 0.88f}, 100).Alias().Anchor(0.5f, 0.5f).Color(254, 215, 0)
            .Outline().Name("refreshNote"),
    }, this);
    if (language == TEXT_LANGUAGE_JAPANESE)
        if (eng::Node* note = Named("refreshNote")) note->setVisible(false);
}

void BossChallengeRankingTabMenuPanel::UpdateUi(float) {
    // The first show selects the only tab for good (its button then shows
    // the selected picture and takes no touch).
    if (!tabs_.Select(0)) SingleRankingWindow::UpdateUi(0);
}

void BossChallengeRankingTabMenuPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet || !rootNode) return;
    if (packet->type() == GameMessage::GetRankingListRes) {
        if (RankingListPanel* list = List()) list->ProcessPacket(packet);
    } else if (packet->type() == ClientEvent::BossChallengeRankingOpenEvent) {
        if (RankingListPanel* list = List()) list->SetRankingType(RANKING_TYPE_BOSS_CHALLENGE, 0);
        ShowPanel();
    }
}
