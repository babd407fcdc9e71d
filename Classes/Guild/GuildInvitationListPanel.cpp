/*
 * Draws the player's invitations into a fixed pool of rows and passes on the answer to each.
 * BuildPage makes the pool from one template row, UpdateUi fills it from the guild model, and row
 * i stands for invitation i there. The buttons hand over that index, which Accept and Refuse look
 * up again in the model. Neither changes the list itself: the rows are redrawn when the server's
 * answers call UpdateUi.
 */
#include "Classes/Guild/GuildInvitationListPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Guild/GuildRankPanelRows.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "Classes/Panels/PanelKit.h"

void GuildInvitationListPanel::BuildPage(eng::Node* content) {
    // Positions in the row list below, used as parents: kWindow is 0 and kPlate is 1. A row put in
    // front of them shifts the numbers.
    enum { kWindow, kPlate };
    BuiltNodes n = BuildNodes(content, {
        NineSliceRow("guild_window1.png", Points(670, 580), {0.5f, 0.45f}, 100).Cascade().Name("window"),
        NineSliceRow("guild_namebox.png", Points(501, 71), {0.5f, 0.91f}, 100).Under(kWindow),
        LabelRow("GUILD_WAITING_LIST", 42, {0.5f, 0.5f}, 100).Under(kPlate).Alias().Anchor(0.5f, 0.5f)
            .Align(eng::TextHAlignment::CENTER).Outline(eng::Color4B(82, 39, 9, 255), 5)
            .Lang(ChineseLanguages(), Look().At(0.5f, 0.525f)).Name("title"),
        NineSliceRow("guild_line.png", Points(648, 7), {0.5f, 0.835f}, 100).Under(kWindow),
        NineSliceRow("guild_window2.png", Points(645, 460), {0.5f, 0.43f}, 100).Under(kWindow),
        ListRow(Points(623, 436), {0.5f, 0.43f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5, OfParent(0.005f, 0.001f))
            .ScrollBarColor(63, 22, 2).Name("list"),
    }, this);
    auto* list = n.Get<eng::ui::ListView>("list");
    // The template for one row. Under(0) here means the layout at the head of this list, not the
    // window of the list above.
    std::vector<NodeRow> row = {
        LayoutRow("", Points(603, 106), {0, 0}, 0).Anchor(0.5f, 0.5f),
        NineSliceRow("guild_memberbox.png", Points(603, 106), {0.5f, 0.5f}, 0).Under(0),
        SpriteRow("pvp_bronze.png", {0.1f, 0.5f}, 100).Under(0).Scale(0.5f).Name("emblem"),
        LabelRow("GUILD_INVITATING_USER", 21, {0.1f, 0.25f}, 100).Under(0).Alias().Looks(CentredCaption())
            .Name("caption"),
        LabelRow("", 29, {0.18f, 0.5f}, 100).Under(0).GlobalFont().Anchor(0, 0.5f).Color(255, 181, 0).Outline()
            .Name("guildName").Text([this](size_t i) { return names_[i]; }),
    };
    // ActsOnRow calls back with the index of the row that was clicked, so one template serves the
    // whole pool.
    AddGuildRowButton(row, ButtonRow("public_button6.png", {0.68f, 0.5f}, 100).ActsOnRow([this](int i) { Accept(i); })
                               .Sound(Click::None).Name("accept"), "COMMON_TEXT_ACCEPT");
    AddGuildRowButton(row, ButtonRow("public_button14.png", {0.87f, 0.5f}, 100).ActsOnRow([this](int i) { Refuse(i); })
                               .Sound(Click::None).Name("refuse"), "COMMON_TEXT_REFUSE");
    // Makes kRows rows, matching the size of names_, which the name labels index by row.
    BuildGuildRows(rows_, kRows, row, list);
}

void GuildInvitationListPanel::UpdateUi(float) {
    const Guild* g = guild_hall::PlayerGuild();
    if (!g || !rootNode) return;
    // The callback steers the filling through its result. If the invitation at index 2 has an
    // unknown emblem, rows 0 and 1 are already filled, while names_[2] and those after it keep
    // their old text.
    FillGuildRows(rows_, size_t(g->GetInvitationCount()), [&](eng::ui::Widget* row, size_t i) {
        const ClientGamePacket::GuildInvitationInfo* inv = g->GetInvitationByIndex(int(i));
        if (!inv) return GuildRowStep::Stop;
        // An emblem the tables do not know ends the refresh here.
        if (!ShowGuildEmblem(FindNamed<eng::Sprite>(row, "emblem"), inv->emblemId())) return GuildRowStep::Abort;
        // Stored after the emblem was found, so a row whose emblem failed doesn't take the new
        // name.
        names_[i] = std::string(inv->guildName());
        return GuildRowStep::Next;
    });
}

// Handed by the guild hall.
const PanelHear<GuildInvitationListPanel> GuildInvitationListPanel::kHears[] = {
    {Asked(GameMessage::ApplyGuildRes), &UpdatesUi<GuildInvitationListPanel>},
    {Asked(GameMessage::RefuseGuildInvitationRes), &UpdatesUi<GuildInvitationListPanel>},
};

PanelHearsSpan GuildInvitationListPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildInvitationListPanel::Accept(int index) {
    constexpr int8_t kAcceptInvitation = 23;  // ConfirmActionType
    const Guild* g = guild_hall::PlayerGuild();
    // Looked up at the click, because the model may have changed since the row was drawn; an index
    // without an invitation does nothing. The confirmation is given the guild number rather than
    // the index, so a later shift in the list doesn't change which guild is meant.
    if (const ClientGamePacket::GuildInvitationInfo* inv = g ? g->GetInvitationByIndex(index) : nullptr)
        ShowConfirmAction(kAcceptInvitation, inv->guildNo(), 1, 0, "");
}

void GuildInvitationListPanel::Refuse(int index) {
    const Guild* g = guild_hall::PlayerGuild();
    const ClientGamePacket::GuildInvitationInfo* inv = g ? g->GetInvitationByIndex(index) : nullptr;
    // The channel is asked for only when the invitation exists, so a non-null channel also means
    // that inv can be read in the next line.
    if (GameChannel* channel = inv ? CurrentGameChannel() : nullptr)
        channel->Send(kRefuseGuildInvitationReq, inv->guildNo());
}
