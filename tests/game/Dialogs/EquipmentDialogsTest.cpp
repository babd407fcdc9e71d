// The equipment dialogs on the logged-in player: the information dialog in
// both forms (the player's piece, another record), and the disassembly and
// sale twins with the list request they send and their owner's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "Server/CommonData/CommonData.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/AskingPanel.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LabelStyle.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::AskingPanel;
using eng::test::PanelTest;
using eng::test::WorldPlayer;
namespace rows = fixtures::world_rows;

// Names for the rows 101, 201 and 301 and the two messages of the twins. Tests that compare a name
// or a message must call this before the dialog draws.
void equipmentTexts() {
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"WEAPON_NAME_101", "Sword"});
    tm->Add({"ARMOR_NAME_201", "Helmet"});
    tm->Add({"ACCESSORY_NAME_301", "Ring"});
    tm->Add({"EQUIP_DECOMPOSE_RESULT", "Break it down?"});
    // The %s takes the price already grouped by commas, so 1234567 reads "Sell for 1,234,567
    // gold?".
    tm->Add({"EQUIP_SELL_POPUP", "Sell for %s gold?"});
}

// The dialogs' own log lines about table rows.
// The lines of the one piece-row lookup the icon and the dialog share.
std::vector<std::string> rowLines() { return eng::test::logLinesOf("PieceTableRow.cpp", "logMissing"); }

// Returns a marker text when the label is missing, so a renamed node shows up as a readable
// mismatch instead of a null access.
std::string nameOf(const PanelTest<ShowEquipmentPanel>& t) {
    const eng::Label* name = t.node<eng::Label>("name");
    return name ? name->text() : "<no name label>";
}

TEST(EquipmentInfo, ThePlayersPieceShowsItsStepAndItsOwnTablesName) {
    struct Case {
        long long id;
        int type;
        int16_t dataId;
        const char* name;
    } cases[] = {
        {70001, 1, rows::kSword, "+3 Sword"},
        {70002, 2, rows::kHelmet, "+0 Helmet"},  // step 0 keeps the sign and the blank
        {70003, 5, rows::kRing, "+2 Ring"},
    };
    // Every case opens the dialog in a PanelTest of its own, so what one piece left drawn cannot
    // satisfy the check of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [&](PanelManager&) {
            equipmentTexts();
            ShowEquipmentInfo(c.id);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(nameOf(t), c.name);
        const ShowEquipmentPanel* p = t.panel();
        EXPECT_EQ(p->Shown().instanceId(), c.id);
        // The sheet's three widgets are filled separately from the name label, so each is asked
        // which piece it holds; one that was left out would still show another record.
        EXPECT_EQ(p->Sheet().icon.Shown().dataId(), c.dataId) << "the icon, abilities and options draw the same piece";
        EXPECT_EQ(p->Sheet().ability.Shown().dataId(), c.dataId);
        EXPECT_EQ(p->Sheet().option.Shown().dataId(), c.dataId);
        EXPECT_TRUE(p->IsOneButton());
        EXPECT_FALSE(eng::test::FindNode(p, "edge")->isVisible());
        EXPECT_EQ(eng::test::FindNode(p, "window")->contentSize(), eng::Size(529, 586));
    }
}

// The record carries 70001 on purpose, the number of the player's own +3 sword. The dialog must
// show the ring and step 7 from the record itself and keep -1 as its id, so that it is not taken
// for the owned piece.
TEST(EquipmentInfo, ARecordOfAnotherPlayerIsShownAsNoneOfThePlayers) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(WorldPlayer::Piece(70001, 5, rows::kRing, 7));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->Shown().instanceId(), -1) << "whatever id it carried";
    EXPECT_EQ(nameOf(t), "+7 Ring");
}

// Covers the unknown id twice: on a fresh dialog, where the held record is all zeros, and after
// 70003 was stored, where the failed lookup must not clear it.
TEST(EquipmentInfo, AnIdNotOwnedKeepsTheRecordHeldBefore) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(123456789LL);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->Shown().instanceId(), 0) << "a new dialog's all-zero record";
    EXPECT_EQ(nameOf(t), "+0 ") << "no table for type 0: an empty name";

    // Hidden first so that the next call is a real opening with 70003. The call with 999 then
    // comes while the dialog is up and finds no piece.
    t.panel()->HidePanel();
    ShowEquipmentInfo(70003LL);
    ShowEquipmentInfo(999LL);
    EXPECT_EQ(t.panel()->Shown().instanceId(), 70003);
}

