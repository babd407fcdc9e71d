// The look customizing panel: group wrap-around both ways, colour cycling
// within a group, the colour buttons' state, the random look from the seeded
// generator, the refusal lines for missing groups, and the look it sends.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <set>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/CustomizeCharacterPanel.h"
#include "Classes/Scenes/SceneType.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CostumeTables.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Random.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TextLanguage.h"

namespace {

using eng::test::GameInScene;

// The values are used as indexes: into the look's parts, into the row names of inRow() and as the
// appearance type of the table rows. Reordering them breaks all three.
enum Part { kHair = 0, kHead = 1, kEye = 2, kEyebrow = 3, kMouth = 4 };

// One style: its group id (the first colour's data id), the part's type
// name and how many colours it has.
struct Style {
    int group;
    const char* type;
    // Data ids run on from the group id, so {100, ..., 3} makes 100, 101 and 102 with colour ids 0
    // to 2. Groups must lie far enough apart that these ids don't overlap.
    int colours;
};

// Hair: three styles of 3, 1 and 2 colours; eye: one style of 2 colours and
// one of 1; the face parts one or two styles of one colour.
const std::vector<Style> kStyles = {
    {100, "APPEARANCE_HAIR", 3},    {110, "APPEARANCE_HAIR", 1},  {120, "APPEARANCE_HAIR", 2},
    {200, "APPEARANCE_HEAD", 1},    {210, "APPEARANCE_HEAD", 1},  {300, "APPEARANCE_EYE", 2},
    {310, "APPEARANCE_EYE", 1},     {400, "APPEARANCE_EYEBROW", 1}, {500, "APPEARANCE_MOUSE", 1},
};

std::string nameOf(int id) { return "LOOK_" + std::to_string(id); }

// Builds one table row per colour and loads them through the same XML path as game data. False
// means that there are no tables or that the load reported a negative result.
bool loadStyles(const std::vector<Style>& styles) {
    fixtures::XmlTable t;
    for (const Style& s : styles)
        for (int c = 0; c < s.colours; ++c) {
            const int id = s.group + c;
            t.record({{"data_id", std::to_string(id)}, {"group_id", std::to_string(s.group)},
                      {"color_id", std::to_string(c)}, {"appearance_type", s.type}, {"name_alias", nameOf(id)}});
            // Gives each id its own text, "look 102" for 102, so that a row's label tells exactly
            // which id it shows.
            TextManager::GetInstance()->Add({nameOf(id), "look " + std::to_string(id)});
        }
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    return tables && tables->LoadAppearance(doc, false) >= 0;
}

// The player's look, as the game server's answer sets it.
void playerLook(const std::vector<int16_t>& parts) {
    // Ten 16-bit parts, low byte first: 300 is written as 44, 1. Parts not given stay 0, and more
    // than ten are ignored.
    std::vector<uint8_t> body(20, 0);
    for (size_t i = 0; i < parts.size() && i < 10; ++i) {
        body[2 * i] = uint8_t(parts[i]);
        body[2 * i + 1] = uint8_t(uint16_t(parts[i]) >> 8);
    }
    // The answer goes to the world, not to the panel, so the tests call ShowPanel() afterwards to
    // have the panel take up the new look.
    PacketBase p(GameMessage::ChangeAppearanceRes, body.data(), body.size());
    World::GetInstance()->ProcessPacket(&p);
}

// Opens the panel in the world scene over the styles above. Five of the ten look parts have a row;
// the other five (7 to 11) are there to show that they pass through unchanged.
struct Customize : ::testing::Test {
    GameInScene game{SceneType::World};
    CustomizeCharacterPanel* panel = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        ASSERT_TRUE(loadStyles(kStyles));
        // The wrap-around positions below hold only if the fixture's three hair styles are the
        // only ones in the table.
        ASSERT_EQ(GetAppearanceGroupCount(*GameData::GetInstance()->GetCommonData(), APPEARANCE_HAIR), 3);
        playerLook({102, 200, 300, 400, 500, 7, 8, 9, 10, 11});
        open();
    }
    void TearDown() override {
        // SetUp can stop before a panel is made, hence the check. The release takes effect at the
        // end of a frame, so one more frame is run while the game is still up.
        if (panel) eng::releaseAtFrameEnd(panel);
        game.h.step(1);
    }
    // Also called again by the layout test after it has released the old panel, so it must not
    // rely on anything but the scene and the loaded tables.
    void open() {
        panel = eng::create<CustomizeCharacterPanel>();
        ASSERT_NE(panel, nullptr);
        panel->Init(game.scene());
        EXPECT_FALSE(panel->isVisible()) << "built hidden";
        panel->ShowPanel();
        game.h.step(1);
    }
    std::vector<int16_t> look() const {
        std::vector<int16_t> v;
        for (int t = 0; t < 10; ++t) v.push_back(panel->look(t));
        return v;
    }
    // A node of a part's row by its name.
    template <class T = eng::Node>
    T* inRow(int part, const char* name) const {
        // Rows use the same child names, such as "value" and "next", so the row is found first and
        // the child inside it.
        static const char* const kRows[] = {"hair", "head", "eye", "eyebrow", "mouth"};
        return eng::test::FindNode<T>(eng::test::FindNode(panel, kRows[part]), name);
    }
    std::string value(int part) const {
        // A missing label gives a text that no look has, so the comparison fails with a readable
        // message instead of reading through null.
        auto* v = inRow<eng::Label>(part, "value");
        return v ? v->text() : "<no value>";
    }
};

