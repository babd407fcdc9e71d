// The look customizing panel's confirm over the game connection of a
// logged-in player: the ten parts of the look, in type order, as the game
// server receives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/PanelTest.h"
#include "tools/testpeer/lib/Peer.h"

namespace {

TEST(CustomizeAppearanceSend, TheConfirmSendsTheTenPartsInOrder) {
    eng::test::PanelTest<CustomizeCharacterPanel> t([] {
        const int16_t look[10] = {102, 210, 301, 400, 500, 7, 8, 9, -2, 11};
        uint8_t body[20];
        for (int i = 0; i < 10; ++i) {
            body[2 * i] = uint8_t(look[i]);
            body[2 * i + 1] = uint8_t(uint16_t(look[i]) >> 8);
        }
        const PacketBase changed(GameMessage::ChangeAppearanceRes, body, sizeof body);
        World::GetInstance()->ProcessPacket(&changed);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("confirm"));
    // ChangeAppearanceReq: size 24, id 295, the parts as little-endian int16.
    const std::string want = "18002701" "6600" "d200" "2d01" "9001" "f401" "0700" "0800" "0900" "feff" "0b00";
    auto sent = [&] {
        const std::vector<std::string> f = t.world().peer().framesOf("game");
        return std::count(f.begin(), f.end(), want);
    };
    EXPECT_TRUE(t.world().until([&] { return sent() == 1; })) << "no appearance change request";
    EXPECT_TRUE(t.panel()->isVisible()) << "open until the answer";
}

}  // namespace
