#include "Classes/Guild/GuildLastWeekContributionPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/PacketBase.h"

namespace guild_last_week {

constexpr float kToastSeconds = 0.85f;

}  // namespace guild_last_week

// Item gravity 5, the list's own default: each row at the list's left edge.
GuildLastWeekContributionPanel::GuildLastWeekContributionPanel()
    : GuildMemberListPanel(LastWeekColumns()) {}

using panel_steps::Asked;

// Handed by its owner: a refill, and the banishment's toast.
const PanelHear<GuildLastWeekContributionPanel> GuildLastWeekContributionPanel::kHears[] = {
    {Asked(GameMessage::GuildMemberListNotify), &GuildLastWeekContributionPanel::onMembers},
    {Asked(GameMessage::BanishGuildMemberRes), &GuildLastWeekContributionPanel::onBanished},
};

PanelHearsSpan GuildLastWeekContributionPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildLastWeekContributionPanel::onBanished(const PacketBase&) {
    ShowToast(TextManager::GetInstance()->GetTextData("GUILD_MEMBER_BANISHED"), 0, guild_last_week::kToastSeconds);
}
