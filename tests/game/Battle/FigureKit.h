// What the creature figure and buff icon tests share: the figure stage with
// the monster, costume, pet, potion, weapon and skill-upgrade rows loaded,
// creature records spelled by field, creatures made from them, wire bodies
// of the battle messages, and a field view that records its scrolls.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Battle/FigureField.h"
#include "Classes/Battle/PTCreature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBase.h"
#include "tests/game/Battle/FigureStage.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/TableFixtures.h"

namespace figuretest {

// Table rows by data id.
namespace rows {
// SetUp loads a monster row for ids 10 to 16. It writes none for 99, so a creature with that data
// id stands for a lookup that finds nothing.
constexpr int16_t kSlime = 10, kOgre = 11, kGiant = 12, kCage = 13, kSoldier = 14, kBoss = 15, kHydra = 16,
                  kNoRowMonster = 99;
// 501 has a row with hero_spine "n" and a skin of its own, 502 has one with hero_spine "y", and
// 599 gets no row, which gives a test the three cases a costume lookup can meet.
constexpr int16_t kOwnSkeletonCostume = 501, kHeroCostume = 502, kMissingCostume = 599;
constexpr int16_t kPaladinCostume = 200;  // the paladin form's look
constexpr int16_t kCat = 7;
constexpr int16_t kBow = 103, kGun = 108, kSword = 101;
}  // namespace rows

// A creature record spelled by field; everything else zero.
struct Prop {
    // The setters write into this buffer at fixed byte offsets, which must agree with what
    // CreatureProperty::LoadBytes reads. Each returns the Prop itself so calls can be chained, and
    // a later call for the same field overwrites the earlier one.
    battle_bodies::WireBody b{battle_bodies::kCreatureSize};
    Prop& type(int16_t t) {
        b.i16(0, t);
        return *this;
    }
    Prop& grade(int8_t g) {
        b.i8(2, g);
        return *this;
    }
    Prop& dataId(int16_t d) {
        b.i16(3, d);
        return *this;
    }
    Prop& costume(int16_t c) {
        b.i16(5, c);
        return *this;
    }
    Prop& weapon(int16_t w) {
        // Byte 15, the second 16-bit value counted from byte 13.
        b.i16(13 + 2, w);
        return *this;
    }
    Prop& maxHp(int64_t hp) {
        b.i64(33, hp);
        return *this;
    }
    Prop& attackSpeed(float s) {
        // Byte 65, counted from the 64-bit maximum hp at byte 33. The potion rate below uses the
        // same base and lands on byte 101.
        b.f32(33 + 32, s);
        return *this;
    }
    Prop& potionRate(float r) {
        b.f32(33 + 68, r);
        return *this;
    }
    Prop& id(int16_t i) {
        b.i16(117, i);
        return *this;
    }
    Prop& state(int16_t s) {
        b.i16(119, s);
        return *this;
    }
    Prop& hp(int64_t h) {
        b.i64(121, h);
        return *this;
    }
    Prop& facing(int16_t a) {
        b.i16(129, a);
        return *this;
    }
    Prop& speed(float s) {
        b.f32(131, s);
        return *this;
    }
    Prop& at(float x, float y) {
        b.f32(135, x).f32(139, y);
        return *this;
    }
    Prop& pet(int16_t id, int16_t level, bool shown) {
        // Id and level fill bytes 163 to 166 and the shown flag is byte 171. Bytes 167 to 170
        // between them are left as they are.
        b.i16(163, id).i16(165, level).i8(171, shown);
        return *this;
    }
    Prop& potionKey(int slot, int16_t group, int16_t level) {
        // Slots lie 8 bytes apart, so slot 2 puts its group at byte 188 and its level at 190. Keep
        // slot within 0 to 8: slot 9 would start at 172 + 72 = 244, which is where petPotionKey
        // writes.
        b.i16(172 + 8 * size_t(slot), group).i16(174 + 8 * size_t(slot), level);
        return *this;
    }
    Prop& petPotionKey(int16_t group, int16_t level) {
        b.i16(244, group).i16(246, level);
        return *this;
    }
    // The bytes go through the same LoadBytes decoding as a record from the wire, instead of
    // fields being set directly. Each call fills a fresh property, so one Prop can be changed and
    // read again.
    CreatureProperty get() const {
        CreatureProperty p;
        p.LoadBytes(b.b.data(), b.size());
        return p;
    }
};

// A message the tests send: its body and type, the view made when sent.
struct Msg {
    battle_bodies::WireBody body;
    uint16_t type;
    PacketBase view() const { return body.view(type); }
};

// The bodies the figure tests send.
inline Msg stateBody(int16_t id, int16_t state) {
    return {battle_bodies::stateNotify(id, state), ArenaMessage::ChangeCreatureStateNotify};
}
inline Msg effectBody(int16_t owner, int16_t target, int16_t type, int16_t potion, bool added) {
    return {battle_bodies::effectNotify(owner, target, type, potion, added), ArenaMessage::EffectNotify};
}
inline Msg regionLeaveBody(std::initializer_list<int16_t> ids) {
    return {battle_bodies::regionLeave(ids), ArenaMessage::RegionUserLeaveNotify};
}
// The count is passed apart from the list, so a test can announce a number that differs from the
// users it supplies.
inline Msg raidLeaveBody(int16_t count, const std::vector<int64_t>& users) {
    return {battle_bodies::raidLeave(count, users), ArenaMessage::RaidUserLeaveNotify};
}
inline Msg hpBody(int16_t id, int64_t hp, int64_t maxHp) {
    return {battle_bodies::hpNotify(id, hp, maxHp), ArenaMessage::HpInfoNotify};
}
inline Msg usePotionBody(int16_t id, int8_t slot, int16_t potion, int16_t count) {
    return {battle_bodies::potionUsed(id, slot, potion, count), ArenaMessage::UsePotionRes};
}
inline Msg petBody(int16_t id, int16_t petId, int16_t petLevel, int8_t visible) {
    return {battle_bodies::petChanged(id, petId, petLevel, visible), ArenaMessage::PetChangedNotify};
}

// Both overrides only append to a list and do not call the base class, so a test sees what a
// figure asked of its field without a view moving or a skill being created. The lists keep growing
// during a test, so compare sizes before and after an action, or clear them first.
class RecordingField : public FigureField {
public:
    struct Scroll {
        float x, y;
        bool jump;
    };
    struct SkillAdded {
        int16_t instanceId, skillId;
        SkillState state;
        // A plain pointer to the figure that asked. Do not follow it once the kit has dropped its
        // figures.
        PTCreature* caster;
    };
    std::vector<Scroll> scrolls;
    std::vector<SkillAdded> skills;
    void ScrollMap(float x, float y, bool jump) override { scrolls.push_back({x, y, jump}); }
    void AddSkill(int16_t instanceId, int16_t skillId, SkillState state, PTCreature* caster) override {
        skills.push_back({instanceId, skillId, state, caster});
    }
};

// The loader is a CommonData member function, so one helper serves the differently typed tables.
// An ASSERT here leaves only this helper: the test is marked as failed, but the caller runs on to
// its next table.
inline void loadRows(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const fixtures::XmlTable& t) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    ASSERT_NE(tables, nullptr);
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    // The loader must report more than zero rows. On failure the XML itself is printed, which
    // shows the record that was refused.
    ASSERT_GT((tables->*loader)(doc, false), 0) << text;
}

