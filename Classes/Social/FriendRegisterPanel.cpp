/*
 * Takes a player name and sends a friend request for it. The name comes from typing, through the
 * entry's change callback, or from SetData, and either way ends in name_, which confirm reads.
 * Confirm checks for an empty name, then the length, then forbidden words, and sends only if all
 * pass. An overlong name stays for editing, while a forbidden or submitted one is cleared.
 */
#include "Classes/Social/FriendRegisterPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/InsultTable.h"
#include "platform/engine/Layout.h"
#include "platform/engine/TextField.h"

namespace friend_register_tab {

constexpr float kRegisterMessageSeconds = 0.85f;
const eng::Color3B kRegisterBrown{183, 149, 105};

void registerTell(const std::string& text) { ShowToast(text, 0, kRegisterMessageSeconds); }

}  // namespace friend_register_tab

void FriendRegisterPanel::Init(eng::Node* frame) {
    if (IsBuilt()) return;
    frame_ = frame;
    AttachAt(frame, 120);
    // The back key closes the window, not the tab inside it.
    backKeyBlocked = true;
    TextManager* tm = TextManager::GetInstance();
    // Without a frame the tab falls back to the window's own 590 by 620.
    const eng::Size size = frame ? frame->contentSize() : eng::Size(590, 620);
    enum { kRoot, kPlate, kTitle, kBox, kIcon, kSend };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(size.width, size.height), {0, 0}, 100).Anchor(0, 0).Name("friendRegisterRoot"),
        NineSliceRow("popup_window2.png", Points(559, 522), {0.5f, 0.448f}, 0).Under(kRoot),
        LabelRow("COMMON_TEXT_FRIEND_REGISTRATION", 24, {0.5f, 0.62f}, 100).Under(kRoot).Alias()
            .Color(friend_register_tab::kRegisterBrown).Align(eng::TextHAlignment::CENTER),
        LayoutRow("popup_subbox.png", Points(423, 62), {0.5f, 0.51f}, 100).Under(kRoot).Anchor(0.5f, 0.5f)
            .SlicedBackground().Name("friendRegisterBox"),
        SpriteRow("nickname_icon.png", {0.93f, 0.5f}, 100).Under(kBox),
        ButtonRow("public_button5.png", {0.5f, 0.37f}, 100, [this](eng::ui::Button*) { confirm(); })
            .Under(kRoot).Name("friendRegisterSend"),
        LabelRow("CONFIRMATION", 30, {0.5f, 0.5f}, 100).Under(kSend).Alias().Outline()
            .Align(eng::TextHAlignment::CENTER),
    }, this);
    rootNode = n[kRoot];
    // Korean and both Chinese keep the larger, centred text.
    const int32_t language = tm->GetLanguageType();
    const bool small = language != TEXT_LANGUAGE_KOREAN && language != TEXT_LANGUAGE_CHINESE &&
                       language != TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    entry_.Build(n[kBox], frame_,
                 TextEntry::Spec{"CREATE_NAME_HINT", tm->GetCharacterNameFont(), small ? 20.0f : 23.0f}
                     .Color(friend_register_tab::kRegisterBrown).At(small ? 0.47f : 0.5f, 0.5f)
                     .Named("friendRegisterName"));
    // Keeps name_ equal to the typed text, so confirm need not ask the field.
    entry_.OnChange([this](const std::string& text) { name_ = text; });
    HidePanel(false);
}

// Sets the stored name and the visible text separately, so that the two agree without relying on
// the change callback. clearName does the same.
void FriendRegisterPanel::SetData(const std::string& name) {
    name_ = name;
    entry_.SetText(name);
}

void FriendRegisterPanel::clearName() {
    name_.clear();
    entry_.SetText("");
}

void FriendRegisterPanel::confirm() {
    if (name_.empty()) return;
    // The whole length is checked: a longer name would not fit the request's
    // field, and a cut one would ask another player.
    if (name_.size() > kMaxNameBytes) {
        friend_register_tab::registerTell(TextFor("ERROR_NAME_INVALID_NAME"));
        return;
    }
    const CommonData* tables = CurrentTables();
    // Without the tables the word check is skipped and the name goes on as if nothing was found.
    const std::string insult = tables ? FindInsult(*tables, name_.c_str()) : std::string();
    if (!insult.empty()) {
        friend_register_tab::registerTell(
            TextFor("ERROR_INSULT", insult));
        clearName();
        return;
    }
    // Number 0 goes with a request by name; the recommended tab does the reverse, with a number
    // and no name.
    if (GameChannel* channel = CurrentGameChannel())
        SendRequestFriendReq(*channel, 0, name_.c_str(), int8_t(name_.size()));
    // Must follow the send, which is given a pointer into name_.
    clearName();
    entry_.CloseKeyboard();
}