TEST_F(Customize, ShowsThePlayersLookOnTheRowsAndStacksAt130) {
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->localZOrder(), 130);
    EXPECT_EQ(look(), (std::vector<int16_t>{102, 200, 300, 400, 500, 7, 8, 9, 10, 11}));
    EXPECT_EQ(value(kHair), "look 102");
    EXPECT_EQ(value(kMouth), "look 500");
    // 102 belongs to group 100, the first of the three hair styles, hence position 0.
    EXPECT_EQ(panel->groupPosition(kHair), 0);
    EXPECT_EQ(panel->colourPosition(kHair), 0) << "the colour position is not taken from the look";
}

// Group presses from a starting hair look: the look, the group position and
// the colour position after the press.
struct GroupCase {
    const char* name;
    int part;
    int16_t start;
    bool next;
    int16_t look;
    int16_t group;
};

TEST_F(Customize, GroupButtonsWrapAroundAndStartAtTheFirstColour) {
    const GroupCase cases[] = {
        {"hair next", kHair, 100, true, 110, 1},
        {"hair next from a later colour", kHair, 101, true, 110, 1},
        {"hair next on the last wraps", kHair, 121, true, 100, 0},
        {"hair previous on the first wraps", kHair, 102, false, 120, 2},
        {"hair previous", kHair, 120, false, 110, 1},
        {"head next on the last wraps", kHead, 210, true, 200, 0},
        {"head previous on the first wraps", kHead, 200, false, 210, 1},
        {"eyebrow with one style stays", kEyebrow, 400, true, 400, 0},
        {"eyebrow previous with one style stays", kEyebrow, 400, false, 400, 0},
    };
    // Each case presses once from a known look. From 121 the group position is 2, and one further
    // wraps to 0, which gives 100. From 102 one back from 0 wraps to 2, which gives 120. A part
    // with one style wraps onto itself.
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int16_t> start = {102, 200, 300, 400, 500, 7, 8, 9, 10, 11};
        start[size_t(c.part)] = c.start;
        playerLook(start);
        panel->ShowPanel();
        panel->nextColour(kHair);  // moves the hair colour position off 0
        // Puts the starting look back after the colour press, so that the group button starts from
        // the case's own id.
        playerLook(start);
        panel->ShowPanel();
        if (c.next) panel->nextGroup(c.part); else panel->previousGroup(c.part);
        // Only the pressed part may differ from the start, so the whole look is compared and not
        // just that part.
        std::vector<int16_t> want = start;
        want[size_t(c.part)] = c.look;
        EXPECT_EQ(look(), want);
        EXPECT_EQ(panel->groupPosition(c.part), c.group);
        EXPECT_EQ(panel->colourPosition(c.part), 0);
        EXPECT_EQ(value(c.part), "look " + std::to_string(c.look));
    }
}

TEST_F(Customize, ColourCyclesWithinTheGroupFromItsOwnPosition) {
    // Hair 102 is colour 2 of its group; the first press gives colour 1.
    const int16_t hair[] = {101, 102, 100, 101};
    // The position starts at 0, not at the 2 that 102 would suggest. The presses move it to 1, 2,
    // 0 and 1, giving 101, 102, 100 and 101.
    for (int16_t want : hair) {
        panel->nextColour(kHair);
        EXPECT_EQ(panel->look(kHair), want);
        EXPECT_EQ(value(kHair), "look " + std::to_string(want));
    }
    // Eye keeps a position of its own, still 0 after the four hair presses. With two colours it
    // goes 1, 0, 1.
    const int16_t eye[] = {301, 300, 301};
    for (int16_t want : eye) {
        panel->nextColour(kEye);
        EXPECT_EQ(panel->look(kEye), want);
    }
    EXPECT_EQ(panel->look(kHead), 200) << "other parts untouched";
}

