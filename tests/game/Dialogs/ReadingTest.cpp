// The reading dialogs: the description's two aliases (a missing one shows
// as such) and its closing; the notice detail showing each touched notice,
// hidden and shown again by its owner, its sizes by language, and a slot
// the store does not hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Social/Notice.h"
#include "platform/engine/Label.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::PanelTest;

TEST(Description, ShowsBothAliasesTextsAMissingOneAsSuchAndConfirmCloses) {
    // Only the title's text is added before the opening. The second alias is left out on purpose,
    // and the dialog shows it as "Invalid : " followed by the alias, so a missing text can be seen
    // and traced.
    PanelTest<ShowDescriptionPanel> t(PanelType::ShowDescriptionPanel, [](PanelManager&) {
        TextManager::GetInstance()->Add({"ITEM_SCROLL_TITLE", "Skill scroll"});
        ShowDescription("ITEM_SCROLL_TITLE", "ITEM_SCROLL_NOWHERE");
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.node<eng::Label>("title")->text(), "Skill scroll");
    EXPECT_EQ(t.node<eng::Label>("message")->text(), "Invalid : ITEM_SCROLL_NOWHERE");
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.panel(), nullptr);
}

ClientGamePacket::NoticeInfo readingNotice(const std::string& title, const std::string& body) {
    ClientGamePacket::NoticeInfo n;
    n.SetTitle(title);
    n.SetBody(body);
    return n;
}

TEST(NoticeDetail, EachTouchedNoticeShowsItsTextsAndExitOnlyHidesIt) {
    PanelTest<ShowNoticeDetailPanel> t;
    ASSERT_TRUE(t.ready()) << t.error();
    Notice* notices = World::GetInstance()->GetNotice();
    ASSERT_TRUE(notices->LoadNotice(readingNotice("Older", "The older text.")));
    // The notice loaded last takes index 0, so "Newest" is at 0 and "Older" moves to 1.
    ASSERT_TRUE(notices->LoadNotice(readingNotice("Newest", "The newest text.")));
    ShowNoticeDetailPanel* d = t.panel();
    EXPECT_EQ(eng::test::FindNode(d, "confirm")->isVisible(), false);
    // This is taken while the dialog is on show, so it includes the dialog's own step. That is why
    // hiding it is expected to give z - 1.
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    for (int index : {0, 1, 0}) {
        SCOPED_TRACE(index);
        // In the first round this hides the open dialog; in the later ones the exit has already
        // hidden it. A second hide must not give back another step, or the order would end at z -
        // 2. SetData comes before ShowPanel, so the dialog opens on the chosen notice.
        d->HidePanel();
        d->SetData(index);
        d->ShowPanel();
        t.frame();
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "title")->text(), index == 0 ? "Newest" : "Older");
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "message")->text(), index == 0 ? "The newest text." : "The older text.");
        ASSERT_TRUE(t.tap("exit"));
        EXPECT_EQ(t.panel(), d) << "the same dialog, kept by its owner";
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z - 1) << "the show's step given back";
    }
    // A slot the store does not hold: one line, the texts left.
    const size_t lines = eng::test::logCount("ERROR,no notice at index:40", eng::test::Match::Part);
    // Index 40 is far past the two notices loaded. SetData and ShowPanel together may log just one
    // line, and the title stays "Newest" from the last round, which showed index 0.
    d->SetData(40);
    d->ShowPanel();
    EXPECT_EQ(eng::test::logCount("ERROR,no notice at index:40", eng::test::Match::Part), lines + 1);
    EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "title")->text(), "Newest");
}

TEST(NoticeDetail, KoreanKeepsTheLargerSizesChineseAndTheOthersSmaller) {
    PanelTest<ShowNoticeDetailPanel> t;
    ASSERT_TRUE(t.ready()) << t.error();
    struct Case {
        int8_t language;
        float title, message;
    };
    for (const Case& c : {Case{TEXT_LANGUAGE_KOREAN, 27, 23}, Case{TEXT_LANGUAGE_CHINESE, 24, 20},
                          Case{TEXT_LANGUAGE_CHINESE_TRADITIONAL, 24, 20}, Case{TEXT_LANGUAGE_ENGLISH, 23, 18},
                          Case{TEXT_LANGUAGE_THAI, 23, 18}, Case{TEXT_LANGUAGE_JAPANESE, 23, 18}}) {
        SCOPED_TRACE(int(c.language));
        eng::test::TextLanguage textLanguage(c.language);
        // The sizes are chosen while the dialog is built, so each language needs one of its own,
        // made after the language is set. The fixture's dialog was built before that and cannot
        // serve.
        ShowNoticeDetailPanel* d = eng::create<ShowNoticeDetailPanel>();
        d->Init(t.world().scene());
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "title")->fontSize(), c.title);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "message")->fontSize(), c.message);
        // The dialog was made here and not by the fixture, so the loop has to release it itself,
        // at the end of the frame.
        eng::releaseAtFrameEnd(d);
    }
}

}  // namespace
