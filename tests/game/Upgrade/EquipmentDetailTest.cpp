// The equipment detail pop-up on the logged-in world over the fixture's
// pieces: the texts of every weapon kind and hand, armor slot and kind and
// accessory; the long name drawn smaller; the equip button's two looks; the
// lock box and its request; putting on and taking off under the hand rules
// as chains of requests and answers (a deck change and a piece gone on the
// way included); the refusals of transform and disassembly before their
// pop-ups; the answers that close it; and its pop-ups on the UI root going
// with it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Upgrade/EquipmentDetailPanel.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/TransformEquipmentPanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/CheckBox.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "tests/game/Upgrade/EquipmentPanelsFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace equipment_detail_test {

using eng::test::PanelTest;
namespace ef = equipment_fixtures;
namespace uf = upgrade_fixtures;
using Lines = std::vector<std::string>;

// The panel is built as a member, before SetUp runs, with the lambda loading the tables for it. A
// fatal failure in SetUp makes gtest skip the test body, so the tests below use p() without a null
// check.
struct Detail : ::testing::Test {
    PanelTest<EquipmentDetailPanel> t{[] { ef::loadAll(); }, ef::player()};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    EquipmentDetailPanel* p() { return t.panel(); }
    // A missing label reads as "(none)", which no case expects, so it cannot pass for a label that
    // is there with an empty text.
    std::string label(const std::string& name) {
        auto* l = p()->Named<eng::Label>(name);
        return l ? l->text() : "(none)";
    }
    // The answer as the server sends it: the waiting overlay gone, the
    // player first, then the pop-up.
    void answer(uint16_t type, const std::vector<uint8_t>& body) {
        if (GameController* gc = GameController::GetInstance()) gc->HideResponseWaiting();
        // The player has to change before the panel gets the packet: the panel redraws from the
        // held pieces, so the other way round it would show and decide on the state before the
        // answer.
        uf::toWorld(type, body);
        PacketBase packet(type, body.data(), body.size());
        p()->ProcessPacket(&packet);
    }
    // Taps an action without running a frame, so its toast is still queued.
    bool tapNow(const std::string& name) {
        // False covers both a button that is not on screen and a tap that does not land, so
        // callers assert on the result before they look at requests or toasts.
        eng::Node* n = t.node(name);
        return n && t.h().tap(n);
    }
    // The equip button on the shown piece, then every take-off or put-on
    // answered as the server answers it, until no request follows: the
    // requests in order.
    Lines equipChain() {
        // The mark limits requests() to what the tap and the answers below bring about. With sword
        // 1 and shield 3 worn and great sword 2 shown, the list grows from 3 off, to 3 off and 1
        // off, to 3 off, 1 off and 2 on; a further frame adds nothing and ends the loop.
        t.mark();
        // A line that is no request, so comparing it with the expected chain fails and prints the
        // reason.
        if (!tapNow("equip")) return {"(no equip button)"};
        // Read before the loop runs its first frame. Toasts raised later by the answers are not
        // collected.
        toasts = ef::queuedToastTimes();
        Lines sent;
        // The longest road in the tests has three requests; the bound of eight keeps a panel that
        // goes on asking from hanging the run.
        for (int guard = 0; guard < 8; ++guard) {
            t.frame();
            const Lines now = t.requests();
            // The list is cumulative since the mark, so an unchanged size means that the last
            // answer led to no further request.
            if (now.size() == sent.size()) break;
            sent = now;
            const std::string& last = sent.back();
            // rfind from position 0 tests the prefix only. A request of another type stays in the
            // list, unanswered, and so shows up in the comparison.
            if (last.rfind("39 ", 0) != 0) break;
            // Takes the first body byte, two hex digits, as the whole id: "0b" gives piece 11.
            // That holds for ids up to 255, so pieces used with this helper need small ids.
            const int64_t id = int64_t(std::stoull(last.substr(3, 2), nullptr, 16));
            const Equipment* piece = ef::held(id);
            if (!piece) break;
            answer(GameMessage::ChangeEquipmentRes, ef::equipAnswer(piece->GetEquipmentType(), id));
        }
        return sent;
    }
    // The toasts queued by the tap that began the last chain.
    std::vector<std::pair<std::string, float>> toasts;
    // A piece that is not held counts as not worn, so a false result alone does not prove that the
    // piece is still there.
    bool worn(int64_t id) {
        const Equipment* e = ef::held(id);
        return e && e->IsEquipped();
    }
};

