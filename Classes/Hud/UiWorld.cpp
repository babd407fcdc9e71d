#include "Classes/Hud/UiWorld.h"

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"

namespace {
constexpr int kHudRootZ = 100;
constexpr int kHudQuitPopupType = 1;
// Set by the panel that took this press of the back key.
constexpr NotificationType kHudBackKeyTaken = NOTIFICATION_BACK_KEY_TAKEN;
}  // namespace

// The panels that hear a message on the HUD's road.
void UiWorld::ProcessPacket(const PacketBase* packet) {
    if (packet) PanelManager::GetInstance()->HandOn(*packet, panel_steps::Road::Hud, false, false);
}

void UiWorld::Init(WorldScene* scene) {
    if (root_ || !scene) return;
    root_ = eng::create<eng::Node>();
    if (!root_) return;
    root_->setContentSize(scene->contentSize());
    scene->addChild(root_, kHudRootZ);
}

void UiWorld::UpdateUi(float dt) { PanelManager::GetInstance()->UpdateUi(dt); }

void UiWorld::SetVisible(bool visible) {
    if (root_) root_->setVisible(visible);
}

void UiWorld::OnKeyReleased(int keyCode, eng::Event*) {
    if (keyCode != int(eng::KeyCode::BACK)) return;
    PlayClick(Click::Button);
    World* world = World::GetInstance();
    GameController* gc = GameController::GetInstance();
    const NotificationType taken = kHudBackKeyTaken;
    if (gc && world->IsInLobby() && !PanelManager::GetInstance()->IsVisible() &&
        world->GetNotificationCount(taken) == 0) {
        if (gc->IsClosePopupShowing())
            gc->HideClosePopup();
        else
            gc->ShowClosePopup("popup_window1.png", "public_button4.png",
                               TextManager::GetInstance()->GetTextData("EXIT_GAME"), kHudQuitPopupType);
    }
    world->ClearNotification(taken);
}
