// The scenes after the logo. Each is a colour layer that takes messages;
// what they show comes with the scenes-and-tutorials work.
#pragma once

#include "Classes/Net/NetHandler.h"
#include "Classes/Scenes/TitleScene.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Node.h"

class MessageScene : public eng::ColourLayer, public NetHandler {
public:
    // What each scene does with its records comes with the scene itself.
    void ProcessPacket(const PacketBase*) override {}
};

class LobbyScene : public MessageScene {};
class PrologueScene : public MessageScene {};
class CharacterMakingScene : public MessageScene {};
class WorldScene : public MessageScene {
public:
    // The lobby's preset of the currency bar (gold and ruby); the bar comes
    // with the world scene itself.
    void SetCurrencyFrame_DefaultLobby() {}
    // The touch effect where a panel of the world scene was touched; the
    // effect comes with the world scene itself.
    void ShowTouchEffect(const eng::Vec2&) {}
};
