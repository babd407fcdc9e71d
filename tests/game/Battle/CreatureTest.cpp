// The battle creature: its record taken whole, the facing, the weapon, the
// player's own potions and pet, and its message table from bodies as the
// arena and game servers send them, each message changing its own
// creature only.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Battle/Creature.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/SkillTables.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace creature_test {

using namespace battle_bodies;
using eng::test::logCount;

// Weapon data ids for the fixture tables: 101 resolves to a sword and 103 to a bow. 999 has no
// row, so it exercises the fallback, which these tests expect to behave as a one-handed melee
// sword.
constexpr int16_t kSword = 101, kBow = 103, kNoRow = 999;

// Encodes the spec to wire bytes and reads them back with LoadBytes, so a test's record takes the
// same form as one received from a server and can be compared with the creature's copy byte for
// byte.
CreatureProperty record(const CreatureSpec& c) {
    CreatureProperty p;
    WireBody b = creature(c);
    p.LoadBytes(b.b.data(), b.size());
    return p;
}

// The start state that later expectations lean on: state 2 (idle), 90 hit points, facing 0, speed
// 150 and position 100, 200. Changing a default here shifts the "unchanged" values checked further
// down, such as x 100 and 90 hit points.
CreatureSpec spec(int16_t id, int16_t weapon = kSword, float x = 100, float y = 200) {
    CreatureSpec c;
    c.weapon = weapon;
    c.play = PlayInfo{id, 2, 90, 0, 150.0f, x, y};
    // A nonzero filler for the bytes no accessor reads. With zeros, a copy that dropped those
    // bytes would still compare equal.
    c.unread = 0xA5;
    return c;
}

struct Creatures : ::testing::Test {
    eng::test::WorldTablesGame game;
    void SetUp() override { ASSERT_TRUE(game.ready()); }

    // The loader is a pointer to member, so the same helper serves both the skill rows and the pet
    // rows. They land in the CommonData that GameData shares, so a test loads its table before it
    // makes the creature that looks rows up.
    void loadXml(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const fixtures::XmlTable& t) {
        const std::string text = t.text();
        tinyxml2::XMLDocument doc;
        doc.Parse(text.c_str(), text.size());
        (GameData::GetInstance()->GetCommonData()->*loader)(doc, false);
    }
    // Name, level and guild values are fixed because only the Init test reads them back. The
    // isPlayer flag is what matters elsewhere: it decides whether moves are kept aside, and
    // whether costume messages and the pet's potion apply.
    std::unique_ptr<Creature> make(const CreatureSpec& c, bool isPlayer = false, PartyType side = PARTY_TYPE_CHARACTER) {
        auto m = std::make_unique<Creature>();
        m->Init(record(c), side, "Mike", 12, 77, "Owls", 2, 3, isPlayer);
        return m;
    }
    // The type is passed apart from the body, so a test can also deliver a well-formed body under
    // a message id the creature does not handle.
    static void feed(Creature& c, uint16_t type, const WireBody& body) { deliver(c, type, body); }
};

TEST_F(Creatures, ItStartsEmptyOnTheNoSide) {
    Creature c;
    EXPECT_EQ(c.GetPartyType(), PARTY_TYPE_NONE);
    EXPECT_EQ(c.GetProperty(), CreatureProperty());
    // Without Init there is no weapon kind at all. This differs from an initialised creature whose
    // weapon has no row, which counts as a sword.
    EXPECT_EQ(c.GetWeaponType(), WEAPON_TYPE_NONE);
    EXPECT_FALSE(c.IsMelee());
    EXPECT_EQ(c.GetBaseSkill(), nullptr);
    c.ProcessPacket(nullptr);  // ignored
}

