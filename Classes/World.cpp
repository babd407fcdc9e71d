/*
 * Resets game type and player on Release; other steps are empty.
 */
#include "Classes/World.h"

void World::Init() {}
void World::Play(float) {}
void World::Release() {
    currentGameType_ = 0;
    user_ = User();
}
void World::ProcessPacket(PacketBase*) {}
