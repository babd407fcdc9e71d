// The field view on the world scene with the figure skeletons, as the field
// view, skill visual and attack tests drive it: the users of a region enter
// spelled by field, region 1's map row, and a PTWorld on the scene fed as
// the scene feeds it (the world first, then the view).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Classes/Battle/PTBattle.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Battle/PTObjectPool.h"
#include "Classes/Battle/PTWorld.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "tests/game/Battle/FigureKit.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/TableFixtures.h"

namespace figuretest {

constexpr int16_t kFirstHero = 40;

inline battle_bodies::UserSpec heroUser(int64_t userNo, int16_t id) {
    battle_bodies::UserSpec u;
    u.userNo = userNo;
    u.name = "Rider" + std::to_string(id);
    u.creature.type = CREATURE_KNIGHT;
    u.creature.play = battle_bodies::PlayInfo{id, 2, 100, 0, 100, 300.0f + id, 250};
    return u;
}

inline battle_bodies::UserSpec monsterUser(int16_t id, int16_t dataId, int16_t type, int16_t state = 2) {
    battle_bodies::UserSpec u;
    u.userNo = 9000 + id;  // a filled record
    u.creature.type = type;
    u.creature.dataId = dataId;
    u.creature.play = battle_bodies::PlayInfo{id, state, 100, 0, 100, 900, 300.0f - id};
    return u;
}

inline fixtures::XmlTable regionMaps() {
    fixtures::XmlTable t;
    t.record({{"region_id", "1"}, {"contents_type", "FIELD_CONTENTS_HUNTING"}, {"map_id", "1"}, {"map_width", "3000"},
              {"map_height", "720"}});
    t.version(1);
    return t;
}

struct FieldView : FigureKit {
    PTWorld view;
    void SetUp() override {
        FigureKit::SetUp();
        if (HasFatalFailure()) return;
        // Region 1's map, as the fixture tables spell it.
        loadRows(&CommonData::LoadRows<COMMON_DATA_TYPE_REGION_MAP>, regionMaps());
        view.Init(static_cast<WorldScene*>(FigureStage::game.scene()));
        ASSERT_NE(view.GetBattleView(), nullptr);
    }
    // The world first, then the view, as the scene hands messages on.
    void send(uint16_t type, const battle_bodies::WireBody& body) {
        const PacketBase p = body.view(type);
        World::GetInstance()->ProcessPacket(&p);
        view.ProcessPacket(&p);
    }
    const std::vector<PTCreature*>& shown() const { return view.GetBattleView()->Figures(); }
    PTObjectPool& pool() const { return *view.GetBattleView()->Pool(); }
    std::set<int16_t> shownIds() const {
        std::set<int16_t> ids;
        for (PTCreature* f : shown()) ids.insert(f->creature()->GetCreatureId());
        return ids;
    }
    // A dungeon by default: a game mode whose map needs no region row.
    void region(const std::vector<battle_bodies::UserSpec>& heroes, const std::vector<battle_bodies::UserSpec>& enemies,
                int8_t gameType = int8_t(GameType::Dungeon)) {
        send(ArenaMessage::EnterRegionBattleNotify, battle_bodies::regionEnter(gameType, 1, heroes, enemies));
    }
    // Frames with the view's update, as the world scene runs them.
    void frames(float seconds) {
        const int n = int(seconds / h.dt() + 0.5f);
        for (int i = 0; i < n; ++i) {
            h.step(1);
            view.Update(h.dt());
        }
    }
};

}  // namespace figuretest
