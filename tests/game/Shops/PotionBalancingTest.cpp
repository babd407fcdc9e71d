// The automatic balancing of the potion deck in use: the buy and sell
// requests it sends against the player's weight limit, as the game server
// receives them, and the places that start it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/App/StoredData.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "tests/game/Shops/PotionBodies.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace potion_balancing {

using eng::test::logCount;

// Potions healing at once belong to the knight's skill 31 (step 2 adds 2.5,
// step 3 adds 0.5); potion 602's effect has no skill; 699 has no row.
constexpr int16_t kTen = 601, kNoSkill = 602, kThirty = 603, kFive = 604, kNothing = 605, kHuge = 606,
                  kNoRow = 699;

using potion_bodies::Slot;

std::string le16(int v) {
    char b[5];
    std::snprintf(b, sizeof b, "%02x%02x", unsigned(v) & 0xff, (unsigned(v) >> 8) & 0xff);
    return b;
}

// A buy (21) or sell (24) request as the server receives it.
std::string potionFrame(int id, int slot, int potion, int count) {
    char s[3];
    std::snprintf(s, sizeof s, "%02x", unsigned(slot) & 0xff);
    return le16(9) + le16(id) + s + le16(potion) + le16(count);
}
std::string buy(int slot, int potion, int count) { return potionFrame(GameMessage::BuyPotionReq, slot, potion, count); }
std::string sell(int slot, int potion, int count) {
    return potionFrame(GameMessage::SellPotionReq, slot, potion, count);
}

struct Balancing {
    eng::test::WorldFixture f;
    size_t seen = 0;

    bool setUp() {
        if (!f.ready()) return false;
        potion_bodies::addHealSkillTables({{kThirty, "30"}, {kFive, "5"}, {kNothing, "0"}, {kHuge, "2000000000"}},
                                          {{3, "0.5"}});
        World* w = f.world();
        w->SetLobbyHudReady();
        w->SetGameType(GameType::Region);
        w->SetLobbyVisited(true);
        GameManager::GetInstance()->GetStoredData()->SaveIsSetPotionAutoOn(1);
        seen = potionFrames().size();
        return w->IsInLobby();
    }
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        f.world()->ProcessPacket(&p);
    }
    // The player's weight limit, through its battle values.
    void limit(int32_t weight) { send(potion_bodies::weightLimit(weight)); }
    void deck(const std::vector<Slot>& slots) { send(potion_bodies::deckNotify(slots)); }
    void skillStep(int16_t step) { send(potion_bodies::skillStep(31, step)); }
    // A region battle notification of the lobby with nobody in it.
    void arriveInLobby() {
        PacketBuilder b(ArenaMessage::EnterRegionBattleNotify);
        b.i8(7).i16(0).i16(0).i16(0).i32(0);
        send(b);
    }
    std::vector<std::string> potionFrames() {
        std::vector<std::string> out;
        for (const std::string& fr : f.peer().framesOf("game")) {
            const std::string id = fr.substr(4, 4);
            if (id == le16(GameMessage::BuyPotionReq) || id == le16(GameMessage::SellPotionReq)) out.push_back(fr);
        }
        return out;
    }
    // The requests that reached the server since the last call.
    std::vector<std::string> sent() {
        for (int i = 0; i < 3; ++i) f.frame();
        std::vector<std::string> all = potionFrames();
        std::vector<std::string> fresh(all.begin() + long(seen), all.end());
        seen = all.size();
        return fresh;
    }
    PotionSlot& slot() { return *f.user()->GetPotionSlot(); }
};

