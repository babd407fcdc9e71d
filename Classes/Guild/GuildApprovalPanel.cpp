/*
 * Lists the players waiting for admission to the guild and sends the guild's answer for each.
 * BuildPage makes the reusable row widgets with their three buttons, and UpdateUi fills them from
 * the Guild model through lines_. A button press goes through Send, which finds the applicant by
 * row index and sends the request. The rows do not change at that point; the five admission
 * messages lead back to UpdateUi, which reads the model anew.
 */
#include "Classes/Guild/GuildApprovalPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GuildManagementMessages.h"
#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "Classes/Panels/PanelKit.h"

void GuildApprovalPanel::BuildPage(eng::Node* content) {
    std::vector<NodeRow> rows = {
        LayoutRow("pvp_window.png", Points(548, 138), {0, 0}, 0).Anchor(0.5f, 0.5f).SlicedBackground(),
        LabelRow("", 28, {0.08f, 0.67f}, 100).Under(0).CharacterNameFont().Looks(Plain().Anchor(0, 0.5f)).Name("name")
            .Text([this](size_t i) { return lines_[i].name; }),
        LabelRow("", 23, {0.08f, 0.33f}, 100).Under(0).Anchor(0, 0.5f).Color(255, 181, 0).Outline().Name("level")
            .Text([this](size_t i) { return lines_[i].level; }),
    };
    // Makes one row button whose press calls Send with its own action and the index of its row.
    // The action is captured by value because the callback outlives this call.
    const auto ask = [this](const char* picture, float x, float y, const char* name, Ask a) {
        return ButtonRow(picture, {x, y}, 100).ActsOnRow([this, a](int i) { Send(a, i); }).Sound(Click::None)
            .Name(name);
    };
    AddGuildRowButton(rows, ask("public_button6.png", 0.63f, 0.70f, "accept", Ask::Accept), "COMMON_TEXT_ACCEPT");
    AddGuildRowButton(rows, ask("public_button14.png", 0.63f, 0.30f, "refuse", Ask::Refuse), "COMMON_TEXT_REFUSE");
    AddGuildRowButton(rows, ask("public_button17.png", 0.86f, 0.5f, "details", Ask::Details),
                      "RANK_PLAYER_INFO_BUTTON");
    // The pool gets kRowCount rows, the same number as lines_ has entries, since the callbacks
    // index lines_ by row.
    BuildGuildRows(rows_, kRowCount, rows, BuildGuildList(content, eng::ui::Gravity::CENTER_HORIZONTAL));
}

void GuildApprovalPanel::UpdateUi(float) {
    const Guild* guild = guild_hall::PlayerGuild();
    if (!guild || !rootNode) return;
    // Looked up once per fill, as it is the same for every row.
    const std::string caption = TextFor("GUILD_TOTAL_LEVEL");
    FillGuildRows(rows_, size_t(guild->GetAdmissionWaitingCount()), [&](eng::ui::Widget*, size_t i) {
        const ClientGamePacket::GuildAdmissionWaitingInfo* a = guild->GetAdmissionWaitingByIndex(int(i));
        // A missing applicant ends the fill here, so the rows in front of it keep their new texts.
        if (!a) return GuildRowStep::Stop;
        lines_[i] = Line{std::string(a->name()), TextFormat::Format("%s %d", caption, int(a->level()))};
        return GuildRowStep::Next;
    });
}

// Handed by the guild window, shown or not.
const PanelHear<GuildApprovalPanel> GuildApprovalPanel::kHears[] = {
    {Asked(GameMessage::GuildAdmissionWaitingListNotify), &UpdatesUi<GuildApprovalPanel>},
    {Asked(GameMessage::AcceptGuildAdmissionRes), &UpdatesUi<GuildApprovalPanel>},
    {Asked(GameMessage::AcceptGuildAdmissionNotify), &UpdatesUi<GuildApprovalPanel>},
    {Asked(GameMessage::RefuseGuildAdmissionRes), &UpdatesUi<GuildApprovalPanel>},
    {Asked(GameMessage::RefuseGuildAdmissionNotify), &UpdatesUi<GuildApprovalPanel>},
};

PanelHearsSpan GuildApprovalPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildApprovalPanel::Send(Ask ask, int index) {
    const Guild* guild = guild_hall::PlayerGuild();
    // The applicant is looked up at the moment of the press and not remembered from the fill. Row
    // order and the model's order must therefore agree, which UpdateUi ensures by using the same
    // index for both.
    const ClientGamePacket::GuildAdmissionWaitingInfo* a = guild ? guild->GetAdmissionWaitingByIndex(index) : nullptr;
    // channel stays null without a guild, an applicant at that index or a connection, so one check
    // covers all three and a is valid in the switch.
    GameChannel* channel = a ? CurrentGameChannel() : nullptr;
    if (!channel) return;
    switch (ask) {
        case Ask::Accept: channel->Send(kAcceptGuildAdmissionReq, a->userNo()); break;
        case Ask::Refuse: channel->Send(kRefuseGuildAdmissionReq, a->userNo()); break;
        case Ask::Details: channel->Send(kGetGuildMemberDetailReq, int64_t(0), a->userNo()); break;
    }
}