TEST(EquipmentInfo, OpeningWhileShownStoresTheRecordButRedrawsNothing) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(70001LL);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    ShowEquipmentInfo(70002LL);
    // A frame passes before the label is read, so a redraw put off to the next frame would be
    // noticed too.
    t.frame();
    EXPECT_EQ(t.panel()->Shown().instanceId(), 70002);
    EXPECT_EQ(nameOf(t), "+3 Sword");
    // The stored piece and the drawn one differ until here: 70002 is held while "+3 Sword" is
    // still on screen. Hiding and showing again brings them together.
    t.panel()->HidePanel();
    t.panel()->ShowPanel();
    EXPECT_EQ(nameOf(t), "+0 Helmet") << "the next show draws it";
}

TEST(EquipmentInfo, AMissingRowIsLoggedAndLeavesTheNameWhileTheWidgetsRedraw) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(70001LL);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    // One type for each of the three tables: 1 looks in the weapons, 3 in the armor and 8 in the
    // accessories. Row 9999 is in none of them, and the logged line tells which table was
    // searched.
    struct Case {
        int type;
        const char* line;
    } cases[] = {
        {1, "ERROR,weapon data is null, dataId:9999"},
        {3, "ERROR,armor data is null, dataId:9999"},
        {8, "ERROR,accessory data is null, dataId:9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The dialog has to be closed before each case, because an opening while it is shown
        // redraws nothing and so would look up no row.
        t.panel()->HidePanel();
        // The log keeps growing over the cases, so each one compares with the count taken just
        // before its own opening.
        const size_t before = rowLines().size();
        ShowEquipmentInfo(WorldPlayer::Piece(1, int8_t(c.type), 9999, 4));
        const std::vector<std::string> lines = rowLines();
        ASSERT_EQ(lines.size(), before + 2) << "the icon's line and the dialog's own (the other widgets log theirs)";
        EXPECT_EQ(lines[before], c.line);
        EXPECT_EQ(lines.back(), c.line);
        // The name is still that of the sword drawn at the very start, through all three cases,
        // while the icon and the options below have moved on to the missing piece.
        EXPECT_EQ(nameOf(t), "+3 Sword");
        EXPECT_EQ(t.panel()->Sheet().icon.Shown().dataId(), 9999);
        EXPECT_EQ(t.panel()->Sheet().option.Shown().equipmentType(), c.type);
    }
}

TEST(EquipmentInfo, ConfirmClosesTheSlotWithTheClick) {
    // The texts are not loaded because no label is compared; only the tap, its sound, the emptied
    // slot and the lack of requests count.
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) { ShowEquipmentInfo(70001LL); });
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.sounds(), std::vector<std::string>({t.sound("SOUND_EFFECT_BUTTON")}));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_TRUE(t.requests().empty());
}


// --- the disassembly and sale twins ---

// The pieces of the twins' tests, with rows of their own: icons and sale
// prices the fixture rows do not have.
constexpr int64_t kOwnSword = 80001, kOwnHelmet = 80002, kOwnRing = 80003;
// Row numbers apart from the 101, 201 and 301 of the fixture rows, so the twins' rows add to those
// and replace none.
constexpr int16_t kSwordRow = 151, kHelmetRow = 251, kRingRow = 351;

// The default player plus three good pieces and two that cannot be resolved. 80004 has a known
// type but no row. 80005 carries a row number that exists among the weapons, yet its type 9 leads
// to no table, so it fails one step earlier.
WorldPlayer twinsPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.equipment.push_back(WorldPlayer::Piece(kOwnSword, 1, kSwordRow));
    p.equipment.push_back(WorldPlayer::Piece(kOwnHelmet, 2, kHelmetRow));
    p.equipment.push_back(WorldPlayer::Piece(kOwnRing, 5, kRingRow));
    p.equipment.push_back(WorldPlayer::Piece(80004, 1, 9999));  // no row
    p.equipment.push_back(WorldPlayer::Piece(80005, 9, kSwordRow));  // no table for its type
    return p;
}

