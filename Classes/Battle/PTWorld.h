// The battle-field view of the world scene: the map and the creatures of the
// region being played. The scene owns it and hands it the battle messages.
// The maps, creatures and skills it draws come with the battle field; until
// then the view is its layer on the scene, shown and hidden with the game.
#pragma once

#include "Classes/Net/NetHandler.h"

namespace eng {
class Layer;
}
class WorldScene;

class PTWorld : public NetHandler {
public:
    PTWorld() = default;
    ~PTWorld() override = default;
    PTWorld(const PTWorld&) = delete;
    PTWorld& operator=(const PTWorld&) = delete;

    void ProcessPacket(const PacketBase* packet) override;
    // Builds the view's layer under the scene.
    virtual void Init(WorldScene* scene);
    // The battle and the map, once a frame.
    virtual void Update(float dt);
    virtual void SetVisible(bool visible);

    eng::Layer* layer() const { return layer_; }

private:
    eng::Layer* layer_ = nullptr;  // on the scene graph
};
