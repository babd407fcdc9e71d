// Everything that receives messages: the world, scenes, panels, views.
#pragma once

class PacketBase;

class NetHandler {
public:
    virtual ~NetHandler() = default;
    virtual void ProcessPacket(const PacketBase* packet) = 0;
};
