// The region window's lower box on the logged-in player, built under a
// detail panel as the window builds it: the offline hunting box for the
// current offline field, another defeated field and a field whose boss
// stands; the button's three roads; the change answer turning the box at
// once; the clear reward and what missing rows do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Field/FieldOfflineHuntingInfoPanel.h"
#include "Classes/Field/OfflineHuntingBoxPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallenge.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Field/OfflineBoxHost.h"
#include "tests/game/Field/OfflineHuntingTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace offline_hunting_box_test {

using namespace offline_hunting_tables;
using eng::test::FindNode;

using offline_box_host::BoxHost;
using Box = eng::test::PanelTest<BoxHost>;

using offline_box_host::kDefeated;
using offline_box_host::kOffline;
using offline_box_host::kStanding;
using offline_box_host::standWorld;

// A missing label reads "(none)", so a comparison fails with a readable value instead of following
// a null pointer.
std::string text(const eng::Node* host, const char* name) {
    const auto* l = FindNode<eng::Label>(host, name);
    return l ? l->text() : "(none)";
}

// What the box has to show for one region: the overlay, the button's label, the information text,
// both text colours, and whether the clear reward is there.
struct Face {
    bool overlay;
    std::string label;
    eng::Color4B labelColour;
    std::string info;
    eng::Color4B infoColour;
    bool rewardBox;
};

TEST(OfflineHuntingBox, EachFieldShowsItsFace) {
    // The two greys differ on purpose in the comparison: the button's label is dimmed to 179, the
    // information text to 166.
    const eng::Color4B white = eng::Color4B::WHITE, grey(179, 179, 179, 255), engineGrey(166, 166, 166, 255);
    struct Case {
        const char* what;
        int region;
        Face face;
    };
    const Case cases[] = {
        {"the offline field", kOffline, {false, "Hunting here", white, "Hard Old Mill", white, false}},
        {"another defeated field", kDefeated, {true, "Hunt here", grey, "Not the offline field", engineGrey, false}},
        {"a field whose boss stands", kStanding,
         {true, "Hunt here", grey, "Not the offline field", engineGrey, true}},
    };
    // One world and one box serve the three cases, so the box also has to turn from one face to
    // the next: the overlay comes on after the first case, the reward box after the second.
    Box t(standWorld);
    ASSERT_TRUE(t.ready()) << t.error();
    BoxHost* host = t.panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->box.SetRegion(c.region);
        // The host's UpdateUi runs both updates of the box, the offline part and then the clear
        // reward. SetRegion comes first, as both work on the region it sets.
        host->UpdateUi(0);
        EXPECT_EQ(FindNode(host, "offlineOverlay")->isVisible(), c.face.overlay);
        EXPECT_EQ(text(host, "offlineLabel"), c.face.label);
        EXPECT_EQ(FindNode<eng::Label>(host, "offlineLabel")->textColor(), c.face.labelColour);
        EXPECT_EQ(text(host, "offlineInfo"), c.face.info);
        EXPECT_EQ(FindNode<eng::Label>(host, "offlineInfo")->textColor(), c.face.infoColour);
        EXPECT_EQ(FindNode(host, "clearRewardBox")->isVisible(), c.face.rewardBox);
    }
}

