// The client world state. Only start-up, the per-frame step and the restart
// reach it so far; the model itself comes with the player-state work.
#pragma once

#include "framework/Base/Singleton.h"

class PacketBase;

class World : public Singleton<World> {
public:
    static World* GetInstance() { return Singleton<World>::GetInstance(); }
    void Init();
    void Play(float dt);
    void Release();
    void ProcessPacket(PacketBase* packet);
};