TEST_F(Creatures, InitKeepsTheRecordAsTheServerSentIt) {
    CreatureSpec s = spec(7, kBow);
    s.play.facing = 180;
    auto c = make(s, false, PARTY_TYPE_ENEMY);
    EXPECT_EQ(c->GetProperty(), record(s)) << "every byte, the unread ones too";
    EXPECT_EQ(c->GetProperty().data()[31], 0xA5);
    EXPECT_EQ(c->GetPartyType(), PARTY_TYPE_ENEMY);
    EXPECT_EQ(c->GetName(), "Mike");
    EXPECT_EQ(c->GetLevel(), 12);
    EXPECT_EQ(c->GetGuildNo(), 77);
    EXPECT_EQ(c->GetGuildName(), "Owls");
    EXPECT_EQ(c->GetGuildGrade(), 2);
    EXPECT_EQ(c->GetGuildRank(), 3);
    EXPECT_FALSE(c->IsPlayer());
    EXPECT_EQ(c->GetCreatureId(), 7);
    EXPECT_TRUE(c->IsEqual(7));
    EXPECT_FALSE(c->IsEqual(8));
    EXPECT_EQ(c->GetDir(), CREATURE_DIR_NORMAL);
    // After Init the kept position equals the drawn one. The two part only when a move arrives for
    // the player's own creature.
    EXPECT_EQ(c->GetPlayerPlayInfo(), c->GetPlayInfo());
    EXPECT_EQ(c->GetEquipped(EQUIPMENT_TYPE_WEAPON), kBow);
    // Index 1 of the list is the weapon and must agree with GetEquipped. Index 2 was not set in
    // the spec and reads 0.
    EXPECT_EQ(c->GetEquippedList()[1], kBow);
    EXPECT_EQ(c->GetEquippedList()[2], 0);
}

TEST_F(Creatures, TheWornWeaponGivesItsKindAndMeleeFlag) {
    struct Case {
        int16_t weapon;
        WeaponType type;
        bool melee;
    } cases[] = {
        {kSword, WEAPON_TYPE_SWORD, true},
        {kBow, WEAPON_TYPE_BOW, false},
        {kNoRow, WEAPON_TYPE_SWORD, true},  // no row: a melee sword
        {0, WEAPON_TYPE_SWORD, true},
    };
    for (const Case& k : cases) {
        auto c = make(spec(7, k.weapon));
        EXPECT_EQ(c->GetWeaponType(), k.type) << k.weapon;
        EXPECT_EQ(c->IsMelee(), k.melee) << k.weapon;
    }
}

// The skill is chosen by weapon kind, hand and index 0 together. Sword 101 is one-handed: row 11
// matches kind and hand but has index 1, row 12 has the wrong hand, so 13 is the answer. Row 11
// comes first so that a lookup ignoring the index would return it. Weapon 102 is the two-handed
// sword and gets 12.
TEST_F(Creatures, TheBaseSkillIsTheWeaponSkillOfTheHand) {
    fixtures::XmlTable skills;
    auto skill = [&](int id, const char* weapon, const char* hand, int index) {
        skills.record({{"data_id", std::to_string(id)}, {"group_id", std::to_string(id)},
                       {"creature_type", "CREATURE_KNIGHT"}, {"skill_type", "SKILL_ATTACK"},
                       {"skill_index", std::to_string(index)}, {"weapon_type", weapon}, {"one_hand", hand}});
    };
    skill(11, "WEAPON_SWORD", "y", 1);
    skill(12, "WEAPON_SWORD", "n", 0);
    skill(13, "WEAPON_SWORD", "y", 0);
    skill(14, "WEAPON_BOW", "n", 0);
    loadXml(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, skills);
    struct Case {
        int16_t weapon;
        int16_t skill;  // 0: none
    } cases[] = {{kSword, 13}, {kBow, 14}, {kNoRow, 13}, {102, 12}};
    for (const Case& k : cases) {
        auto c = make(spec(7, k.weapon));
        ASSERT_NE(c->GetBaseSkill(), nullptr) << k.weapon;
        EXPECT_EQ(c->GetBaseSkill()->dataId, k.skill) << k.weapon;
    }
}

