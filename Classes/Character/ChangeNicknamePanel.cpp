/*
 * Runs the naming step of a new account. Confirm checks the typed name and sends the create
 * request, the server's success answer triggers the login request and closes the window, and a
 * refusal hands the window back to the player. While a request is out, the connector is told that
 * an answer is awaited and the confirm button stays disabled. The cancel button, which leads to
 * the lobby, depends on a tutorial flag read from the stored data at each UpdateUi.
 */
#include "Classes/Character/ChangeNicknamePanel.h"

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {

// The tutorial that character making starts after its first login; until it
// is done the player cannot leave for the lobby.
constexpr int32_t kFirstLoginTutorial = 2;
constexpr float kSystemMessageSeconds = 0.85f;
const eng::Color3B kNoteColour{218, 189, 151};

// Looks the channel up afresh at each use and gives null when there is no manager or connector, so
// callers test it before sending.
GameChannel* gameChannel() {
    if (!Singleton<GameManager>::Exists()) return nullptr;
    const NetworkConnector* connector = GameManager::GetInstance()->GetNetworkConnector();
    return connector ? connector->GetGameChannel() : nullptr;
}

// The new account and its login are steps of the road to the lobby: their
// answers are awaited within its time-out; a refusal is the player's turn.
void awaitRoadAnswer(bool awaited) {
    if (!Singleton<GameManager>::Exists()) return;
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    if (!net) return;
    if (awaited) net->AwaitRoadAnswer();
    else net->RoadAnswered();
}

}  // namespace

void ChangeNicknamePanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 110);
    // These name the rows of the list below by position, so a row added or moved there needs the
    // same change here.
    enum { kEdge, kWindow, kInner, kTitle, kNameBox };
    auto caption = [](const char* alias) {
        return LabelRow(alias, 24, {0.5f, 0.5f}, 100).Alias().Looks(Plain());
    };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("window_edge.png", Points(576, 384), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_window1.png", Points(562, 370), {0.5f, 0.5f}, 110).Cascade().Name("window"),
        NineSliceRow("popup_window2.png", Points(540, 250), {0.5f, 0.6f}, 0).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("CREATE_USER_NAME", 34, {0.5f, 0.82f}, 100).Under(kWindow).Alias().Looks(Plain()),
        LayoutRow("popup_subbox.png", Points(423, 62), {0.5f, 0.63f}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
            .SlicedBackground(),
    }, this);
    rootNode = n[kWindow];
    TextManager* tm = TextManager::GetInstance();
    name_.Build(n[kNameBox], this, TextEntry::Spec{"CREATE_NAME_HINT", tm->GetCharacterNameFont(), 20}
                                       .Color(eng::Color3B(183, 149, 105)).At(0.475f, 0.5f).Named("name"));
    if (n[kNameBox]) BuildNodes(n[kNameBox], {SpriteRow("nickname_icon.png", {0.93f, 0.5f}, 100)});
    if (rootNode) {
        // In this second list Under takes bare row numbers: 2 is the confirm button and 4 the
        // cancel button, counted from 0. A row inserted before them shifts both captions onto the
        // wrong parent.
        BuildNodes(rootNode, {
            LabelRow("CREATE_USER_NAME_DESC", 21, {0.5f, 0.45f}, 100).Alias().Color(kNoteColour),
            LabelRow("NICKNAME_CHAR_LIMIT", 21, {0.5f, 0.34f}, 100).Alias().Color(kNoteColour),
            ButtonRow("public_button6.png", {0.5f, 0.135f}, 100, [this](eng::ui::Button*) { onConfirm(); })
                .Size(Points(110, 56)).Anchor(0.5f, 0.5f).Name("confirm"),
            caption("CONFIRMATION").Under(2),
            ButtonRow("public_button7.png", {0.35f, 0.135f}, 100, [this](eng::ui::Button*) { onCancel(); })
                .Size(Points(110, 56)).Anchor(0.5f, 0.5f).Name("cancel").Shown([this] { return canLeave_; }),
            caption("COMMON_TEXT_CANCLE").Under(4),
        }, this);
    }
    HidePanel(false);
}

void ChangeNicknamePanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    // A confirm sent earlier may have left the button disabled, so it is enabled again for the new
    // showing.
    enableConfirm(true);
}

void ChangeNicknamePanel::enableConfirm(bool on) {
    if (auto* confirm = Named<eng::ui::Button>("confirm")) confirm->setEnabled(on);
}

void ChangeNicknamePanel::UpdateUi(float) {
    const User* user = World::CurrentUser();
    name_.SetText(user ? std::string(user->GetName()) : std::string());
    const StoredData* stored = CurrentStoredData();
    // Without stored data the player counts as not having done the tutorial. The flag must be set
    // before the Refresh below, which decides from it whether the cancel button shows.
    canLeave_ = stored && stored->IsTutorialDone(kFirstLoginTutorial);
    // Confirm makes room for cancel at 0.35 by moving to 0.65; alone it stands in the middle.
    if (eng::Node* confirm = Named("confirm")) PlaceInParent(confirm, canLeave_ ? 0.65f : 0.5f, 0.135f);
    Refresh();
}

void ChangeNicknamePanel::onConfirm() {
    const std::string& typed = name_.Text();
    // The length is in bytes, not characters, so a name in a multi-byte script reaches the limit
    // with fewer letters. The upper bound of 24 also lets it fit the int8_t sent below.
    const int length = int(typed.size());
    if (GameLogic::CheckValidationOfUserName(length, typed.c_str(), kMinNameBytes, kMaxNameBytes)) {
        // Disabled until the server refuses the name or the panel is shown again, so a second
        // touch cannot send the request twice.
        enableConfirm(false);
        if (GameChannel* channel = gameChannel()) SendCreateUserReq(*channel, int8_t(length), typed.c_str());
        awaitRoadAnswer(true);
        name_.CloseKeyboard();
        return;
    }
    if (GameController* gc = GameController::GetInstance())
        gc->ShowSystemMessage(TextFor("ERROR_NAME_INVALID_NAME"), 0,
                              kSystemMessageSeconds);
}

void ChangeNicknamePanel::onCancel() {
    if (GameController* gc = GameController::GetInstance()) gc->SetPendingSceneType(SceneType::Lobby);
    name_.CloseKeyboard();
}

// Handed by the character making scene.
const PanelHear<ChangeNicknamePanel> ChangeNicknamePanel::kHears[] = {
    {Asked(GameMessage::CreateUserRes), &ChangeNicknamePanel::onUserCreated},
    {Asked(GameMessage::CreateUserFail), &ChangeNicknamePanel::onUserRefused},
};

PanelHearsSpan ChangeNicknamePanel::Hearing() { return PanelHearsOf(kHears); }

// The account now exists but is not logged in, so the login request follows at once and the wait
// starts again for its answer.
void ChangeNicknamePanel::onUserCreated(const PacketBase&) {
    if (GameChannel* channel = gameChannel()) SendConnectServerReq(*channel);
    awaitRoadAnswer(true);
    HidePanel(false);
}

void ChangeNicknamePanel::onUserRefused(const PacketBase&) {
    // Ends the wait first, since the player may take as long as needed to type another name. The
    // window is still open with the refused text in it.
    awaitRoadAnswer(false);
    enableConfirm(true);
}