// Loads one row per table with its own icon, name and price, so a lookup in the wrong table shows
// at once. The prices also try the grouping: 1234567 takes two commas, 800 none, and 1000 is the
// smallest that takes one. Weapons and armor keep the price in sale_price_gold, accessories in
// sale_price.
void loadTwinRows() {
    auto load = &eng::test::AddTableRow;
    load(COMMON_DATA_TYPE_WEAPON, {{"data_id", std::to_string(kSwordRow)}, {"weapon_type", "WEAPON_SWORD"},
                                   {"name_alias", "WEAPON_NAME_151"}, {"icon_img", "icon_sword_151.png"},
                                   {"sale_price_gold", "1234567"}});
    load(COMMON_DATA_TYPE_ARMOR, {{"data_id", std::to_string(kHelmetRow)}, {"equipment_type", "EQUIPMENT_HELMET"},
                                  {"name_alias", "ARMOR_NAME_251"}, {"icon_img", "icon_helmet_251.png"},
                                  {"sale_price_gold", "800"}});
    load(COMMON_DATA_TYPE_ACCESSORY, {{"data_id", std::to_string(kRingRow)}, {"type", "EQUIPMENT_RING"},
                                      {"name_alias", "ACCESSORY_NAME_351"}, {"icon_img", "icon_ring_351.png"},
                                      {"sale_price", "1000"}});
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"WEAPON_NAME_151", "Long sword"});
    tm->Add({"ARMOR_NAME_251", "Iron helm"});
    tm->Add({"ACCESSORY_NAME_351", "Gold ring"});
    equipmentTexts();
}

template <class D>
struct Twin {
    // The world is a member and the owner a plain pointer into its scene. The destructor's body
    // runs before members are destroyed, so the owner leaves while its scene still exists.
    eng::test::WorldFixture w{twinsPlayer(), eng::test::WorldStage::InWorld};
    AskingPanel<D>* owner = nullptr;
    // language: the text language the dialog is built in (-1 the phone's).
    explicit Twin(int32_t language = -1) {
        // Without a ready world the owner stays null, and ask would go through that null pointer.
        // Each test therefore asserts w.ready() before its first ask.
        if (!w.ready()) return;
        // The language has to be set before the dialog is built, since the button sizes depend on
        // it; -1 skips the call.
        if (language >= 0) TextManager::GetInstance()->Init(int8_t(language));
        loadTwinRows();
        owner = eng::create<AskingPanel<D>>();
        owner->Init(w.scene());
        owner->ShowPanel();
    }
    ~Twin() {
        // Removing the owner and then running a frame lets releases that wait for the frame's end
        // happen before the world is torn down.
        if (owner) owner->removeFromParent();
        if (w.ready()) w.frame();
    }
    // Asks the owner for the dialog of a piece and runs one frame, so callers read labels and
    // positions after the dialog has been through a frame.
    D* ask(int64_t id) {
        D* d = owner->Ask(id);
        w.frame();
        return d;
    }
    std::string label(D* d, const char* name) {
        const eng::Label* l = eng::test::FindNode<eng::Label>(d, name);
        return l ? l->text() : "<none>";
    }
    std::string iconFrame(D* d) {
        const eng::Sprite* s = eng::test::FindNode<eng::Sprite>(d, "icon");
        return s ? s->frameName() : "<none>";
    }
};

template <class D>
void expectEachTypeShowsItsOwnRow(const char* title, const std::vector<std::string>& messages) {
    // One owner serves all three pieces, so from the second case on the dialog has to replace what
    // the previous piece left in it. The messages are matched to the cases by position and must
    // hold three entries: sword, helmet, ring.
    Twin<D> t;
    ASSERT_TRUE(t.w.ready()) << t.w.error();
    const struct {
        int64_t id;
        const char* name;
        const char* icon;
    } cases[] = {
        {kOwnSword, "Long sword", "icon_sword_151.png"},
        {kOwnHelmet, "Iron helm", "icon_helmet_251.png"},
        {kOwnRing, "Gold ring", "icon_ring_351.png"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].id);
        D* d = t.ask(cases[i].id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(t.label(d, "name"), cases[i].name);
        EXPECT_EQ(eng::test::TextStyleOf(eng::test::FindNode<eng::Label>(d, "name")), "fs=26 outline=0,0,0,255/1");
        EXPECT_EQ(t.iconFrame(d), cases[i].icon);
        EXPECT_EQ(t.label(d, "message"), messages[i]);
        // The title is compared through its text key, so the check follows the loaded language
        // instead of fixing a wording.
        EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "title")->text(), TextManager::GetInstance()->GetTextData(title));
        EXPECT_FALSE(d->IsOneButton());
        EXPECT_EQ(eng::test::FindNode(d, "window")->contentSize(), eng::Size(494, 454));
        d->HidePanel();
    }
}