// Normal covers 90 to 180 and -180 to -91; the rest is mirrored. The bounds are not symmetric: 90
// is normal but -90 is mirrored. Angles are not wrapped either, so 181 is mirrored although it
// points almost the same way as 180.
TEST_F(Creatures, TheFacingAngleMirrorsAllButTheLeftHalf) {
    struct Case {
        int16_t angle;
        CreatureDir dir;
    } cases[] = {
        {89, CREATURE_DIR_MIRRORED}, {90, CREATURE_DIR_NORMAL},    {-90, CREATURE_DIR_MIRRORED},
        {-91, CREATURE_DIR_NORMAL},  {180, CREATURE_DIR_NORMAL},   {-180, CREATURE_DIR_NORMAL},
        {0, CREATURE_DIR_MIRRORED},  {181, CREATURE_DIR_MIRRORED}, {135, CREATURE_DIR_NORMAL},
    };
    for (const Case& k : cases) {
        auto c = make(spec(7));
        c->UpdateAngle(k.angle);
        EXPECT_EQ(c->GetDir(), k.dir) << k.angle;
        EXPECT_EQ(c->GetAngle(), k.angle);
        // The same angle goes in through the record as well, so Init and UpdateAngle cannot drift
        // apart in how they derive the facing.
        CreatureSpec s = spec(7);
        s.play.facing = k.angle;
        EXPECT_EQ(make(s)->GetDir(), k.dir) << "from the record, " << k.angle;
    }
}

