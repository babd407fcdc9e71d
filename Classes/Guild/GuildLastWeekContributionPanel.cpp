#include "Classes/Guild/GuildLastWeekContributionPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/PacketBase.h"

namespace guild_last_week {

using F = GuildMemberField;
using K = NodeKind;
const eng::Color3B kWhite{255, 255, 255};
const eng::Color3B kPale{248, 232, 189};
const eng::Color3B kGold{255, 181, 0};

std::vector<GuildMemberColumn> lastWeekColumns() {
    return {
        {F::GradeIcon, K::Sprite, "gradeIcon", "guild_member_icon_1.PNG", "", "", 0, false, kWhite, 0.155f, 0.52f},
        {F::GradeText, K::Label, "grade", "", "", "", 23, false, kWhite, 0.155f, 0.835f},
        {F::Name, K::Label, "name", "USERNAME", "", "", 23, true, kWhite, 0.155f, 0.175f},
        {F::None, K::NineSlice, "line", "pvp_line2.png", "", "", 0, false, kWhite, 0.31f, 0.5f, 6, 124},
        {F::LastWeek, K::Label, "contribution", "9999999", "GUILD_TAB_LAST_WEEK_CONTRIBUTION", "%s %lld pt", 20, false,
         kPale, 0.53f, 0.77f},
        {F::Level, K::Label, "level", "9999", "GUILD_TOTAL_LEVEL", "%s %d", 22, false, kWhite, 0.53f, 0.50f},
        {F::Online, K::Label, "online", "ON", "", "", 22, false, kGold, 0.53f, 0.23f},
        {F::LastLogout, K::Label, "logout", "1 DAY", "", "", 22, false, kWhite, 0.53f, 0.23f},
        {F::Details, K::Button, "details", "public_button16.png", "RANK_PLAYER_INFO_BUTTON", "", 0, false, kWhite,
         0.855f, 0.5f},
    };
}

constexpr float kToastSeconds = 0.85f;

}  // namespace guild_last_week

// Item gravity 5, the list's own default: each row at the list's left edge.
GuildLastWeekContributionPanel::GuildLastWeekContributionPanel()
    : GuildMemberListPanel(guild_last_week::lastWeekColumns(), eng::ui::Gravity::CENTER_VERTICAL) {}

void GuildLastWeekContributionPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (packet->type() == GameMessage::BanishGuildMemberRes)
        ShowToast(TextManager::GetInstance()->GetTextData("GUILD_MEMBER_BANISHED"), 0, guild_last_week::kToastSeconds);
    else GuildMemberListPanel::ProcessPacket(packet);
}
