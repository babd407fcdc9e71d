// The small dialogs that differ only in data, on the logged-in player: what
// each says in its frame, what each button sends (bytes at the peer) and
// which slot it closes, and the answers that come back through the peer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
using eng::test::WorldPlayer;

// Puts in the texts and rule values the dialogs are built from. It has to run before an opener,
// because a dialog reads them once when it is built and keeps them, as two tests below show.
void smallDialogTexts() {
    TextManager* tm = TextManager::GetInstance();
    for (const auto& [alias, text] : std::vector<std::pair<const char*, const char*>>{
             {"DELETE_FRIEND", "Remove friend"},
             {"CONFIRM_FRIEND_REMOVE_TEXT", "Remove this friend?"},
             {"COMMON_TEXT_REMOVE", "Remove"},
             {"COMMON_TEXT_CANCLE", "Cancel"},
             {"TIME_SAVING_MODE_TITLE", "Time saving"},
             {"TIME_SAVING_MODE_DESC", "Costs %d energy for x%.1f rewards"},
             {"DUEL_AUTO_ENTRANCE_TITLE", "Auto entrance"},
             {"DUEL_AUTO_ENTRANCE_DESC", "Costs %d rubies"},
             {"ACTION_ENHANCE_EQUIPMEN_WARNING", "Warning"},
             {"TEXT_BUY_ALL_CHECK_PRICE", "Check the prices"},
             {"CONFIRMATION", "OK"},
             {"SYSTEM_MSG_ADS_BOOST_ON", "Boost on"},
             {"SYSTEM_MSG_ADS_BOOST_OFF", "Boost off"},
             {"TEXT_ADS_BOOST_ON_DESC", "Switch the boost on?"},
             {"TEXT_ADS_BOOST_OFF_DESC", "Switch the boost off?"},
             {"TEXT_ADS_BOOST_APPLY_DESC", "Your item boosts already"},
             {"COMMON_CHECK", "Check"},
         })
        tm->Add({alias, text});
    // These values fill the placeholders above: 7 and 1.5 turn the time saving text into "Costs 7
    // energy for x1.5 rewards", and 30 gives "Costs 30 rubies".
    eng::test::SetRules({{"energy_cost_by_training_boost", "7"},
                         {"training_boost_reward_scale", "1.5"},
                         {"duel_auto_entrance_cost", "30"}});
}

void storeAdsBoost(int8_t on) { GameManager::GetInstance()->GetStoredData()->SaveIsAdsBoostOn(on); }

// One way to open a small dialog. The name is the key the tests use, because the slot is not
// unique: both boost rows share AdsBoostDescPanel and differ only in the stored flag.
struct Opened {
    PanelType slot;
    const char* name;
    std::function<void()> open;
};

// The boost rows are named after the state stored before opening, not after the title: "boost off"
// stores 0 and opens the dialog that offers to switch the boost on, titled "Boost on".
const std::vector<Opened> kOpeners = {
    {PanelType::DeleteFriendCheckPanel, "friend", [] { ShowDeleteFriendCheckPanel(880099); }},
    {PanelType::ShowDuelTimeSavingInfoPanel, "time saving", [] { ShowTimeSavingInfo(); }},
    {PanelType::ShowDuelAutoEntrancePanel, "auto entrance", [] { ShowDuelAuto(); }},
    {PanelType::CheckingPriceBuyAllEquipment, "price check", [] { ShowCheckingPriceBuyAllEquipmentPanel(5000); }},
    {PanelType::ConfirmPrivateStoreBuyAllPanel, "buy-all", [] { ShowConfirmPrivateStoreBuyAll(5000); }},
    {PanelType::AdsBoostDescPanel, "boost off", [] {
         // The flag is stored before the opener runs, since the dialog picks its texts by it while
         // being built.
         storeAdsBoost(0);
         ShowAdsBoostDescPanel();
     }},
    {PanelType::AdsBoostDescPanel, "boost on", [] {
         storeAdsBoost(1);
         ShowAdsBoostDescPanel();
     }},
    {PanelType::AppliedAdsBoostItemDescPanel, "boost item", [] { ShowAppliedAdsBoostItemDescPanel(); }},
};

// Looks a row up by name and returns a reference into the table. An unknown name gives a row with
// no slot and an opener that does nothing; that row is static so the reference stays valid after
// the call.
const Opened& opener(const std::string& name) {
    for (const Opened& o : kOpeners)
        if (o.name == name) return o;
    static const Opened none{PanelType::None, "", [] {}};
    return none;
}

