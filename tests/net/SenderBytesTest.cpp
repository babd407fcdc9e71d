// The game and arena senders of the launched game, as bytes on a socket:
// each frame is taken apart and unscrambled with the test peer's own code
// and key, and compared with the layout the message tables give.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Net/Messages/GameLoginMessages.h"
#include "Classes/Net/Messages/MoneyPotionMessages.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "framework/Network/Session.h"
#include "tests/net/PeerChain.h"
#include "tests/support/GameRecorder.h"

using namespace nettest;

namespace {

// Hex of the float's own bit pattern, low byte first, so a comparison is exact and no rounding
// hides a wrong byte: 1.5f is 0x3fc00000 and gives "0000c03f".
std::string f32hex(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return le32(u);
}
// The count is in bytes, each two hex digits: zeros(16) is 32 characters.
std::string zeros(size_t n) { return std::string(2 * n, '0'); }
// The text's bytes, then zeros up to the field's width in bytes. The text must not be longer than
// the field, as the unsigned subtraction would wrap. "Neko" in 25 bytes is 8 digits of text and 42
// zeros.
std::string text(const std::string& s, size_t field) {
    std::string out = testpeer::hex(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    return out + zeros(field - s.size());
}
// size (header included) and id, then the body's hex.
std::string frameHex(uint16_t id, const std::string& body) { return le16(4 + body.size() / 2) + le16(id) + body; }

// Sends through channels the tests build themselves, over a local socket pair: the session holds
// fds[0], and frames() reads what was sent from fds[1]. The launched game supplies the message
// tables, the client's keys and the stored data.
struct Senders : ::testing::Test {
    std::unique_ptr<eng::test::Headless> h;
    // -1 marks a descriptor that was never opened, so TearDown skips it when SetUp stops early.
    int fds[2] = {-1, -1};
    std::unique_ptr<Session> session;
    // Handed to the channels as their receiver; its list of calls shows which sends asked for the
    // waiting overlay.
    fixtures::GameRecorder rx;

    // The game is launched first because the tests take the tables and keys from its connector.
    void SetUp() override {
        eng::test::HeadlessConfig c = eng::test::gameConfig();
        h = std::make_unique<eng::test::Headless>(c);
        h->launch(&AppInitEntry);
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        session = std::make_unique<Session>();
        session->InitSession(fds[0]);
    }
    void TearDown() override {
        // The reverse of SetUp: the session, then the sockets, and the game last.
        session.reset();
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
        h.reset();
    }
    static NetworkConnector* net() { return Singleton<GameManager>::GetInstance()->GetNetworkConnector(); }

    // The frames that arrived, unscrambled with the key unless clear.
    std::vector<std::string> frames(const std::string& key, const std::set<int>& clear) {
        // Keeps an unfinished frame between reads, so one that straddles two recv calls is still
        // joined.
        testpeer::Splitter split;
        uint8_t buf[70000];
        for (;;) {
            // Does not block: once the sent bytes are drained, recv returns -1 and the loop ends.
            // The bytes are consumed, so a test collects all its sends with one call.
            ssize_t r = ::recv(fds[1], buf, sizeof buf, MSG_DONTWAIT);
            if (r <= 0) break;
            split.push(buf, size_t(r));
        }
        std::vector<std::string> out;
        testpeer::Frame f;
        unsigned bad = 0;
        // Stops at the first result that is not a whole frame. Bytes that cannot be framed
        // therefore leave the list short, and the comparison in the test fails.
        while (split.next(f, bad) == testpeer::Splitter::Result::Frame) {
            // Only the body is scrambled; the id is readable beforehand and decides whether the
            // key applies.
            if (!clear.count(f.id)) testpeer::applyKey(f.body.data(), f.body.size(), key);
            // Rebuilt with the size that was received, not one computed from the body, so a wrong
            // size field shows in the comparison.
            out.push_back(testpeer::hex(testpeer::frameBytesWithSize(f.size, f.id, f.body)));
        }
        return out;
    }
};

TEST_F(Senders, GameRequestsAsTheTablesLayThemOut) {
    StoredData* stored = Singleton<GameManager>::GetInstance()->GetStoredData();
    uuid_t a, b;
    uuid_parse("00112233-4455-6677-8899-aabbccddeeff", a);
    uuid_parse("f0e1d2c3-b4a5-9687-7869-5a4b3c2d1e0f", b);
    // Slot 0 belongs to the selected hero and goes into the connect request. Slots 1 to 3 fill the
    // user info and delete requests in that order; slot 2 is never saved and must leave as 16 zero
    // bytes.
    stored->SaveUserId(0, b);
    stored->SaveUserId(1, a);
    stored->SaveUserId(3, b);
    stored->SaveSelectedHeroNo(0);
    const std::string idA = "00112233445566778899aabbccddeeff", idB = "f0e1d2c3b4a5968778695a4b3c2d1e0f";
    // The language goes out as one byte, so only the first two hex digits are kept. It is read
    // from the running game, which leaves the test independent of the default language.
    const std::string lang = le16(TextManager::GetInstance()->GetLanguageType()).substr(0, 2);

    GameChannel ch(net()->GetGameTable(), &rx, net()->GetGameKey());
    int16_t hello[4] = {4, 1, 7, 154};
    ch.SetHelloValues(hello);
    ch.SetSession(session.get());
    EXPECT_TRUE(SendHelloReq(ch));
    EXPECT_TRUE(ch.Send(kPingReq));
    // The given length cuts the name: 4 of "Nekoyama" sends 04 and "Neko". In the two sends that
    // follow, 30 is held to 24 (hex 18), which keeps a zero at the end of the 25-byte field, and 9
    // drops to the 4 letters of "Tama".
    EXPECT_TRUE(SendCreateUserReq(ch, 4, "Nekoyama"));
    // Held to the field, and to the text's own end.
    EXPECT_TRUE(SendCreateUserReq(ch, 30, "ABCDEFGHIJKLMNOPQRSTUVWXYZab"));
    EXPECT_TRUE(SendCreateUserReq(ch, 9, "Tama"));
    EXPECT_TRUE(SendConnectServerReq(ch));
    EXPECT_TRUE(ch.Send(kStopPlayReq));
    EXPECT_TRUE(ch.Send(kResumePlayReq));
    EXPECT_TRUE(SendGetUserInfoReq(ch));
    EXPECT_TRUE(SendDeleteUserReq(ch));
    EXPECT_TRUE(SendCreateUserNameReq(ch, 3, "Mike"));
    // Eight different bytes make the order visible: the low byte 08 leaves first.
    EXPECT_TRUE(ch.Send(kChangeEquipmentReq, 0x0102030405060708LL, 1));
    EXPECT_TRUE(ch.Send(kDownloadDataReq, 81));
    EXPECT_TRUE(ch.Send(kChargeEnergyReq));
    // Held to 36 of the 37 bytes, again leaving a final zero; the length here is an int16, not a
    // byte as in the name requests.
    EXPECT_TRUE(SendChangeGuildNameReq(ch, 40, "0123456789012345678901234567890123456789"));
    EXPECT_TRUE(ch.Send(kEnterRegionReq, 12, true));
    EXPECT_TRUE(ch.Send(kEnterRegionReq, 0, false));
    EXPECT_TRUE(ch.Send(kLeaveRegionReq));
    EXPECT_TRUE(ch.Send(kLoadClientDataReq));

    // One entry for each send above, in the same order. The create-user body is 1 + 1 + 1 + 25 =
    // 28 bytes, so its frame starts with size 32, "2000".
    std::vector<std::string> want = {
        frameHex(7, le16(4) + le16(1) + le16(7) + le16(154)),
        frameHex(3, ""),
        frameHex(10, "01" + lang + "04" + text("Neko", 25)),
        frameHex(10, "01" + lang + "18" + text("ABCDEFGHIJKLMNOPQRSTUVWX", 25)),
        frameHex(10, "01" + lang + "04" + text("Tama", 25)),
        frameHex(13, "01" + lang + idB),
        frameHex(16, ""),
        frameHex(18, ""),
        frameHex(536, idA + zeros(16) + idB),
        frameHex(539, idA + zeros(16) + idB),
        frameHex(36, "03" + text("Mik", 25)),
        frameHex(39, "0807060504030201" "01"),
        frameHex(42, le16(81)),
        frameHex(44, ""),
        frameHex(475, le16(36) + text("012345678901234567890123456789012345", 37)),
        frameHex(277, le16(12) + "01"),
        frameHex(277, le16(0) + "00"),
        frameHex(301, ""),
        frameHex(457, ""),
    };
    // The key comes from the shared settings file through the peer's code, not from the connector,
    // so a client key that differs from the servers' fails here. Id 7, the hello, travels
    // unscrambled.
    EXPECT_EQ(frames(peerKey("game_key"), {7}), want);
    // Only the waited requests show the overlay.
    EXPECT_EQ(rx.calls, std::vector<std::string>(11, "wait"));
}

TEST_F(Senders, PotionAndStoreRequestsAsTheTablesLayThemOut) {
    GameChannel ch(net()->GetGameTable(), &rx, net()->GetGameKey());
    ch.SetSession(session.get());
    EXPECT_TRUE(ch.Send(kBuyPotionReq, 2, 601, 5));
    // Only the low 16 bits of the count: 70,000 leaves as 4,464.
    int count = 70000;
    // 70,000 is 0x11170; the low half 0x1170 is on the wire as "7011".
    EXPECT_TRUE(ch.Send(kSellPotionReq, 4, 602, count));
    EXPECT_TRUE(ch.Send(kChangePotionDeckReq, 3));
    EXPECT_TRUE(ch.Send(kClearPotionDeckReq));
    EXPECT_TRUE(ch.Send(kRetrievePrivateStoreReq));
    EXPECT_TRUE(ch.Send(kRefreshPrivateStoreReq));
    EXPECT_TRUE(ch.Send(kBuyEquipmentReq, 4, 2));
    EXPECT_TRUE(ch.Send(kRetrieveRandomStoreReq, 1));
    EXPECT_TRUE(ch.Send(kRefreshRandomStoreReq, 1));
    EXPECT_TRUE(ch.Send(kBuyRandomStoreItemReq, 1, 5));
    std::vector<std::string> want = {
        frameHex(21, "02" + le16(601) + le16(5)),
        frameHex(24, "04" + le16(602) + le16(4464)),
        frameHex(189, "03"),
        frameHex(192, ""),
        frameHex(47, ""),
        frameHex(50, ""),
        frameHex(56, "0402"),
        frameHex(310, "01"),
        frameHex(313, "01"),
        frameHex(316, "0105"),
    };
    EXPECT_EQ(frames(peerKey("game_key"), {7}), want);
    // Every request of this test waits, hence one call for each expected frame.
    EXPECT_EQ(rx.calls, std::vector<std::string>(want.size(), "wait"));
}

TEST_F(Senders, ArenaRequestsAsTheTablesLayThemOut) {
    StoredData* stored = Singleton<GameManager>::GetInstance()->GetStoredData();
    uuid_t a;
    uuid_parse("00112233-4455-6677-8899-aabbccddeeff", a);
    stored->SaveUserId(2, a);
    // The join request carries the selected hero's id alone, so only slot 2 is filled.
    stored->SaveSelectedHeroNo(2);

    ArenaChannel ch(net()->GetArenaTable(), &rx, net()->GetArenaKey());
    // The -1 checks a negative value: it leaves as "ffff".
    int16_t hello[4] = {4, 2, 7, -1};
    ch.SetHelloValues(hello);
    ch.SetSession(session.get());
    EXPECT_TRUE(SendHelloReq(ch));
    EXPECT_TRUE(ch.Send(ArenaRequest::kPingReq));
    EXPECT_TRUE(SendJoinArenaReq(ch));
    EXPECT_TRUE(ch.Send(ArenaRequest::kStartDuelOk));
    // Both are too large for their fields on purpose: 300 is 0x12c and leaves as the byte 2c,
    // 70,000 leaves as "7011".
    int skill = 300, index = 70000;
    EXPECT_TRUE(ch.Send(ArenaRequest::kSkillReq, skill, index));
    EXPECT_TRUE(ch.Send(ArenaRequest::kEmotionReq, 1, 0x1234, 7));
    // The negative coordinate covers the sign bit: -2.25f is 0xc0100000, sent as "000010c0".
    EXPECT_TRUE(ch.Send(ArenaRequest::kMoveReq, 180, 1.5f, -2.25f, true));
    EXPECT_TRUE(ch.Send(ArenaRequest::kMoveReq, 0, 0.0f, 0.0f, false));
    EXPECT_TRUE(ch.Send(ArenaRequest::kUsePotionReq, 3));
    // Four single bytes; the lone 0 in third place would show if it changed places with a
    // neighbour.
    EXPECT_TRUE(ch.Send(ArenaRequest::kChangeAttackModeReq, 1, 1, 0, 1));
    EXPECT_TRUE(ch.Send(ArenaRequest::kUsePetReq, 709));
    EXPECT_TRUE(ch.Send(ArenaRequest::kReviveReq, 5, 6));
    EXPECT_TRUE(ch.Send(ArenaRequest::kGetOnlineUserDetailReq, 9));

    std::vector<std::string> want = {
        frameHex(2005, le16(4) + le16(2) + le16(7) + le16(-1)),
        frameHex(2001, ""),
        frameHex(2008, "00112233445566778899aabbccddeeff"),
        frameHex(2018, ""),
        // The low 8 and 16 bits of the two ints.
        frameHex(2032, "2c" + le16(70000 & 0xffff)),
        // The creature id between the kind and the emoticon.
        frameHex(2035, "01" + le16(0x1234) + "07"),
        frameHex(2037, le16(180) + f32hex(1.5f) + f32hex(-2.25f) + "01"),
        frameHex(2037, le16(0) + f32hex(0) + f32hex(0) + "00"),
        frameHex(2041, "03"),
        frameHex(2044, "01010001"),
        frameHex(2050, le16(709)),
        frameHex(2054, le16(5) + le16(6)),
        frameHex(2057, le16(9)),
    };
    EXPECT_EQ(frames(peerKey("arena_key"), {2005}), want);
    // Of the thirteen sends, just one asks for the overlay.
    EXPECT_EQ(rx.calls, std::vector<std::string>({"wait"}));
    size_t sendLines = 0;
    // Counts log lines that end in the 11 characters ",DEBUG,send". The length is tested first,
    // since size() - 11 would wrap on a shorter line.
    for (auto& e : h->platformLog()) sendLines += e.text.size() >= 11 && e.text.compare(e.text.size() - 11, 11, ",DEBUG,send") == 0;
    EXPECT_EQ(sendLines, 2u) << "the join and the emoticon log their sending";
}

}  // namespace
