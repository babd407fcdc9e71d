/*
 * Shows one chat sender's league and name and turns a button press into a user action menu event
 * for other panels to act on. SetData fills the fixed name field that both the label and post
 * read, so it has to run before an event can carry a name. Whisper and report post and close the
 * slot; party invitation and friend registration first check that the player is in the lobby and
 * do not close the slot here.
 */
#include "Classes/Social/SelectWhisperOrReportViolationPanel.h"

#include <cstring>

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"

namespace {

constexpr float kMenuMessageSeconds = 0.85f;
constexpr int32_t kMenuFriendLevel = 30;

void menuTell(const std::string& text) { ShowToast(text, 0, kMenuMessageSeconds); }

World* menuWorld() { return World::IfExists(); }

}  // namespace

void SelectWhisperOrReportViolationPanel::SetData(int64_t leagueScore, int8_t nameLength, const std::string& name) {
    // Clears what a longer earlier name left behind: writing "Al" over "Roberta" without this
    // would read as "Alberta".
    name_.fill(0);
    // Held to 0..24 and then to the bytes really there: a length of 30 with a 10-byte name gives
    // 24, then 10, and -1 gives 0. At most 24 of the 25 bytes are written, so a closing zero is
    // left.
    const size_t n = std::min({size_t(std::clamp<int>(nameLength, 0, kMaxNameLength)), name.size()});
    std::memcpy(name_.data(), name.data(), n);
    nameLength_ = int8_t(n);
    leagueScore_ = leagueScore;
    // A menu already shown shows the new sender at once.
    if (IsBuilt()) UpdateUi(0);
}

std::string SelectWhisperOrReportViolationPanel::Name() const {
    // Stops at the first zero, so a name with a zero inside comes out shorter than nameLength_.
    return std::string(name_.data(), strnlen(name_.data(), kNameField));
}

void SelectWhisperOrReportViolationPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachCounted(parent);
    enum { kWindow };
    auto menuButton = [&](float x, const char* name, Action action) {
        // The press handler runs after Init has returned, so it holds action by value and not by
        // reference to the enclosing call.
        return ButtonRow("public_button11.png", {x, 0.18f}, 100, [this, action](eng::ui::Button*) {
                   switch (action) {
                       case kPartyInvitation: inviteToParty(); break;
                       case kFriendRegistration: registerFriend(); break;
                       default: post(action); CloseSlot(); break;
                   }
               })
            .Under(kWindow).Size(Points(170, 54)).Name(name);
    };
    std::vector<NodeRow> rows{
        NineSliceRow("popup_window1.png", Points(598, 360), {0.5f, 0.5f}, 110).Cascade().Name("menuWindow")
            .Keep(window_),
        NineSliceRow("popup_subbox.png", Points(568, 220), {0.5f, 0.61f}, 100).Under(kWindow),
        NineSliceRow("minigame_edge.png", Points(600, 362), {0.5f, 0.5f}, 100).Under(kWindow),
        LabelRow("", 34, {0.5f, 0.74f}, 100).Under(kWindow).GlobalFont().Color(255, 255, 0).Outline()
            .Align(eng::TextHAlignment::CENTER).Name("menuLeague")
            .Text([this] { return GameLogic::GetLeagueNameByLevel(leagueScore_); }),
        LabelRow("", 38, {0.5f, 0.61f}, 100).Under(kWindow).GlobalFont().Color(255, 255, 255).Outline()
            .Align(eng::TextHAlignment::CENTER).Name("menuName").Text([this] { return Name(); }),
        LabelRow("SELECT_CHATTING_FUNCTION", 30, {0.5f, 0.44f}, 100).Under(kWindow).Alias().Color(218, 189, 151)
            .Outline().Align(eng::TextHAlignment::CENTER),
        ButtonRow("button_exit.png", {0.994f, 0.99f}, 100).Under(kWindow).Sound(Click::Popup).Closes()
            .Name("menuClose"),
        ButtonRow("chatting_reporticon.png", {0.9f, 0.99f}, 100, [this](eng::ui::Button*) {
            post(kReport);
            CloseSlot();
        }).Under(kWindow).Name("menuReport"),
    };
    const struct {
        const char* alias;
        float x;
        const char* name;
        Action action;
        bool yellow;
    } buttons[] = {
        {"TAB_REGISTER", 0.2f, "menuFriend", kFriendRegistration, false},
        {"CHATTING_WHISPER", 0.5f, "menuWhisper", kWhisper, false},
        {"TEXT_PARTY_INVITATION_TITLE", 0.8f, "menuParty", kPartyInvitation, true},
    };
    // Each button goes in first because AddRow gives back its position, which the caption then
    // names as its parent.
    for (const auto& b : buttons) {
        const int button = AddRow(rows, menuButton(b.x, b.name, b.action));
        AddRow(rows, LabelRow(b.alias, 23, {0.5f, 0.5f}, 100).Under(button).Alias()
                         .Color(255, 255, b.yellow ? 0 : 255).Outline().Align(eng::TextHAlignment::CENTER));
    }
    BuildNodes(this, rows, this);
    // window_ is filled by the Keep() of the first row while BuildNodes runs, so it is read only
    // afterwards.
    rootNode = window_;
    HidePanel(false);
}

void SelectWhisperOrReportViolationPanel::UpdateUi(float) { Refresh(); }

void SelectWhisperOrReportViolationPanel::post(Action action) {
    uint8_t body[kEventBodySize] = {uint8_t(action), uint8_t(nameLength_)};
    // The whole 25-byte field is copied, zeros included, so the text in the event is terminated
    // whatever its length. With the two bytes ahead of it this fills the 27-byte body exactly.
    std::memcpy(body + 2, name_.data(), kNameField);
    PostClientEvent(ClientEvent::UserActionMenuEvent, body, sizeof body);
}

void SelectWhisperOrReportViolationPanel::inviteToParty() {
    World* world = menuWorld();
    if (world && world->IsInLobby()) post(kPartyInvitation);
    else menuTell(TextFor("ERROR_PARTY_SEND_INVITATION_IN_LOBBY"));
}

void SelectWhisperOrReportViolationPanel::registerFriend() {
    World* world = menuWorld();
    if (!world || !world->IsInLobby()) {
        menuTell(TextFor("ERRO_ONLY_USE_IN_LOBBY"));
        return;
    }
    const User* user = world->GetUser();
    // Level 30 itself passes, 29 is refused. The lobby is checked first, so outside it the player
    // sees that message whatever the level.
    if (!user || user->GetUserLevel() < kMenuFriendLevel) {
        menuTell(TextFor("FRIEND_LIMIT_CONDITION", kMenuFriendLevel));
        return;
    }
    post(kFriendRegistration);
}
