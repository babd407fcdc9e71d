/*
 * Gives the one-tab ranking window its raid look and feeds two messages to the list on that tab. A
 * ranking answer is handed over whole; an open event carries a raid id, which re-points the list
 * before the window is shown.
 */
#include "Classes/Raid/RaidRankingTabMenuPanel.h"

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"

namespace {
constexpr size_t kRaidEventIdAt = 0;  // 10016: int16 raid id
}  // namespace

void RaidRankingTabMenuPanel::Init(eng::Node* parent) {
    // The sub key at the end is 0 because no raid is chosen yet; onOpen gives the list its raid
    // id.
    Look look{"chat_tapon.png", Points(592, 627), Points(569, 490), 0.558f, Points(569, 62), "RANK_TAB_BUTTON_RAID", 23,
              RANKING_TYPE_RAID, 0};
    look.tabOnlyClicks = true;
    Build(parent, look);
}

const PanelHear<RaidRankingTabMenuPanel> RaidRankingTabMenuPanel::kHears[] = {
    {ByController(GameMessage::GetRaidRankingListRes), &RaidRankingTabMenuPanel::onList, kCreateFirst | kOnceBuilt},
    {ByController(ClientEvent::RaidRankingOpenEvent), &RaidRankingTabMenuPanel::onOpen, kCreateFirst | kOnceBuilt},
};

PanelHearsSpan RaidRankingTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

void RaidRankingTabMenuPanel::onList(const PacketBase& p) {
    if (RankingListPanel* list = List()) list->ProcessPacket(&p);
}

void RaidRankingTabMenuPanel::onOpen(const PacketBase& p) {
    // A visible window re-points its list without asking: the new raid is
    // asked for when the window is opened again.
    if (RankingListPanel* list = List()) list->SetRankingType(RANKING_TYPE_RAID, p.i16(kRaidEventIdAt));
    ShowPanel();
}
