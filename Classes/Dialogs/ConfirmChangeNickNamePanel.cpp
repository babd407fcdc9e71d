/*
 * Lets the player trade a ticket for a new nickname or guild name. SetData stores the ticket's id,
 * and UpdateUi turns it into a title, the name to be replaced and confirmAction_ before each show.
 * The frame's text lambdas read that state on the Refresh that follows. A tap on confirm hides the
 * dialog and runs confirmAction_, which checks the typed bytes and sends the request.
 */
#include "Classes/Dialogs/ConfirmChangeNickNamePanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/InsultTable.h"

DialogRow ConfirmChangeNickNamePanel::Frame() {
    auto caption = [](const char* alias, float fy) {
        return LabelRow(alias, 30, {0.05f, fy}, 100).Alias().Color(255, 248, 194).Outline().Anchor(0, 0.5f)
            .Under(DialogRow::kInner);
    };
    // Under(1) and Under(5) are indexes into this list: 1 is the ticket_title.png sprite, 5 the
    // notice_box.png behind the current name. Inserting or moving a row shifts them, so both
    // numbers must follow. NoEdge hides the frame's own edge because the first row draws another
    // one.
    return DialogRow().Window(550, 306).Inner(520, 212, 0.5f, 0.6f).ConfirmAt(0.65f, 0.14f).CloseAt(0.35f, 0.14f)
        .ConfirmText("TEXT_CHANGE").CloseText("COMMON_TEXT_CANCLE").Buttons(140, 54).NoEdge()
        .Rows({
            NineSliceRow("window_edge2.png", Points(553, 308), {0.5f, 0.5f}, 0),
            SpriteRow("ticket_title.png", {0.5f, 1.0f}, 0),
            LabelRow(titleAlias_, 35, {0.5f, 0.5f}, 100).Under(1).Alias()
                .Color(250, 199, 73).Outline().Anchor(0.5f, 0.5f).Name("renameTitle")
                .Text([this] { return TextFor(titleAlias_); }),
            caption("TEXT_TICKET_CURRENT_NAME", 0.6f),
            caption("TEXT_TICKET_CHANGE_NAME", 0.3f),
            NineSliceRow("notice_box.png", Points(315, 43), {0.65f, 0.6f}, 0).Under(DialogRow::kInner)
                .Anchor(0.5f, 0.5f),
            LabelRow(currentName_, 25, {0.5f, 0.5f}, 100).Under(5).CharacterNameFont().Color(255, 255, 255).Outline()
                .Anchor(0.5f, 0.5f).Name("currentName").Text([this] { return currentName_; }),
            LayoutRow("notice_box.png", Points(315, 43), {0.65f, 0.3f}, 100).Under(DialogRow::kInner).Anchor(0.5f, 0.5f)
                .Name("nameBox"),
        });
}

void ConfirmChangeNickNamePanel::initSubUi() {
    // Runs at the end of Init, when the nodes exist and Named can find "nameBox".
    const std::string nameFont = TextManager::GetInstance()->GetCharacterNameFont();
    BuildNameLine(name_, Named("nameBox"), this, TextEntry::Spec{"CHANGE_NAME_TEXT_HINT", nameFont, 25}
                                                  .Color(eng::Color3B(232, 184, 154)).Named("name"));
    // Both hide; the ticket's rename is bound by UpdateUi.
    OnTapped(confirm_, [this] {
        // confirmAction_ is read at the tap, not when this is bound, so UpdateUi can swap it
        // without binding the button again. Calling an empty std::function throws, hence the test.
        HidePanel();
        if (confirmAction_) confirmAction_();
    });
    OnTapped(close_, [this] { HidePanel(); });
}

// ShowPanel calls this just before Refresh, so the labels pick up the new texts in the same show.
void ConfirmChangeNickNamePanel::UpdateUi(float) {
    const User* user = DialogUser();
    if (ticketDataId_ == kNicknameTicket) {
        titleAlias_ = "TEXT_TICKET_NICKNAME_CHANGE";
        if (user) currentName_ = user->GetName();
        confirmAction_ = [this] { renameNickname(); };
    } else if (ticketDataId_ == kGuildNameTicket) {
        titleAlias_ = "TEXT_TICKET_GUILDNAME_CHANGE";
        const Guild* guild = user ? user->GetGuild() : nullptr;
        if (guild && guild->GetProp().guildNo() != 0) {
            currentName_ = guild->GetProp().name();
            confirmAction_ = [this] { renameGuild(); };
        }
    }
}

// Lengths are the name's whole byte count: a long name never wraps into range.
void ConfirmChangeNickNamePanel::renameNickname() {
    const std::string& name = name_.Text();
    const int length = int(name.size());
    // The length goes in as an int with the bounds 2 and 24 and is narrowed to int8_t after it has
    // passed.
    if (!GameLogic::CheckValidationOfUserName(length, name.c_str(), kMinNameBytes, kMaxNicknameBytes)) {
        ShowDialogMessage("ERROR_NAME_INVALID_NAME");
        return;
    }
    if (GameChannel* channel = CurrentGameChannel()) SendCreateUserNameReq(*channel, int8_t(length), name.c_str());
}

void ConfirmChangeNickNamePanel::renameGuild() {
    const std::string& name = name_.Text();
    const int length = int(name.size());
    const CommonData* tables = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const bool fits = length >= kMinNameBytes && length <= kMaxGuildNameBytes;
    // The order matters: without tables the forbidden words cannot be checked, so the name is
    // refused before *tables is read. The range test uses the int, as a 260-byte name cast to
    // int8_t would read as 4.
    if (!fits || !tables || CheckInsult(*tables, name.c_str())) {
        ShowDialogMessage("CREATE_GUILD_FAIL_INVALID_GUILD_NAME");
        return;
    }
    if (GameChannel* channel = CurrentGameChannel()) SendChangeGuildNameReq(*channel, int8_t(length), name.c_str());
}
