// The two enchant tabs on the logged-in world over the fixture's pieces:
// for weapons and armor the name, the ruby price and the enchant button by
// the first option's step, the confirmation of kind 1 and its request; for
// accessories the doubling scroll price (past 2^31 saturated), held against
// needed with its colour, and the confirmation of kind 2; for both the
// select state, the option answer heard by piece type also while hidden,
// and the guide pages by kind and language.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/AccessoryEnchantPanel.h"
#include "Classes/Upgrade/EquipmentEnchantPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Upgrade/EquipmentPanelsFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/PhonePlatform.h"
#include "tests/support/TextLanguage.h"

namespace enchant_panels_test {

using eng::test::PanelTest;
using eng::test::WorldPlayer;
namespace ef = equipment_fixtures;
namespace uf = upgrade_fixtures;
using Lines = std::vector<std::string>;

// What the two tabs' tests do alike.
template <class P>
struct EnchantTab : ::testing::Test {
    // Takes the player and the loader that the panel test starts from. A derived fixture changes
    // either one by passing its own, as the two near the end do for other scroll counts and
    // another grocery load.
    explicit EnchantTab(WorldPlayer player = ef::player(), std::function<void()> before = [] { ef::loadAll(); })
        : t(before, std::move(player)) {}
    PanelTest<P> t;
    // A fatal failure here makes gtest skip the test body, so the tests use p() without checking
    // it for null.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    P* p() { return t.panel(); }
    // A node that is not shown comes back null and is given as "(hidden)", so a comparison fails
    // with a readable text instead of reading through null.
    std::string label(const std::string& name) {
        auto* l = t.template node<eng::Label>(name);
        return l ? l->text() : "(hidden)";
    }
    // Looks the button up in the panel itself, not among the shown nodes, so its state can still
    // be read after HidePanel. A button that does not exist counts as disabled.
    bool enchantEnabled() {
        auto* b = p()->template Named<eng::ui::Button>("enchant");
        return b && b->isEnabled();
    }
    // The option answer: the player first, then the tab.
    void answer(int64_t id, int16_t changes) {
        // One body serves both deliveries and has to outlive the packet, which is built on its
        // bytes. The scroll price doubles on `changes`; the option type 1 lands in slot 0, where
        // the tests read it back.
        const std::vector<uint8_t> body = ef::optionAnswer(id, 1, 2.5f, changes);
        uf::toWorld(GameMessage::ChangeEquipmentOptionRes, body);
        PacketBase packet(GameMessage::ChangeEquipmentOptionRes, body.data(), body.size());
        p()->ProcessPacket(&packet);
    }
    // Taps with no toast waiting; the toasts the tap queued.
    Lines tapAndToasts(const std::string& name) {
        // The frames let earlier toasts run out before the mark is set, so the sounds a test reads
        // afterwards belong to this tap.
        t.frame(120);
        t.mark();
        eng::Node* n = t.node(name);
        // Gives a marker and not an empty list, so a test that expects no toast still fails when
        // the button was missing or the tap did not land.
        if (!n || !t.h().tap(n)) return {"(not tapped)"};
        // Read before the next frame runs, since frames take toasts off the queue.
        Lines toasts = uf::queuedToasts();
        t.frame();
        return toasts;
    }
    std::vector<std::string> pagesOpened() { return eng::test::helperTexts(t.h().jni(), "startWebView"); }
    // YES on the action confirmation the enchant button opened; the
    // requests sent since.
    Lines confirmAndRequests() {
        // Searches inside the confirmation alone, so a node named "confirm" elsewhere is not
        // tapped by mistake. If the panel or its button is missing, the marker below matches
        // neither a request nor an empty list.
        PanelBase* confirm = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
        eng::Node* yes = confirm ? eng::test::FindShownByName(t.h(), confirm, "confirm") : nullptr;
        if (!yes || !t.h().tap(yes)) return {"(no confirmation)"};
        t.frame();
        return t.requests();
    }
};

using Enchant = EnchantTab<EquipmentEnchantPanel>;
using AccessoryEnchant = EnchantTab<AccessoryEnchantPanel>;

TEST_F(Enchant, EachPieceShowsItsNameAndPriceAndOpensTheButtonFromTheFirstOptionStep) {
    struct Case {
        int64_t id;
        std::string name;
        bool enabled;
    };
    // One panel shows these in turn, so each Show has to replace what the last one wrote. Enabled
    // and disabled pieces are mixed to catch a button state carried over, and 25 returns at the
    // end to show that an earlier disabled state does not stick.
    const Case cases[] = {
        {25, "+5 Sword", true}, {26, "+4 Sword", false}, {4, "+6 Helm", true},
        {1, "+3 Sword", false}, {3, "+0 Buckler", false}, {25, "+5 Sword", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        p()->Show(c.id);
        EXPECT_EQ(p()->InstanceId(), c.id);
        EXPECT_EQ(label("name"), c.name);
        EXPECT_EQ(label("cost"), "50 rubies");
        EXPECT_EQ(label("costCaption"), "Cost:");
        EXPECT_EQ(t.node("select"), nullptr);
        EXPECT_EQ(enchantEnabled(), c.enabled);
        EXPECT_EQ(p()->Icon().Shown().instanceId(), c.id);
        EXPECT_EQ(p()->Option().Shown().instanceId(), c.id);
    }
    // Relies on the last row being a sword.
    EXPECT_EQ(p()->ShownType(), 1);
}

TEST_F(Enchant, APieceNotHeldShowsTheSelectHintAndTheEnchantButtonDoesNothing) {
    uf::OpenerCalls calls;
    // Piece 4 leaves the button enabled. Showing an id that is not held clears the piece but does
    // not touch the button, so the tap further down reaches an enabled button and has to be
    // stopped by the missing piece.
    p()->Show(4);
    p()->Show(4242);
    EXPECT_EQ(p()->InstanceId(), 0);
    EXPECT_EQ(p()->ShownType(), 0);
    EXPECT_NE(t.node("select"), nullptr);
    EXPECT_EQ(t.node("name"), nullptr);
    EXPECT_EQ(t.node("costRow"), nullptr);
    EXPECT_EQ(p()->Icon().Shown().instanceId(), 0);
    EXPECT_TRUE(enchantEnabled()) << "the state of the piece before";
    EXPECT_EQ(tapAndToasts("enchant"), Lines{});
    EXPECT_TRUE(t.sounds().empty()) << "not even the click";
    EXPECT_TRUE(calls.of("ShowConfirmAction").empty());
    // The page depends on the kind of the piece, so without one the guide clicks, asks for a piece
    // and opens nothing.
    EXPECT_EQ(tapAndToasts("guide"), Lines{ef::text("EQUIPMENT_ENHANCEMENT_SELECT_EQUIPMENT")});
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
    EXPECT_TRUE(pagesOpened().empty());
}

TEST_F(Enchant, TheEnchantButtonConfirmsKindOneAndOnlyTheConfirmationAsks) {
    uf::OpenerCalls calls;
    p()->Show(25);
    EXPECT_EQ(tapAndToasts("enchant"), Lines{});
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
    // The arguments start with kind 1, the price of 50 and piece 25. Recording the call does not
    // replace it: the confirmation really opens, as YES is tapped on it below.
    EXPECT_EQ(calls.of("ShowConfirmAction"), Lines{"ShowConfirmAction(1, 50, 25, 0, )"});
    EXPECT_TRUE(t.requests().empty()) << "nothing before YES";
    // The request carries the piece's id alone; the price shown in the confirmation is not sent.
    EXPECT_EQ(confirmAndRequests(), Lines{ef::request(274, ef::ids({25}))});
}

TEST_F(Enchant, AMissingRowIsLoggedAndTheFiguresBeforeStay) {
    p()->Show(25);
    // Piece 18 points at data id 999, which has no weapon row. Show stops there before it writes
    // the name or the button, so those of piece 25 remain.
    p()->Show(18);
    EXPECT_TRUE(eng::test::logged("ERROR,weapon data is null, dataId:999"));
    EXPECT_EQ(label("name"), "+5 Sword");
    EXPECT_TRUE(enchantEnabled());
}

TEST_F(Enchant, AnOptionAnswerForAWeaponOrArmorPieceRedrawsItsOwnPieceAlsoWhileHidden) {
    struct Case {
        int64_t named;
        bool hidden;
        bool heard;
    };
    // What counts is the kind of the piece named in the answer, not whether it is the one shown:
    // helmet 4 gives a toast while sword 25 is on the tab.
    const Case cases[] = {
        {25, false, true},   // the piece shown
        {4, false, true},    // another armor piece: the shown one redrawn
        {25, true, true},    // hidden
        {6, false, false},   // an accessory is the twin's
        {4242, false, false},  // not held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        p()->Show(25);
        if (c.hidden) p()->HidePanel(false);
        t.frame(120);
        answer(c.named, 1);
        EXPECT_EQ(uf::queuedToasts(), c.heard ? Lines{ef::text("EQUIPMENT_OPTION_CHANGED")} : Lines{});
        // The option box draws piece 25, so its type turns to 1 when the answer names 25 and stays
        // 0 after an answer for 4.
        EXPECT_EQ(p()->Option().Shown().options().optionType(0), c.named == 25 ? 1 : 0);
        // Takes the option off piece 25 again for the next row. It goes to the world and not to
        // the tab, so the tab queues no second toast.
        uf::toWorld(GameMessage::ChangeEquipmentOptionRes, ef::optionAnswer(25, 0, 0, 0));
    }
}

TEST_F(Enchant, TheGuideOpensThePageOfTheShownKindInTheLanguage) {
    struct Case {
        int8_t language;
        int64_t piece;
        std::string page;
    };
    // Weapon, armor and accessory lead to pages 7, 8 and 9 in English and to 11, 12 and 13 in
    // Japanese. The Korean row gives the English armor page.
    const Case cases[] = {
        {TEXT_LANGUAGE_ENGLISH, 25, "https://guide.test/7"}, {TEXT_LANGUAGE_ENGLISH, 4, "https://guide.test/8"},
        {TEXT_LANGUAGE_JAPANESE, 25, "https://guide.test/11"}, {TEXT_LANGUAGE_JAPANESE, 4, "https://guide.test/12"},
        {TEXT_LANGUAGE_KOREAN, 3, "https://guide.test/8"}, {TEXT_LANGUAGE_ENGLISH, 6, "https://guide.test/9"},
        {TEXT_LANGUAGE_JAPANESE, 6, "https://guide.test/13"},
    };
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        textLanguage.Set(c.language);
        p()->Show(c.piece);
        EXPECT_EQ(tapAndToasts("guide"), Lines{});
        // Calling back() on an empty vector is undefined, so the test stops here if no page was
        // opened.
        ASSERT_FALSE(pagesOpened().empty());
        EXPECT_EQ(pagesOpened().back(), c.page);
    }
}

TEST(AccessoryPrice, DoublesWithEveryChangeAndSaturatesPastTwoToTheThirtyFirst) {
    struct Case {
        int changes;
        int32_t scrolls;
    };
    // The price is two to the number of changes: 3 changes cost 8. A negative count costs 1 like
    // zero. 1 << 30 is the last power that fits an int32_t, so from 31 on the price stays at
    // INT32_MAX; 63 and 32767 check that a large count is not simply shifted.
    const Case cases[] = {{-3, 1}, {0, 1}, {1, 2}, {3, 8}, {10, 1024}, {30, 1 << 30},
                          {31, INT32_MAX}, {32, INT32_MAX}, {63, INT32_MAX}, {32767, INT32_MAX}};
    for (const Case& c : cases) EXPECT_EQ(AccessoryEnchantPanel::NeededScrolls(c.changes), c.scrolls) << c.changes;
}

TEST_F(AccessoryEnchant, EntryWithoutAPieceShowsTheSelectHintAndNoPrice) {
    // The panel already logs this on entry with piece id 0, before a test has called Show.
    EXPECT_TRUE(eng::test::logged("ERROR,invalid equipment, instanceId: 0"));
    EXPECT_NE(t.node("select"), nullptr);
    EXPECT_EQ(t.node("name"), nullptr);
    EXPECT_EQ(label("count"), "0/0");
    // The green channel tells the two colours apart: 0 in the red of too few scrolls, 255 when
    // there are enough.
    EXPECT_EQ(t.node<eng::Label>("count")->textColor().g, 0) << "red";
    // The count reads 0/0, which a plain comparison of held with needed would pass, yet without a
    // piece the button stays off.
    EXPECT_FALSE(enchantEnabled());
    EXPECT_EQ(tapAndToasts("enchant"), Lines{});
    EXPECT_TRUE(t.sounds().empty());
    // The accessory guide needs no piece.
    EXPECT_EQ(tapAndToasts("guide"), Lines{});
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
    ASSERT_FALSE(pagesOpened().empty());
    EXPECT_EQ(pagesOpened().back(), "https://guide.test/9");
    EXPECT_EQ(p()->Named<eng::Sprite>("scrollIcon")->frameName(), "grocery_2110.png");
}

TEST_F(AccessoryEnchant, EachPieceShowsItsScrollsHeldAgainstNeededAndTheButtonFollows) {
    struct Case {
        int64_t id;
        std::string name, count;
        bool enough;
    };
    // The player holds 4 scrolls. The price follows the option changes and not the step: ring 7 at
    // +2 still needs 1, while piece 22 at +1 needs 8, which is three doublings, and 27 has reached
    // the cap.
    const Case cases[] = {
        {6, "+0 Ring", "4/1", true},
        {7, "+2 Ring", "4/1", true},
        {22, "+1 ", "4/8", false},
        {27, "+0 Ring", "4/2147483647", false},
        // A weapon is named as the twin names it.
        {25, "+5 Sword", "4/1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        p()->Show(c.id);
        EXPECT_EQ(t.node("select"), nullptr);
        EXPECT_EQ(label("name"), c.name);
        EXPECT_EQ(label("count"), c.count);
        EXPECT_EQ(t.node<eng::Label>("count")->textColor().g, c.enough ? 255 : 0);
        EXPECT_EQ(enchantEnabled(), c.enough);
        EXPECT_EQ(p()->Icon().Shown().instanceId(), c.id);
    }
    p()->Show(18);
    EXPECT_TRUE(eng::test::logged("ERROR,weapon data is null, dataId:999"));
    EXPECT_EQ(label("name"), "+5 Sword") << "the name before stays";
}

TEST_F(AccessoryEnchant, TheEnchantButtonConfirmsKindTwoWithTheScrollsNeeded) {
    uf::OpenerCalls calls;
    p()->Show(7);
    EXPECT_EQ(tapAndToasts("enchant"), Lines{});
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
    // Kind 2 passes the scrolls needed, 1 for ring 7, where kind 1 passes the ruby price. YES
    // sends the same request for both.
    EXPECT_EQ(calls.of("ShowConfirmAction"), Lines{"ShowConfirmAction(2, 1, 7, 0, )"});
    EXPECT_EQ(confirmAndRequests(), Lines{ef::request(274, ef::ids({7}))});
}

TEST_F(AccessoryEnchant, AnOptionAnswerForAnAccessoryShowsTheNewPriceAlsoWhileHidden) {
    p()->Show(7);
    t.frame(120);
    answer(25, 1);
    EXPECT_TRUE(uf::queuedToasts().empty()) << "a weapon is the twin's";
    EXPECT_EQ(label("count"), "4/1");
    // Two changes cost 4 scrolls, exactly the 4 held, so the button stays on. The third change
    // further down costs 8 and turns it off.
    answer(7, 2);
    EXPECT_EQ(uf::queuedToasts(), Lines{ef::text("ACCESSORY_OPTION_CHANGED")});
    EXPECT_EQ(label("count"), "4/4");
    EXPECT_TRUE(enchantEnabled());
    EXPECT_EQ(p()->Option().Shown().options().optionType(0), 1);
    p()->HidePanel(false);
    t.frame(120);
    answer(7, 3);
    EXPECT_EQ(uf::queuedToasts(), Lines{ef::text("ACCESSORY_OPTION_CHANGED")});
    // label() would give "(hidden)" here, so the price is read from the panel itself.
    EXPECT_EQ(p()->Needed(), 8);
    EXPECT_FALSE(enchantEnabled());
}

struct AccessoryEnchantAtTheNeed : AccessoryEnchant {
    // Gives the player 8 scrolls, exactly the price of piece 22.
    AccessoryEnchantAtTheNeed() : AccessoryEnchant(ef::player(1, 8)) {}
};

TEST_F(AccessoryEnchantAtTheNeed, HeldEqualToNeededIsEnoughAndOneFewerIsNot) {
    p()->Show(22);
    EXPECT_EQ(label("count"), "8/8");
    EXPECT_TRUE(enchantEnabled());
    // Lowers the held stack from 8 to 7. The piece is then shown again so that the count and the
    // button are worked out anew.
    uf::toWorld(GameMessage::ItemListNotify, uf::itemChanges({{2, uf::item(511, 3, ef::kOptionScroll, 7)}}));
    p()->Show(22);
    EXPECT_EQ(label("count"), "7/8");
    EXPECT_FALSE(enchantEnabled());
}

struct AccessoryEnchantWithoutScrolls : AccessoryEnchant {
    AccessoryEnchantWithoutScrolls()
        : AccessoryEnchant(ef::player(1, 0), [] {
              // The groceries are loaded once more after loadAll, so that this second load has the
              // last word on the scroll's row.
              ef::loadAll();
              ef::loadGroceries(true, false);
          }) {}
};

TEST_F(AccessoryEnchantWithoutScrolls, ShowsNoneHeldAndAnEmptyScrollBox) {
    // Named also finds nodes that are not shown, so null means the icon was not made at all, while
    // its box was.
    EXPECT_EQ(p()->Named("scrollIcon"), nullptr);
    EXPECT_NE(p()->Named("scrollBox"), nullptr);
    p()->Show(6);
    EXPECT_EQ(label("count"), "0/1");
    EXPECT_EQ(t.node<eng::Label>("count")->textColor().g, 0);
    EXPECT_FALSE(enchantEnabled());
}

TEST_F(AccessoryEnchant, TheGuideOpensTheAccessoryPageInJapaneseToo) {
    {
        eng::test::TextLanguage textLanguage(TEXT_LANGUAGE_JAPANESE);
        p()->Show(6);
        EXPECT_EQ(tapAndToasts("guide"), Lines{});
    }
    ASSERT_FALSE(pagesOpened().empty());
    EXPECT_EQ(pagesOpened().back(), "https://guide.test/13");
}

}  // namespace enchant_panels_test
