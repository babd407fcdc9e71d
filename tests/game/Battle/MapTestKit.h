// The map view over the game launched on the fixture tables (regions 0 to 7,
// WorldTables.h), its parent standing in the running scene, and what the
// map tests read off the tree it builds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Battle/WorldMap.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/Headless.h"
#include "tests/support/WorldFixture.h"

namespace maptest {

struct MapGame {
    eng::test::WorldTablesGame game;
    eng::Node* parent = nullptr;
    std::unique_ptr<WorldMap> map;

    MapGame() {
        if (!game.ready()) return;
        parent = eng::create<eng::Node>();
        game.h.scene()->addChild(parent, 50);
        map = std::make_unique<WorldMap>();
        map->Init(parent);
    }
    ~MapGame() { map.reset(); }
    bool ready() const { return game.ready() && map; }
    eng::test::Headless& h() { return game.h; }

    // The world in that game type and region, then the map built for it.
    void build(GameType type, int region) {
        World::GetInstance()->SetGameType(type);
        World::GetInstance()->SetRegionId(int16_t(region));
        game.h.audio().clearCalls();
        map->CreateMap(type, region);
    }
};

// The nodes of kind T under a node that pred takes.
template <class T, class Pred>
std::vector<T*> nodesOf(eng::Node* root, Pred pred) {
    std::vector<eng::Node*> all;
    eng::test::Headless::findAll(root, [&](eng::Node* n) {
        auto* t = dynamic_cast<T*>(n);
        return t && pred(*t);
    }, all);
    std::vector<T*> out;
    for (eng::Node* n : all) out.push_back(static_cast<T*>(n));
    return out;
}

// The sprites under a node whose frame has that name.
inline std::vector<eng::Sprite*> spritesNamed(eng::Node* root, const std::string& frame) {
    return nodesOf<eng::Sprite>(root, [&](const eng::Sprite& s) { return s.frameName() == frame; });
}

// The skeletons under a node made of that file ("portal.skel").
inline std::vector<skel::SkeletonNode*> skeletonsOf(eng::Node* root, const std::string& file) {
    return nodesOf<skel::SkeletonNode>(
        root, [&](const skel::SkeletonNode& s) { return s.data() && s.data()->skeletonFile() == file; });
}

// The files of the music started since the calls were cleared (looping plays).
inline std::vector<std::string> musicPlayed(eng::test::Headless& h) {
    std::vector<std::string> out;
    for (const eng::AudioCall& c : h.audio().calls())
        if (c.op == "play" && c.loop) out.push_back(c.file);
    return out;
}

inline std::string animOf(const skel::SkeletonNode* s, int track = 0) {
    const skel::TrackState* t = s ? s->current(track) : nullptr;
    return t ? t->name : "";
}

}  // namespace maptest
