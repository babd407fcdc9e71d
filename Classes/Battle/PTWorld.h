// The battle-field view of the world scene: the map and the creatures of the
// region being played. The scene owns it and hands it the battle messages.
// The map is drawn here; the creature figures and skill visuals come with
// the battle view.
#pragma once

#include <memory>

#include "Classes/Net/NetHandler.h"

namespace eng {
class Layer;
class Node;
}  // namespace eng
class WorldScene;
class WorldMap;

class PTWorld : public NetHandler {
public:
    PTWorld();
    ~PTWorld() override;
    PTWorld(const PTWorld&) = delete;
    PTWorld& operator=(const PTWorld&) = delete;

    void ProcessPacket(const PacketBase* packet) override;
    // Builds the view's layer under the scene, and the map view on it.
    virtual void Init(WorldScene* scene);
    // The battle and the map, once a frame.
    virtual void Update(float dt);
    virtual void SetVisible(bool visible);

    eng::Layer* layer() const { return layer_; }
    WorldMap* GetWorldMap() const { return worldMap_.get(); }
    // The node the figures and ground effects hang on: the current map's
    // root, or null while there is none.
    eng::Node* GetMap() const;

private:
    // A battle begins: a new map for the world's game type and region.
    void battleEntered(const PacketBase& packet);

    eng::Layer* layer_ = nullptr;  // on the scene graph
    std::unique_ptr<WorldMap> worldMap_;
};
