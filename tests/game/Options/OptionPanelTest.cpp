// The options window on the logged-in player in the world scene: what each
// option does (the platform's calls, the requests, the panels it opens, the
// texts it shows), the switches' looks from their owners, the layouts by
// language and by the player record, the answers it hears, and the backup it
// sends on close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Options/OptionPanel.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "platform/app/Jni.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace option_panel_test {

using Lines = std::vector<std::string>;
using O = OptionPanel;

// Looks the text up at the moment of the call, so an expected value follows whatever language and
// added texts are in force then.
std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// Opens the window once per test. Members are built in declaration order, so t has run its opener
// before pm asks for the panel manager. SetUp stops a test whose window did not come up, before
// its body touches a null panel.
struct Options : ::testing::Test {
    eng::test::PanelTest<OptionPanel> t{PanelType::OptionPanel, [](PanelManager&) { ShowOption(); }};
    eng::test::TextLanguage language;
    PanelManager* pm = PanelManager::GetInstance();
    // Index into the platform's call record where platform() starts reading. It is 0 until the
    // first mark(), which would make platform() return the calls made while the window was opening
    // too.
    size_t jniMark = 0;
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // Moves both starting points together: t's own for the requests and sounds, and jniMark for
    // the platform's calls. Moving one alone would let calls from an earlier step into an exact
    // list comparison.
    void mark() {
        t.mark();
        jniMark = t.h().jni().calls().size();
    }
    // The platform's calls since mark(): "method args".
    Lines platform() {
        Lines out;
        const auto& calls = t.h().jni().calls();
        for (size_t i = jniMark; i < calls.size(); ++i) {
            std::string line = calls[i].method;
            // Strings come out in quotes and booleans bare, which is why expected lines read like
            // share "..." and setIGAWorksPushOn false.
            for (const plat::JniValue& a : calls[i].args) line += " " + a.toString();
            // Event logging is left out so that the exact comparisons hold whether or not a step
            // also writes a log event.
            if (calls[i].method != "writeEventLog") out.push_back(line);
        }
        return out;
    }
    // Gives the newest queued message, or an empty string when nothing is queued, so a message
    // that was not sent shows up as a mismatch rather than a read of an empty queue.
    std::string lastMessage() {
        const auto& q = GameController::GetInstance()->systemMessageQueue();
        return q.empty() ? "" : q.back().text;
    }
    // Shows the option's tab and presses it; no frame runs after the touch
    // ends, so a toast it queued is still in the queue.
    void press(int option) {
        // The option has to be on the page being shown before it can be tapped, and the frame lets
        // the new page settle first. changeTab is called directly, so the tab's own button sound
        // is not added to the record.
        t.panel()->changeTab(O::TabOf(option));
        t.frame();
        // A failed ASSERT here leaves press() but not the calling test, which goes on to its own
        // checks. The option number in the message tells which press missed.
        ASSERT_TRUE(t.h().tap(t.node("option" + std::to_string(option)))) << option;
        // A request may have put up the waiting state, and its answer comes only if the test
        // delivers one, so it is taken down by hand before the next step.
        GameController::GetInstance()->HideResponseWaiting();
    }
    // As the connection hands an answer on: the player's record first.
    void deliver(uint16_t type, std::vector<uint8_t> body) {
        PacketBase p(type, body.data(), body.size());
        // Types from CharacterTabOpenEvent upward are the client's own events and skip the
        // player's record. Lower types update the record first, so panels that read it while
        // handling the same packet see the new state.
        if (type < ClientEvent::CharacterTabOpenEvent) t.world().user()->ProcessPacket(&p);
        pm->ProcessPacket(&p);
    }
    StoredData* stored() { return CurrentStoredData(); }
};

