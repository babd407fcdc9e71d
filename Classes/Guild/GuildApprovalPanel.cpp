#include "Classes/Guild/GuildApprovalPanel.h"

#include <string>

#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"

namespace guild_approval {

const Guild* playerGuild() {
    User* user = World::GetInstance()->GetUser();
    return user ? user->GetGuild() : nullptr;
}

NodeRow askButton(const char* picture, float x, float y, const char* name, GuildApprovalPanel* panel,
                  GuildApprovalPanel::Ask ask) {
    return ButtonRow(picture, {x, y}, 100, [panel, ask](eng::ui::Button* b) { panel->Send(ask, b ? b->tag() : -1); })
        .Under(0).Sound(Click::None).Name(name);
}

NodeRow askCaption(int button, const char* alias) {
    return LabelRow(alias, 21, {0.5f, 0.5f}, 100).Under(button).Alias().Anchor(0.5f, 0.5f)
        .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline();
}

}  // namespace guild_approval

void GuildApprovalPanel::BuildPage(eng::Node* content) {
    using namespace guild_approval;
    eng::ui::ListView* list = BuildGuildList(content, eng::ui::Gravity::CENTER_HORIZONTAL);
    std::vector<NodeRow> rows = {
        LayoutRow("pvp_window.png", Points(548, 138), {0, 0}, 0).Anchor(0.5f, 0.5f),
        LabelRow("", 28, {0.08f, 0.67f}, 100).Under(0).Font(TextManager::GetInstance()->GetCharacterNameFont())
            .Looks(Plain().Anchor(0, 0.5f)).Name("name").Text([this](size_t i) { return lines_[i].name; }),
        LabelRow("", 23, {0.08f, 0.33f}, 100).Under(0).Anchor(0, 0.5f).Color(255, 181, 0).Outline().Name("level")
            .Text([this](size_t i) { return lines_[i].level; }),
    };
    const int accept = AddRow(rows, askButton("public_button6.png", 0.63f, 0.70f, "accept", this, Ask::Accept));
    AddRow(rows, askCaption(accept, "COMMON_TEXT_ACCEPT"));
    const int refuse = AddRow(rows, askButton("public_button14.png", 0.63f, 0.30f, "refuse", this, Ask::Refuse));
    AddRow(rows, askCaption(refuse, "COMMON_TEXT_REFUSE"));
    const int details = AddRow(rows, askButton("public_button17.png", 0.86f, 0.5f, "details", this, Ask::Details));
    AddRow(rows, askCaption(details, "RANK_PLAYER_INFO_BUTTON"));
    rows_.Build(kRowCount, rows);
    for (const char* button : {"accept", "refuse", "details"}) SetGuildRowTags(rows_, button);
    rows_.Into(list);
    rows_.Refill(0, nullptr);
}

void GuildApprovalPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    GuildPage::ShowPanel();
    World::GetInstance()->DeleteNotification(NOTIFICATION_GUILD_ADMISSION);
}

void GuildApprovalPanel::UpdateUi(float) {
    const Guild* guild = guild_approval::playerGuild();
    if (!guild || !rootNode) return;
    const std::string caption = TextManager::GetInstance()->GetTextData("GUILD_TOTAL_LEVEL");
    FillGuildRows(rows_, size_t(guild->GetAdmissionWaitingCount()), [&](eng::ui::Widget*, size_t i) {
        const ClientGamePacket::GuildAdmissionWaitingInfo* a = guild->GetAdmissionWaitingByIndex(int(i));
        if (!a) return GuildRowStep::Stop;
        lines_[i] = Line{std::string(a->name()), TextFormat::Format("%s %d", caption, int(a->level()))};
        return GuildRowStep::Next;
    });
}

using panel_steps::Asked;

// Handed by the guild window, shown or not.
const PanelHear<GuildApprovalPanel> GuildApprovalPanel::kHears[] = {
    {Asked(GameMessage::GuildAdmissionWaitingListNotify), &GuildApprovalPanel::onApplicants},
    {Asked(GameMessage::AcceptGuildAdmissionRes), &GuildApprovalPanel::onApplicants},
    {Asked(GameMessage::AcceptGuildAdmissionNotify), &GuildApprovalPanel::onApplicants},
    {Asked(GameMessage::RefuseGuildAdmissionRes), &GuildApprovalPanel::onApplicants},
    {Asked(GameMessage::RefuseGuildAdmissionNotify), &GuildApprovalPanel::onApplicants},
};

PanelHearsSpan GuildApprovalPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildApprovalPanel::Send(Ask ask, int index) {
    const Guild* guild = guild_approval::playerGuild();
    const ClientGamePacket::GuildAdmissionWaitingInfo* a = guild ? guild->GetAdmissionWaitingByIndex(index) : nullptr;
    GameChannel* channel = a ? CurrentGameChannel() : nullptr;
    if (!channel) return;
    switch (ask) {
        case Ask::Accept: channel->Send(kAcceptGuildAdmissionReq, a->userNo()); break;
        case Ask::Refuse: channel->Send(kRefuseGuildAdmissionReq, a->userNo()); break;
        case Ask::Details: channel->Send(kGetGuildMemberDetailReq, int64_t(0), a->userNo()); break;
    }
}
