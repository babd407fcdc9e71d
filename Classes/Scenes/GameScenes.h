// The scenes after the logo. Each is a colour layer that takes messages;
// what they show comes with the scenes-and-tutorials work.
#pragma once

#include <vector>

#include "Classes/Net/NetHandler.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Node.h"

class MessageScene : public eng::ColourLayer, public NetHandler {
public:
    void ProcessPacket(const PacketBase* packet) override {
        if (packet) received_.push_back(packet->type());
    }
    // Types this scene was handed, oldest first.
    const std::vector<int>& receivedTypes() const { return received_; }

private:
    std::vector<int> received_;
};

class TitleScene : public MessageScene {};
class LobbyScene : public MessageScene {};
class PrologueScene : public MessageScene {};
class CharacterMakingScene : public MessageScene {};
class WorldScene : public MessageScene {};