// Three creatures see every message: 7 and 8 of other users, 9 the
// player's own. Each case says which one it changes and how; the other two
// keep every byte.
TEST_F(Creatures, EachMessageChangesItsOwnCreatureOnly) {
    using Check = std::function<void(const Creature&)>;
    struct Case {
        const char* what;
        uint16_t type;
        WireBody body;
        int16_t changed;  // 0: none
        // Null where changed is 0. That is sound because the creatures have ids 7, 8 and 9, so no
        // id equals 0 and the check is never called.
        Check check;
    };
    // Differs from the start record in state, hit points, facing, speed and position, so a field
    // that was wrongly taken or wrongly skipped shows up.
    const PlayInfo whole{7, 3, 55, 180, 220.0f, 640.0f, 360.0f};
    std::vector<Case> cases = {
        {"play info, whole", ArenaMessage::PlayInfoNotify, playInfoNotify(0, whole), 7,
         [&](const Creature& c) {
             EXPECT_EQ(c.GetPlayInfo().data()[0], 7);
             WireBody want = playInfo(whole);
             EXPECT_EQ(std::memcmp(c.GetPlayInfo().data(), want.b.data(), kPlayInfoSize), 0);
         }},
        {"play info, speed only", ArenaMessage::PlayInfoNotify, playInfoNotify(1, whole), 7,
         [](const Creature& c) {
             // Kind 1 carries the same body as kind 0, yet only the speed may be taken from it: x
             // stays 100 rather than 640, the state stays idle, and hit points stay 90 rather than
             // 55.
             EXPECT_FLOAT_EQ(c.GetPlayInfo().moveSpeed(), 220.0f);
             EXPECT_FLOAT_EQ(c.GetPlayInfo().x(), 100.0f);
             EXPECT_EQ(c.GetState(), CREATURE_STATE_IDLE);
             EXPECT_EQ(c.GetPlayInfo().hitPoints(), 90);
         }},
        {"play info of another type", ArenaMessage::PlayInfoNotify, playInfoNotify(2, whole), 0, nullptr},
        {"raid status", GameMessage::RaidStatusNotify, raidStatus(whole), 7,
         [](const Creature& c) {
             EXPECT_EQ(c.GetPlayInfo().hitPoints(), 55);
             EXPECT_FLOAT_EQ(c.GetPlayInfo().x(), 640.0f);
         }},
        {"state", ArenaMessage::ChangeCreatureStateNotify, stateNotify(8, 3), 8,
         [](const Creature& c) { EXPECT_EQ(c.GetState(), CREATURE_STATE_MOVE); }},
        {"move of another user", ArenaMessage::MoveNotify, moveNotify(8, 180, 321.5f, 222.25f), 8,
         [](const Creature& c) {
             EXPECT_FLOAT_EQ(c.GetPlayInfo().x(), 321.5f);
             EXPECT_FLOAT_EQ(c.GetPlayInfo().y(), 222.25f);
             EXPECT_EQ(c.GetAngle(), 180);
             EXPECT_EQ(c.GetDir(), CREATURE_DIR_NORMAL);
         }},
        {"the player's move is kept aside", ArenaMessage::MoveNotify, moveNotify(9, 180, 321.5f, 222.25f), 9,
         [](const Creature& c) {
             // For the player's creature a move splits in two: the position goes to the kept play
             // information while the drawn x stays 100, but the facing turns at once, from
             // mirrored at angle 0 to normal at 180.
             EXPECT_FLOAT_EQ(c.GetPlayInfo().x(), 100.0f) << "drawn where it was";
             EXPECT_FLOAT_EQ(c.GetPlayerPlayInfo().x(), 321.5f);
             EXPECT_FLOAT_EQ(c.GetPlayerPlayInfo().y(), 222.25f);
             EXPECT_EQ(c.GetDir(), CREATURE_DIR_NORMAL) << "the facing turns at once";
         }},
        {"potion slot 2", ArenaMessage::UsePotionRes, potionUsed(7, 2, 31, 4), 7,
         [](const Creature& c) {
             EXPECT_EQ(c.GetPotionSlot(2).potionId(), 31);
             EXPECT_EQ(c.GetPotionSlot(2).count(), 4);
         }},
        {"potion slot 5", ArenaMessage::UsePotionRes, potionUsed(7, 5, 31, 4), 0, nullptr},
        {"potion slot -1", ArenaMessage::UsePotionRes, potionUsed(7, -1, 31, 4), 0, nullptr},
        {"looks", ArenaMessage::CreatureEquipmentChangedNotify, looksChanged(8, 2, 0, 501, 502), 8,
         [](const Creature& c) {
             EXPECT_TRUE(c.GetProperty().hideHelmet());
             // The flag was sent as 2. It reads as true, but the stored byte must remain 2 and not
             // be reduced to 1.
             EXPECT_EQ(c.GetProperty().data()[11], 2) << "the byte as sent";
             EXPECT_FALSE(c.GetProperty().hideShield());
             EXPECT_EQ(c.GetProperty().weaponLookId(), 501);
             EXPECT_EQ(c.GetProperty().shieldLookId(), 502);
         }},
        {"hit points and their maximum", ArenaMessage::HpInfoNotify, hpNotify(7, 40, 5000), 7,
         [](const Creature& c) {
             // One message updates two places: the current hit points in the play information and
             // the maximum in the battle parameters.
             EXPECT_EQ(c.GetPlayInfo().hitPoints(), 40);
             EXPECT_EQ(c.GetProperty().battleParameter().hitPoints(), 5000);
         }},
        {"pet potion", ArenaMessage::UsePetRes, petPotionUsed(9, 33, 6), 9,
         [](const Creature& c) {
             EXPECT_EQ(c.GetPetPotionSlot().potionId(), 33);
             EXPECT_EQ(c.GetPetPotionSlot().count(), 6);
         }},
        {"pet", ArenaMessage::PetChangedNotify, petChanged(8, 12, 3, 1), 8,
         [](const Creature& c) {
             EXPECT_EQ(c.GetProperty().petDataId(), 12);
             EXPECT_EQ(c.GetProperty().petLevel(), 3);
             EXPECT_EQ(c.GetProperty().data()[167], 0x0D) << "the four bytes after the level";
             EXPECT_EQ(c.GetProperty().data()[170], 0x0A);
             EXPECT_TRUE(c.GetProperty().petShown());
         }},
        {"costume worn, the player's only", GameMessage::ChangeCostumeRes, costumeChanged(41, 1), 9,
         [](const Creature& c) { EXPECT_EQ(c.GetProperty().costumeId(), 41); }},
        {"costume taken off", GameMessage::ChangeCostumeRes, costumeChanged(41, 2), 9,
         [](const Creature& c) { EXPECT_EQ(c.GetProperty().costumeId(), 0); }},
        {"a message of no creature", ArenaMessage::EffectNotify, stateNotify(7, 5), 0, nullptr},
        {"a short body", ArenaMessage::HpInfoNotify, WireBody(3).i16(0, 7), 0, nullptr},
    };
    // New creatures are made for each case, so no case sees what an earlier message left behind
    // and their order does not matter.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<std::unique_ptr<Creature>> all;
        for (int16_t id : {7, 8, 9}) {
            CreatureSpec s = spec(id);
            // Start from a costume other than 41 and 0, so that both wearing 41 and taking it off
            // are visible changes. The costume message names no creature; it must reach 9 through
            // the player flag alone.
            s.costume = 40;
            all.push_back(make(s, id == 9));
        }
        // Copies taken before any message is fed. The untouched creatures are compared with these,
        // including the kept position, which still equals the record's play information if nothing
        // was set aside.
        std::vector<CreatureProperty> before;
        for (auto& c : all) before.push_back(c->GetProperty());
        for (auto& c : all) feed(*c, k.type, k.body);
        for (size_t i = 0; i < all.size(); ++i) {
            const Creature& c = *all[i];
            if (c.GetCreatureId() == k.changed) {
                k.check(c);
            } else {
                EXPECT_EQ(c.GetProperty(), before[i]) << "creature " << c.GetCreatureId();
                EXPECT_EQ(c.GetPlayerPlayInfo(), before[i].playInfo()) << "creature " << c.GetCreatureId();
                for (int s = 0; s < Creature::kPotionSlots; ++s) EXPECT_EQ(c.GetPotionSlot(s), PotionSlotInfo());
                EXPECT_EQ(c.GetPetPotionSlot(), PotionSlotInfo());
            }
        }
    }
}

