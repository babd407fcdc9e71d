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
    : GuildMemberListPanel(LastWeekColumns(), eng::ui::Gravity::CENTER_VERTICAL) {}

void GuildLastWeekContributionPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (packet->type() == GameMessage::BanishGuildMemberRes)
        ShowToast(TextManager::GetInstance()->GetTextData("GUILD_MEMBER_BANISHED"), 0, guild_last_week::kToastSeconds);
    else GuildMemberListPanel::ProcessPacket(packet);
}