// The current field is given up at once; another opens the dialog with its
// id and sends nothing yet; a standing boss is only told.
TEST(OfflineHuntingBox, TheButtonGivesUpAsksOrTells) {
    struct Case {
        const char* what;
        int region;
        // Message number and body in hex: "408 0000" is the change request with region 0 as a
        // 16-bit value, which gives the offline field up.
        std::vector<std::string> sent;
        int dialogRegion;  // -1: no dialog
        bool told;
    };
    const Case cases[] = {
        {"the offline field", kOffline, {"408 0000"}, -1, false},
        {"another defeated field", kDefeated, {}, kDefeated, false},
        {"a field whose boss stands", kStanding, {}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, since a tap may leave a dialog, a request or a message behind
        // that the next case would count as its own.
        Box t(standWorld);
        ASSERT_TRUE(t.ready()) << t.error();
        t.panel()->box.SetRegion(c.region);
        t.panel()->UpdateUi(0);
        t.mark();
        ASSERT_TRUE(t.tap("offlineButton"));
        EXPECT_EQ(t.requests(), c.sent);
        EXPECT_EQ(t.sounds(), std::vector<std::string>{Box::sound("SOUND_EFFECT_BUTTON")});
        // The cast gives null both for an empty slot and for a panel of another type, and the line
        // below turns that into -1.
        const auto* dialog = dynamic_cast<FieldOfflineHuntingInfoPanel*>(
            PanelManager::GetInstance()->GetPanel(PanelType::FieldOfflineHuntingInfoPanel));
        EXPECT_EQ(dialog ? dialog->RegionId() : -1, c.dialogRegion);
        // The message takes some frames to appear, so the texts on screen are polled. The limit
        // matters for the two cases that expect no message: they wait it out and end with false.
        const bool told = t.world().until([&] {
            for (const auto& shown : t.h().visibleTexts())
                if (shown.text == "Defeat the boss first") return true;
            return false;
        }, 30);
        EXPECT_EQ(told, c.told);
    }
}

// The change answer turns the box of the selected field at once, without a
// stage touch: made the offline field, then given up.
TEST(OfflineHuntingBox, TheChangeAnswerTurnsTheBoxAtOnce) {
    Box t(standWorld);
    ASSERT_TRUE(t.ready()) << t.error();
    BoxHost* host = t.panel();
    host->box.SetRegion(kDefeated);
    host->UpdateUi(0);
    ASSERT_TRUE(FindNode(host, "offlineOverlay")->isVisible());
    // 103 makes the selected field the offline one, so the overlay goes; 0 gives it up and the
    // overlay returns. The casts give both values one type, which the braced list needs.
    for (int16_t now : {int16_t(kDefeated), int16_t(0)}) {
        PacketBuilder changed(GameMessage::ChangeOfflineRegionRes);
        changed.i16(now);
        const PacketBase p = changed.packet();
        // Only the world gets the answer here, not the controller, and only updateOfflineField
        // follows. The turn therefore has to come from the player's record as the box reads it,
        // without help from a full refresh.
        World::GetInstance()->ProcessPacket(&p);
        host->box.updateOfflineField();
        EXPECT_EQ(FindNode(host, "offlineOverlay")->isVisible(), now == 0) << now;
        EXPECT_EQ(text(host, "offlineLabel"), now == 0 ? "Hunt here" : "Hunting here");
    }
}

// The expected values come from the reward row of standWorld for region 104: grocery 2010, 1500 of
// it. The name and the icon follow from the grocery id, the count from the reward value.
TEST(OfflineHuntingBox, TheClearRewardNamesTheBossesRewardAndItsCount) {
    Box t(standWorld);
    ASSERT_TRUE(t.ready()) << t.error();
    BoxHost* host = t.panel();
    host->box.SetRegion(kStanding);
    host->UpdateUi(0);
    EXPECT_TRUE(t.h().isShown(FindNode(host, "clearRewardBox")));
    EXPECT_EQ(text(host, "rewardCount"), "x1500");
    EXPECT_EQ(text(host, "rewardName"), "Soul stone");
    EXPECT_EQ(FindNode<eng::Sprite>(host, "rewardIcon")->frameName(), "grocery_2010.png");
    // The next field has no reward row: logged, the box stays with what it showed.
    host->box.SetRegion(kStanding + 50);
    // Region 154 gets a region row but no reward row, and its boss is not defeated. The reward
    // update thus reaches the lookup and fails there, leaving "x1500" from region 104.
    AddRegion(kStanding + 50, kField);
    // Counted before the refresh and compared as a difference, so that lines logged earlier do not
    // matter.
    const size_t logged = eng::test::logCount("ERROR,Invalid BossChallengeRewardData");
    host->UpdateUi(0);
    EXPECT_EQ(eng::test::logCount("ERROR,Invalid BossChallengeRewardData"), logged + 1);
    EXPECT_TRUE(FindNode(host, "clearRewardBox")->isVisible());
    EXPECT_EQ(text(host, "rewardCount"), "x1500");
}

TEST(OfflineHuntingBox, AnOfflineFieldWithoutARegionRowIsLoggedAndKeepsItsInformation) {
    Box t(standWorld);
    ASSERT_TRUE(t.ready()) << t.error();
    BoxHost* host = t.panel();
    // The first refresh, on a field that is not the offline one, puts in the information text that
    // has to survive the failed one below.
    host->box.SetRegion(kDefeated);
    host->UpdateUi(0);
    PacketBuilder changed(GameMessage::ChangeOfflineRegionRes);
    changed.i16(1777);
    const PacketBase p = changed.packet();
    World::GetInstance()->ProcessPacket(&p);
    // 1777 is now both the selected and the offline field, but has no region row. The button's
    // label turns before the row is looked up, while the information needs the row's difficulty
    // and name, so it keeps its old text.
    host->box.SetRegion(1777);
    host->box.updateOfflineField();
    EXPECT_EQ(eng::test::logCount("ERROR,invalid region id, regionId:1777"), 1u);
    EXPECT_EQ(text(host, "offlineLabel"), "Hunting here");
    EXPECT_EQ(text(host, "offlineInfo"), "Not the offline field") << "the information before stays";
}

}  // namespace offline_hunting_box_test

