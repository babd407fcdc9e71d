// The costume model as the costume list fills it: first-arrival order, the
// updated flag, the worn costume, the missing rows and the ability total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Costume/CostumeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CostumeTables.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::logCount;
using eng::test::WorldTablesGame;

// Costume lists are encoded as the game message and pushed through World::ProcessPacket, after
// which the user's CostumeManager is read back. State builds up over the sends of one test, so
// many cases send a second list to see what it changes and what it leaves alone. A worn byte other
// than zero counts as worn. The last case works a level lower and gives raw bodies to an offline
// receiver, to see which ones are handed on.
struct Entry {
    int16_t id;
    int8_t worn;
};

// Writes a 16-bit count, then three bytes per entry: a 16-bit id and the worn byte. Two entries
// make 2 + 2 * 3 = 8 bytes. The count comes from the vector and so matches the entries; bodies
// with a wrong count have to be written by hand.
PacketBuilder costumeList(const std::vector<Entry>& entries) {
    PacketBuilder b(GameMessage::CostumeListNotify);
    b.i16(int16_t(entries.size()));
    for (const Entry& e : entries) b.i16(e.id).i8(e.worn);
    return b;
}

struct Costumes : ::testing::Test {
    WorldTablesGame game;
    CostumeManager* cm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        // Borrowed from the user, so it is valid only as long as game is.
        cm = game.user()->GetCostumeManager();
        ASSERT_NE(cm, nullptr);
    }
    // Hands the packet straight to the world within the call, so a test can check the manager on
    // the next line.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    std::vector<int16_t> ids() const {
        std::vector<int16_t> out;
        for (int i = 0; i < cm->GetCount(); ++i) out.push_back(cm->FindCostumeByIndex(i)->GetDataId());
        return out;
    }
    static const CommonData* tables() { return GameData::GetInstance()->GetCommonData(); }
};

TEST_F(Costumes, AListAddsInOrderAndALaterOneUpdatesInPlace) {
    // Ids 0 and -5 are dropped although both are marked worn; only 12 and 7 are held.
    send(costumeList({{12, 1}, {7, 0}, {0, 1}, {-5, 1}}));
    EXPECT_EQ(ids(), (std::vector<int16_t>{12, 7}));
    EXPECT_FALSE(cm->FindCostume(12)->IsUpdated());
    EXPECT_FALSE(cm->FindCostume(7)->IsUpdated());
    EXPECT_EQ(cm->GetEquippedCostumeId(), 12);

    // The reversed order does not reorder the held costumes. Both were already held, so both now
    // count as updated, and the worn mark moves from 12 to 7.
    send(costumeList({{7, 1}, {12, 0}}));
    EXPECT_EQ(ids(), (std::vector<int16_t>{12, 7}));
    EXPECT_TRUE(cm->FindCostume(12)->IsUpdated());
    EXPECT_TRUE(cm->FindCostume(7)->IsUpdated());
    EXPECT_EQ(cm->GetEquippedCostumeId(), 7);

    // Costume 7 is not in this list and stays worn: only an entry for a costume changes its state.
    send(costumeList({{9, 0}}));
    EXPECT_EQ(ids(), (std::vector<int16_t>{12, 7, 9})) << "a costume no longer listed stays";
    EXPECT_EQ(cm->GetEquippedCostumeId(), 7);
    EXPECT_EQ(cm->FindCostumeByIndex(-1), nullptr);
    // Three costumes are held, so the valid indexes are 0 to 2.
    EXPECT_EQ(cm->FindCostumeByIndex(3), nullptr);
    EXPECT_EQ(cm->FindCostume(55), nullptr);
}

// A panel keeps the costume it was opened on across later lists: the
// pointer stays the costume's while the others arrive one list at a time,
// and shows its later update.
TEST_F(Costumes, AFoundCostumeStaysAtItsAddressWhileCostumesAreAdded) {
    namespace world_rows = fixtures::world_rows;
    send(costumeList({{world_rows::kFirstCostume, 1}}));
    const Costume* kept = cm->FindCostume(world_rows::kFirstCostume);
    ASSERT_NE(kept, nullptr);
    // One list per costume makes the manager grow many times while kept is held. Storage that
    // moves its elements when it grows would leave that pointer dangling.
    for (int16_t id = world_rows::kFirstCostume + 1; id <= world_rows::kLastCostume; ++id) send(costumeList({{id, 0}}));
    ASSERT_EQ(cm->GetCount(), world_rows::kLastCostume - world_rows::kFirstCostume + 1);
    EXPECT_EQ(kept->GetDataId(), world_rows::kFirstCostume);
    EXPECT_TRUE(kept->IsEquipped());
    EXPECT_NE(kept->GetCostumeData(), nullptr);
    send(costumeList({{world_rows::kFirstCostume, 0}}));
    EXPECT_EQ(cm->FindCostume(world_rows::kFirstCostume), kept);
    EXPECT_FALSE(kept->IsEquipped());
    EXPECT_TRUE(kept->IsUpdated());
}

