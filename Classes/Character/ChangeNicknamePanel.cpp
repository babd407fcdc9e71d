#include "Classes/Character/ChangeNicknamePanel.h"

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Layout.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/TextField.h"

namespace {

// The tutorial that character making starts after its first login; until it
// is done the player cannot leave for the lobby.
constexpr int32_t kFirstLoginTutorial = 2;
constexpr float kSystemMessageSeconds = 0.85f;
const eng::Color3B kNoteColour{218, 189, 151};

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
    enum { kEdge, kWindow, kInner, kTitle, kNameBox };
    std::vector<eng::Node*> n = BuildNodes(this, {
        NineSliceRow("window_edge.png", Points(576, 384), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_window1.png", Points(562, 370), {0.5f, 0.5f}, 110).Cascade().Keep(window),
        NineSliceRow("popup_window2.png", Points(540, 250), {0.5f, 0.6f}, 0).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("CREATE_USER_NAME", 34, {0.5f, 0.82f}, 100).Under(kWindow).Alias().Color(255, 255, 255).Outline(),
        LayoutRow("popup_subbox.png", Points(423, 62), {0.5f, 0.63f}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
    }, this);
    rootNode = window;
    eng::Node* nameBox = n.size() > kNameBox ? n[kNameBox] : nullptr;
    TextManager* tm = TextManager::GetInstance();
    if (nameBox) {
        nameField = eng::ui::TextField::create(tm->GetTextData("CREATE_NAME_HINT"), tm->GetCharacterNameFont(), 20);
        if (nameField) {
            nameField->setColor(eng::Color3B(183, 149, 105));
            nameField->setContentSize(nameBox->contentSize());
            nameField->setHAlign(eng::TextHAlignment::CENTER);
            nameField->setVAlign(eng::TextVAlignment::CENTER);
            nameBox->addChild(nameField, 100);
            PlaceInParent(nameField, 0.475f, 0.5f);
            nameField->onEvent([this](eng::Ref*, eng::ui::TextFieldEventType type) { onFieldEvent(int(type)); });
        }
    }
    if (nameBox) BuildNodes(nameBox, {SpriteRow("nickname_icon.png", {0.93f, 0.5f}, 100)});
    if (window) {
        BuildNodes(window, {
            LabelRow("CREATE_USER_NAME_DESC", 21, {0.5f, 0.45f}, 100).Alias().Color(kNoteColour),
            LabelRow("NICKNAME_CHAR_LIMIT", 21, {0.5f, 0.34f}, 100).Alias().Color(kNoteColour),
            ButtonRow("public_button6.png", {0.5f, 0.135f}, 100, [this](eng::ui::Button*) { onConfirm(); })
                .Size(Points(110, 56)).Anchor(0.5f, 0.5f).Keep(confirmButton),
            LabelRow("CONFIRMATION", 24, {0.5f, 0.5f}, 100).Under(2).Alias().Color(255, 255, 255).Outline(),
            ButtonRow("public_button7.png", {0.35f, 0.135f}, 100, [this](eng::ui::Button*) { onCancel(); })
                .Size(Points(110, 56)).Anchor(0.5f, 0.5f).Keep(cancelButton),
            LabelRow("COMMON_TEXT_CANCLE", 24, {0.5f, 0.5f}, 100).Under(4).Alias().Color(255, 255, 255).Outline(),
        });
    }
    HidePanel(false);
}

void ChangeNicknamePanel::ShowPanel() {
    if (!window || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    if (confirmButton) confirmButton->setEnabled(true);
}

void ChangeNicknamePanel::UpdateUi(float) {
    const User* user = Singleton<World>::Exists() ? World::GetInstance()->GetUser() : nullptr;
    typedName = user ? std::string(user->GetName()) : std::string();
    if (nameField) nameField->setText(typedName);
    const StoredData* stored = Singleton<GameManager>::Exists() ? GameManager::GetInstance()->GetStoredData() : nullptr;
    const bool canLeave = stored && stored->IsTutorialDone(kFirstLoginTutorial);
    if (!window) return;
    const eng::Size w = window->contentSize();
    if (confirmButton)
        confirmButton->setPosition(eng::Vec2(w.width * (canLeave ? 0.65f : 0.5f), w.height * 0.135f));
    if (cancelButton) cancelButton->setVisible(canLeave);
}

void ChangeNicknamePanel::onFieldEvent(int type) {
    switch (eng::ui::TextFieldEventType(type)) {
        case eng::ui::TextFieldEventType::ATTACH:
            runAction(eng::MoveBy::create(kKeyboardMoveSeconds, eng::Vec2(0, kKeyboardRise)));
            break;
        case eng::ui::TextFieldEventType::DETACH:
            if (nameField) typedName = nameField->text();
            runAction(eng::MoveBy::create(kKeyboardMoveSeconds, eng::Vec2(0, -kKeyboardRise)));
            break;
        case eng::ui::TextFieldEventType::INSERT:
        case eng::ui::TextFieldEventType::DELETE_BACKWARD:
            if (nameField) typedName = nameField->text();
            break;
    }
}

void ChangeNicknamePanel::onConfirm() {
    const int length = int(typedName.size());
    if (GameLogic::CheckValidationOfUserName(length, typedName.c_str(), kMinNameBytes, kMaxNameBytes)) {
        if (confirmButton) confirmButton->setEnabled(false);
        if (GameChannel* channel = gameChannel()) channel->SendCreateUserReq(int8_t(length), typedName.c_str());
        awaitRoadAnswer(true);
        if (nameField) nameField->detachInput();
        return;
    }
    if (GameController* gc = GameController::GetInstance())
        gc->ShowSystemMessage(TextManager::GetInstance()->GetTextData("ERROR_NAME_INVALID_NAME"), 0,
                              kSystemMessageSeconds);
}

void ChangeNicknamePanel::onCancel() {
    if (GameController* gc = GameController::GetInstance()) gc->SetPendingSceneType(SceneType::Lobby);
    if (nameField) nameField->detachInput();
}

void ChangeNicknamePanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (packet->type() == GameMessage::CreateUserRes) {
        if (GameChannel* channel = gameChannel()) channel->SendConnectServerReq();
        awaitRoadAnswer(true);
        HidePanel(false);
    } else if (packet->type() == GameMessage::CreateUserFail) {
        awaitRoadAnswer(false);
        if (confirmButton) confirmButton->setEnabled(true);
    }
}
