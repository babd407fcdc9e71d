/*
 * Keeps a fixed pool of rows and refills it from the guild model. The columns given to the
 * constructor decide what a row holds: BuildPage makes the texts and the nodes from them, and
 * UpdateUi writes each member through the same columns. A derived page can thus change the content
 * by passing another set. Pressing a row's button asks the server for that member's details.
 */
#include "Classes/Guild/GuildMemberListPanel.h"

#include <algorithm>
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

std::vector<GuildMemberColumn> memberColumns() {
    return GuildMemberColumns({
        {F::Contribution, K::Label, "contribution", "9999999", "GUILD_CONTRIBUTION", "%s %lld pt", 22, false, kWhite,
         0.53f, 0.80f},
        {F::LastWeek, K::Label, "lastWeek", "9999999", "GUILD_TAB_LAST_WEEK_CONTRIBUTION", "(%s %lld pt)", 20, false,
         kPale, 0.53f, 0.60f},
        {F::Level, K::Label, "level", "9999", "GUILD_TOTAL_LEVEL", "%s %d", 22, false, kWhite, 0.53f, 0.40f},
    }, 0.20f);
}

}  // namespace guild_member_list

GuildMemberListPanel::GuildMemberListPanel() : GuildMemberListPanel(guild_member_list::memberColumns()) {}

GuildMemberListPanel::GuildMemberListPanel(std::vector<GuildMemberColumn> columns) : columns_(std::move(columns)) {}

void GuildMemberListPanel::BuildPage(eng::Node* content) {
    // Item gravity 5, the list's own default: each row at the list's left edge.
    const size_t count = size_t(std::max(0, Guild::GetMaxMemberCount()));
    // A negative count is raised to 0 above, as it would turn into a huge size_t. Texts and rows
    // share this count, and the texts come first because the row descriptions take them.
    texts_ = GuildMemberBuiltTexts(columns_, count);
    BuildGuildRows(rows_, count,
                   GuildMemberRowRows(columns_, GuildMemberRowLook{}, [this](int i) { AskDetails(i); }, texts_),
                   BuildGuildList(content, eng::ui::Gravity::CENTER_VERTICAL));
}

void GuildMemberListPanel::UpdateUi(float) {
    const Guild* guild = guild_hall::PlayerGuild();
    // Without a guild, or before the page is built, the rows keep what they show.
    if (!guild || !rootNode) return;
    // The model may hold more members than there are rows: the rows end it.
    FillGuildRows(rows_, size_t(guild->GetMemberCount()), [&](eng::ui::Widget* row, size_t i) {
        const GuildMemberProperty* member = guild->GetMemberByIndex(int(i));
        // A gap in the model ends the filling at that row.
        if (!member) return GuildRowStep::Stop;
        if (i < texts_.size()) FillGuildMemberRow(row, texts_[i], columns_, *member);
        return GuildRowStep::Next;
    });
}

using panel_steps::Asked;

// Handed by its window or owner, shown or not.
const PanelHear<GuildMemberListPanel> GuildMemberListPanel::kHears[] = {
    {Asked(GameMessage::GuildMemberListNotify), &UpdatesUi<GuildMemberListPanel>},
};

PanelHearsSpan GuildMemberListPanel::Hearing() { return PanelHearsOf(kHears); }

// The row's index is looked up in the model when the button is pressed, and an index with no
// member behind it sends nothing.
void GuildMemberListPanel::AskDetails(int index) {
    const GuildMemberProperty* member = guild_hall::PlayerGuildMember(index);
    if (!member) return;
    if (GameChannel* channel = CurrentGameChannel())
        channel->Send(kGetGuildMemberDetailReq, member->guildNo(), member->userNo());
}