TEST(EquipmentTwins, EachTypeShowsTheNameAndIconOfItsOwnTable) {
    expectEachTypeShowsItsOwnRow<DecomposeEquipmentPanel>("POPUP_TITLE_DECOMPOSE_EQUIP",
                                                          {"Break it down?", "Break it down?", "Break it down?"});
    // The price grouped by commas; an accessory's from its own column.
    expectEachTypeShowsItsOwnRow<SellEquipmentPanel>(
        "POPUP_TITLE_SELL_EQUIP", {"Sell for 1,234,567 gold?", "Sell for 800 gold?", "Sell for 1,000 gold?"});
}

// "<id> " then the 180 ids of the list, the piece first.
std::string listRequest(unsigned id, int64_t piece) {
    // Writes the id as hex with its lowest byte first. Piece 80002 is 0x13882 and becomes
    // 8238010000000000. The other 179 ids are zeros of 16 digits each, which makes 180 times 8, or
    // 1440 bytes.
    std::string hex;
    uint64_t v = uint64_t(piece);
    for (int i = 0; i < 8; ++i, v >>= 8) {
        static const char* digits = "0123456789abcdef";
        hex += digits[(v >> 4) & 0xf];
        hex += digits[v & 0xf];
    }
    return std::to_string(id) + " " + hex + std::string(179 * 16, '0');
}

template <class D>
void expectConfirmSendsTheListOfOne(unsigned requestId) {
    Twin<D> t;
    ASSERT_TRUE(t.w.ready()) << t.w.error();
    D* d = t.ask(kOwnHelmet);
    ASSERT_NE(d, nullptr);
    // Counted before the close button is tapped, so a request sent by closing would land in the
    // list below and fail the comparison.
    const size_t sent = t.w.sent("game").size();
    ASSERT_TRUE(t.w.h().tap(eng::test::FindNode(d, "close")));
    t.w.frame();
    EXPECT_FALSE(d->isVisible());
    // The same pointer is expected: closing hides the dialog, and the owner brings back that one
    // instead of building another.
    EXPECT_EQ(t.ask(kOwnHelmet), d) << "kept for the next time";

    ASSERT_TRUE(t.w.h().tap(eng::test::FindNode(d, "confirm")));
    t.w.frame();
    std::vector<std::string> requests;
    const std::vector<std::string> frames = t.w.sent("game");
    for (size_t i = sent; i < frames.size(); ++i) {
        const std::string& f = frames[i];
        // A frame is hex text whose first eight digits are the header, so anything shorter has no
        // id to read.
        if (f.size() < 8) continue;
        // The id sits in the third and fourth byte, low byte first, so the two pairs are swapped
        // before parsing: 292 is 0x0124, arrives as 2401 and is read as 0124.
        const unsigned id = unsigned(std::stoul(f.substr(6, 2) + f.substr(4, 2), nullptr, 16));
        // Messages with id 3 are left out, as they may fall between the taps and do not come from
        // the dialog.
        if (id != 3) requests.push_back(std::to_string(id) + " " + f.substr(8));
    }
    EXPECT_EQ(requests, std::vector<std::string>({listRequest(requestId, kOwnHelmet)}))
        << "1440 bytes: the id, then zeros";
    EXPECT_TRUE(d->isVisible()) << "open until the answer";
}

TEST(EquipmentTwins, CloseOnlyHidesAndConfirmSendsTheListOfThatOnePiece) {
    // The twins differ only in the request's id, 292 for the disassembly and 59 for the sale; the
    // body is the same list of 180 ids.
    expectConfirmSendsTheListOfOne<DecomposeEquipmentPanel>(292);
    expectConfirmSendsTheListOfOne<SellEquipmentPanel>(59);
}