TEST_F(Options, EachOptionDoesItsOneThing) {
    // These texts become arguments of platform calls or the address opened, so they are given
    // fixed values here and the expected lines below can be written out in full.
    TextManager::GetInstance()->Add({"TEXT_OPTION_BUG_REPORT_TITLE", "Bug"});
    TextManager::GetInstance()->Add({"TEXT_OPTION_BUG_REPORT_DESC", "What happened"});
    TextManager::GetInstance()->Add({"TEXT_OPTION_BUG_REPORT_ADDR", "help@studio.example"});
    TextManager::GetInstance()->Add({"OPTION_URL_HOMEPAGE", "https://social.example/game"});
    struct Case {
        int option;
        Lines platform;
        Lines requests;
        PanelType opened;
    } cases[] = {
        {O::OPTION_SAVE_ID, {}, {}, PanelType::ConfirmActionPanel},
        {O::OPTION_LOAD_ID, {}, {}, PanelType::ConfirmActionPanel},
        {O::OPTION_BUG_REPORT, {"sendEmail \"Bug\" \"What happened\" \"help@studio.example\""}, {}, PanelType::None},
        {O::OPTION_SHARE,
         {"share \"" + text("SHARE_TITLE") + "\" \"" + text("SHARE_MESSAGE") + "\" \"" + text("SHARE_LINK_ANDROID") + "\""},
         {}, PanelType::None},
        {O::OPTION_GOOGLE, {"goGooglePlay"}, {}, PanelType::None},
        {O::OPTION_LEADER_BOARD, {"showLeaderboard"}, {}, PanelType::None},
        {O::OPTION_ACHIEVEMENT, {"showAchievements"}, {}, PanelType::None},
        {O::OPTION_HOMEPAGE, {"startWebView \"https://social.example/game\""}, {}, PanelType::None},
        {O::OPTION_LOW_QUALITY, {}, {}, PanelType::ConfirmActionPanel},
        {O::OPTION_HELMET_SHOW, {}, {"304 02"}, PanelType::None},
        {O::OPTION_SHIELD_SHOW, {}, {"304 04"}, PanelType::None},
        {O::OPTION_COUPON, {}, {}, PanelType::CouponPanel},
        {O::OPTION_SELECT_LANGUAGE, {}, {}, PanelType::SelectLanguagePanel},
        {O::OPTION_AUTO_TRANSLATION, {}, {"533 01"}, PanelType::None},
        {O::OPTION_ADS_BOOST, {}, {}, PanelType::AdsBoostDescPanel},
    };
    // Case by case the window stays open, and the marks are set before the press, so the expected
    // lists hold exactly what that one press caused. A request is written as its message id
    // followed by the body bytes in hex: "304 02" is message 304 with the single byte 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        mark();
        press(c.option);
        t.frame();
        EXPECT_EQ(platform(), c.platform);
        EXPECT_EQ(t.requests(), c.requests);
        // The whole list is compared, so the press must make one button sound and nothing else.
        EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
        if (c.opened != PanelType::None) {
            EXPECT_NE(pm->GetPanel(c.opened), nullptr);
            // Several cases open the same ConfirmActionPanel. Hiding it here keeps a later case
            // from passing on the panel an earlier one left open, and keeps it from covering the
            // next option.
            pm->HidePanel(c.opened);
            t.frame();
        }
        EXPECT_NE(t.panel(), nullptr);
    }
}