// The drawn position of the player's creature follows the kept report at
// its own state change or skill, and at a whole play information.
TEST_F(Creatures, ThePlayersKeptPositionIsShownAtItsStateChangeOrSkill) {
    struct Case {
        const char* what;
        uint16_t type;
        WireBody body;
        float x;  // drawn after it
    } cases[] = {
        {"own state change", ArenaMessage::ChangeCreatureStateNotify, stateNotify(9, 3), 321.5f},
        {"own skill", ArenaMessage::SkillNotify, skillNotify(9), 321.5f},
        {"another's skill", ArenaMessage::SkillNotify, skillNotify(8), 100.0f},
        {"whole play information", ArenaMessage::PlayInfoNotify, playInfoNotify(0, PlayInfo{9, 2, 1, 0, 1, 50.0f, 60.0f}),
         50.0f},
    };
    for (const Case& k : cases) {
        auto c = make(spec(9), true);
        feed(*c, ArenaMessage::MoveNotify, moveNotify(9, 0, 321.5f, 222.25f));
        // Confirms the move was only kept. If it had been drawn already, the state and skill cases
        // would pass without showing anything. The whole play information then gives 50, its own
        // x, and not the kept 321.5.
        ASSERT_FLOAT_EQ(c->GetPlayInfo().x(), 100.0f);
        feed(*c, k.type, k.body);
        EXPECT_FLOAT_EQ(c->GetPlayInfo().x(), k.x) << k.what;
    }
    // Another user's creature has nothing kept: its state change leaves it.
    auto other = make(spec(8));
    feed(*other, ArenaMessage::MoveNotify, moveNotify(8, 0, 10.0f, 20.0f));
    feed(*other, ArenaMessage::ChangeCreatureStateNotify, stateNotify(8, 3));
    // The move was drawn straight away, so x is already 10 and the state change must not put it
    // back to 100.
    EXPECT_FLOAT_EQ(other->GetPlayInfo().x(), 10.0f);
}

TEST_F(Creatures, AFinishedPlayIdlesEveryCreature) {
    for (uint16_t type : {GameMessage::FinishTowerNotify, GameMessage::FinishRankerCutNotify,
                          GameMessage::FinishDungeonNotify}) {
        auto mine = make(spec(9), true), other = make(spec(8));
        // Both creatures are first put in states other than idle, since they start idle and the
        // final check would otherwise hold without the finish message doing anything.
        feed(*mine, ArenaMessage::ChangeCreatureStateNotify, stateNotify(9, 3));
        feed(*other, ArenaMessage::ChangeCreatureStateNotify, stateNotify(8, 6));
        feed(*mine, type, WireBody(8));
        feed(*other, type, WireBody(8));
        EXPECT_EQ(mine->GetState(), CREATURE_STATE_IDLE) << type;
        EXPECT_EQ(other->GetState(), CREATURE_STATE_IDLE) << type;
    }
}

