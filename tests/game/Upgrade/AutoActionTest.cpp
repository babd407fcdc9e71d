// The auto-action waiting popup in slot 56 on the virtual clock: 3 shown at
// once, one number a second of frame time (a long frame counting once), the
// region re-entry sent once and the popup closed from inside the manager's
// update, the duel repeat's event whose receiver closes the popup at once,
// the cancel, a hidden popup that does not count, and the two display modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Upgrade/AutoActionPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "platform/engine/Label.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
namespace uf = upgrade_fixtures;
using Lines = std::vector<std::string>;

constexpr int kSecond = 60;  // frames

struct Popup : ::testing::Test {
    explicit Popup(int32_t kind = AutoActionPanel::REGION, int8_t language = -1)
        : t(PanelType::AutoActionPanel, [kind, language](PanelManager&) {
              if (language >= 0) TextManager::GetInstance()->Init(language);
              uf::addTexts();
              TextManager::GetInstance()->Add({"AUTO_ENTRANCE_WAITING", language >= 0 ? "Waiting" : "Again in %d s"});
              // The lobby HUD opens the popup in the lobby (region 0); the
              // region to re-enter is the one chosen last in the region window.
              World::GetInstance()->SetRegionId(0);
              World::GetInstance()->SetLastEnteredRegionId(4);
              ShowAutoEntrance(kind);
          }) {}
    PanelTest<AutoActionPanel> t;
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    std::string message() { return t.node<eng::Label>("message") ? t.node<eng::Label>("message")->text() : ""; }
    Lines entries() {
        Lines out;
        for (const std::string& r : t.requests())
            if (r.rfind("277 ", 0) == 0) out.push_back(r);
        return out;
    }
};

TEST_F(Popup, CountsDownOneNumberASecondAndReentersTheRegionOnce) {
    // Opened in the fixture's first frame: 3 then.
    EXPECT_EQ(message(), "Again in 3 s");
    EXPECT_EQ(t.node("number"), nullptr) << "one line in English";
    t.frame(kSecond - 2);
    EXPECT_EQ(message(), "Again in 3 s");
    t.frame(2);
    EXPECT_EQ(message(), "Again in 2 s");
    t.frame(kSecond);
    EXPECT_EQ(message(), "Again in 1 s");
    EXPECT_TRUE(entries().empty());
    t.frame(kSecond);
    EXPECT_EQ(entries(), Lines{"277 040001"}) << "the region chosen last (4), automatic; not the lobby's 0";
    EXPECT_EQ(t.panel(), nullptr) << "closed from inside the manager's update";
    t.frame(kSecond);
    EXPECT_EQ(entries(), Lines{"277 040001"}) << "once";
    EXPECT_EQ(t.h().liveObjects()["AutoActionPanel"], 0);
}

TEST_F(Popup, ALongFrameCountsOnceAndTheNextFramesCatchUp) {
    AutoActionPanel* p = t.panel();
    ASSERT_EQ(p->Countdown(), 2) << "3 shown";
    p->UpdateUi(2.5f);
    EXPECT_EQ(message(), "Again in 2 s");
    p->UpdateUi(0);
    EXPECT_EQ(message(), "Again in 1 s");
    p->UpdateUi(0);
    EXPECT_EQ(message(), "Again in 1 s") << "half a second left over";
    EXPECT_TRUE(entries().empty());
}

TEST_F(Popup, CancelSendsNothingAndTakesOneRepeatBadge) {
    World* world = World::GetInstance();
    world->AddNotification(2);
    world->AddNotification(2);
    t.mark();
    ASSERT_TRUE(t.tap("cancel"));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(world->GetNotificationCount(2), 1);
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
    t.frame(4 * kSecond);
    EXPECT_TRUE(entries().empty());
    // Again with no badge: it stays 0.
    ShowAutoEntrance(AutoActionPanel::DUEL);
    t.frame();
    ASSERT_TRUE(t.tap("cancel"));
    EXPECT_EQ(world->GetNotificationCount(2), 0);
}

TEST_F(Popup, AHiddenPopupDoesNotCount) {
    t.panel()->HidePanel(false);
    t.frame(5 * kSecond);
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.panel()->Countdown(), 2);
    EXPECT_TRUE(entries().empty());
}

struct DuelPopup : Popup {
    DuelPopup() : Popup(AutoActionPanel::DUEL) {}
};

TEST_F(DuelPopup, TheDuelRepeatPostsItsEventWhoseReceiverClosesThePopup) {
    // The duel search closes the popup as it hears the event, inside the
    // popup's own countdown step.
    int heard = 0;
    GameController::GetInstance()->SetPacketObserver([&](GameController::PacketReceiver, const PacketBase& p) {
        if (p.type() != ClientEvent::AutoEntranceEvent) return;
        ++heard;
        PanelManager::GetInstance()->HidePanel(PanelType::AutoActionPanel);
    });
    t.frame(3 * kSecond + 2);
    GameController::GetInstance()->SetPacketObserver(nullptr);
    EXPECT_GE(heard, 1);
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_TRUE(entries().empty()) << "no region entry for a duel";
    EXPECT_EQ(t.h().liveObjects()["AutoActionPanel"], 0);
}

struct KoreanPopup : Popup {
    KoreanPopup() : Popup(AutoActionPanel::REGION, TEXT_LANGUAGE_KOREAN) {}
};

TEST_F(KoreanPopup, TheTextStandsAloneAndTheNumberCounts) {
    EXPECT_EQ(message(), "Waiting");
    Lines numbers;
    for (int s = 0; s < 4; ++s) {
        if (auto* n = t.node<eng::Label>("number")) numbers.push_back(n->text());
        t.frame(kSecond);
    }
    EXPECT_EQ(numbers, (Lines{"3", "2", "1"})) << "0 shows in the frame the popup acts and closes";
    EXPECT_EQ(entries().size(), 1u);
}

}  // namespace
