// The character screens' hosts that sit in no slot once through their life
// on the world scene of a logged-in player (tests/support/PanelSmoke.h).
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Character/ChangeNicknamePanel.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace {

using eng::test::HostSmokeRow;

const std::vector<HostSmokeRow> kCharacterSmokeHosts = {
    // Built on the world scene hidden, shown with its confirm button.
    {"ChangeNicknamePanel", "empty",
     [](eng::Node* scene) -> eng::Node* {
         ChangeNicknamePanel* panel = eng::create<ChangeNicknamePanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         EXPECT_FALSE(panel->isVisible()) << "built hidden";
         panel->ShowPanel();
         return panel;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* panel = static_cast<ChangeNicknamePanel*>(host);
         EXPECT_TRUE(panel->isVisible());
         EXPECT_TRUE(h.isShown(eng::test::FindNode(panel, "confirm")));
     },
     [](eng::Node* host) {
         static_cast<ChangeNicknamePanel*>(host)->HidePanel(false);
         eng::releaseAtFrameEnd(host);
     }},
};

struct CharacterSmoke : eng::test::SmokeInWorld {};

TEST_F(CharacterSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) {
    eng::test::ExpectHostRowsDistinct(kCharacterSmokeHosts);
    walk(kCharacterSmokeHosts);
}

}  // namespace