TEST_F(Options, SwitchesShowTheirOwnersStateAndFlipIt) {
    CSoundManager* sound = CSoundManager::GetInstance();
    sound->setBgmVolume(0.3f, false);
    // The volume was changed past the panel, so an update with no time passing makes the switch
    // read its owner again.
    t.panel()->UpdateUi(0);
    EXPECT_TRUE(t.panel()->IsOn(O::OPTION_SOUND_BGM)) << "any volume above 0 is on";
    press(O::OPTION_SOUND_BGM);
    EXPECT_FLOAT_EQ(sound->getBgmVolume(), 0);
    EXPECT_FALSE(t.panel()->IsOn(O::OPTION_SOUND_BGM));
    auto* name = eng::test::FindNode<eng::Label>(eng::test::FindNode(t.panel(), "option3"), "name");
    ASSERT_NE(name, nullptr);
    // The grey is checked while the music is off; the next press turns it on again.
    EXPECT_EQ(name->color(), eng::Color3B(147, 147, 147));
    press(O::OPTION_SOUND_BGM);
    // Switching on sets full volume: the 0.3 from before the switch-off is not brought back.
    EXPECT_FLOAT_EQ(sound->getBgmVolume(), 1);
    EXPECT_TRUE(t.panel()->IsOn(O::OPTION_SOUND_BGM));

    // The starting value is read rather than assumed, and anything above 0 counts as on. From 1,
    // the press stores 0, tells the platform false and then cancels pending pushes. From 0 or
    // below, it stores 1 and makes the single call with true.
    const int8_t push = stored()->GetSettings().pushEnable;
    mark();
    press(O::OPTION_PUSH);
    EXPECT_EQ(stored()->GetSettings().pushEnable, push > 0 ? 0 : 1);
    EXPECT_EQ(platform(), push > 0 ? Lines({"setIGAWorksPushOn false", "cancelPush"}) : Lines({"setIGAWorksPushOn true"}));
    EXPECT_EQ(t.panel()->IsOn(O::OPTION_PUSH), push <= 0);

    // Starting from a known 1 makes the first press the one that switches off, so the two messages
    // can be expected in a fixed order.
    stored()->SaveReceivePartyInvitation(1);
    press(O::OPTION_PARTY_INVITATION);
    EXPECT_EQ(lastMessage(), text("SYSTEM_MSG_PARTY_INVITATION_OFF"));
    EXPECT_FALSE(t.panel()->IsOn(O::OPTION_PARTY_INVITATION));
    press(O::OPTION_PARTY_INVITATION);
    EXPECT_EQ(lastMessage(), text("SYSTEM_MSG_PARTY_INVITATION_ON"));
    EXPECT_TRUE(t.panel()->IsOn(O::OPTION_PARTY_INVITATION));
}

TEST_F(Options, TheHelmetLookWaitsForItsAnswerAndTheAnswersTellTheirTexts) {
    const bool before = t.panel()->IsOn(O::OPTION_HELMET_SHOW);
    press(O::OPTION_HELMET_SHOW);
    EXPECT_EQ(t.panel()->IsOn(O::OPTION_HELMET_SHOW), before) << "nothing until the answer";
    // The second byte says hidden, the opposite of the switch. If the helmet was shown, before is
    // true, the answer carries 1 and the switch goes off; if it was hidden, the answer carries 0
    // and the switch goes on.
    deliver(GameMessage::UpdateEquipmentHideRes, {2, uint8_t(before ? 1 : 0)});
    EXPECT_EQ(t.panel()->IsOn(O::OPTION_HELMET_SHOW), !before);

    deliver(GameMessage::ChangeTranslationOptionRes, {1});
    EXPECT_TRUE(t.panel()->IsOn(O::OPTION_AUTO_TRANSLATION));
    EXPECT_EQ(lastMessage(), text("SYSTEM_MSG_AUTO_TRANSLATION_ON"));
    deliver(GameMessage::ChangeTranslationOptionRes, {0});
    EXPECT_EQ(lastMessage(), text("SYSTEM_MSG_AUTO_TRANSLATION_OFF"));

    EXPECT_EQ(eng::test::FindNode<eng::Label>(t.panel(), "version")->text(), "Ver. 371.546.444");
}

TEST_F(Options, ATabPlaysTheButtonSoundAndOpensItsPage) {
    mark();
    ASSERT_TRUE(t.tap("tab1"));
    EXPECT_EQ(t.panel()->CurrentTab(), 1);
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
}