// One panel goes through all the pieces, so each case also checks that the texts of the one before
// are replaced: the helmet after the dagger must empty the info line again.
TEST_F(Detail, EveryKindShowsItsTypeCategoryAndInfoAndTheEquipButtonItsLook) {
    struct Case {
        int64_t id;
        std::string name, category, info;
        bool worn;
    };
    // The fixed parts of a text stay when a word is missing. With neither reach nor speed the info
    // pattern leaves " range /  speed", with two spaces after the slash, and a category without
    // its kind starts with a space.
    const Case cases[] = {
        {1, "+3 Sword", "1H sword [one hand]", "Short range / Fast speed", true},
        {2, "+0 Great Sword", "2H sword [two hands]", "Normal range / Normal speed", false},
        {10, "+0 Axe", "Axe [two hands]", "Normal range / Normal speed", false},
        {11, "+0 Mace", "Mace [one hand]", "Normal range / Slow speed", false},
        {12, "+0 Spear", "Spear [one hand]", "Long range / Fast speed", false},
        {8, "+0 Bow", "Bow [two hands]", "Long range / Fast speed", false},
        {13, "+0 Gun", "Gun [two hands]", "Short range / Normal speed", false},
        {14, "+0 Wand", "Wand [two hands]", "Normal range / Slow speed", false},
        // The dagger has no words of its own.
        {9, "+0 Dagger", " [one hand]", " range /  speed", false},
        {4, "+6 Helm", "Helmet [plate]", "", false},
        {5, "+0 Mail", "Body [chain]", "", false},
        {3, "+0 Buckler", "Shield [leather]", "Slower", true},
        {19, "+0 Cap", "Helmet", "", false},
        {6, "+0 Ring", "Ring", "", true},
        {20, "+0 ", "Earring", "", false},
        {21, "+0 ", "Belt", "", false},
        {22, "+1 ", "Necklace", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        p()->Show(c.id);
        EXPECT_EQ(label("name"), c.name);
        EXPECT_EQ(label("category"), c.category);
        EXPECT_EQ(label("info"), c.info);
        EXPECT_EQ(label("equipLabel"), c.worn ? "Take off" : "Equip");
        // node() leaves out what is not shown, so a null here means that the overlay is hidden,
        // not that the panel lacks it.
        EXPECT_EQ(t.node("equipOverlay") != nullptr, c.worn);
        // The icon, the ability part and the option part each keep their own shown piece, so each
        // is asked separately whether it followed.
        EXPECT_EQ(p()->Icon().Shown().instanceId(), c.id);
        EXPECT_EQ(p()->Ability().Shown().instanceId(), c.id);
        EXPECT_EQ(p()->Option().Shown().instanceId(), c.id);
    }
}

TEST_F(Detail, ALongNameIsDrawnSmallerAndAShortOneFullSizeAgain) {
    auto* name = p()->Named<eng::Label>("name");
    // Long and short names alternate, so the scale has to change in both directions: a panel that
    // only ever shrinks the label would fail at piece 1, one that shrinks it only once at the
    // second 15.
    for (auto [id, scale] : {std::pair<int64_t, float>{15, 0.9f}, {1, 1.0f}, {15, 0.9f}, {6, 1.0f}}) {
        SCOPED_TRACE(id);
        p()->Show(id);
        EXPECT_FLOAT_EQ(name->scale(), scale);
    }
}

TEST_F(Detail, AMissingRowIsLoggedAndTheTextsBeforeStay) {
    // Piece 1 is worn and its button reads "Take off". The change to "Equip" at the end therefore
    // proves that the button was redrawn for piece 18, although name and category still belong to
    // piece 1.
    p()->Show(1);
    const std::string before = label("category");
    p()->Show(18);
    EXPECT_TRUE(eng::test::logged("ERROR,weapon data is null, dataId:999"));
    EXPECT_EQ(label("name"), "+3 Sword");
    EXPECT_EQ(label("category"), before);
    EXPECT_EQ(p()->Icon().Shown().instanceId(), 18) << "the icon comes before the row";
    EXPECT_EQ(label("equipLabel"), "Equip") << "and so does the equip button";
}

TEST_F(Detail, APieceOfNoKnownTypeIsLoggedAndShownWithoutTexts) {
    // The helmet comes first to leave "Helmet [plate]" behind. Unlike a missing row, which keeps
    // the texts before, an unknown type has to empty the category.
    p()->Show(4);
    p()->Show(24);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid equipment type:9"));
    EXPECT_EQ(label("name"), "+0 ");
    EXPECT_EQ(label("category"), "");
    EXPECT_EQ(label("info"), "");
}

TEST_F(Detail, ShowingANewPieceClearsItsNewMark) {
    uf::addPieces({ef::piece(91, 1, ef::kSword)});
    // The new mark is a precondition: without it the check after Show would pass even if Show
    // cleared nothing.
    ASSERT_TRUE(ef::held(91)->IsNew());
    p()->Show(91);
    EXPECT_FALSE(ef::held(91)->IsNew());
}

TEST(DetailFirstPiece, WithoutAnyRowFoundTransformIsRefused) {
    PanelTest<EquipmentDetailPanel> t{[] { ef::loadAll(); }, ef::player()};
    ASSERT_TRUE(t.ready()) << t.error();
    // Piece 18 has no row and is the first piece this panel shows, so no row of an earlier piece
    // can make it transformable. Piece 4 at the end shows that the refusal lifts with the first
    // row found.
    t.panel()->Show(18);
    EXPECT_FALSE(t.panel()->IsTransformable());
    // Enough frames for toasts from the start to leave the queue, so the list compared below holds
    // the refusal alone.
    t.frame(120);
    t.panel()->actionTransform();
    EXPECT_EQ(uf::queuedToasts(), Lines{ef::text("TRANSFORMATION_NOT_POSSIBLE")});
    // The transform pop-up is made on first use, so null shows that the refusal came before it was
    // even created.
    EXPECT_EQ(t.panel()->TransformPanel(), nullptr);
    t.panel()->Show(4);
    EXPECT_TRUE(t.panel()->IsTransformable());
}

TEST_F(Detail, AnUnknownPieceIsLoggedAndNothingIsShown) {
    // Hidden first, so that the visibility check after Show can tell whether the unknown id
    // brought the pop-up up.
    p()->HidePanel(false);
    p()->Show(4242);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid equipment, instanceId:4242"));
    EXPECT_FALSE(p()->isVisible());
    t.mark();
    ASSERT_TRUE(p()->Named("equip"));
    // The actions are called directly because the buttons of a hidden panel cannot be tapped. With
    // no piece shown, each must return without a request and without making its pop-up.
    p()->actionEquip();
    p()->actionTransform();
    p()->actionDisassemble();
    t.frame();
    EXPECT_TRUE(t.requests().empty());
    EXPECT_EQ(p()->TransformPanel(), nullptr);
    EXPECT_EQ(p()->DisassemblyDialog(), nullptr);
}

TEST_F(Detail, EveryShowReportsTheLookAtAPieceToTheRandomQuests) {
    // The quest is asserted so that a failed preparation is not mistaken for a missing report.
    ASSERT_TRUE(ef::holdClientQuest("RANDOM_QUEST_CHECK_EQUIPMENT"));
    t.mark();
    p()->Show(4);
    p()->Show(4);
    t.frame(2);
    EXPECT_EQ(t.requests(), Lines(2, ef::questCompletionRequest())) << "the same piece again reports again";
    EXPECT_TRUE(p()->isVisible());
    EXPECT_FALSE(p()->isSwallowingTouches()) << "the inventory beside it keeps its touches";
}

// Great sword 2 needs both hands, so shield 3 and sword 1 come off before it goes on; shield 3 in
// turn pushes the great sword out. After that the weapon hand is empty and sword 1 needs one
// request, while mace 11 replaces the sword and leaves the shield alone.
TEST_F(Detail, PuttingOnAndTakingOffFollowTheHandRulesAnswerByAnswer) {
    struct Case {
        int64_t piece;
        Lines requests;
        std::string toast;  // with its 1.2 s
    };
    // One road through the hand rules, each case on the pieces the one
    // before left worn: ring 6, sword 1 and shield 3 at the start.
    const Case cases[] = {
        {7, {ef::equipRequest(6, false), ef::equipRequest(7, true)}, ""},
        {2, {ef::equipRequest(3, false), ef::equipRequest(1, false), ef::equipRequest(2, true)}, "UNEQUIP_SHIELD"},
        {3, {ef::equipRequest(2, false), ef::equipRequest(3, true)}, "UNEQUIP_TWO_HAND_WEAPON"},
        {1, {ef::equipRequest(1, true)}, ""},
        {11, {ef::equipRequest(1, false), ef::equipRequest(11, true)}, ""},
        {4, {ef::equipRequest(4, true)}, ""},
        {4, {ef::equipRequest(4, false)}, ""},
        // No row for the weapon: nothing asked, nothing pending.
        {18, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        p()->Show(c.piece);
        t.frame(150);  // the toasts of the case before are gone
        const Lines sent = equipChain();
        EXPECT_EQ(sent, c.requests);
        // While a take-off is under way the panel keeps the id of the piece waiting to go on. It
        // has to be 0 at the end of each road, or a later answer would put that piece on unasked.
        EXPECT_EQ(p()->PendingEquipId(), 0);
        if (c.toast.empty()) {
            EXPECT_TRUE(toasts.empty());
        } else {
            // Comparing whole vectors also fixes the number of toasts at one, even where two
            // pieces come off. The seconds are compared exactly, as floats.
            const std::vector<std::pair<std::string, float>> want{{ef::text(c.toast), 1.2f}};
            EXPECT_EQ(toasts, want);
        }
    }
    // The sum of all the cases: ring 7 took the place of ring 6, mace 11 that of sword 1, shield 3
    // came back after great sword 2, and helmet 4 went on and off again.
    EXPECT_TRUE(worn(7) && worn(3) && worn(11) && !worn(6) && !worn(1) && !worn(2) && !worn(4));
    p()->Show(11);
    EXPECT_EQ(label("equipLabel"), "Take off") << "redrawn with the answers";
}

TEST_F(Detail, ADeckChangeGoesOnWithAPendingEquipAgainstTheNewDeck) {
    p()->Show(7);
    t.mark();
    // Ring 6 is in the way, so the tap asks only to take it off and leaves ring 7 pending. That
    // request is never answered here; the deck change arrives in its place.
    ASSERT_TRUE(tapNow("equip"));
    t.frame();
    EXPECT_EQ(t.requests(), Lines{ef::equipRequest(6, false)});
    EXPECT_EQ(p()->PendingEquipId(), 7);
    // Deck 1 wears no ring: the ring goes on there at once.
    answer(GameMessage::ChangeEquipmentDeckRes, {1});
    t.frame();
    // The braces hold a comma, which the macro would take as the start of another argument; hence
    // the parentheses around the list.
    EXPECT_EQ(t.requests(), (Lines{ef::equipRequest(6, false), ef::equipRequest(7, true)}));
    EXPECT_EQ(p()->PendingEquipId(), 0);
}

TEST_F(Detail, APendingEquipGoneMeanwhileIsDroppedAndThePopupStillRedraws) {
    p()->Show(7);
    ASSERT_TRUE(tapNow("equip"));
    ASSERT_EQ(p()->PendingEquipId(), 7);
    // Ring 6 is shown so that the redraw can be seen: its button must turn from "Take off" to
    // "Equip" when the answer comes, although the pending ring 7 is gone.
    p()->Show(6);
    EXPECT_EQ(label("equipLabel"), "Take off");
    // Only the player gets this answer, not the panel, so the panel meets the missing piece when
    // it tries to go on with the pending equip.
    uf::toWorld(GameMessage::DisassembleEquipmentListRes, ef::ids({7}, 1514));
    ASSERT_EQ(ef::held(7), nullptr);
    t.frame();
    // Marked after the frame, so the take-off already asked for is not counted and the list stays
    // empty unless the answer starts something.
    t.mark();
    answer(GameMessage::ChangeEquipmentRes, ef::equipAnswer(5, 6));
    t.frame();
    EXPECT_TRUE(t.requests().empty());
    EXPECT_EQ(p()->PendingEquipId(), 0);
    EXPECT_EQ(label("equipLabel"), "Equip") << "the ring taken off shows so";
}

TEST_F(Detail, TheLockBoxAsksEitherWayAndShowsWhatTheServerDecided) {
    p()->Show(4);
    auto* box = p()->Named<eng::ui::CheckBox>("lock");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isSelected());
    // The request carries the piece and not the state wanted, so locking and unlocking send the
    // same bytes.
    const std::string ask = ef::request(226, ef::ids({4}));
    t.mark();
    ASSERT_TRUE(t.tap("lock"));
    EXPECT_EQ(t.requests(), Lines{ask});
    // The lock comes with the sync notification; the answer reads it back.
    uf::toWorld(GameMessage::EquipmentUpdateSyncNotify, {4, 0, 0, 0, 0, 0, 0, 0, 6, 0, 1});
    // This answer has only the id in it, so the sync must have reached the player first; otherwise
    // the box would be redrawn unlocked.
    answer(GameMessage::ChangeLockStateRes, ef::ids({4}));
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(p()->Icon().Shown().locked());
    // No sync and no answer follow this tap. The box flips by itself while the piece stays locked,
    // and the next Show sets it back from the player.
    ASSERT_TRUE(t.tap("lock"));
    EXPECT_EQ(t.requests(), (Lines{ask, ask}));
    EXPECT_FALSE(box->isSelected()) << "refused: the player's state until the next refresh";
    p()->Show(4);
    EXPECT_TRUE(box->isSelected());
}

TEST_F(Detail, TransformAndDisassemblyRefuseWornLockedAndOtherDeckPiecesInTheirOrder) {
    // Piece 1 worn and locked: the worn refusal comes first.
    uf::toWorld(GameMessage::EquipmentUpdateSyncNotify, {1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1});
    struct Case {
        int64_t piece;
        std::string transform, disassemble;  // the toasts; "" opens the pop-up
    };
    const Case cases[] = {
        {1, "ERROR_ALREADY_EQUIPED", "ERROR_ALREADY_EQUIPED"},
        {16, "FORGE_LOCK_TRANSFORM_DESC", "FORGE_LOCK_SALE_DESC"},
        {17, "", "SYSTEM_MSG_EQUIPPED_OTHER_DECK"},
        {4, "", ""},
    };
    // Piece 16 has its own lock text for each action. Piece 17, worn on another deck, is refused
    // for disassembly only and still opens the transform pop-up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        p()->Show(c.piece);
        for (const char* action : {"transform", "disassemble"}) {
            SCOPED_TRACE(action);
            const std::string& want = std::string(action) == "transform" ? c.transform : c.disassemble;
            t.frame(120);
            t.mark();
            ASSERT_TRUE(tapNow(action));
            EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_BUTTON")});
            EXPECT_EQ(uf::queuedToasts(), want.empty() ? Lines{} : Lines{ef::text(want)});
            t.frame();
            EXPECT_TRUE(t.requests().empty()) << "nothing asked before the pop-ups";
            // The two pop-ups are of different types, so one side is cast to the common base for
            // the conditional. Either may still be null, which counts as not open.
            PanelBase* popup = std::string(action) == "transform" ? static_cast<PanelBase*>(p()->TransformPanel())
                                                                   : p()->DisassemblyDialog();
            EXPECT_EQ(popup && popup->isVisible(), want.empty());
            // An open pop-up is modal and would catch the next tap meant for the detail pop-up.
            if (popup) popup->HidePanel(false);
        }
    }
    EXPECT_EQ(p()->TransformPanel()->InstanceId(), 4) << "made once, then reused";
}

