/*
 * Launches the game headless over stored fixture tables and, where a login is wanted, plays the
 * servers with a local test peer that follows a scenario text. The player's values are packed into
 * message bodies, written into that scenario as hex, and reach the client as packets once it logs
 * in. Construction does all of this in order: peer, tables, launch, login and, for InWorld, the
 * lobby entry, with the game stepping before the peer in each frame. The first step that fails
 * ends the chain and leaves its reason in error_. World, user and connector are reached through
 * singletons, not held here.
 */
#include "tests/support/WorldFixture.h"

#include "Classes/App/GameController.h"
#include "Classes/Panels/ResponseWaitingPanel.h"

#include <uuid/uuid.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Data/GameData.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Shops/RandomStore.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/SceneType.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/LobbyChannel.h"
#include "framework/Network/Network.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/WorldTables.h"
#include "tools/testpeer/lib/Peer.h"
#include "tools/testpeer/lib/Wire.h"

namespace eng::test {

namespace {

const char* const kWorldFixtureAccount = "6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab";
constexpr int kWorldFixtureLobbyTutorial = 4;
// Seconds, the unit of the server time that settleStores adds it to.
constexpr int64_t kWorldFixtureStoreDay = 86400;
// The login answer keeps the stored ads-boost setting with this kind.
constexpr int8_t kWorldFixtureAdsBoostKept = 3;

// Writes v little-endian at off of a body.
void worldPut(std::string& body, size_t off, uint64_t v, size_t n) {
    // The low byte goes first: 300 written with n = 2 gives 0x2c, 0x01. Bytes that would fall past
    // the end of the body are dropped without notice, so a wrong offset shows up as a missing
    // value and not as an error. n may be at most 8, the width of v.
    for (size_t i = 0; i < n && off + i < body.size(); ++i) body[off + i] = char(uint8_t(v >> (8 * i)));
}

// R must offer data() and a kSize that is its length in the message; the bytes go out just as the
// record holds them.
template <class R>
void worldAppend(std::string& body, const R& record) {
    body.append(reinterpret_cast<const char*>(record.data()), R::kSize);
}

// The digits follow "hex:" in a scenario line, which is how binary bodies get into the text.
std::string worldHex(const std::string& body) {
    return testpeer::hex(reinterpret_cast<const uint8_t*>(body.data()), body.size());
}

std::string worldSettingsPath() { return sourceDir() + "/assets/net/keys.conf"; }

}  // namespace

// The id is what a deck refers to, so a piece put in a deck must use the same id there. Place 0 is
// the inventory and 1 the warehouse.
EquipmentProperty WorldPlayer::Piece(int64_t id, int8_t type, int16_t dataId, int8_t step, bool equipped, int8_t place) {
    EquipmentProperty p;
    p.setInstanceId(id);
    p.setEquipmentType(type);
    p.setDataId(dataId);
    p.setEnhancement(step);
    p.setEquipped(equipped ? 1 : 0);
    p.setPlace(place);
    return p;
}

ItemProperty WorldPlayer::Item(int64_t instanceNo, int8_t type, int16_t dataId, int32_t count, int32_t value) {
    ItemProperty p;
    p.setInstanceNo(instanceNo);
    p.setItemType(type);
    p.setDataId(dataId);
    p.setCount(count);
    p.setValue(value);
    return p;
}

// Feeds the packet straight to the world, without the peer, so it also works in a WorldTablesGame.
// World and user must exist already. The last use time is sent as 0, which replaces one the
// player's list gave.
void WorldPlayer::HoldQuota(int8_t type, int8_t subType, int16_t left) {
    World* world = World::GetInstance();
    const ContentQuotaManager* quotas = world->GetUser()->GetContentQuotaManager();
    // Looked up before the packet is built, because its first byte depends on it: 2 updates a
    // quota already held, 1 adds a new one. The rest has the layout of quotaListBody with a count
    // of 1.
    const bool held = quotas->FindContentQuota(ContentQuotaType(type), subType) != nullptr;
    PacketBuilder b(GameMessage::ContentQuotaNotify);
    b.i8(held ? 2 : 1).i16(1).i8(type).i8(subType).i16(left).i32(0);
    PacketBase p = b.packet();
    world->ProcessPacket(&p);
}

ContentQuotaProperty WorldPlayer::Quota(int8_t type, int8_t subType, int16_t remaining, int32_t lastUse) {
    ContentQuotaProperty q;
    q.setQuotaType(type);
    q.setSubType(subType);
    q.setRemaining(remaining);
    q.setLastUseTime(lastUse);
    return q;
}

EquipmentGuideProperty WorldPlayer::Guide(int8_t type, int16_t dataId, bool rewardReceived, bool look) {
    EquipmentGuideProperty g;
    g.setEquipmentType(type);
    g.setDataId(dataId);
    g.setRewardReceived(rewardReceived ? 1 : 0);
    g.setLookEquipped(look ? 1 : 0);
    return g;
}

// The sword's id, 70001, appears twice, in the equipment list and in deck 0, and the piece is also
// flagged as equipped. Change these together, or the list and the deck tell the client different
// things.
WorldPlayer WorldPlayer::Default() {
    namespace rows = fixtures::world_rows;
    WorldPlayer p;
    p.equipment = {
        Piece(70001, 1, rows::kSword, 3, true),
        Piece(70002, 2, rows::kHelmet),
        Piece(70003, 5, rows::kRing, 2),
        Piece(70004, 1, rows::kBow, 0, false, 1),
    };
    p.items = {
        {0, Item(500, 3, 2000, 12)},   // enhancement scrolls
        {0, Item(501, 3, 4000, 1)},    // a voucher
        {0, Item(502, 9, 1, 2)},       // a dungeon pass
        {0, Item(503, 3, 2080, 5)},    // accessory enhancement scrolls
    };
    p.quotas = {
        Quota(3, 0, 4),
        Quota(10, 2, 3),
        Quota(20, 1, 3),
    };
    p.guide = {
        Guide(1, rows::kSword, false, true),
        Guide(2, rows::kHelmet, true),
    };
    p.decks.setPiece(0, 1, 70001);
    return p;
}

namespace {

// Shared by both fixtures. The cache key set here has to be the one worldStoreTables builds its
// entries with, or the game could not read the stored tables.
HeadlessConfig worldTablesConfig() {
    HeadlessConfig c = gameConfig();
    c.epochMs = kWorldFixtureEpochMs;
    c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
    return c;
}

// Fills the phone's key-value store with tables 1 to 81, both included. Both callers do this
// before launch, so the game finds the tables in place when it starts.
void worldStoreTables(Headless& h) {
    for (int t = 1; t <= 81; ++t) {
        std::string entry = fixtures::CacheEntry(fixtures::WorldTable(t), fixtures::kTestCacheKey);
        h.kv().setData(fixtures::StoredKeyOf(t), entry.data(), entry.size());
    }
}

}  // namespace

WorldTablesGame::WorldTablesGame() : h(worldTablesConfig()) {
    worldStoreTables(h);
    h.launch(&::AppInitEntry);
    // The checks run left to right and stop at the first failure: the tables are loaded only if
    // the launch made a connector, and the user is asked for only after the tables have loaded.
    ready_ = GameManager::GetInstance()->GetNetworkConnector() && GameData::GetInstance()->LoadAllCommonData() &&
             World::GetInstance()->GetUser();
}

World* WorldTablesGame::world() const { return World::GetInstance(); }
User* WorldTablesGame::user() const { return World::GetInstance()->GetUser(); }

WorldFixture::WorldFixture(WorldPlayer player, WorldStage stage, WorldOptions options)
    : player_(std::move(player)),
      stage_(stage),
      options_(std::move(options)),
      peer_(std::make_unique<testpeer::Peer>()) {
    // A LoggedIn fixture is done after run(). enterWorld() is tried only for InWorld and only when
    // run() succeeded, since it needs the channels that run() opened.
    ready_ = run() && (stage_ != WorldStage::InWorld || enterWorld());
}

WorldFixture::~WorldFixture() {
    // The observer holds this fixture's pointer and may still be set if run() stopped halfway, so
    // it goes first. The game is then torn down before the peer, because the hook from
    // serveEveryFrame calls into the peer.
    if (NetworkConnector* c = h_ ? net() : nullptr) c->SetRecordObserver(nullptr);
    h_.reset();
    peer_.reset();
}

World* WorldFixture::world() const { return World::GetInstance(); }
User* WorldFixture::user() const { return World::GetInstance()->GetUser(); }
NetworkConnector* WorldFixture::net() { return GameManager::GetInstance()->GetNetworkConnector(); }

WorldScene* WorldFixture::scene() const {
    GameController* gc = GameController::GetInstance();
    // Null as well when the current scene is of another kind, which lets enterWorld poll this
    // while the scene changes.
    return gc ? dynamic_cast<WorldScene*>(gc->currentScene()) : nullptr;
}

std::vector<std::string> WorldFixture::sent(const std::string& conn) const { return peer_->framesOf(conn); }

// Returns false so that a step can report and leave in one statement. The peer's position in the
// scenario and its own error are added, which shows which expected message did not come.
bool WorldFixture::fail(const std::string& why) {
    error_ = why + " (" + peer_->where() + " " + peer_->error() + ")";
    return false;
}

// The game moves first, so what it sends in this frame can be taken up by the peer at once and
// answered for the next.
void WorldFixture::frame() {
    h_->step(1);
    peer_->pump(0);
}

void WorldFixture::serveEveryFrame() {
    // frame() still pumps the peer itself, so after this call the peer gets two turns in each
    // frame stepped through it.
    h_->setAfterFrame([this] { peer_->pump(0); });
}

// The condition is tested after a frame, not before, so one that already holds still costs a
// frame. If the game has ended no more frames run and the condition is tested as things stand.
// With maxFrames 0 the result is false without a test.
bool WorldFixture::until(const std::function<bool()>& pred, int maxFrames) {
    for (int n = 0; n < maxFrames; ++n) {
        if (h_->ended()) return pred();
        frame();
        if (pred()) return true;
    }
    return false;
}

std::string WorldFixture::loginBody() const {
    // Starts as all zeros, so a field not written below reaches the client as 0. The offsets are
    // those of the login record and must follow it when its layout changes.
    std::string b(LoginRecord::kBodySize, '\0');
    worldPut(b, 0, uint64_t(player_.userId), 8);
    worldPut(b, 24, uint16_t(player_.heroLevel), 2);
    worldPut(b, 26, uint32_t(player_.userLevel), 4);
    worldPut(b, 54, uint64_t(player_.gold), 8);
    worldPut(b, 62, uint64_t(player_.ruby), 8);
    worldPut(b, 78, uint16_t(player_.equipmentInventorySize), 2);
    // The name is a length byte at 202 and its characters from 203 on: "Hero" gives 4, then four
    // letters. A longer name is cut at the limit, and the length byte holds the cut length.
    const size_t n = std::min(player_.name.size(), size_t(kUserNameMaxLength));
    worldPut(b, 202, n, 1);
    std::memcpy(&b[203], player_.name.data(), n);
    worldPut(b, 328, uint64_t(player_.hitPoints), 8);
    worldPut(b, 4593, uint32_t(kWorldFixtureServerTime), 4);
    worldPut(b, 4604, uint8_t(kWorldFixtureAdsBoostKept), 1);
    return b;
}

// A two-byte count, then the records back to back; the guide list has the same form.
std::string WorldFixture::equipmentListBody() const {
    std::string b(2, '\0');
    worldPut(b, 0, player_.equipment.size(), 2);
    for (const EquipmentProperty& p : player_.equipment) worldAppend(b, p);
    return b;
}

std::string WorldFixture::itemListBody() const {
    std::string b(2, '\0');
    worldPut(b, 0, player_.items.size(), 2);
    for (const auto& entry : player_.items) {
        // Each entry is the action byte, the item record and four more bytes. The client reads
        // entries one after another, so a missing part would shift all that follow.
        b.push_back(char(entry.first));
        worldAppend(b, entry.second);
        b.append(4, '\0');  // gained
    }
    return b;
}

std::string WorldFixture::quotaListBody() const {
    // Three bytes come before the records: the default player's three quotas start as 1, 3, 0.
    std::string b(3, '\0');
    worldPut(b, 0, 1, 1);  // the full list
    worldPut(b, 1, player_.quotas.size(), 2);
    for (const ContentQuotaProperty& q : player_.quotas) worldAppend(b, q);
    return b;
}

std::string WorldFixture::guideListBody() const {
    std::string b(2, '\0');
    worldPut(b, 0, player_.guide.size(), 2);
    for (const EquipmentGuideProperty& g : player_.guide) worldAppend(b, g);
    return b;
}

// Has no count: one record covers the decks, and the byte after it picks the one in use.
std::string WorldFixture::decksBody() const {
    std::string b;
    worldAppend(b, player_.decks);
    b.push_back(char(player_.currentDeck));
    return b;
}

// Builds the whole script up front, before the peer has its ports; names such as ${game_port} are
// left for the peer to fill in. The connections come in the order the client opens them, and each
// server hands out the address of the next.
std::string WorldFixture::scenario() const {
    std::string s = "var server_time " + std::to_string(kWorldFixtureServerTime) + "\n";
    s += "listen inquiry\nlisten lobby\n"
         "listen game key=game_key clear=5,6,7,8,9\n"
         "listen arena key=arena_key clear=2003,2004,2005,2006,2007\n"
         "pings lobby 10 11\n"
         "pings game 3 4 i32:${server_time}\n"
         "pings arena 2001 2002 i32:0\n"
         // The store records the login asks for, as a server answers them.
         "answer game 47 48 zeros:18\n"
         "answer game 310 311 i8:0 i8:1 zeros:126\n"
         // Each arrival in the lobby asks for the temple's donation ranking.
         "answer game 524 525 zeros:570\n"
         // and keeps a settings change on the server (the last duel grade).
         "answer game 454 455\n";
    s += "on inquiry\naccept 5\nexpect 1 any\nsend 2 i32:0 i32:${lobby_port} i8:9 text33:\"127.0.0.1\"\nclosed\n";
    s += "on lobby\naccept 5\nexpect 1 any\nsend 2 i8:1 i8:1 i8:0 zeros:26 zeros:261\nexpect 7 any\n"
         "send 8 i8:1 i32:${game_port} i8:9 text33:\"127.0.0.1\" i32:${arena_port} i8:9 text33:\"127.0.0.1\"\n"
         "closed\n";
    // The hello names the fixture tables' own versions. The script has no step that answers a
    // table download, so these must agree with what worldStoreTables put on the phone.
    s += "on game\naccept 5\nexpect 7 any\nsend 8 hex:" +
         worldHex(fixtures::HelloResBody(fixtures::WorldTableVersions())) + "\n";
    s += "on arena\naccept 2003\nexpect 2005 any\nsend 2006\n";
    s += "on game\nexpect 13 any\n";
    s += "send 14 hex:" + worldHex(loginBody()) + "\n";
    // An empty list is left out altogether, not sent with a count of 0. The decks go out in every
    // case and last, which is why run() can wait for them as the end of the lists.
    if (!player_.equipment.empty()) s += "send 128 hex:" + worldHex(equipmentListBody()) + "\n";
    if (!player_.items.empty()) s += "send 141 hex:" + worldHex(itemListBody()) + "\n";
    if (!player_.quotas.empty()) s += "send 177 hex:" + worldHex(quotaListBody()) + "\n";
    if (!player_.guide.empty()) s += "send 398 hex:" + worldHex(guideListBody()) + "\n";
    s += "send 508 hex:" + worldHex(decksBody()) + "\n";
    // The script is on the game connection here, and enterWorldSteps switches back to it at its
    // end, so both of the player's extra texts apply to that connection. They are joined in as
    // they are: each line needs its own line break.
    s += player_.beforeWorld;
    if (stage_ == WorldStage::InWorld) s += enterWorldSteps();
    s += player_.afterLists;
    return s;
}

std::string WorldFixture::enterWorldSteps() {
    // The lobby region's battle notification is the main road's own.
    bool ok = false;
    std::string notify;
    {
        std::ifstream f(sourceDir() + "/assets/testpeer/road.scenario");
        // The loop does not stop at a match, so the last line starting with "send 2011 " is the
        // one kept. The space in the prefix keeps longer numbers out.
        ok = bool(f);
        for (std::string line; ok && std::getline(f, line);)
            if (line.rfind("send 2011 ", 0) == 0) notify = line;
    }
    const std::string region = "${region}";
    // The scenario built here defines no region variable, so each ${region} is replaced by 0 in
    // the text itself. The loop ends because the replacement does not contain the pattern.
    for (size_t at; (at = notify.find(region)) != std::string::npos;) notify.replace(at, region.size(), "0");
    return "on arena\nexpect 2008 any\nsend 2009\n"
           "on game\nexpect 277 i16:0 i8:0\nsend 278\n"
           "on arena\n" + notify + "\n"
           "on game\n";
}

// The peer has to be started before the game is configured: the inquiry port is read from the
// running peer and handed to the game as a setting.
bool WorldFixture::run() {
    std::string err;
    if (!peer_->loadSettingsFile(worldSettingsPath(), err) || !peer_->loadScenario(scenario(), err) ||
        !peer_->start(err))
        return fail("peer: " + err);

    HeadlessConfig c = worldTablesConfig();
    c.settings[NetworkConnector::kInquiryHostSetting] = "127.0.0.1";
    c.settings[NetworkConnector::kInquiryPortSetting] = std::to_string(peer_->port("inquiry"));
    c.settings[Network::kPollWaitSetting] = "0";
    if (!options_.writablePath.empty()) c.writablePath = options_.writablePath;
    h_ = std::make_unique<Headless>(c);
    worldStoreTables(*h_);
    if (options_.beforeLaunch) options_.beforeLaunch(*h_);
    h_->launch(&::AppInitEntry);
    NetworkConnector* connector = net();
    if (!connector) return fail("the game did not start");
    // Set before the first connection is opened, so no record is missed. Ids are only added to
    // reached_, so the waits below also succeed for one that came earlier.
    connector->SetRecordObserver(
        [this](NetworkConnector::RecordReceiver, const PacketBase& p) { reached_.push_back(p.type()); });

    // A phone that knows its language and keeps the account in slot 1.
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    stored->SaveIsSelectLanguage();
    uuid_t account;
    uuid_parse(kWorldFixtureAccount, account);
    stored->SaveUserId(1, account);
    stored->SaveSelectedHeroNo(1);
    // A player who has played the lobby's own tutorial: arriving in the
    // lobby lays no tutorial over the panels tested there.
    stored->SaveTutorial(kWorldFixtureLobbyTutorial);
    // The saves above count as already kept, so they do not go to the server as changed settings.
    stored->SetChanged(false);

    if (!connector->ConnectToInquiryServer()) return fail("no inquiry connection");
    if (!until([&] { return net()->GetLobbyChannel() && world()->GetServerList()[0].serverNo == 1; }))
        return fail("no server list");
    net()->GetLobbyChannel()->SendEnterServerReq(1);
    // The login goes out on the game channel, but the arena's hello is awaited too, as the script
    // has it before the step that expects the login.
    if (!until([&] { return net()->IsGameReady() && net()->IsArenaReady(); })) return fail("no game and arena hellos");
    if (!SendConnectServerReq(*net()->GetGameChannel())) return fail("no login request");
    const uint16_t last = GameMessage::EquipmentDeckNotify;
    auto arrived = [&](uint16_t id) { return std::find(reached_.begin(), reached_.end(), id) != reached_.end(); };
    if (!until([&] { return arrived(last); })) return fail("the lists did not arrive");
    // These two are the peer's automatic answers to requests the client makes, not steps of the
    // script, so the arrival of the last list says nothing about them.
    if (!until([&] { return arrived(GameMessage::RetrievePrivateStoreRes) && arrived(GameMessage::RetrieveRandomStoreRes); }))
        return fail("the store records did not arrive");
    net()->SetRecordObserver(nullptr);
    return true;
}

// The lobby checks its stores every 5 s and asks again for a record whose
// refresh time has come; the fixture's records came without reset times.
// The stores' countdowns get a day to run and both records are kept anew
// with it, as if they had come after the reset times. So no check asks (and
// lays the waiting overlay over the screen) while a test taps.
void WorldFixture::settleStores() {
    const int64_t now = net() ? net()->GetServerTime() : 0;
    // Four leading bytes, then one four-byte time for each countdown: countdown 2 sits in bytes 12
    // to 15. The 48 bytes have room for 11 countdowns; with more, the buffer has to grow.
    std::vector<uint8_t> times(48, 0);
    for (size_t i = 0; i < size_t(World::kResetCountdowns); ++i) {
        const bool store = i == size_t(World::RESET_PRIVATE_STORE) || i == size_t(World::RESET_RANDOM_STORE);
        // The message carries every countdown, so the ones that are not a store's are sent back as
        // now plus what they have left and keep running as before.
        const int32_t at = int32_t(now + (store ? kWorldFixtureStoreDay : world()->GetResetCountdown(int(i))));
        for (size_t b = 0; b < 4; ++b) times[4 + 4 * i + b] = uint8_t(uint32_t(at) >> (8 * b));
    }
    std::vector<uint8_t> privateStore(18, 0);
    // The order matters: the reset times are applied first, so that the private store's record
    // counts as newer than they are. Its 18 zero bytes match the answer the peer gives at login.
    for (const auto& r : {std::make_pair(uint16_t(GameMessage::ContentsResetTimeNotify), &times),
                          std::make_pair(uint16_t(GameMessage::RetrievePrivateStoreRes), &privateStore)}) {
        PacketBase p(r.first, r.second->data(), r.second->size());
        world()->ProcessPacket(&p);
    }
    RandomStore* random = user() ? user()->GetRandomStore() : nullptr;
    // The random store gets back the content it already holds, through a property built anew from
    // it. A store with another loaded type is left alone.
    if (random && random->GetLoadedType() == RandomStore::kTakenType)
        random->Load(RandomStoreProperty(random->GetProp(RandomStore::kTakenType)));
}

// Relies on the script containing enterWorldSteps, which scenario() adds only for InWorld.
bool WorldFixture::enterWorld() {
    ArenaChannel* arena = net()->GetArenaChannel();
    if (!arena || !SendJoinArenaReq(*arena)) return fail("no arena join request");
    auto joined = [&] {
        // Looks at what the client sent, since run() has already removed the observer of incoming
        // records. A frame is hex text, and characters 4 to 7 are its third and fourth bytes, the
        // message id with the low byte first: 2008 is 0x07d8, so "d807".
        for (const std::string& f : peer_->framesOf("arena"))
            if (f.compare(4, 4, "d807") == 0) return true;  // JoinArenaReq
        return false;
    };
    if (!until(joined)) return fail("the arena was not joined");
    if (options_.beforeWorld) options_.beforeWorld(*h_);
    // The world scene asks for the lobby region itself when it starts.
    if (!bringToScene(*h_, SceneType::World)) return fail("the world scene did not show");
    WorldScene* world = nullptr;
    // The scene is fetched again in each frame, as the current one may still change; the pointer
    // left at the end is the one the HUD is taken from.
    if (!until([&] {
            world = scene();
            return world && world->IsReady();
        }))
        return fail("the lobby region was not entered");
    // The HUD root shown over the region; the lobby HUD's displays mark it
    // ready once they stand.
    UiWorld* hud = world->GetUiWorld();
    if (!hud || !h_->isShown(hud->rootNode())) return fail("the HUD is not up");
    // The arrival's requests are answered before the player goes on.
    auto waiting = [] {
        GameController* gc = GameController::GetInstance();
        ResponseWaitingPanel* overlay = gc ? gc->responseWaitingPanel() : nullptr;
        return overlay && overlay->isVisible();
    };
    // The wait runs at least one frame before it looks, so an overlay laid in that frame is still
    // seen. No controller or no overlay counts as not waiting.
    if (!until([&] { return !waiting(); })) return fail("the lobby arrival was not answered");
    // What the arrival stored (the last duel grade) counts as kept, so a
    // battle enter a test feeds the world alone sends no settings to keep.
    GameManager::GetInstance()->GetStoredData()->SetChanged(false);
    // Done only after the arrival's requests are answered; an answer still on its way could
    // replace the records set here. The frame that follows lets the game run once with them before
    // the test begins.
    settleStores();
    frame();
    return true;
}

}  // namespace eng::test
