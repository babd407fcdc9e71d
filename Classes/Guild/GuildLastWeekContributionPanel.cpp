/*
 * Turns the member list into a page about last week by its columns alone: the constructor passes
 * two of them to the base class, which builds and fills the rows from that set. The rest is a
 * hearing table of its own, where the list notification refills the rows and the banishment answer
 * raises a toast.
 */
#include "Classes/Guild/GuildLastWeekContributionPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Panels/PanelKit.h"

namespace guild_last_week {

constexpr float kToastSeconds = 0.85f;

// Last week's amount in the contribution's place, no total.
std::vector<GuildMemberColumn> columns() {
    using F = GuildMemberField;
    using K = NodeKind;
    return GuildMemberColumns({
        {F::LastWeek, K::Label, "contribution", "9999999", "GUILD_TAB_LAST_WEEK_CONTRIBUTION", "%s %lld pt", 20, false,
         {248, 232, 189}, 0.53f, 0.77f},
        {F::Level, K::Label, "level", "9999", "GUILD_TOTAL_LEVEL", "%s %d", 22, false, {255, 255, 255}, 0.53f, 0.50f},
    }, 0.23f);
}

}  // namespace guild_last_week

GuildLastWeekContributionPanel::GuildLastWeekContributionPanel()
    : GuildMemberListPanel(guild_last_week::columns()) {}

// Handed by its owner: a refill, and the banishment's toast.
const PanelHear<GuildLastWeekContributionPanel> GuildLastWeekContributionPanel::kHears[] = {
    {Asked(GameMessage::GuildMemberListNotify), &UpdatesUi<GuildLastWeekContributionPanel>},
    {Asked(GameMessage::BanishGuildMemberRes), &GuildLastWeekContributionPanel::onBanished},
};

// Returns this class's table and not the base's, so the refill has to be listed in it as well.
PanelHearsSpan GuildLastWeekContributionPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildLastWeekContributionPanel::onBanished(const PacketBase&) {
    ShowToast(TextFor("GUILD_MEMBER_BANISHED"), 0, guild_last_week::kToastSeconds);
}
