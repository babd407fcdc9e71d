// What views and models reach of the root controller without depending on
// it: the waiting overlay, the reward fly-in, the restart in place, the
// tutorials, the UI root and the battle view. Each does nothing (or gives
// null) before the controller exists. Defined with the controller
// (Classes/App/GameControllerServices.cpp).
#pragma once

#include <cstdint>

#include "platform/engine/Fwd.h"

class PacketBase;
class PTBattle;

// GameController::ShowResponseWaiting.
void ShowWaitingOverlay();
// GameController::ShowItemReceiveEffect: the reward fly-in, queued behind
// the ones before it.
void QueueItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount);
// GameController::Restart: the restart runs at the controller's next step.
void RestartGame();
// GameController::ShowTutorialType.
void ShowTutorialOfType(int type);
// The controller's UI root (its current scene), which the modal dialogs of
// the screens hang on; null while there is none.
eng::Node* CurrentUiRoot();
// The UI root's own ProcessPacket with a client event: the running scene
// hands it to the panel manager, and the controller's fan-out never sees
// it; nothing while there is no scene.
void HandToCurrentScene(const PacketBase& event);
// The battle view of the world scene's field view while a battle is in
// play; null elsewhere.
PTBattle* CurrentBattleView();
// GameController's count of rapid touches (the one the macro warning reads)
// back to 0.
void ResetRapidTouchCount();
// GameController::GetOfflineHuntingResultPacket: an empty record without a
// controller.
PacketBase OfflineHuntingResultRecord();