TEST_F(Detail, TheDisassemblyDialogAsksForThisPieceAndItsAnswerClosesBoth) {
    p()->Show(4);
    ASSERT_TRUE(t.tap("disassemble"));
    DecomposeEquipmentPanel* dialog = p()->DisassemblyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->InstanceId(), 4);
    EXPECT_FALSE(dialog->IsOneButton());
    auto* window = eng::test::FindNode<eng::NineSliceSprite>(dialog, "window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameName(), "popup_window.png");
    t.mark();
    eng::Node* confirm = eng::test::FindShownByName(t.h(), dialog, "confirm");
    ASSERT_TRUE(confirm && t.h().tap(confirm));
    t.frame();
    EXPECT_EQ(t.requests(), Lines{ef::request(292, ef::ids({4}, 1440))});
    EXPECT_TRUE(dialog->isVisible()) << "open until the answer";
    // The packet is handed to the player and the detail pop-up, not to the dialog itself, so the
    // dialog has to be closed by the detail pop-up.
    answer(GameMessage::DisassembleEquipmentListRes, ef::ids({4}, 1514));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(p()->isVisible());
    EXPECT_EQ(ef::held(4), nullptr);
}

TEST_F(Detail, ATransformAnswerGoesToThePopupAndClosesBoth) {
    p()->Show(4);
    ASSERT_TRUE(t.tap("transform"));
    TransformEquipmentPanel* transform = p()->TransformPanel();
    ASSERT_TRUE(transform && transform->isVisible());
    // The answer only names the ids of the old and the new piece, so piece 90 must already be held
    // when the panel wants to show it.
    uf::addPieces({ef::piece(90, 2, ef::kBody)});
    answer(GameMessage::TransformEquipmentRes, ef::ids({4, 90}));
    EXPECT_FALSE(transform->isVisible());
    EXPECT_FALSE(p()->isVisible());
    auto* info = dynamic_cast<ShowEquipmentPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ShowEquipmentPanel));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Shown().instanceId(), 90);
}

