// The pet reward list and the friends' energy recharge: their rows as the
// server sends them, and their arrival over the game connection at the
// models that handle them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/NameDataMessages.h"
#include "framework/Main/NetworkConnector.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/User.h"
#include "Classes/Social/FriendManager.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;

// ItemAcquisitionNotify: a 16-bit count, then 12-byte rewards (kind,
// sub-kind, 16-bit data id, 64-bit amount).
const std::vector<uint8_t> kOneReward = {1, 0, 12, 7, 0x34, 0x12, 0x40, 0x42, 0x0f, 0, 0, 0, 0, 0};

// expectArrival delivers one body under its message id and compares the receiver calls and the log
// line with the case; an empty calls list means nobody may see the body, and an empty line goes
// with the accepted ones.
TEST(ContentNotifyRows, TheRewardListAndTheRechargeReachTheirReceiversAndBadBodiesNobody) {
    using namespace rowkit;
    // The sizes follow from a 2-byte count and 12-byte rewards: 13 bytes is one short of the
    // smallest valid body, 2 + 12 = 14. A count of 2 asks for 24 bytes where 12 follow, and 0xffff
    // is read as a signed -1, which gives -12. The recharge has no body, so a single byte is
    // already too many.
    struct Case {
        const char* what;
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {"one reward", GameMessage::ItemAcquisitionNotify, kOneReward,
         {"world 478 " + hex(kOneReward), "controller 478 " + hex(kOneReward)}, ""},
        {"shorter than one reward", GameMessage::ItemAcquisitionNotify, std::vector<uint8_t>(13), {},
         "ERROR,invalid body, packetBodySize:-4, receivedBodySize:13"},
        {"two announced, one sent", GameMessage::ItemAcquisitionNotify,
         {2, 0, 12, 7, 0x34, 0x12, 0x40, 0x42, 0x0f, 0, 0, 0, 0, 0}, {},
         "ERROR,invalid body size, itemCount:2, expectedBodySize:24, bodySize:12"},
        {"a negative count", GameMessage::ItemAcquisitionNotify,
         {0xff, 0xff, 12, 7, 0x34, 0x12, 0x40, 0x42, 0x0f, 0, 0, 0, 0, 0}, {},
         "ERROR,invalid body size, itemCount:-1, expectedBodySize:-12, bodySize:12"},
        {"the recharge", GameMessage::FriendEnergyChargingNotify, {}, {"world 512 ", "controller 512 "}, ""},
        {"the recharge with a body", GameMessage::FriendEnergyChargingNotify, {0}, {},
         "ERROR,invalid body, packetBodySize:0, receivedBodySize:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectArrival(c.id, c.body, c.calls, c.line);
    }
}

TEST(ContentNotifyArrival, TheRewardListAndTheRechargeReachThePetAndFriendModels) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    // Sent once the player asks for energy, so the state before is seen.
    player.afterLists = "expect " + std::to_string(GameMessage::ChargeEnergyReq) + " any\nsend " +
                        std::to_string(GameMessage::ItemAcquisitionNotify) + " hex:" + rowkit::hex(kOneReward) +
                        "\nsend " + std::to_string(GameMessage::FriendEnergyChargingNotify) + "\n";
    eng::test::WorldFixture w(player);
    ASSERT_TRUE(w.ready()) << w.error();
    const PetManager& pets = *w.user()->GetPetManager();
    const FriendManager& friends = *w.user()->GetFriendManager();
    // Both must hold before the request, otherwise the checks below could pass on state that was
    // there from the start.
    ASSERT_EQ(pets.GetRewardInfo(0).dataId(), 0);
    ASSERT_FALSE(friends.IsEnergySendable());

    ASSERT_TRUE(w.net()->GetGameChannel()->Send(kChargeEnergyReq));
    // The script sends the reward before the recharge on the same connection, so once the energy
    // becomes sendable the reward has been handled too and needs no wait of its own.
    ASSERT_TRUE(w.until([&] { return friends.IsEnergySendable(); })) << "the recharge never arrived";
    // The bytes of kOneReward read back low byte first: 0x34 0x12 is 0x1234, and 0x40 0x42 0x0f
    // with five zero bytes is 0x0f4240, or 1000000.
    const ClientGamePacket::RewardAttachmentInfo reward = pets.GetRewardInfo(0);
    EXPECT_EQ(reward.type(), 12);
    EXPECT_EQ(reward.dataId(), 0x1234);
    EXPECT_EQ(reward.amount(), 1000000);
}

}  // namespace
