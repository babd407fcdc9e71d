// Everything that receives messages: the world, scenes, panels, views.
#pragma once

class PacketBase;

class NetHandler {
public:
    virtual ~NetHandler() = default;
    virtual void ProcessPacket(PacketBase* packet) = 0;
};
