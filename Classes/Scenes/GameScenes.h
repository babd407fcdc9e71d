// The scenes after the logo. Each is a colour layer that takes messages.
#pragma once

#include "Classes/Net/NetHandler.h"
#include "Classes/Scenes/CharacterMakingScene.h"
#include "Classes/Scenes/LobbyScene.h"
#include "Classes/Scenes/PrologueScene.h"
#include "Classes/Scenes/TitleScene.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Node.h"

class MessageScene : public eng::ColourLayer, public NetHandler {
public:
    // What each scene does with its records comes with the scene itself.
    void ProcessPacket(const PacketBase*) override {}
};