// The stage with the figures' rows.
struct FigureKit : FigureStage {
    // Declared before the creatures and figures because members are destroyed in reverse order.
    // The figures are handed this field's address in attach, so it has to outlive them.
    RecordingField field;
    std::vector<std::unique_ptr<Creature>> creatures;
    std::vector<std::unique_ptr<PTCreature>> figures;

    void SetUp() override {
        FigureStage::SetUp();
        // An ASSERT in the base SetUp returns only from that function. Without this check the rows
        // would be loaded even though the game did not come up.
        if (HasFatalFailure()) return;
        using fixtures::XmlTable;
        XmlTable monsters;
        auto monster = [&](int16_t id, const char* type, const char* grade, const char* spine) {
            monsters.record({{"data_id", std::to_string(id)},
                             {"creature_type", type},
                             {"creature_grade", grade},
                             {"spine", spine},
                             {"anim_idle", "idle"},
                             {"anim_walk", "walk"},
                             {"anim_dead", "dead"},
                             {"sound_dead", "SOUND_EFFECT_SLIME_DEAD"}});
        };
        monster(rows::kSlime, "CREATURE_GREEN_SLIME", "CREATURE_GRADE_WEAK", "slime");
        monsters.version(1);
        monster(rows::kOgre, "CREATURE_KING_SLIME", "CREATURE_GRADE_NORMAL", "ogre");
        monster(rows::kGiant, "CREATURE_KING_MINOTAUR", "CREATURE_GRADE_BOSS", "giant");
        monster(rows::kCage, "CREATURE_CAGE", "CREATURE_GRADE_NORMAL", "cage");
        // This row, the boss and the hydra reuse the ogre skeleton, so they differ from the ogre
        // in type and, for the last two, in grade, without needing fixtures of their own.
        monster(rows::kSoldier, "CREATURE_DARKSOLDIER_1", "CREATURE_GRADE_NORMAL", "ogre");
        monster(rows::kBoss, "CREATURE_KING_BEAR", "CREATURE_GRADE_AWFUL", "ogre");
        monster(rows::kHydra, "CREATURE_HYDRA", "CREATURE_GRADE_STRONG", "ogre");
        loadRows(&CommonData::LoadMonster, monsters);
        XmlTable costumes;
        costumes.record(
            {{"data_id", std::to_string(rows::kOwnSkeletonCostume)}, {"hero_spine", "n"}, {"spine_skin", "slime"}});
        costumes.version(1);
        costumes.record({{"data_id", std::to_string(rows::kHeroCostume)}, {"hero_spine", "y"}});
        costumes.record(
            {{"data_id", std::to_string(rows::kPaladinCostume)}, {"hero_spine", "n"}, {"spine_skin", "giant"}});
        loadRows(&CommonData::LoadCostume, costumes);
        XmlTable pets;
        pets.record(
            {{"data_id", std::to_string(rows::kCat)}, {"level", "1"}, {"potion_id", "41"}, {"spine_pet", "pet_cat"}});
        pets.version(1);
        loadRows(&CommonData::LoadPet, pets);
        XmlTable weapons;
        weapons.record({{"data_id", std::to_string(rows::kSword)},
                        {"weapon_type", "WEAPON_SWORD"},
                        {"one_hand", "y"},
                        {"melee", "y"}});
        weapons.version(1);
        // The bow row spells out range and offsets, while the gun row below leaves them out, so
        // the two ranged weapons cover both forms of row.
        weapons.record({{"data_id", std::to_string(rows::kBow)},
                        {"weapon_type", "WEAPON_BOW"},
                        {"melee", "n"},
                        {"attack_range", "400"},
                        {"attack_offset_x", "30"},
                        {"attack_offset_y", "50"}});
        weapons.record({{"data_id", std::to_string(rows::kGun)}, {"weapon_type", "WEAPON_GUN"}, {"melee", "n"}});
        loadRows(&CommonData::LoadRows<COMMON_DATA_TYPE_WEAPON>, weapons);
    }

