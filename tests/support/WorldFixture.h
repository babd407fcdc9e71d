// A launched client with a logged-in player, for the tests of panels and
// models that need one: the game runs headless over the small fixture
// tables (WorldTables.h) and the local test peer plays the servers in
// lockstep, from the inquiry server through the lobby to the game and arena
// hellos, the login answer (and the store records it asks for, as the
// peer answers them) and the player's lists (equipment, items,
// content quotas, the equipment guide and the decks).
//
//   eng::test::WorldFixture w;            // the default player
//   ASSERT_TRUE(w.ready()) << w.error();
//   w.user()->GetEquipmentManager() ...
//
// A test changes the player before it is built (WorldPlayer) and may hand
// the game connection more scenario steps after the lists.
//
// WorldStage::InWorld goes on as a player does: the arena joined, the world
// scene shown, its own request for the lobby region answered and the lobby
// region's battle notification applied, the HUD up. Panels are smoked and
// tested there in the state a player sees them in:
//
//   eng::test::WorldFixture w(WorldPlayer::Default(), eng::test::WorldStage::InWorld);
//   ASSERT_TRUE(w.ready()) << w.error();
//   PanelManager::GetInstance()->ShowHelp(...);  w.frame();
//
// The tables a feature needs are rows of the fixture tables (WorldTables.h),
// which the checked-in road scenarios are written from too
// (build/default/host/roadscenario; a test holds them equal).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Net/Messages/SharedRecords.h"
#include "tests/support/Headless.h"

class World;
class User;
class NetworkConnector;
class WorldScene;
namespace testpeer {
class Peer;
}

namespace eng::test {

// The clock of the run and of the servers' answers: the login and every
// ping answer carry this server time.
inline constexpr int64_t kWorldFixtureEpochMs = 1767225600000LL;
inline constexpr int64_t kWorldFixtureServerTime = kWorldFixtureEpochMs / 1000 + 100;

// What the player holds when the lists have arrived.
struct WorldPlayer {
    int64_t userId = 880011;
    int16_t heroLevel = 31;
    int32_t userLevel = 40;
    int64_t gold = 150000;
    int64_t ruby = 320;
    std::string name = "Hero";
    int64_t hitPoints = 9000;
    // The equipment bag's size in the login record: room for the pieces
    // held (0 makes the bag full).
    int16_t equipmentInventorySize = 100;

    // EquipmentListNotify, in this order.
    std::vector<EquipmentProperty> equipment;
    // ItemListNotify entries: the action (0 add) and the item.
    std::vector<std::pair<int8_t, ItemProperty>> items;
    // ContentQuotaNotify of the full list.
    std::vector<ContentQuotaProperty> quotas;
    // EquipmentGuideListNotify; not sent when empty.
    std::vector<EquipmentGuideProperty> guide;
    // EquipmentDeckNotify with the deck in use.
    EquipmentDeckProperty decks;
    int8_t currentDeck = 0;
    // More steps of the game connection after the lists (scenario lines).
    std::string afterLists;
    // Steps of the game connection between the lists and the world's
    // entry (what a server sends a player before the lobby).
    std::string beforeWorld;

    // A worn one-handed sword at step 3, a helmet and a ring in the
    // inventory, a bow in the warehouse; enhancement scrolls, a voucher and a
    // dungeon pass; the field and ranker-cut quotas and the free
    // reincarnation; two guide entries (the sword's reward open, the
    // helmet's taken); deck 0 wears the sword.
    static WorldPlayer Default();

    // Builders of the records above.
    static EquipmentProperty Piece(int64_t id, int8_t type, int16_t dataId, int8_t step = 0, bool equipped = false,
                                   int8_t place = 0);
    static ItemProperty Item(int64_t instanceNo, int8_t type, int16_t dataId, int32_t count, int32_t value = 0);
    static ContentQuotaProperty Quota(int8_t type, int8_t subType, int16_t remaining, int32_t lastUse = 0);
    // The world's player now holds that quota with `left` uses remaining,
    // told as the server tells it: added the first time, updated after.
    static void HoldQuota(int8_t type, int8_t subType, int16_t left);
    static EquipmentGuideProperty Guide(int8_t type, int16_t dataId, bool rewardReceived, bool look = false);
};

// The game launched over the fixture tables, every table loaded in full,
// with no server: the world and its player exist, nobody has logged in.
// For the tests of models and rules that feed them messages themselves.
class WorldTablesGame {
public:
    WorldTablesGame();
    WorldTablesGame(const WorldTablesGame&) = delete;
    WorldTablesGame& operator=(const WorldTablesGame&) = delete;

    bool ready() const { return ready_; }
    World* world() const;
    User* user() const;

    Headless h;

private:
    bool ready_ = false;
};

enum class WorldStage {
    LoggedIn,  // the lists applied, no scene entered
    InWorld,   // in the world scene on the lobby region, the HUD up
};

struct WorldOptions {
    // InWorld: runs once the player is logged in, before the world scene is
    // built (a test that reads what the scene asks for empties the text
    // table there).
    std::function<void(Headless&)> beforeWorld;
    // Runs on the phone once the fixture tables are stored, before the game
    // launches: a test stores a table of its own in the place of one (the
    // models bind some rows when the lists arrive, so a table loaded later
    // would leave them on freed rows).
    std::function<void(Headless&)> beforeLaunch;
    // The phone's writable folder ("": one made for the run).
    std::string writablePath;
};

class WorldFixture {
public:
    explicit WorldFixture(WorldPlayer player = WorldPlayer::Default(), WorldStage stage = WorldStage::LoggedIn,
                          WorldOptions options = {});
    ~WorldFixture();
    WorldFixture(const WorldFixture&) = delete;
    WorldFixture& operator=(const WorldFixture&) = delete;

    // The player is logged in and every list has been applied.
    bool ready() const { return ready_; }
    // What stopped it otherwise.
    const std::string& error() const { return error_; }

    Headless& h() { return *h_; }
    testpeer::Peer& peer() { return *peer_; }
    const WorldPlayer& player() const { return player_; }
    World* world() const;
    User* user() const;
    static NetworkConnector* net();
    // The world scene (null before InWorld reaches it).
    WorldScene* scene() const;
    // Every frame the client sent on the connection since the start
    // ("game", "arena"), unscrambled, in hex.
    std::vector<std::string> sent(const std::string& conn) const;

    // One frame of the game, then the peer.
    void frame();
    // From now on the peer takes its turn after every frame the harness
    // steps, also where a test steps the harness itself.
    void serveEveryFrame();
    // Frames until pred holds; false after maxFrames.
    bool until(const std::function<bool()>& pred, int maxFrames = 600);

    // The message bodies the peer sends.
    std::string loginBody() const;
    std::string equipmentListBody() const;
    std::string itemListBody() const;
    std::string quotaListBody() const;
    std::string guideListBody() const;
    std::string decksBody() const;
    std::string scenario() const;
    // The steps that take the logged-in player into the lobby region.
    static std::string enterWorldSteps();

private:
    bool run();
    bool enterWorld();
    void settleStores();
    bool fail(const std::string& why);

    WorldPlayer player_;
    WorldStage stage_;
    WorldOptions options_;
    std::unique_ptr<testpeer::Peer> peer_;
    std::unique_ptr<Headless> h_;
    std::vector<uint16_t> reached_;
    bool ready_ = false;
    std::string error_;
};

}  // namespace eng::test
