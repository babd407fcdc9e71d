// The chat channel list on the world scene: twenty rows with their texts,
// the player's channel in the box, and the request a touch on another
// channel sends (none for the player's own).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "Classes/Player/User.h"
#include "Classes/Social/ChattingChannelListPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "tests/support/PanelTest.h"

namespace channel_list_test {

using Lines = std::vector<std::string>;

// Builds the expected request line: the message number, a space, then the channel as four hex
// bytes with the lowest first. Channel 8 gives "163 08000000".
std::string changeBytes(int32_t channel) {
    // Eight hex digits and the closing zero take 9 of the 16 bytes.
    char b[16];
    std::snprintf(b, sizeof b, "%02x%02x%02x%02x", unsigned(channel & 0xff), unsigned((channel >> 8) & 0xff),
                  unsigned((channel >> 16) & 0xff), unsigned((uint32_t(channel) >> 24) & 0xff));
    return std::string("163 ") + b;
}

struct Channels : ::testing::Test {
    eng::test::PanelTest<ChattingChannelListPanel> t{[] {
        TextManager::GetInstance()->Add({"CHAT_CHANNEL_TEXT", "Ch %d"});
    }};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    std::vector<eng::ui::Widget*> rows() { return t.panel()->Named<eng::ui::ListView>("channelList")->items(); }
    // The row is found by its button's tag, which holds the channel number, not by its place in
    // the list. False means that no row carries the tag or that the tap did not land.
    bool touchChannel(int channel) {
        for (eng::ui::Widget* row : rows()) {
            auto* b = eng::test::FindNode<eng::ui::Button>(row, "channelButton");
            if (b && b->tag() == channel) {
                const bool tapped = t.h().tap(b);
                t.frame();
                return tapped;
            }
        }
        return false;
    }
};

TEST_F(Channels, TwentyRowsThePlayersChannelAndTheLastWithoutDivider) {
    const std::vector<eng::ui::Widget*> r = rows();
    ASSERT_EQ(r.size(), 20u);
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(r[i], "channelName")->text(), "Ch " + std::to_string(i + 1));
        // Rows 0 to 18 must have the divider; for row 19, i + 1 equals the size and the node must
        // be absent.
        EXPECT_EQ(eng::test::FindNode(r[i], "channelLine") != nullptr, i + 1 < r.size());
    }
    // The channel is read from the user, so the check does not depend on which one the fixture
    // starts with.
    const int32_t own = t.world().user()->GetChatChannel();
    EXPECT_EQ(t.panel()->Named<eng::Label>("channelCurrent")->text(), "Ch " + std::to_string(own));
}

TEST_F(Channels, AnotherChannelIsAskedForAndTheOwnOneSendsNothing) {
    // The server puts the player on channel 7; the box shows it on the next show.
    PacketBuilder moved(GameMessage::ChangeChannelRes);
    moved.i32(7);
    // ProcessPacket takes a pointer, so the packet needs a named variable to live in.
    PacketBase answer = moved.packet();
    t.world().world()->ProcessPacket(&answer);
    ASSERT_EQ(t.world().user()->GetChatChannel(), 7);
    t.panel()->HidePanel(false);
    t.panel()->ShowPanel();
    EXPECT_EQ(t.panel()->Named<eng::Label>("channelCurrent")->text(), "Ch 7");
    const int32_t own = 7, other = 8;
    // Marked once for both touches: the single line expected at the end also proves that the touch
    // on channel 7 added nothing before it.
    t.mark();
    ASSERT_TRUE(touchChannel(own)) << own;
    EXPECT_EQ(t.requests(), Lines{});
    ASSERT_TRUE(touchChannel(other));
    EXPECT_EQ(t.requests(), Lines{changeBytes(other)});
    // Asking for a channel does not close the list.
    EXPECT_TRUE(t.panel()->isVisible());
}

}  // namespace channel_list_test
