// The battle-field view of the world scene: the map of the game mode and
// the battle view with one figure per creature. The scene owns it and hands
// it every message after the world has updated the battle state.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes/Battle/FigureField.h"
#include "Classes/Net/NetHandler.h"
#include "platform/engine/Fwd.h"

class PTBattle;
class WorldScene;
class WorldMap;
template <class M>
struct Hears;

class PTWorld : public NetHandler, public FigureField {
public:
    PTWorld();
    ~PTWorld() override;
    PTWorld(const PTWorld&) = delete;
    PTWorld& operator=(const PTWorld&) = delete;

    // Its own rows, or the battle view's; any other message is not its.
    void ProcessPacket(const PacketBase* packet) override;
    // Whether the view or its battle view hears the id.
    static bool Takes(uint16_t id);
    // Builds the view's layer under the scene, the map view on it and the
    // battle view with its pool of figures.
    virtual void Init(WorldScene* scene);
    // The battle and the map, once a frame.
    virtual void Update(float dt);
    virtual void SetVisible(bool visible);

    eng::Layer* layer() const { return layer_; }
    WorldMap* GetWorldMap() const { return worldMap_.get(); }
    PTBattle* GetBattleView() const { return battle_.get(); }
    // The player's figure keeps the map on itself.
    void ScrollMap(float x, float y, bool jump) override;
    void AddSkill(int16_t instanceId, int16_t skillId, SkillState state, PTCreature* caster) override;
    // The node the figures and ground effects hang on: the current map's
    // root, or null while there is none.
    eng::Node* GetMap() const;

private:
    static const Hears<PTWorld> kHears[];
    // A battle begins: the figures back to the pool, a new map for the
    // world's game type and region, the new battle's figures.
    void battleEntered(const PacketBase& packet);
    // A raid's map is its boss's: an unknown boss leaves the old map.
    void raidBattleEntered(const PacketBase& packet);
    void clearBattle();
    void makeMap();
    void toBattle(const PacketBase& packet);
    void toBattleAndMap(const PacketBase& packet);

    eng::Layer* layer_ = nullptr;  // on the scene graph
    std::unique_ptr<WorldMap> worldMap_;
    std::unique_ptr<PTBattle> battle_;
};