    void TearDown() override {
        // Figures go first because attach gave them plain pointers to the creatures. Clearing
        // here, not in the destructor, also lets both go before the game in the base class is torn
        // down.
        figures.clear();
        creatures.clear();
    }

    Creature* creature(const Prop& p, PartyType side, bool isPlayer = false, const std::string& name = "Aria",
                       int level = 12) {
        auto c = std::make_unique<Creature>();
        c->Init(p.get(), side, name, level, 0, "", 0, 0, isPlayer);
        creatures.push_back(std::move(c));
        // The vector may move its unique_ptrs when it grows, but the creature itself stays put, so
        // the returned pointer holds until TearDown.
        return creatures.back().get();
    }
    PTCreature* figure(PartyType side) {
        auto f = std::make_unique<PTCreature>();
        f->Init(side);
        figures.push_back(std::move(f));
        return figures.back().get();
    }
    // A figure of that side attached to a new creature of the record.
    PTCreature* attach(const Prop& p, PartyType side, bool isPlayer = false, bool wander = false) {
        PTCreature* f = figure(side);
        // EXPECT, not ASSERT, since this function returns a value. A refused attach marks the test
        // as failed and the figure is still returned.
        EXPECT_TRUE(f->AddToWorld(&field, map, creature(p, side, isPlayer), wander));
        return f;
    }
    // The model first, then the figures, as the game hands messages on.
    void deliver(const Msg& m) {
        const PacketBase p = m.view();
        for (auto& c : creatures) c->ProcessPacket(&p);
        for (auto& f : figures) f->ProcessPacket(&p);
    }
    // Frames of the clock with the figures' updates, as the field view runs them.
    void run(float seconds) {
        // The half rounds to the nearest frame. With a dt of 0.02, half a second gives int(25.5) =
        // 25, whereas a quotient a hair under 25 would otherwise be cut to 24.
        const int frames = int(seconds / h.dt() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            h.step(1);
            for (auto& f : figures)
                if (f->creature()) f->Update(h.dt());
        }
    }
    static Prop hero(int16_t id) {
        // Full hp at (500, 200). The monster record below stands at the same height, 300 units to
        // the right, which is inside the bow row's range of 400.
        return Prop().type(CREATURE_KNIGHT).id(id).state(2).maxHp(100).hp(100).attackSpeed(1.25f).at(500, 200);
    }
    static Prop monster(int16_t id, int16_t dataId, int16_t type) {
        return Prop().type(type).dataId(dataId).id(id).state(2).maxHp(100).hp(100).attackSpeed(1).at(800, 200);
    }
    // Both values go into the World singleton. The default region 1 keeps a caller that names only
    // the type out of region 0, which lobby() uses.
    static void game(GameType type, int16_t region = 1) {
        World::GetInstance()->SetGameType(type);
        World::GetInstance()->SetRegionId(region);
    }
    static void lobby() {
        game(GameType::Region, 0);
        World::GetInstance()->SetLobbyHudReady();
    }
};

}  // namespace figuretest