// A small dialog opened in its own game on a logged-in player. The opening callback holds the row
// by reference, which works because opener() returns rows that live as long as the program.
struct Small {
    PanelTest<SmallDialog> t;
    explicit Small(const Opened& o, WorldPlayer player = WorldPlayer::Default())
        : t(o.slot, [&o](PanelManager&) {
              // The texts go in before the row's opener, or the dialog would be built without
              // them.
              smallDialogTexts();
              o.open();
          }, std::move(player)) {}
    // A label that is not found becomes a readable word instead of a null pointer. The tests can
    // then compare it like any text and tell a dialog without a title from one whose title
    // differs.
    std::string text(const char* name) const {
        const eng::Label* l = t.node<eng::Label>(name);
        return l ? l->text() : "<not shown>";
    }
};

TEST(SmallDialogs, EachSaysItsOwnTextsWithItsButtons) {
    struct Case {
        const char* dialog;
        const char* title;
        const char* message;
        const char* confirm;
        const char* close;  // "<not shown>": one button; null: the frame's own
    } cases[] = {
        {"friend", "Remove friend", "Remove this friend?", "Remove", "Cancel"},
        {"time saving", "Time saving", "Costs 7 energy for x1.5 rewards", "OK", "<not shown>"},
        {"auto entrance", "Auto entrance", "Costs 30 rubies", "OK", "<not shown>"},
        {"price check", "* Warning *", "Check the prices", "OK", nullptr},
        {"buy-all", "", "", "OK", nullptr},
        {"boost off", "Boost on", "Switch the boost on?", "Check", "Cancel"},
        {"boost on", "Boost off", "Switch the boost off?", "Check", "Cancel"},
        {"boost item", "<not shown>", "Your item boosts already", "Check", "<not shown>"},
    };
    // Each dialog is built in a fresh game, so the two boost rows cannot take over each other's
    // panel from the slot they share.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        Small d(opener(c.dialog));
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        EXPECT_EQ(d.text("title"), c.title);
        EXPECT_EQ(d.text("message"), c.message);
        EXPECT_EQ(d.text("confirmLabel"), c.confirm);
        // A null in the table stands for the common close text. It is read from the text manager
        // at this point because smallDialogTexts() does not set "CLOSE".
        EXPECT_EQ(d.text("closeLabel"), c.close ? c.close : TextManager::GetInstance()->GetTextData("CLOSE"));
    }
}

TEST(SmallDialogs, TheFriendRemovalPutsItsConfirmButtonOnTheLeft) {
    Small d(opener("friend"));
    ASSERT_TRUE(d.t.ready()) << d.t.error();
    const SmallDialog* p = d.t.panel();
    // Only the order from left to right is checked, so the buttons may move as long as confirm
    // stays left of close.
    EXPECT_LT(eng::test::FindNode(p, "confirm")->position().x, eng::test::FindNode(p, "close")->position().x);
    EXPECT_EQ(eng::test::FindNode<eng::Label>(p, "confirmLabel")->fontSize(), 22);
    // The message box is a share of the 469 by 279 dialog: 0.85 of the width is 398.65 and 0.39 of
    // the height is 108.81.
    EXPECT_EQ(eng::test::FindNode<eng::Label>(p, "message")->box(), eng::Size(0.85f * 469, 0.39f * 279));
}

// Each button: what reaches the peer and whether the slot is then empty.
TEST(SmallDialogs, EachButtonSendsWhatItsRowSaysAndClosesItsSlot) {
    // A request is its id and its body in hex, lowest byte first. The friend's 880099 is 0xD6DE3
    // and so reads e3 6d 0d, filled up to eight bytes. A request without a body keeps the space
    // after its id, as in "460 ". The boost sends the state wanted: 01 when the stored flag is
    // off, 00 when it is on.
    struct Case {
        const char* dialog;
        const char* button;
        std::vector<std::string> requests;
        bool closes;
    } cases[] = {
        {"friend", "confirm", {"100 e36d0d0000000000"}, true},
        {"friend", "close", {}, true},
        {"time saving", "confirm", {"472 0101"}, true},
        {"auto entrance", "confirm", {}, true},
        {"price check", "confirm", {"460 "}, true},
        {"price check", "close", {}, true},
        {"buy-all", "confirm", {}, true},
        {"buy-all", "close", {}, true},
        {"boost off", "confirm", {"505 01"}, false},  // the answer closes it
        {"boost on", "confirm", {"505 00"}, false},
        {"boost on", "close", {}, true},
        {"boost item", "confirm", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.button);
        Small d(opener(c.dialog));
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        ASSERT_TRUE(d.t.tap(c.button));
        // One frame passes after the tap before the results are read, the slot's state among them.
        d.t.frame();
        EXPECT_EQ(d.t.requests(), c.requests);
        // Either button plays the button sound exactly once, also where nothing is sent.
        EXPECT_EQ(d.t.sounds(), std::vector<std::string>({d.t.sound("SOUND_EFFECT_BUTTON")}));
        // Compared in both directions: a dialog that should stay fails the test by closing, just
        // as one that should close fails it by staying.
        EXPECT_EQ(d.t.panel() == nullptr, c.closes);
    }
}

