#include "Classes/Raid/BossChallengeRankingTabMenuPanel.h"

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"

void BossChallengeRankingTabMenuPanel::Init(eng::Node* parent) {
    Look look{"chat_tapon.png", Points(592, 627), Points(569, 482), 0.555f, Points(569, 60),
              "TEXT_BOSS_CHALLENGE_RANKING", 19, RANKING_TYPE_BOSS_CHALLENGE, 0};
    look.noted = true;
    Build(parent, look);
}

void BossChallengeRankingTabMenuPanel::UpdateUi(float) {
    // The first show selects the only tab for good (its button then shows
    // the selected picture and takes no touch).
    if (!tabs_.Select(0)) SingleRankingWindow::UpdateUi(0);
}

const PanelHear<BossChallengeRankingTabMenuPanel> BossChallengeRankingTabMenuPanel::kHears[] = {
    // Handed by the arena's ranking step, which creates the window first.
    {Asked(GameMessage::GetRankingListRes), &BossChallengeRankingTabMenuPanel::onList, kOnceBuilt},
    {ByController(ClientEvent::BossChallengeRankingOpenEvent), &BossChallengeRankingTabMenuPanel::onOpen,
     kCreateFirst | kOnceBuilt},
};

PanelHearsSpan BossChallengeRankingTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

void BossChallengeRankingTabMenuPanel::onList(const PacketBase& p) {
    if (RankingListPanel* list = List()) list->ProcessPacket(&p);
}

void BossChallengeRankingTabMenuPanel::onOpen(const PacketBase&) {
    if (RankingListPanel* list = List()) list->SetRankingType(RANKING_TYPE_BOSS_CHALLENGE, 0);
    ShowPanel();
}
