// The offline hunting field dialog on the logged-in player: the region id it
// was given sent on confirm (0 gives the choice up) under the waiting
// overlay, nothing sent on close, both closing it, and its layouts by
// language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Field/FieldOfflineHuntingInfoPanel.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace field_offline_hunting_info_test {

using eng::test::FindNode;
using Dialog = eng::test::PanelTest<FieldOfflineHuntingInfoPanel>;

// True only when the controller has a waiting panel and that panel is visible; a null panel counts
// as not waiting, so a check made before any request does not dereference it.
bool waiting() {
    const ResponseWaitingPanel* r = GameController::GetInstance()->responseWaitingPanel();
    return r && r->isVisible();
}

TEST(FieldOfflineHuntingInfo, ConfirmSendsTheRegionIdItWasGivenAndCloses) {
    struct Case {
        int regionId;
        // The id's 16 bits in hex, low byte first: 318 is 0x013e and gives "3e01", and -2 is
        // 0xfffe in two's complement and gives "feff".
        std::string body;
    };
    // 0 gives the offline hunting field up; the id goes as 16 bits.
    const Case cases[] = {{101, "6500"}, {0, "0000"}, {318, "3e01"}, {-2, "feff"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regionId);
        Dialog t(PanelType::FieldOfflineHuntingInfoPanel,
                 [&](PanelManager&) { ShowFieldOfflineHuntingInfoPanel(c.regionId); });
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(t.panel()->RegionId(), c.regionId);
        // Checked before the tap, so that the overlay found afterwards can only come from the
        // confirm.
        EXPECT_FALSE(waiting());
        ASSERT_TRUE(t.tap("confirm"));
        // Compares the whole list, so a second request or a different one sent by the same tap
        // fails too.
        EXPECT_EQ(t.requests(), std::vector<std::string>{"408 " + c.body});
        EXPECT_TRUE(waiting()) << "the request waits for its answer";
        EXPECT_EQ(t.sounds(), std::vector<std::string>{Dialog::sound("SOUND_EFFECT_BUTTON")});
        EXPECT_EQ(t.panel(), nullptr);
    }
}

TEST(FieldOfflineHuntingInfo, CloseSendsNothingAndTheNextOpeningBuildsAFreshDialog) {
    Dialog t(PanelType::FieldOfflineHuntingInfoPanel, [](PanelManager&) { ShowFieldOfflineHuntingInfoPanel(205); });
    ASSERT_TRUE(t.ready()) << t.error();
    // Read while the dialog is still open, so the value includes the step its own show took; after
    // the close it must be exactly one lower.
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    ASSERT_TRUE(t.tap("close"));
    EXPECT_EQ(t.requests(), std::vector<std::string>{});
    EXPECT_EQ(t.sounds(), std::vector<std::string>{Dialog::sound("SOUND_EFFECT_BUTTON")});
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z - 1) << "its show's z-order given back";
    // Opens with a different id than the 205 before, so an id kept from the closed dialog would
    // show up in the check below.
    ShowFieldOfflineHuntingInfoPanel(0);
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.panel()->RegionId(), 0);
    EXPECT_TRUE(t.h().isShown(t.panel()));
}

TEST(FieldOfflineHuntingInfo, TheDescriptionsMoveByLanguageAndTheButtonsStandApart) {
    struct Case {
        int8_t language;
        // Fractions of the window height h: 0.566 of 390 puts the message at 220.74, and 0.43 puts
        // the description at 167.7 instead of 156.
        float messageY, descriptionY;
    };
    // Must match the window height checked in the loop, since both expected y positions are scaled
    // from it.
    constexpr float h = 390;
    // English-like display lifts the first; Japanese and Chinese the second.
    const Case cases[] = {{TEXT_LANGUAGE_ENGLISH, 0.566f, 0.4f},  {TEXT_LANGUAGE_THAI, 0.566f, 0.4f},
                          {TEXT_LANGUAGE_KOREAN, 0.5f, 0.4f},     {TEXT_LANGUAGE_JAPANESE, 0.5f, 0.43f},
                          {TEXT_LANGUAGE_CHINESE, 0.5f, 0.43f},   {TEXT_LANGUAGE_CHINESE_TRADITIONAL, 0.5f, 0.43f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        Dialog t(PanelType::FieldOfflineHuntingInfoPanel, [&](PanelManager&) {
            // The language is set before the dialog opens, because the expected positions are
            // those of a dialog built under it.
            TextManager::GetInstance()->Init(c.language);
            ShowFieldOfflineHuntingInfoPanel(101);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        const FieldOfflineHuntingInfoPanel* p = t.panel();
        EXPECT_NEAR(FindNode(p, "message")->position().y, h * c.messageY, 0.01f);
        EXPECT_NEAR(FindNode(p, "description")->position().y, h * c.descriptionY, 0.01f);
        EXPECT_EQ(FindNode(p, "window")->contentSize(), eng::Size(544, 390));
        // The buttons keep the same places in each language: x is a share of the width 544, here
        // 190.4 and 353.6 for confirm, while y is 0.15 of 279, or 41.85, and not of the window's
        // 390.
        EXPECT_EQ(FindNode(p, "close")->position(), eng::Vec2(float(544 * 0.35), float(279 * 0.15)));
        EXPECT_EQ(FindNode(p, "confirm")->position(), eng::Vec2(float(544 * 0.65), float(279 * 0.15)));
    }
}

}  // namespace field_offline_hunting_info_test
