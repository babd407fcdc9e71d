/*
 * Lets the player type a name and sends it as a guild invitation. BuildPage sets up the text entry
 * and the confirm button, and Confirm runs the typed name through its checks in turn: empty,
 * insulting, too long. The first that fails ends the attempt, and a name that passes goes to the
 * current channel.
 */
#include "Classes/Guild/GuildInvitationPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GuildMembershipMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/InsultTable.h"

namespace guild_invitation {

constexpr float kToastSeconds = 0.85f;
const eng::Color3B kSand{183, 149, 105};

// The languages whose names are typed small.
bool smallNameFont(int32_t language) {
    return Languages(SmallTextLanguages()).Has(language, 0);
}

}  // namespace guild_invitation

void GuildInvitationPanel::BuildPage(eng::Node* content) {
    using namespace guild_invitation;
    TextManager* tm = TextManager::GetInstance();
    // Numbers the rows in the order they are listed below, so kBox is 1 and kConfirm is 3; keep
    // both in step.
    enum { kDesc, kBox, kIcon, kConfirm };
    BuiltNodes n = BuildNodes(content, {
        LabelRow("GUILD_INVITE_USER_DESC", 24, {0.5f, 0.62f}, 100).Alias().Anchor(0.5f, 0.5f)
            .Align(eng::TextHAlignment::CENTER).Color(kSand).Name("desc"),
        LayoutRow("popup_subbox.png", Points(423, 62), {0.5f, 0.51f}, 100).Anchor(0.5f, 0.5f).SlicedBackground().Name("nameBox"),
        SpriteRow("nickname_icon.png", {0.93f, 0.5f}, 100).Under(kBox),
        ButtonRow("public_button5.png", {0.5f, 0.37f}, 100, [this](eng::ui::Button*) { Confirm(); }).Name("confirm"),
        LabelRow("CONFIRMATION", 30, {0.5f, 0.5f}, 100).Under(kConfirm).Alias().Anchor(0.5f, 0.5f)
            .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline(),
    }, this);
    // The languages of the small text list get size 16, the others 22.
    const float size = smallNameFont(tm->GetLanguageType()) ? 16 : 22;
    // The window the page lies on rises with the keyboard.
    entry_.Build(n[kBox], parent(), TextEntry::Spec("CREATE_NAME_HINT", tm->GetCharacterNameFont(), size)
                                           .Color(kSand).Named("name"));
}

void GuildInvitationPanel::Confirm() {
    using namespace guild_invitation;
    const std::string name = entry_.Text();
    // An empty entry is ignored without a message.
    if (name.empty()) return;
    TextManager* tm = TextManager::GetInstance();
    // Exists is asked before GetInstance; without tables the insult check is passed over and the
    // length check still applies.
    const CommonData* tables = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    if (tables && CheckInsult(*tables, name.c_str())) {
        ShowToast(TextFormat::Format(tm->GetTextData("ERROR_INSULT"), name), 0, kToastSeconds);
        // An insulting name is cleared, whereas one that is too long stays in the entry to be
        // shortened.
        entry_.SetText("");
        return;
    }
    // By bytes: a name of few characters may not fit.
    if (name.size() > kMaxNameBytes) {
        ShowToast(tm->GetTextData("ERROR_NAME_INVALID_NAME"), 0, kToastSeconds);
        return;
    }
    // The cast to int8_t relies on the length check above and holds as long as kMaxNameBytes is at
    // most 127.
    if (GameChannel* channel = CurrentGameChannel()) SendInviteGuildReq(*channel, int8_t(name.size()), name.c_str());
    entry_.SetText("");
    entry_.CloseKeyboard();
}
