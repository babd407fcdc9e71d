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
#include "platform/engine/Button.h"
#include "platform/engine/Runtime.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"
#include "tests/support/PanelFind.h"

namespace {

TEST(CustomizeAppearanceSend, TheConfirmSendsTheTenPartsInOrder) {
    eng::test::WorldFixture w;
    ASSERT_TRUE(w.ready()) << w.error();
    const int16_t look[10] = {102, 210, 301, 400, 500, 7, 8, 9, -2, 11};
    uint8_t body[20];
    for (int i = 0; i < 10; ++i) {
        body[2 * i] = uint8_t(look[i]);
        body[2 * i + 1] = uint8_t(uint16_t(look[i]) >> 8);
    }
    const PacketBase changed(GameMessage::ChangeAppearanceRes, body, sizeof body);
    w.world()->ProcessPacket(&changed);
    CustomizeCharacterPanel* panel = eng::create<CustomizeCharacterPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(w.h().scene());
    panel->ShowPanel();
    w.frame();
    ASSERT_TRUE(w.h().tap(eng::test::FindNode(panel, "confirm")));
    // ChangeAppearanceReq: size 24, id 295, the parts as little-endian int16.
    const std::string want = "18002701" "6600" "d200" "2d01" "9001" "f401" "0700" "0800" "0900" "feff" "0b00";
    auto sent = [&] {
        const std::vector<std::string> f = w.peer().framesOf("game");
        return std::count(f.begin(), f.end(), want);
    };
    EXPECT_TRUE(w.until([&] { return sent() == 1; })) << "no appearance change request";
    EXPECT_TRUE(panel->isVisible()) << "open until the answer";
    eng::releaseAtFrameEnd(panel);
    w.frame();
}

}  // namespace
