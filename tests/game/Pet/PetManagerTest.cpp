// The pet model as the pet list and the reward notification fill it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Pet/PetBodies.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;
using eng::test::WorldTablesGame;

using pet_bodies::PetSpec;
using pet_bodies::petList;

// Sends pet lists and reward notifications through the world and reads the result from the
// player's pet manager. Pets are merged by data id and keep their order of first arrival, while
// the reward slots hold only the latest notification. The last test uses no world: it gives raw
// bodies to an offline connection and counts what is handed on.
PacketBuilder rewards(int n) {
    PacketBuilder b(GameMessage::ItemAcquisitionNotify);
    b.i16(int16_t(n));
    // Record i has data id 100 + i, so slot i can be checked by its number; six records send 100
    // to 105, and the last two find no slot.
    for (int i = 0; i < n; ++i) b.i8(REWARD_ATTACHMENT_PET).i8(0).i16(int16_t(100 + i)).i64(i + 1);
    return b;
}

// Each test gets a new fixture with its own game, so counts start at 0. pm is only borrowed from
// the user and needs game alive.
struct Pets : ::testing::Test {
    WorldTablesGame game;
    PetManager* pm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        pm = game.user()->GetPetManager();
        ASSERT_NE(pm, nullptr);
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
};

TEST_F(Pets, TheListAddsUpdatesAndKeepsUnlistedPets) {
    EXPECT_EQ(pm->GetEquippedPetId(), 0);
    EXPECT_EQ(pm->FindPet(0), nullptr);
    // 0 is what GetEquippedPetId() gives when no pet accompanies, so a pet stored under 0 could
    // not be told from none.
    send(petList({{0, 1, 1, 1}}));
    EXPECT_EQ(pm->GetCount(), 0) << "no pet without a data id";
    // Three records but two pets: the last record for pet 3 raises its level from 0 to 1 and its
    // pieces from 4 to 9.
    send(petList({{3, 0, 4, 0}, {5, 2, 0, 0}, {3, 1, 9, 0}}));
    ASSERT_EQ(pm->GetCount(), 2);
    EXPECT_EQ(pm->FindPet(3)->GetLevel(), 1) << "the second record of the same pet";
    EXPECT_EQ(pm->FindPet(3)->GetPieceCount(), 9);
    send(petList({{5, 3, 7, 0}}));
    EXPECT_EQ(pm->FindPet(5)->GetLevel(), 3);
    EXPECT_EQ(pm->FindPet(3)->GetPieceCount(), 9) << "an unlisted pet keeps its values";
    // Updates do not move a pet; 3 came first and stays at index 0.
    EXPECT_EQ(pm->FindPetByIndex(0)->GetDataId(), 3);
    EXPECT_EQ(pm->FindPetByIndex(-1), nullptr);
    EXPECT_EQ(pm->FindPetByIndex(2), nullptr);
}

// A panel keeps the pet it was opened on across later lists: the pointer
// stays the pet's while many new pets arrive, and shows its later update.
TEST_F(Pets, AFoundPetStaysAtItsAddressWhilePetsAreAdded) {
    send(petList({{3, 1, 4, 0}}));
    const Pet* kept = pm->FindPet(3);
    ASSERT_NE(kept, nullptr);
    // Four lists of 50 bring ids 10 to 209, and with pet 3 that makes 201. A store that moved its
    // pets while growing would leave kept pointing at freed memory.
    for (int16_t first = 10; first < 10 + 200; first += 50) {
        std::vector<PetSpec> more;
        for (int16_t id = first; id < first + 50; ++id) more.push_back({id, 1, 0, 0});
        send(petList(more));
    }
    ASSERT_EQ(pm->GetCount(), 201);
    EXPECT_EQ(kept->GetDataId(), 3);
    EXPECT_EQ(kept->GetPieceCount(), 4);
    send(petList({{3, 2, 6, 1}}));
    EXPECT_EQ(pm->FindPet(3), kept);
    EXPECT_EQ(kept->GetLevel(), 2);
    EXPECT_EQ(kept->GetAccompany(), 1);
    EXPECT_EQ(pm->FindPetByIndex(0), kept);
}

TEST_F(Pets, TheFirstAccompanyingPetInArrivalOrderIsReported) {
    send(petList({{3, 1, 0, 1}, {5, 1, 0, 2}}));
    EXPECT_EQ(pm->GetEquippedPetId(), 3);
    // This list names pet 3 only; pet 5 keeps its flag of 2 and becomes the first that
    // accompanies.
    send(petList({{3, 1, 0, 0}}));
    EXPECT_EQ(pm->GetEquippedPetId(), 5) << "a flag of 2 accompanies too";
}

// The cases run 6, 2, 4, 1 so that shorter notifications follow longer ones: after six records,
// two must also empty slots 2 and 3.
TEST_F(Pets, TheRewardSlotsHoldTheFirstFourOfTheLatestNotification) {
    struct Case {
        int records;
        int filled;
    } cases[] = {{6, 4}, {2, 2}, {4, 4}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        // The log grows across the cases, so each case compares with the count taken just before
        // it sends.
        const size_t lines4 = logCount("ERROR,invalid reward index, index: 4");
        const size_t lines5 = logCount("ERROR,invalid reward index, index: 5");
        send(rewards(c.records));
        for (int i = 0; i < PetManager::kRewardSlots; ++i) {
            auto r = pm->GetRewardInfo(i);
            EXPECT_EQ(r.type(), i < c.filled ? REWARD_ATTACHMENT_PET : 0) << i;
            EXPECT_EQ(r.dataId(), i < c.filled ? 100 + i : 0) << i;
        }
        // The comparison adds 0 or 1: only the case of six records logs index 4 and index 5, once
        // each.
        EXPECT_EQ(logCount("ERROR,invalid reward index, index: 4"), lines4 + (c.records > 4));
        EXPECT_EQ(logCount("ERROR,invalid reward index, index: 5"), lines5 + (c.records > 5));
    }
    EXPECT_EQ(pm->GetRewardInfo(4).type(), 0);
    EXPECT_EQ(pm->GetRewardInfo(-1).type(), 0);
}

// One record makes 2 + 9 = 11 bytes. The refused bodies are 10 bytes with a count of 1, 11 bytes
// with a count of 2, which would need 20, and 10 zero bytes, where a count of 0 leaves 8 bytes
// over.
TEST(PetRows, ACountThatDoesNotMatchTheBodyIsRefused) {
    using namespace rowkit;
    auto body = bytesOf(petList({{3, 1, 0, 1}}));
    ASSERT_FALSE(body.empty());
    const std::vector<uint8_t> shortBody(body.begin(), body.end() - 1);
    auto longCount = body;
    longCount[0] = 2;
    for (const auto& b : {shortBody, longCount, std::vector<uint8_t>(10, 0)}) {
        // A new connection for each body, so nothing handed on earlier can hide or cause a
        // failure.
        Offline o(Conn::Game);
        o.deliver(GameMessage::PetListNotify, b);
        EXPECT_TRUE(o.rx.handOns().empty()) << b.size();
    }
    Offline o(Conn::Game);
    o.deliver(GameMessage::PetListNotify, body);
    EXPECT_EQ(o.rx.handOns().size(), 2u);
}

}  // namespace
