// The status side of the character screen, which sits in no slot, once
// through its life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h): the status tab with its upgrade panel, and
// the two soul-stone dialogs it opens.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterStatusUpgradePanel.h"
#include "Classes/Character/ReincarnationPanel.h"
#include "Classes/Character/SoulStrengthPanel.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "platform/engine/Engine.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"

namespace status_smoke {

using eng::test::HostSmokeRow;

CharacterFrames SmokeFrames() {
    const eng::Size v = eng::engine().visibleSize();
    return CharacterFrames{eng::Size(1160, 610), eng::Size(527, 590), eng::Size(606, 590),
                           eng::Vec2(0.535f * v.width, 0.45f * v.height), eng::Vec2(0.237f * 1160, 0.5f * 610),
                           eng::Vec2(0.728f * 1160, 0.5f * 610)};
}

// Uses left for the soul strengthening dialog to open on.
void GiveSoulStrengthUses() {
    ContentQuotaManager* quotas = World::GetInstance()->GetUser()->GetContentQuotaManager();
    if (!quotas->FindContentQuota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1))
        quotas->Add(eng::test::WorldPlayer::Quota(CONTENT_QUOTA_STRENGTHEN_SOUL, 1, 4));
}

void closeTab(eng::Node* host) {
    static_cast<PanelBase*>(host)->HidePanel(false);
    eng::releaseAtFrameEnd(host);
}

template <class D>
eng::Node* makeDialog(eng::Node* scene) {
    D* d = eng::create<D>();
    if (!d) return nullptr;
    d->Init(scene);
    EXPECT_FALSE(d->isVisible()) << "built hidden";
    d->ShowPanel();
    return d;
}

// No closes the dialog and sends nothing.
void tapNo(eng::test::Headless& h, eng::Node* host) {
    auto* d = static_cast<SoulStoneDialogPanel*>(host);
    EXPECT_TRUE(d->IsComplete());
    EXPECT_TRUE(d->isSwallowingTouches());
    ASSERT_TRUE(h.tap(eng::test::FindNode(d, "no")));
    EXPECT_FALSE(d->isVisible());
}

const std::vector<HostSmokeRow> kStatusSmokeHosts = {
    {"SoulStrengthPanel", "withUses",
     [](eng::Node* scene) {
         GiveSoulStrengthUses();
         return makeDialog<SoulStrengthPanel>(scene);
     },
     tapNo, nullptr},
    {"ReincarnationPanel", "alone", [](eng::Node* scene) { return makeDialog<ReincarnationPanel>(scene); }, tapNo,
     nullptr},
    // After the dialogs, whose first making fills the figure caches: the tab
    // as the screen makes it, shown; its reincarnation dialog opened
    // from its button and closed again.
    {"CharacterStatusPanel", "shown",
     [](eng::Node* scene) -> eng::Node* {
         PanelBase* tab = MakeCharacterStatusTab(scene, SmokeFrames());
         if (!tab) return nullptr;
         EXPECT_FALSE(tab->isVisible()) << "built hidden";
         tab->ShowPanel();
         return tab;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* tab = static_cast<CharacterStatusPanel*>(host);
         CharacterStatusUpgradePanel* up = tab->upgradePanel();
         ASSERT_NE(up, nullptr);
         EXPECT_TRUE(h.isShown(up));
         EXPECT_TRUE(h.isShown(eng::test::FindNode(tab, "power")));
         ASSERT_TRUE(h.tap(eng::test::FindNode(up, "reincarnation")));
         ASSERT_NE(up->reincarnationPanel(), nullptr);
         EXPECT_TRUE(h.isShown(up->reincarnationPanel()));
         h.panelScreenshot(eng::test::SmokePictureName("ReincarnationPanel", "fromTheTab"));
         tapNo(h, up->reincarnationPanel());
     },
     closeTab},
};

struct StatusSmoke : eng::test::SmokeInWorld {};

TEST_F(StatusSmoke, EveryStatusHostShowsAndLeavesNothing) {
    eng::test::ExpectHostRowsDistinct(kStatusSmokeHosts);
    walk(kStatusSmokeHosts);
}

}  // namespace status_smoke