TEST(PotionBalancing, TheRequestsOfOneBalancing) {
    struct Case {
        const char* what;
        std::vector<Slot> deck;
        int16_t step;  // of skill 31; 0 none
        int32_t limit;
        std::vector<std::string> requests;
        int32_t cursor;
    } cases[] = {
        {"an empty deck with room sends nothing", {}, 0, 100, {}, 5},
        {"room below one unit buys nothing", {{kTen, 9}}, 0, 99, {}, 0},
        {"one at a time over the slots: room 30 at unit 10",
         {{kTen, 4}, {kTen, 3}},
         0,
         100,
         {buy(0, kTen, 2), buy(1, kTen, 1)},
         1},
        {"a heavy potion that no longer fits stops the lighter one behind it",
         {{kThirty, 1}, {kFive, 1}},
         0,
         55,
         {},
         0},
        {"the upgrade's share is cut to a whole number: unit 12, room 24",
         {{kTen, 2}},
         2,
         49,
         {buy(0, kTen, 2)},
         0},
        {"over by 15: one potion from each slot", {{kTen, 3}, {kTen, 2}}, 0, 35, {sell(0, kTen, 1), sell(1, kTen, 1)}, 0},
        {"limit 0, weight 21: both potions in one request, room ends at -1", {{kTen, 2}}, 3, 0, {sell(0, kTen, 2)}, 0},
        {"a potion without a skill is passed over", {{kNoSkill, 2}, {kTen, 1}}, 0, 30, {buy(1, kTen, 2)}, 0},
        {"a potion weighing nothing is passed over and the filling ends",
         {{kNothing, 3}, {kTen, 1}},
         0,
         30,
         {buy(1, kTen, 2)},
         1},
        {"a potion without a row ends the filling before anything is sent", {{kTen, 1}, {kNoRow, 1}}, 0, 100, {}, 1},
        {"and the shedding too", {{kTen, 5}, {kNoRow, 1}}, 0, 0, {}, 0},
        {"a huge limit asks for at most a full count", {{kTen, 1}}, 0, 2000000000, {buy(0, kTen, 32767)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Balancing b;
        ASSERT_TRUE(b.setUp()) << b.f.error();
        if (c.step) b.skillStep(c.step);
        GameManager::GetInstance()->GetStoredData()->SaveIsSetPotionAutoOn(0);
        b.limit(c.limit);
        b.deck(c.deck);
        ASSERT_TRUE(b.sent().empty()) << "the switch is off";
        plat::state().platformLog.clear();
        b.slot().UpdateAutoPotionSetting();
        EXPECT_EQ(b.sent(), c.requests);
        EXPECT_EQ(b.slot().GetAutoBuyCursor(), c.cursor);
        EXPECT_EQ(b.slot().GetWeightLimit(), c.limit);
        const bool noRow = c.deck.size() > 1 && c.deck[1].id == kNoRow;
        EXPECT_EQ(logCount("ERROR,potion data is null"), noRow ? 1u : 0u);
    }
}

// A deck past the int range weighs the largest weight, and balancing it
// against a small limit sheds it.
TEST(PotionBalancing, AWeightPastTheIntRangeIsHeldToIt) {
    Balancing b;
    ASSERT_TRUE(b.setUp()) << b.f.error();
    GameManager::GetInstance()->GetStoredData()->SaveIsSetPotionAutoOn(0);
    b.limit(100);
    b.deck({{kHuge, 3}, {kTen, 1}});
    EXPECT_EQ(b.slot().GetCurrentWeight(), INT32_MAX);
    b.slot().UpdateAutoPotionSetting();
    EXPECT_EQ(b.sent(), (std::vector<std::string>{sell(0, kHuge, 2), sell(1, kTen, 1)}));
}

TEST(PotionBalancing, TheNextFillingBeginsAfterTheSlotLastServed) {
    Balancing b;
    ASSERT_TRUE(b.setUp()) << b.f.error();
    GameManager::GetInstance()->GetStoredData()->SaveIsSetPotionAutoOn(0);
    b.limit(100);
    b.deck({{kTen, 4}, {kTen, 3}});
    b.slot().UpdateAutoPotionSetting();
    EXPECT_EQ(b.sent(), (std::vector<std::string>{buy(0, kTen, 2), buy(1, kTen, 1)}));
    // No answer came, so the deck still has room 30; slot 1 goes first now.
    b.slot().UpdateAutoPotionSetting();
    EXPECT_EQ(b.sent(), (std::vector<std::string>{buy(0, kTen, 1), buy(1, kTen, 2)}));
    EXPECT_EQ(b.slot().GetAutoBuyCursor(), 0);
}

TEST(PotionBalancing, TheLobbyArrivalAndANewLimitStartItOnlyWhenEverythingHolds) {
    Balancing b;
    ASSERT_TRUE(b.setUp()) << b.f.error();
    World* w = b.f.world();
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    stored->SaveIsSetPotionAutoOn(0);
    b.limit(40);
    b.deck({{kTen, 2}});  // weight 20, limit 40
    stored->SaveIsSetPotionAutoOn(1);

    // The first arrival after login never balances.
    w->SetLobbyVisited(false);
    b.arriveInLobby();
    EXPECT_TRUE(b.sent().empty());
    w->SetLobbyVisited(true);
    // The arena panel open, or a reincarnation awaiting its answer.
    for (NotificationType t : {4, 8}) {
        w->AddNotification(t);
        b.arriveInLobby();
        EXPECT_TRUE(b.sent().empty()) << t;
        w->DeleteNotification(t);
    }
    b.arriveInLobby();
    EXPECT_EQ(b.sent(), (std::vector<std::string>{buy(0, kTen, 2)}));

    // The same limit again changes nothing; a new one balances against it.
    b.limit(40);
    EXPECT_TRUE(b.sent().empty());
    b.limit(10);
    EXPECT_EQ(b.sent(), (std::vector<std::string>{sell(0, kTen, 1)}));
    EXPECT_EQ(b.slot().GetWeightLimit(), 10);
    // With the switch off nothing starts.
    stored->SaveIsSetPotionAutoOn(0);
    b.limit(90);
    b.arriveInLobby();
    EXPECT_TRUE(b.sent().empty());
}

}  // namespace potion_balancing