TEST(SmallDialogs, TheTextsAreTheValuesOfTheirBuildAndTheNextOpeningReadsThemAgain) {
    Small d(opener("boost off"));
    ASSERT_TRUE(d.t.ready()) << d.t.error();
    // The flag changes while the dialog exists. A title read on each showing would turn to "Boost
    // off" at the next opening.
    storeAdsBoost(1);
    // This is the panel's own HidePanel: it takes the dialog off the screen but leaves it in its
    // slot, so the opener below shows the same object with the texts of its build.
    d.t.panel()->HidePanel();
    ShowAdsBoostDescPanel();
    EXPECT_EQ(d.text("title"), "Boost on") << "shown again, built once";
    // The manager's HidePanel, in contrast, empties the slot. The next opening has to build a new
    // dialog, which reads the flag 1 and offers to switch the boost off.
    PanelManager::GetInstance()->HidePanel(PanelType::AdsBoostDescPanel);
    d.t.frame();
    ShowAdsBoostDescPanel();
    d.t.frame();
    EXPECT_EQ(d.text("title"), "Boost off");
}

TEST(SmallDialogs, ADuelExplanationKeepsTheRuleValuesOfItsBuild) {
    Small duel(opener("time saving"));
    ASSERT_TRUE(duel.t.ready()) << duel.t.error();
    // Kept as a string of its own, to be compared after the rule has changed and the dialog has
    // been shown again.
    const std::string built = duel.text("message");
    EXPECT_EQ(built, "Costs 7 energy for x1.5 rewards");
    // With 9 in place, a message made anew would begin "Costs 9 energy"; the 7 has to stay because
    // the dialog is only hidden and shown again.
    eng::test::SetRules({{"energy_cost_by_training_boost", "9"}});
    duel.t.panel()->HidePanel();
    ShowTimeSavingInfo();
    EXPECT_EQ(duel.text("message"), built) << "shown again, built once";
}

TEST(SmallDialogs, ThePriceCheckTakesItsValueOnceAndTheBuyAllConfirmationOnEveryCall) {
    Small check(opener("price check"));
    ASSERT_TRUE(check.t.ready()) << check.t.error();
    // The dialog already stands in its slot with 5000 from its opener, so this second value is not
    // taken.
    ShowCheckingPriceBuyAllEquipmentPanel(7);
    EXPECT_EQ(check.t.panel()->Value(), 5000);
    ShowConfirmPrivateStoreBuyAll(1);
    // The buy-all confirmation was made by the call before with 1, yet here the value of the later
    // call replaces it. The two openers differ in just this when their slot is already filled.
    ShowConfirmPrivateStoreBuyAll(2);
    auto* confirm = dynamic_cast<SmallDialog*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmPrivateStoreBuyAllPanel));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Value(), 2);
}

// The answers through the peer: the boost's closes its dialog and stores
// the flag; the time saving's stores the mode.
TEST(SmallDialogs, TheServersAnswersComeBackThroughThePeer) {
    {
        WorldPlayer p = WorldPlayer::Default();
        // The peer answers only after it has received 505 with the value 1, the request that
        // "boost off" sends. The last value of its 506 is the flag that has to arrive in the
        // stored settings.
        p.afterLists = "expect 505 i8:1\nsend 506 i32:3600 i8:1\n";
        Small d(opener("boost off"), p);
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        ASSERT_TRUE(d.t.tap("confirm"));
        // The tap does not change the flag by itself here; the test lets the world run until the
        // peer's answer has been stored.
        ASSERT_TRUE(d.t.world().until(
            [&] { return GameManager::GetInstance()->GetStoredData()->GetSettings().isAdsBoostOn == 1; }));
        // Only the option panel closes it on the answer (OptionPanelTest).
        EXPECT_NE(d.t.panel(), nullptr);
    }
    {
        WorldPlayer p = WorldPlayer::Default();
        // The expected body is the "472 0101" of the button table, written as two one-byte values;
        // the 473 then brings the mode the player's record must show.
        p.afterLists = "expect 472 i8:1 i8:1\nsend 473 i8:1 i8:1\n";
        Small d(opener("time saving"), p);
        ASSERT_TRUE(d.t.ready()) << d.t.error();
        ASSERT_TRUE(d.t.tap("confirm"));
        ASSERT_TRUE(d.t.world().until([&] { return d.t.world().user()->GetRecord().duelTimeSaving() == 1; }));
        // The dialog has been closed by the tap itself, as the button table says, and the answer
        // does not bring it back.
        EXPECT_EQ(d.t.panel(), nullptr);
    }
}

}  // namespace