TEST_F(Detail, TheExitButtonHidesThePopupAndHidingItHidesItsTransformAndDisassembly) {
    p()->Show(4);
    t.mark();
    ASSERT_TRUE(t.tap("exit"));
    EXPECT_EQ(t.sounds(), Lines{t.sound("SOUND_EFFECT_POPUP")});
    EXPECT_FALSE(p()->isVisible());
    // Both pop-ups are modal, so the exit is out of reach while they are
    // open; the pop-up's hiding (also with the inventory) takes them along.
    p()->Show(4);
    ASSERT_TRUE(t.tap("transform"));
    // Called directly, because the open transform pop-up covers the button.
    p()->actionDisassemble();
    ASSERT_TRUE(p()->TransformPanel()->isVisible());
    ASSERT_TRUE(p()->DisassemblyDialog()->isVisible());
    p()->HidePanel(false);
    EXPECT_FALSE(p()->TransformPanel()->isVisible());
    EXPECT_FALSE(p()->DisassemblyDialog()->isVisible());
}

TEST_F(Detail, ThePopupsItPutOnTheUiRootGoWithIt) {
    p()->Show(4);
    ASSERT_TRUE(t.tap("transform"));
    p()->actionDisassemble();
    // Fetched while the panel still exists, since p() cannot be used after the release; the root
    // itself lives on and is counted again.
    eng::Node* root = UiRootAbove(p());
    ASSERT_NE(root, nullptr);
    auto count = [root] {
        int n = 0;
        // The pop-ups are siblings of the detail pop-up under the root, not its children, so its
        // destruction does not take them along by itself. Each child of either type adds one.
        for (eng::Node* c : root->children())
            n += dynamic_cast<TransformEquipmentPanel*>(c) != nullptr || dynamic_cast<DecomposeEquipmentPanel*>(c) != nullptr;
        return n;
    };
    ASSERT_EQ(count(), 2);
    t.release();
    EXPECT_EQ(count(), 0);
}

