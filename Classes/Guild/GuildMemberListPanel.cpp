#include "Classes/Guild/GuildMemberListPanel.h"

#include <utility>

#include "Classes/App/NetServices.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Button.h"
#include "platform/engine/ListView.h"

namespace guild_member_list {

using F = GuildMemberField;
using K = NodeKind;
const eng::Color3B kWhite{255, 255, 255};
const eng::Color3B kPale{248, 232, 189};
const eng::Color3B kGold{255, 181, 0};

// Both lists' grade, name and divider on the left, the details button on
// the right, around the columns of each.
std::vector<GuildMemberColumn> around(std::vector<GuildMemberColumn> middle) {
    std::vector<GuildMemberColumn> c = {
        {F::GradeIcon, K::Sprite, "gradeIcon", "guild_member_icon_1.PNG", "", "", 0, false, kWhite, 0.155f, 0.52f},
        {F::GradeText, K::Label, "grade", "", "", "", 23, false, kWhite, 0.155f, 0.835f},
        {F::Name, K::Label, "name", "USERNAME", "", "", 23, true, kWhite, 0.155f, 0.175f},
        {F::None, K::NineSlice, "line", "pvp_line2.png", "", "", 0, false, kWhite, 0.31f, 0.5f, 6, 124},
    };
    c.insert(c.end(), middle.begin(), middle.end());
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
        {F::Online, K::Label, "online", "ON", "", "", 22, false, kGold, 0.53f, 0.20f},
        {F::LastLogout, K::Label, "logout", "1 DAY", "", "", 22, false, kWhite, 0.53f, 0.20f},
    });
}

std::vector<GuildMemberColumn> lastWeek() {
    return around({
        {F::LastWeek, K::Label, "contribution", "9999999", "GUILD_TAB_LAST_WEEK_CONTRIBUTION", "%s %lld pt", 20, false,
         kPale, 0.53f, 0.77f},
        {F::Level, K::Label, "level", "9999", "GUILD_TOTAL_LEVEL", "%s %d", 22, false, kWhite, 0.53f, 0.50f},
        {F::Online, K::Label, "online", "ON", "", "", 22, false, kGold, 0.53f, 0.23f},
        {F::LastLogout, K::Label, "logout", "1 DAY", "", "", 22, false, kWhite, 0.53f, 0.23f},
    });
}

}  // namespace guild_member_list

std::vector<GuildMemberColumn> GuildMemberListPanel::LastWeekColumns() { return guild_member_list::lastWeek(); }

GuildMemberListPanel::GuildMemberListPanel()
    : GuildMemberListPanel(guild_member_list::memberColumns(), eng::ui::Gravity::CENTER_VERTICAL) {}

GuildMemberListPanel::GuildMemberListPanel(std::vector<GuildMemberColumn> columns, eng::ui::Gravity gravity)
    : columns_(std::move(columns)), gravity_(gravity) {}

void GuildMemberListPanel::BuildPage(eng::Node* content) {
    eng::ui::ListView* list = BuildGuildList(content, gravity_);
    rows_.Build(size_t(Guild::GetMaxMemberCount()),
                GuildMemberRowRows(columns_, GuildMemberRowLook{},
                                   [this](eng::ui::Button* b) { AskDetails(b ? b->tag() : -1); }));
    SetGuildRowTags(rows_, "details");
    rows_.Into(list);
    rows_.Refill(0, nullptr);
}

void GuildMemberListPanel::UpdateUi(float) {
    User* user = World::GetInstance()->GetUser();
    const Guild* guild = user ? user->GetGuild() : nullptr;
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
    User* user = World::GetInstance()->GetUser();
    const Guild* guild = user ? user->GetGuild() : nullptr;
    const GuildMemberProperty* member = guild ? guild->GetMemberByIndex(index) : nullptr;
    if (!member) return;
    if (GameChannel* channel = CurrentGameChannel())
        channel->Send(kGetGuildMemberDetailReq, member->guildNo(), member->userNo());
}