// The mark needs all three at once: a region game, the player's own creature and state 5. Each of
// the last three cases breaks just one of them.
TEST_F(Creatures, ThePlayersDeathInARegionMarksTheWorld) {
    struct Case {
        GameType game;
        bool isPlayer;
        int16_t state;
        bool marked;
    } cases[] = {
        {GameType::Region, true, 5, true},   {GameType::Region, true, 6, false},
        {GameType::Region, false, 5, false}, {GameType::Raid, true, 5, false},
    };
    for (const Case& k : cases) {
        World* w = game.world();
        // The flag lives on the shared world, so it is cleared for each case; otherwise the mark
        // from the first case would carry into the second. The game type is set before the message
        // because the mark depends on it.
        w->SetHeroDiedInField(false);
        w->SetGameType(k.game);
        auto c = make(spec(9), k.isPlayer);
        feed(*c, ArenaMessage::ChangeCreatureStateNotify, stateNotify(9, k.state));
        EXPECT_EQ(c->GetState(), k.state);
        EXPECT_EQ(w->IsHeroDiedInField(), k.marked) << int(k.game) << " " << k.isPlayer << " " << k.state;
    }
}

// The accompanying pet's potion of the player's creature; a pet without a
// row leaves that slot empty and the rest of the set-up still runs.
TEST_F(Creatures, ThePlayersPetPotionAndAPetWithoutARow) {
    fixtures::XmlTable pets;
    pets.record({{"data_id", "7"}, {"level", "2"}, {"potion_id", "31"}, {"potion_count", "3"}});
    loadXml(&CommonData::LoadPet, pets);
    auto accompany = [&](int16_t id, int16_t level) {
        // Id and level go in low byte first, so pet 7 at level 2 begins 7, 0, 2, 0. The last byte,
        // 1, makes the pet the accompanying one.
        uint8_t b[9] = {uint8_t(id), uint8_t(id >> 8), uint8_t(level), uint8_t(level >> 8), 0, 0, 0, 0, 1};
        PetProperty p;
        p.LoadBytes(b, sizeof b);
        game.user()->GetPetManager()->Add(p);
    };
    accompany(7, 2);
    // A bow and facing 0 are used so that the checks at the end can tell a completed set-up from a
    // creature left at its starting values.
    CreatureSpec s = spec(9, kBow);
    s.play.facing = 0;
    auto mine = make(s, true);
    EXPECT_EQ(mine->GetPetPotionSlot().potionId(), 31);
    EXPECT_EQ(mine->GetPetPotionSlot().count(), 3);
    EXPECT_EQ(make(s)->GetPetPotionSlot(), PotionSlotInfo()) << "another user's creature takes nothing";

    // A second pet manager state: the accompanying pet has no row.
    game.user()->GetPetManager()->Update([] {
        // The same pet 7 with a last byte of 0: it stops accompanying, which leaves pet 8, added
        // next, as the one the creature looks up.
        uint8_t b[9] = {7, 0, 2, 0, 0, 0, 0, 0, 0};
        PetProperty p;
        p.LoadBytes(b, sizeof b);
        return p;
    }());
    accompany(8, 5);
    // Cleared so that the count of exactly one covers only the creature made on the next line.
    plat::state().platformLog.clear();
    auto rowless = make(s, true);
    EXPECT_EQ(logCount("ERROR,pet data is null, data id: 8, level: 5 (5)"), 1u);
    EXPECT_EQ(rowless->GetPetPotionSlot(), PotionSlotInfo());
    // Weapon, melee flag and facing are still set, so the missing pet row costs only the potion
    // slot and does not end Init early.
    EXPECT_EQ(rowless->GetWeaponType(), WEAPON_TYPE_BOW);
    EXPECT_FALSE(rowless->IsMelee());
    EXPECT_EQ(rowless->GetDir(), CREATURE_DIR_MIRRORED);
}

}  // namespace creature_test
