#include "Classes/World.h"

void World::Init() {}
void World::Play(float) {}
void World::Release() {}
void World::ProcessPacket(PacketBase*) {}
