// The HUD root of the world scene: the lobby, field, raid and duel HUDs and
// the back key. The scene owns it and hands it the messages of its lists;
// the root passes to the panel manager what the controller did not hand it
// already. The HUDs themselves come with the heads-up displays.
#pragma once

#include "Classes/Net/NetHandler.h"

namespace eng {
class Event;
class Node;
}  // namespace eng
class WorldScene;

class UiWorld : public NetHandler {
public:
    UiWorld() = default;
    ~UiWorld() override = default;
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    void ProcessPacket(const PacketBase* packet) override;
    // Creates the root HUD node on the scene.
    virtual void Init(WorldScene* scene);
    virtual void UpdateUi(float dt);
    virtual void SetVisible(bool visible);
    // The back key: the click, then in the lobby with no panel shown and no
    // panel having taken this press, the quit popup shown or hidden again.
    // It closes no panel.
    virtual void OnKeyReleased(int keyCode, eng::Event* event);

    eng::Node* rootNode() const { return root_; }

private:
    eng::Node* root_ = nullptr;  // on the scene graph
};
