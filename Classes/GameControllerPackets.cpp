// Fan-out of decoded messages and client events to the scene and the panels.
#include "Classes/GameController.h"

void GameController::ProcessPacket(PacketBase*) {}
void GameController::processItemReceiveEffect(float) {}