TEST_F(Costumes, TheFirstWornInListOrderWinsAndNoneGivesZero) {
    EXPECT_EQ(cm->GetEquippedCostumeId(), 0);
    // Both 4 and 5 are marked worn, 4 with the value 2, and the earlier one is reported.
    send(costumeList({{3, 0}, {4, 2}, {5, 1}}));
    EXPECT_EQ(cm->GetEquippedCostumeId(), 4);
    // Zero can stand for "none worn" because a list entry with id 0 is never added.
    send(costumeList({{4, 0}, {5, 0}}));
    EXPECT_EQ(cm->GetEquippedCostumeId(), 0);
}

TEST_F(Costumes, MissingRowsAreLoggedOnceWhenAddedAndAddNothing) {
    const int16_t unknown = 32000;
    ASSERT_EQ(GetCostumeData(*tables(), unknown), nullptr);
    const std::string noCostume = "ERROR,costume data is null, dataId:32000";
    const std::string noAbility = "ERROR,costume ability data is null, dataId:32000";
    send(costumeList({{unknown, 0}}));
    // The second list updates the costume already held, so the missing rows are not reported
    // again.
    send(costumeList({{unknown, 1}}));
    EXPECT_EQ(logCount(noCostume), 1u);
    EXPECT_EQ(logCount(noAbility), 1u);
    // The costume is held and can be worn without its rows, so code that reads either row pointer
    // has to check it for null.
    EXPECT_EQ(cm->FindCostume(unknown)->GetCostumeData(), nullptr);
    EXPECT_EQ(cm->FindCostume(unknown)->GetAbilityData(), nullptr);
    EXPECT_EQ(cm->GetEquippedCostumeId(), unknown);
    EXPECT_EQ(cm->GetTotalCostumeAbilityInfo()->hp, 0);
}

TEST_F(Costumes, TheTotalSumsTheHeldCostumesAbilityRows) {
    // With no costumes held the total is still an object, filled with zeros, not null.
    auto empty = cm->GetTotalCostumeAbilityInfo();
    EXPECT_EQ(empty->hp, 0);
    EXPECT_EQ(empty->criticalResistance, 0.0f);

    // Two costumes of the tables with an ability row each.
    std::vector<int16_t> held;
    // Takes the first two ids that have an ability row, so the test does not depend on particular
    // ids in the tables.
    for (int id = 1; id < 32000 && held.size() < 2; ++id)
        if (GetCostumeAbilityData(*tables(), int16_t(id))) held.push_back(int16_t(id));
    ASSERT_EQ(held.size(), 2u) << "the fixture tables hold costumes with ability rows";
    // Only the second is worn, yet both must count: the total covers held costumes. 32001 lies
    // above the searched range and must add nothing.
    send(costumeList({{held[0], 0}, {held[1], 1}, {32001, 0}}));
    const StatBonus& a = GetCostumeAbilityData(*tables(), held[0])->stat;
    const StatBonus& b = GetCostumeAbilityData(*tables(), held[1])->stat;
    auto total = cm->GetTotalCostumeAbilityInfo();
    EXPECT_EQ(total->hp, a.hp + b.hp);
    // Fails if the second row's hp were zero, when the sum above would hold without that row being
    // counted.
    EXPECT_GT(total->hp, a.hp) << "both rows count";
    EXPECT_FLOAT_EQ(total->defense, a.defense + b.defense);
    EXPECT_FLOAT_EQ(total->weight, a.weight + b.weight);
    EXPECT_EQ(total->hpRecovery, a.hpRecovery + b.hpRecovery);
}

TEST_F(Costumes, PanelsHearOfListsOnlyAfterOneCameInTheLobby) {
    send(costumeList({{12, 1}}));
    EXPECT_FALSE(game.user()->IsCostumeListReceived()) << "the login list";
    // The HUD mark and the game type are both set before the lobby check, and the next list is
    // sent only once that check holds.
    game.world()->SetLobbyHudReady();
    game.world()->SetGameType(GameType::Region);
    ASSERT_TRUE(game.world()->IsInLobby());
    send(costumeList({{13, 0}}));
    EXPECT_TRUE(game.user()->IsCostumeListReceived());
}

TEST(CostumeRows, ACountThatDoesNotMatchTheBodyIsRefused) {
    using namespace rowkit;
    // In order: count 1 with the worn byte cut off, count 2 with one entry, count 1 with no entry,
    // and 0xffff, which is -1 as a signed 16-bit count, with one entry.
    for (const auto& body : {std::vector<uint8_t>{1, 0, 12, 0}, std::vector<uint8_t>{2, 0, 12, 0, 1},
                             std::vector<uint8_t>{1, 0}, std::vector<uint8_t>{0xff, 0xff, 12, 0, 1}}) {
        Offline o(Conn::Game);
        o.deliver(GameMessage::CostumeListNotify, body);
        EXPECT_TRUE(o.rx.handOns().empty()) << body.size();
    }
    Offline o(Conn::Game);
    // A well-formed body goes through the same receiver, which shows that the empty results above
    // come from the bodies and not from the setup.
    o.deliver(GameMessage::CostumeListNotify, bytesOf(costumeList({{12, 1}, {7, 0}})));
    EXPECT_EQ(o.rx.handOns().size(), 2u);
}

}  // namespace
