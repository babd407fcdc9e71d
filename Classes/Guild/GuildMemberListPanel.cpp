#include "Classes/Guild/GuildMemberListPanel.h"

#include <utility>

#include "Classes/App/NetServices.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/MessageIds.h"

namespace guild_member_list {

using F = GuildMemberField;
using K = NodeKind;
const eng::Color3B kWhite{255, 255, 255};
const eng::Color3B kPale{248, 232, 189};
const eng::Color3B kGold{255, 181, 0};

// Both lists' grade, name and divider on the left, the online state or the
// time since the last logout at statusY, the details button on the right,
// around the columns of each.
std::vector<GuildMemberColumn> around(std::vector<GuildMemberColumn> middle, float statusY) {
    std::vector<GuildMemberColumn> c = {
        {F::GradeIcon, K::Sprite, "gradeIcon", "guild_member_icon_1.PNG", "", "", 0, false, kWhite, 0.155f, 0.52f},
        {F::GradeText, K::Label, "grade", "", "", "", 23, false, kWhite, 0.155f, 0.835f},
        {F::Name, K::Label, "name", "USERNAME", "", "", 23, true, kWhite, 0.155f, 0.175f},
        {F::None, K::NineSlice, "line", "pvp_line2.png", "", "", 0, false, kWhite, 0.31f, 0.5f, 6, 124},
    };
    c.insert(c.end(), middle.begin(), middle.end());
    c.push_back({F::Online, K::Label, "online", "ON", "", "", 22, false, kGold, 0.53f, statusY});
    c.push_back({F::LastLogout, K::Label, "logout", "1 DAY", "", "", 22, false, kWhite, 0.53f, statusY});
    c.push_back({F::Details, K::Button, "details", "public_button16.png", "RANK_PLAYER_INFO_BUTTON", "", 0, false,
                 kWhite, 0.855f, 0.5f});
    return c;
}

std::vector<GuildMemberColumn> memberColumns() {
    return around({
        {F::Contribution, K::Label, "contribution", "9999999", "GUILD_CONTRIBUTION", "%s %lld pt", 22, false, kWhite,
         0.53f, 0.80f},
        {F::LastWeek, K::Label, "lastWeek", "9999999", "GUILD_TAB_LAST_WEEK_CONTRIBUTION", "(%s %lld pt)", 20, false,
         kPale, 0.53f, 0.60f},
        {F::Level, K::Label, "level", "9999", "GUILD_TOTAL_LEVEL", "%s %d", 22, false, kWhite, 0.53f, 0.40f},
    }, 0.20f);
}

}  // namespace guild_member_list

std::vector<GuildMemberColumn> GuildMemberListPanel::LastWeekColumns() {
    using namespace guild_member_list;
    return around({
        {F::LastWeek, K::Label, "contribution", "9999999", "GUILD_TAB_LAST_WEEK_CONTRIBUTION", "%s %lld pt", 20, false,
         kPale, 0.53f, 0.77f},
        {F::Level, K::Label, "level", "9999", "GUILD_TOTAL_LEVEL", "%s %d", 22, false, kWhite, 0.53f, 0.50f},
    }, 0.23f);
}

GuildMemberListPanel::GuildMemberListPanel() : GuildMemberListPanel(guild_member_list::memberColumns()) {}

GuildMemberListPanel::GuildMemberListPanel(std::vector<GuildMemberColumn> columns) : columns_(std::move(columns)) {}

void GuildMemberListPanel::BuildPage(eng::Node* content) {
    BuildGuildRows(rows_, size_t(Guild::GetMaxMemberCount()),
                   GuildMemberRowRows(columns_, GuildMemberRowLook{}, [this](int i) { AskDetails(i); }),
                   BuildGuildList(content, eng::ui::Gravity::CENTER_VERTICAL));
}

void GuildMemberListPanel::UpdateUi(float) {
    const Guild* guild = guild_hall::PlayerGuild();
    if (!guild || !rootNode) return;
    // The model may hold more members than there are rows: the rows end it.
    FillGuildRows(rows_, size_t(guild->GetMemberCount()), [&](eng::ui::Widget* row, size_t i) {
        const GuildMemberProperty* member = guild->GetMemberByIndex(int(i));
        if (!member) return GuildRowStep::Stop;
        FillGuildMemberRow(row, columns_, *member);
        return GuildRowStep::Next;
    });
}

using panel_steps::Asked;

// Handed by its window or owner, shown or not.
const PanelHear<GuildMemberListPanel> GuildMemberListPanel::kHears[] = {
    {Asked(GameMessage::GuildMemberListNotify), &GuildMemberListPanel::onMembers},
};

PanelHearsSpan GuildMemberListPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildMemberListPanel::AskDetails(int index) {
    const Guild* guild = guild_hall::PlayerGuild();
    const GuildMemberProperty* member = guild ? guild->GetMemberByIndex(index) : nullptr;
    if (!member) return;
    if (GameChannel* channel = CurrentGameChannel())
        channel->Send(kGetGuildMemberDetailReq, member->guildNo(), member->userNo());
}