TEST_F(Options, QuestLinksPickTheTabAndAClosedWindowOpensOnTheFirstAgain) {
    struct Case {
        int16_t dataId;
        int tab;
    } cases[] = {{113, 1}, {114, 2}, {77, 2}, {33, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataId);
        // The data id travels low byte first: 113 becomes the bytes 113 and 0.
        deliver(ClientEvent::RandomQuestGoEvent, {24, 0, uint8_t(c.dataId & 0xff), uint8_t(c.dataId >> 8)});
        EXPECT_EQ(t.panel()->CurrentTab(), c.tab);
        // Looks for one option of the page that should now be up: option0, option8 or option13 for
        // tabs 0, 1 and 2.
        EXPECT_NE(t.node("option" + std::to_string(c.tab == 0 ? 0 : c.tab == 1 ? 8 : 13)), nullptr);
    }
    // The last case left tab 0 showing, so another tab is chosen before closing; otherwise the
    // reopened window would be on tab 0 whether or not it starts afresh.
    t.panel()->changeTab(2);
    ASSERT_TRUE(t.tap("close"));
    ShowOption();
    t.frame();
    ASSERT_NE(t.panel(), nullptr);
    EXPECT_EQ(t.panel()->CurrentTab(), 0);
}

TEST_F(Options, ClosingSendsTheBackupOnlyWhenTheSettingsChangedSinceTheLastOne) {
    struct Case {
        int pressed;  // -1 none
        bool sends;
    } cases[] = {{-1, false}, {O::OPTION_SOUND_BGM, false}, {O::OPTION_PUSH, true}, {O::OPTION_PARTY_INVITATION, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        // Brings the stored data level with its last backup before the press. Without this, a
        // change from the start of the run or an earlier case would make the close send a backup
        // the case does not expect.
        if (GameChannel* ch = CurrentGameChannel(); ch && stored()->IsChanged()) SendSaveClientDataReq(*ch);
        ASSERT_FALSE(stored()->IsChanged());
        if (c.pressed >= 0) press(c.pressed);
        // Marked after the press, so requests the option itself sent are not taken for the backup.
        t.mark();
        ASSERT_TRUE(t.tap("close"));
        EXPECT_EQ(t.panel(), nullptr);
        const Lines sent = t.requests();
        // A prefix test on the first request alone, since the backup's body varies. An empty list
        // counts as not sent.
        EXPECT_EQ(!sent.empty() && sent[0].rfind("454 ", 0) == 0, c.sends);
        GameController::GetInstance()->HideResponseWaiting();  // as its answer would
        ShowOption();
        t.frame();
        ASSERT_NE(t.panel(), nullptr);
    }
}

// The answer reaches the option panel alone, which closes the explanation
// and says what the boost is now.
TEST_F(Options, TheAdsBoostAnswerClosesTheExplanationAndTellsTheNewState) {
    press(O::OPTION_ADS_BOOST);
    // Makes sure the explanation is open first; the null check after the answer would otherwise
    // also pass if it had never opened.
    ASSERT_NE(pm->GetPanel(PanelType::AdsBoostDescPanel), nullptr);
    deliver(GameMessage::ChangeAdsBoostingRes, {0x10, 0x0e, 0, 0, 1});
    EXPECT_EQ(pm->GetPanel(PanelType::AdsBoostDescPanel), nullptr);
    EXPECT_EQ(lastMessage(), text("SYSTEM_MSG_ADS_BOOST_ON"));
}

TEST_F(Options, TheAdsBoostInAHuntingFieldOnlyWarns) {
    World::GetInstance()->SetRegionId(2);
    // Confirms that region 2 really counts as a hunting field, on which the warning depends.
    ASSERT_TRUE(World::GetInstance()->IsInHuntingField());
    mark();
    press(O::OPTION_ADS_BOOST);
    EXPECT_EQ(lastMessage(), text("WARNING_SHOP_UNAVAILABLE"));
    EXPECT_EQ(pm->GetPanel(PanelType::AdsBoostDescPanel), nullptr);
    EXPECT_EQ(pm->GetPanel(PanelType::AppliedAdsBoostItemDescPanel), nullptr);
    // World is shared through its singleton, so the region is put back. The checks after the press
    // are EXPECTs and do not leave the test early.
    World::GetInstance()->SetRegionId(0);
}

// The layouts decided at each build: by language, and by the player record.
TEST(OptionLayouts, JapaneseWidensTheTabsAndShowsTheCafeAndOthersLeaveItOut) {
    struct Case {
        int32_t language;
        float tabWidth, captionSize;
        bool cafe;
        std::string homepageIcon;
    } cases[] = {{TEXT_LANGUAGE_JAPANESE, 186, 22, true, "option_icon_twitter.png"},
                 {TEXT_LANGUAGE_ENGLISH, 132, 28, false, "option_icon_homepageon.png"},
                 {TEXT_LANGUAGE_KOREAN, 132, 28, false, "option_icon_homepageon.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A new window is built for each language, because the layout is settled while building.
        // The opener therefore sets the language just before ShowOption; setting it on an open
        // window would not test the same path.
        eng::test::PanelTest<OptionPanel> t(PanelType::OptionPanel, [&](PanelManager&) {
            TextManager::GetInstance()->Init(c.language);
            ShowOption();
        });
        ASSERT_TRUE(t.ready()) << t.error();
        auto* tab = eng::test::FindNode(t.panel(), "tab0");
        ASSERT_NE(tab, nullptr);
        EXPECT_FLOAT_EQ(tab->contentSize().width, c.tabWidth);
        auto* caption = eng::test::FindNode<eng::Label>(tab, "caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_FLOAT_EQ(caption->fontSize(), c.captionSize);
        t.panel()->changeTab(O::TAB_COMMUNITY);
        t.frame();
        // The cafe option is not merely hidden in other languages: its node must not exist on the
        // community page.
        EXPECT_EQ(t.node("option12") != nullptr, c.cafe);
        auto* icon = dynamic_cast<eng::Sprite*>(eng::test::FindNode(eng::test::FindNode(t.panel(), "option11"), "onIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frameName(), c.homepageIcon);
    }
}

// Against the peer: the helmet switch is answered by 305 and its look
// follows; the party switch changed the settings, so closing sends the
// backup (454), which the peer takes.
TEST(OptionRoad, ASwitchAnsweredByThePeerAndTheBackupOnClose) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    // The peer follows this script in order: it waits for the helmet request, answers that item 2
    // is now hidden, then waits for a backup with any body. A backup arriving before the helmet
    // request would not fit the script.
    player.afterLists = "expect 304 i8:2\nsend 305 i8:2 i8:1\nexpect 454 any\n";
    eng::test::PanelTest<OptionPanel> t(PanelType::OptionPanel, [](PanelManager&) { ShowOption(); }, player);
    ASSERT_TRUE(t.ready()) << t.error();
    t.panel()->changeTab(O::TAB_GAME);
    t.frame();
    // The scripted answer hides the helmet, so the switch must start on for the wait below to show
    // a change.
    ASSERT_TRUE(t.panel()->IsOn(O::OPTION_HELMET_SHOW));
    ASSERT_TRUE(t.tap("option15"));
    ASSERT_TRUE(t.world().until([&] { return !t.panel()->IsOn(O::OPTION_HELMET_SHOW); })) << "305 hides the helmet";
    ASSERT_TRUE(t.tap("option21"));
    ASSERT_TRUE(t.tap("close"));
    // The script ends with the 454 line, so reaching Done proves that the backup left the client
    // after the window closed.
    EXPECT_TRUE(t.world().until([&] { return t.world().peer().state() == testpeer::Peer::State::Done; }));
    EXPECT_EQ(t.world().peer().error(), "");
    EXPECT_EQ(t.panel(), nullptr);
}

}  // namespace option_panel_test