TEST_F(Customize, OnlyHairAndEyeHaveColourButtonsEnabledForSeveralColours) {
    for (int part : {kHead, kEyebrow, kMouth}) {
        // Finding the value label first proves that the row is there, so a missing "colour" node
        // really means no button and not a missing row.
        ASSERT_NE(inRow(part, "value"), nullptr) << part;
        EXPECT_EQ(inRow(part, "colour"), nullptr) << part;
    }
    auto* colour = inRow<eng::ui::Button>(kHair, "colour");
    auto* colourLabel = inRow<eng::Label>(kHair, "colourLabel");
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colourLabel, nullptr);
    EXPECT_TRUE(colour->isEnabled());
    EXPECT_EQ(colourLabel->textColor(), eng::Color4B(255, 255, 255, 255));
    // The button's state follows the group just chosen, so stepping from 100 to 110 and on to 120
    // turns it off and on again.
    panel->nextGroup(kHair);  // 110: one colour
    EXPECT_FALSE(colour->isEnabled());
    EXPECT_FALSE(colourLabel->textColor() == eng::Color4B(255, 255, 255, 255)) << "grey when disabled";
    panel->nextGroup(kHair);  // 120: two colours
    EXPECT_TRUE(colour->isEnabled());
    panel->nextGroup(kEye);  // 310: one colour
    ASSERT_NE(inRow<eng::ui::Button>(kEye, "colour"), nullptr);
    EXPECT_FALSE(inRow<eng::ui::Button>(kEye, "colour")->isEnabled());
}

// The other tests call the panel's methods directly; this one goes through taps, to show that each
// button is tied to its own row's part. Hair goes from 102 to 101 because its colour position is
// still 0.
TEST_F(Customize, TappingTheButtonsActsOnTheirPart) {
    ASSERT_TRUE(game.h.tap(inRow(kHead, "next")));
    EXPECT_EQ(panel->look(kHead), 210);
    ASSERT_TRUE(game.h.tap(inRow(kHair, "colour")));
    EXPECT_EQ(panel->look(kHair), 101);
}

TEST_F(Customize, AZeroPartLeavesItsRowAsItWas) {
    // Hair is 0, which stands for no style here, while head changes from 200 to 210. The new head
    // label proves that the refresh went on past the skipped row.
    playerLook({0, 210, 300, 400, 500});
    panel->ShowPanel();
    EXPECT_EQ(value(kHair), "look 102") << "the row keeps what it showed";
    EXPECT_EQ(value(kHead), "look 210");
}

TEST_F(Customize, AnUnknownLookIsLoggedAndStopsTheRefresh) {
    // No style has the id 999. Rows are refreshed in part order, so hair is done, head fails and
    // eye never gets from 300 to its new 301.
    playerLook({102, 999, 301, 400, 500});
    panel->ShowPanel();
    EXPECT_TRUE(eng::test::logged("ERROR,invalid appearance data, data:999"));
    EXPECT_EQ(value(kHair), "look 102");
    EXPECT_EQ(value(kEye), "look 300") << "the rows after the unknown one are not refreshed";
}

TEST_F(Customize, TheRandomLookComesFromTheSeededGenerator) {
    // Seeds right before drawing, so that the result depends on the seed alone and not on what was
    // drawn earlier.
    auto draw = [&](uint32_t seed) {
        eng::Random::seed(seed);
        panel->randomizeAppearance();
        return look();
    };
    std::set<int16_t> hairGroups;
    // The seeds are fixed, so the outcome is the same on each run. They have to be enough for all
    // three hair styles to come up, which is checked after the loop.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const std::vector<int16_t> a = draw(seed);
        EXPECT_EQ(draw(seed), a) << "the same seed gives the same look";
        const CommonData* tables = GameData::GetInstance()->GetCommonData();
        for (int part = 0; part < CustomizeCharacterPanel::kParts; ++part) {
            // The drawn id must exist in the table and be of the part's own type, so a hair id in
            // the eye slot would fail here. The label check shows that the row was refreshed too.
            const AppearanceData* row = GetAppearanceData(*tables, a[size_t(part)]);
            ASSERT_NE(row, nullptr) << a[size_t(part)];
            EXPECT_EQ(row->appearanceType, part);
            EXPECT_EQ(value(part), "look " + std::to_string(a[size_t(part)]));
        }
        // Parts 5 to 9 have no row and must keep the player's values through the draw.
        EXPECT_EQ(std::vector<int16_t>(a.begin() + 5, a.end()), (std::vector<int16_t>{7, 8, 9, 10, 11}));
        hairGroups.insert(GetAppearanceData(*tables, a[kHair])->groupId);
    }
    EXPECT_EQ(hairGroups, (std::set<int16_t>{100, 110, 120})) << "every style can be drawn";
}