// The looks by language: the wide buttons and the small lock label where
// texts are displayed as English, the lock label moved in Japanese.
TEST(DetailLooks, FollowTheLanguage) {
    struct Case {
        int8_t language;
        bool wideButtons;
        float lockSize, lockX, lockY;
    };
    const Case cases[] = {
        {TEXT_LANGUAGE_ENGLISH, true, 17, 0.19f, 0.5f},  {6, true, 17, 0.19f, 0.5f},
        {TEXT_LANGUAGE_KOREAN, false, 23, 0.19f, 0.5f},  {TEXT_LANGUAGE_JAPANESE, false, 23, 0.11f, 0.51f},
        {3, false, 23, 0.19f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        PanelTest<EquipmentDetailPanel> t(
            [&c] {
                // The language is set after the tables are loaded and before the panel is looked
                // at, so every case needs a panel of its own. c outlives t, which keeps the
                // reference in the lambda valid.
                ef::loadAll();
                TextManager::GetInstance()->Init(c.language);
            },
            ef::player());
        ASSERT_TRUE(t.ready()) << t.error();
        EquipmentDetailPanel* p = t.panel();
        for (const char* name : {"disassemble", "transform", "equip"}) {
            const eng::Size size = p->Named(name)->contentSize();
            // For the narrow look the check only asks for a size other than 135 by 54.
            EXPECT_EQ(size.width == 135 && size.height == 54, c.wideButtons) << name;
        }
        const eng::Size overlay = p->Named("equipOverlay")->contentSize();
        EXPECT_EQ(overlay.width == 135 && overlay.height == 54, c.wideButtons);
        auto* lock = p->Named<eng::Label>("lockLabel");
        EXPECT_FLOAT_EQ(lock->fontSize(), c.lockSize);
        // The position is a share of a 180 by 30 area: 0.19 gives x 34.2, and the Japanese 0.11
        // and 0.51 give 19.8 and 15.3.
        EXPECT_FLOAT_EQ(lock->position().x, 180 * c.lockX);
        EXPECT_FLOAT_EQ(lock->position().y, 30 * c.lockY);
    }
}

}  // namespace equipment_detail_test