TEST(EquipmentTwins, APieceGoneOrWithoutItsRowLeavesTheDialogAsItWas) {
    Twin<SellEquipmentPanel> t;
    ASSERT_TRUE(t.w.ready()) << t.w.error();
    // The ring is shown first so that there is a known name, icon and message that the failing
    // pieces must leave alone.
    SellEquipmentPanel* d = t.ask(kOwnRing);
    d->HidePanel();
    // Three ways to fail: a piece without its row, a piece whose type has no table, and a number
    // the player does not own. The first two are expected in the log by their own lines.
    for (int64_t id : {int64_t(80004), int64_t(80005), int64_t(424242)}) {
        SCOPED_TRACE(id);
        t.ask(id);
        EXPECT_EQ(t.label(d, "name"), "Gold ring");
        EXPECT_EQ(t.iconFrame(d), "icon_ring_351.png");
        EXPECT_EQ(t.label(d, "message"), "Sell for 1,000 gold?");
        d->HidePanel();
    }
    EXPECT_TRUE(eng::test::logged("ERROR,weapon data is null, dataId:9999"));
    EXPECT_TRUE(eng::test::logged("ERROR,invalid equipment type:9"));
}

TEST(EquipmentTwins, TheLongTextLanguagesWidenTheDisassemblyButtonsOnly) {
    struct Case {
        int32_t language;
        eng::Size decompose;
        float decomposeY;
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, {145, 56}, 0.09f},
        {TEXT_LANGUAGE_THAI, {145, 56}, 0.09f},
        {TEXT_LANGUAGE_KOREAN, {109, 54}, 0.103f},
        {TEXT_LANGUAGE_JAPANESE, {109, 54}, 0.103f},
    };
    for (const Case& c : cases) {
        // The inner block ends the first Twin before the second is made, so two worlds never exist
        // side by side.
        SCOPED_TRACE(c.language);
        {
            Twin<DecomposeEquipmentPanel> t(c.language);
            ASSERT_TRUE(t.w.ready()) << t.w.error();
            DecomposeEquipmentPanel* d = t.ask(kOwnSword);
            EXPECT_EQ(eng::test::FindNode(d, "confirm")->contentSize(), c.decompose);
            EXPECT_EQ(eng::test::FindNode(d, "close")->contentSize(), c.decompose);
            // The height is a share of the window's 454: 0.09 gives 40.86 for the large buttons
            // and 0.103 gives 46.762 for the small ones.
            EXPECT_FLOAT_EQ(eng::test::FindNode(d, "confirm")->position().y, c.decomposeY * 454);
            // The label sits in the middle of its button and must move with the size: at (72.5,
            // 28) in one of 145 by 56.
            EXPECT_EQ(eng::test::FindNode<eng::Label>(d, "confirmLabel")->position(), eng::Vec2(c.decompose.width / 2, c.decompose.height / 2));
        }
        Twin<SellEquipmentPanel> s(c.language);
        ASSERT_TRUE(s.w.ready()) << s.w.error();
        SellEquipmentPanel* sd = s.ask(kOwnSword);
        // The sale is held to the small buttons in every language of the table, so the wide layout
        // must not spread to code the twins share.
        EXPECT_EQ(eng::test::FindNode(sd, "confirm")->contentSize(), eng::Size(109, 54));
        EXPECT_FLOAT_EQ(eng::test::FindNode(sd, "confirm")->position().y, 0.103f * 454);
    }
}

TEST(EquipmentTwins, TheOwnersEndTakesItsShownDialogAlongAndGivesBackTheStep) {
    Twin<DecomposeEquipmentPanel> t;
    ASSERT_TRUE(t.w.ready()) << t.w.error();
    // A frame runs before the z order and the live nodes are noted, so that leftovers of the setup
    // do not show up later as a difference.
    t.w.frame();
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    const auto before = eng::test::LiveOutsideFrameCache(t.w.h());
    // A second owner next to the one in the Twin, which stays alive through both counts and so
    // drops out of the comparison.
    auto* owner = eng::create<AskingPanel<DecomposeEquipmentPanel>>();
    owner->Init(t.w.scene());
    DecomposeEquipmentPanel* d = owner->Ask(kOwnSword);
    ASSERT_NE(d, nullptr);
    t.w.frame();
    EXPECT_TRUE(t.w.h().isShown(d));
    EXPECT_EQ(owner->childPanelList(), std::vector<PanelBase*>({d}));
    // The dialog is still shown and was not hidden first: removing the owner alone must end it and
    // give back the z step it took.
    owner->removeFromParent();
    t.w.frame();
    t.w.frame();
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z);
    // An empty difference means that neither the owner nor its dialog is left among the live
    // objects. The two frames above give releases that were put off time to happen before the
    // count.
    EXPECT_EQ(eng::test::LiveDiff(before, eng::test::LiveOutsideFrameCache(t.w.h())), "")
        << "no orphan dialog swallowing touches";
}

}  // namespace