TEST_F(Customize, TheBackKeyLeavesItOpenAndTheAnswerHidesIt) {
    // The key is tried both ways: through the device and straight on the panel's own handler, in
    // case the first never reaches it.
    game.h.back();
    panel->OnKeyReleased(eng::KeyCode::BACK, nullptr);
    game.h.step(1);
    EXPECT_TRUE(panel->isVisible()) << "the back key does not close it";
    const uint8_t body[20] = {};
    const PacketBase other(GameMessage::ChangeAppearanceFail, body, 4);
    panel->ProcessPacket(&other);
    EXPECT_TRUE(panel->isVisible()) << "a refusal leaves it open";
    // The panel hides on the type of the answer: the look in this body is all zeros and matches no
    // style.
    const PacketBase answer(GameMessage::ChangeAppearanceRes, body, sizeof body);
    panel->ProcessPacket(&answer);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Customize, TheLayoutFollowsTheLanguage) {
    struct Case {
        int8_t language;
        // Widths and font sizes are absolute, while headingX and headingY are fractions of the
        // inner board's size and are multiplied out before the comparison.
        float boardW, titleSize, headingX, headingY, randomW, confirmW, partTitleSize, valueSize;
    };
    const Case cases[] = {
        {TEXT_LANGUAGE_KOREAN, 560, 46, 0.14f, 0.935f, 100, 108, 27, 27},
        {TEXT_LANGUAGE_JAPANESE, 600, 38, 0.14f, 0.92f, 114, 114, 27, 18},
        {TEXT_LANGUAGE_CHINESE, 560, 38, 0.14f, 0.935f, 100, 108, 27, 22},
        {TEXT_LANGUAGE_CHINESE_TRADITIONAL, 560, 38, 0.14f, 0.935f, 100, 108, 27, 22},
        {TEXT_LANGUAGE_ENGLISH, 600, 30, 0.18f, 0.92f, 150, 150, 18, 18},
        {TEXT_LANGUAGE_THAI, 600, 30, 0.18f, 0.92f, 150, 150, 18, 18},
    };
    eng::test::TextLanguage textLanguage;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        textLanguage.Set(c.language);
        // The language is set before a new panel is built, and the old one is released and given
        // its frame to go first. Showing the old panel again would not test what Init() lays out
        // for the language.
        eng::releaseAtFrameEnd(panel);
        game.h.step(1);
        open();
        auto find = [&](const char* name) { return eng::test::FindNode(panel, name); };
        ASSERT_NE(find("board"), nullptr);
        EXPECT_EQ(find("board")->contentSize().width, c.boardW);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(panel, "title")->fontSize(), c.titleSize);
        const eng::Size inner = find("inner")->contentSize();
        EXPECT_EQ(find("heading")->position(), eng::Vec2(c.headingX * inner.width, c.headingY * inner.height));
        EXPECT_EQ(find("random")->contentSize().width, c.randomW);
        EXPECT_EQ(find("confirm")->contentSize().width, c.confirmW);
        for (int part = 0; part < CustomizeCharacterPanel::kParts; ++part) {
            EXPECT_EQ(inRow<eng::Label>(part, "partTitle")->fontSize(), c.partTitleSize) << part;
            EXPECT_EQ(inRow<eng::Label>(part, "value")->fontSize(), c.valueSize) << part;
        }
    }
}

// Without mouths: the random draw stops at the mouth with the log line and
// shows nothing of what it drew.
struct CustomizeNoMouth : Customize {
    // Replaces the base SetUp instead of calling it, since that one would load the mouth styles.
    // Dropping the last entry works only while the mouth is last in kStyles.
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        std::vector<Style> styles(kStyles.begin(), kStyles.end() - 1);
        ASSERT_TRUE(loadStyles(styles));
        ASSERT_EQ(GetAppearanceGroupCount(*GameData::GetInstance()->GetCommonData(), APPEARANCE_MOUSE), 0);
        // The mouth is 0 because no style exists for it; a zero part is passed over when the panel
        // is shown, so opening it logs no unknown look.
        playerLook({102, 200, 300, 400, 0, 7, 8, 9, 10, 11});
        open();
    }
};

TEST_F(CustomizeNoMouth, RandomStopsAtAPartWithoutStylesAndRefreshesNothing) {
    eng::Random::seed(3);
    // The mouth is the last part, so the draw gets through the four others before it fails. The
    // refresh would come after that, which is why the labels checked below still show the old
    // look.
    panel->randomizeAppearance();
    EXPECT_TRUE(eng::test::logged("ERROR,invalid appearance group data, type:4, index:0"));
    EXPECT_EQ(panel->look(kMouth), 0);
    EXPECT_EQ(value(kHair), "look 102") << "no refresh";
    EXPECT_EQ(value(kHead), "look 200");
    panel->nextGroup(kMouth);
    panel->previousGroup(kMouth);
    // One line from the random draw and one from each group button. With no groups there is
    // nothing to wrap to, so both presses are refused and the part stays 0.
    EXPECT_EQ(eng::test::logCount("ERROR,invalid appearance group data, type:4, index:0"), 3u);
    EXPECT_EQ(panel->look(kMouth), 0);
}

}  // namespace