namespace offline_hunting_box_test {

// The information label's font size, text box and height in its parent depend on the language.
// Japanese differs most: a smaller font in a taller box, placed a little higher.
TEST(OfflineHuntingBox, TheInformationLabelByLanguage) {
    struct Case {
        int8_t language;
        float size;
        eng::Size box;
        float fy;
    };
    const Case cases[] = {{TEXT_LANGUAGE_KOREAN, 22, {260, 160}, 0.3f},
                          {TEXT_LANGUAGE_ENGLISH, 22, {260, 160}, 0.3f},
                          {TEXT_LANGUAGE_JAPANESE, 17, {260, 200}, 0.34f},
                          {TEXT_LANGUAGE_CHINESE, 18, {260, 160}, 0.3f},
                          {TEXT_LANGUAGE_CHINESE_TRADITIONAL, 18, {260, 160}, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        // The language is set before the texts are added and before the box is built. The test
        // calls no refresh of its own, as it is the built layout that counts.
        Box t([&] {
            TextManager::GetInstance()->Init(c.language);
            standWorld();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        const auto* info = FindNode<eng::Label>(t.panel(), "offlineInfo");
        EXPECT_EQ(info->fontSize(), c.size);
        EXPECT_EQ(info->box(), c.box);
        // The position is a share of the parent's size: 135 * 0.3 = 40.5 and, in Japanese, 135 *
        // 0.34 = 45.9. Across, 165 is the middle of 330.
        EXPECT_NEAR(info->position().y, 135 * c.fy, 0.01f) << "in the 330 x 135 box";
        EXPECT_NEAR(info->position().x, 165, 0.01f);
    }
}

// Through the test peer: a defeated field chosen in its dialog goes to the
// server, whose answer makes it the offline field, and the box turns.
TEST(OfflineHuntingBox, ADefeatedFieldBecomesTheOfflineFieldThroughItsRequestAndAnswer) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    // The peer's script: it waits for request 408 with region 103 and then sends answer 409 with
    // the same region. Without the request the answer does not come, and the wait below fails.
    player.afterLists = "expect 408 i16:" + std::to_string(kDefeated) + "\nsend 409 i16:" + std::to_string(kDefeated) + "\n";
    Box t(standWorld, player);
    ASSERT_TRUE(t.ready()) << t.error();
    BoxHost* host = t.panel();
    host->box.SetRegion(kDefeated);
    host->UpdateUi(0);
    ASSERT_EQ(text(host, "offlineLabel"), "Hunt here");
    ASSERT_TRUE(t.tap("offlineButton"));
    auto* dialog = dynamic_cast<FieldOfflineHuntingInfoPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::FieldOfflineHuntingInfoPanel));
    ASSERT_NE(dialog, nullptr);
    // The button is looked up under the dialog, which is a panel of its own beside the host.
    ASSERT_TRUE(t.h().tap(FindNode(dialog, "confirm")));
    User* user = World::GetInstance()->GetUser();
    // The answer comes over the connection some frames later, so the test waits until the player's
    // record holds the new region. Refreshing the box before that would show the old face.
    ASSERT_TRUE(t.world().until([&] { return user->GetRecord().offlineRegion() == kDefeated; }))
        << "the answer did not arrive";
    host->UpdateUi(0);
    EXPECT_EQ(text(host, "offlineLabel"), "Hunting here");
    EXPECT_FALSE(FindNode(host, "offlineOverlay")->isVisible());
}

}  // namespace offline_hunting_box_test
