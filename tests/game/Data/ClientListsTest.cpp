// The client's own lists: help entries, speech bubbles, tips, potion decks and
// the built-in emoticon, emoticon-talk and to-do lists, with their lookups.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::logged;

namespace {

using eng::test::TempDir;

// Writes small XML tables into a temporary asset folder, runs the GameData loaders on them and
// checks what the lookups and the log show afterwards. The order is fixed: the table is written
// first, then a Headless is started on that folder, and then the loader is called. GameData is a
// singleton, so these tests count on each new Headless beginning with empty lists. A loader that
// fails returns false but keeps the entries it had already stored, so several tests check the
// lookups after a failure too.
HeadlessConfig listsConfig(const std::string& assets) {
    HeadlessConfig c;
    c.assetRoot = assets;
    return c;
}

GameData& listsData() { return *GameData::GetInstance(); }

// Every alias the lookup gives over many draws.
template <class Draw>
std::set<std::string> drawn(Draw draw) {
    // Comparing this set for equality proves two things at once: every expected alias can be
    // drawn, and nothing else is. Repeats collapse, so only the distinct answers count.
    std::set<std::string> out;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // Seeding afresh with 1 to 200 makes the draws repeatable from run to run, and 200 draws
        // make it very unlikely that one alias of a short list never turns up.
        std::srand(seed);
        out.insert(draw());
    }
    return out;
}

}  // namespace

// Four records are written and two survive. The third meets picture while it is being read, so it
// is never stored, and the fourth is not reached.
TEST(HelpList, EntriesKeepFileOrderAndAnUnknownElementStopsTheList) {
    TempDir assets;
    assets.write("help.xml",
                 "<help><e><version>2</version><scene>potion</scene><name_alias>N1</name_alias>"
                 "<desc_alias>D1</desc_alias><icon_img>icon.png</icon_img></e>"
                 "<e><icon_img/><scene>field</scene><scene>shop</scene><name_alias>N2</name_alias></e>"
                 "<e><scene>bad</scene><picture>x</picture></e>"
                 "<e><scene>unread</scene></e></help>");
    Headless h{listsConfig(assets.path)};
    // False does not mean an empty list here: the two records completed before the bad element can
    // still be looked up.
    EXPECT_FALSE(listsData().loadHelp());
    EXPECT_TRUE(logged("DEBUG,version:2"));
    EXPECT_TRUE(logged("ERROR,invalid field type of help data, elementName:picture"));
    const HelpData* first = listsData().GetHelpDataByIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->scene, "potion");
    EXPECT_EQ(first->nameAlias, "N1");
    EXPECT_EQ(first->descAlias, "D1");
    EXPECT_EQ(first->icon, "icon.png");
    const HelpData* second = listsData().GetHelpDataByIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->scene, "shop") << "a repeated field: the last wins";
    // The second record has an icon_img element without text and no desc_alias at all. Both end up
    // as the empty string, so a reader of the list cannot tell the two apart.
    EXPECT_EQ(second->icon, "");
    EXPECT_EQ(second->descAlias, "");
    EXPECT_EQ(listsData().GetHelpDataByIndex(2), nullptr) << "the record being read is dropped";
    EXPECT_EQ(listsData().GetHelpDataByIndex(-1), nullptr);
}

// A group is a run of the same creature type, and it continues over record borders: A and B come
// from two records but form one boar group. The orc record ends that run, so D opens a second boar
// group, which the lookup never reaches because the first group of a type answers.
TEST(SpeechBubbles, GroupsFollowTheRunsOfCreatureTypesAndTheFirstGroupAnswers) {
    TempDir assets;
    // The very first text comes before any creature type, so there is no group to hold it and it
    // is dropped without failing the load.
    assets.write("speech_bubble.xml",
                 "<b><r><text>BEFORE_ANY_TYPE</text><creature_type>CREATURE_BOAR</creature_type><text>A</text></r>"
                 "<r><creature_type>CREATURE_BOAR</creature_type><text>B</text></r>"
                 "<r><creature_type>CREATURE_ORC</creature_type><text>C</text></r>"
                 "<r><creature_type>CREATURE_BOAR</creature_type><text>D</text></r>"
                 "<r><creature_type>CREATURE_CAGE</creature_type><text>CAGE</text></r>"
                 "<r><creature_type>creature_cage</creature_type><text>CAGE_TOO</text></r>"
                 "<r><creature_type>CREATURE_HYDRA</creature_type><version>1</version></r></b>");
    Headless h{listsConfig(assets.path)};
    ASSERT_TRUE(listsData().loadSpeechBubble());
    // Binds a creature type into a callable without arguments, the form drawn expects. The type is
    // captured by value because the inner lambda is used after the outer call has returned.
    auto say = [](CreatureType t) { return [t] { return listsData().GetRandomSpeechBubble(t); }; };
    EXPECT_EQ(drawn(say(CREATURE_BOAR)), (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(drawn(say(CREATURE_ORC)), (std::set<std::string>{"C"}));
    // Pins the numeric value, so a change to the enumeration that shifts it shows up here.
    EXPECT_EQ(CREATURE_CAGE, 48);
    // Names are matched with their case: creature_cage is not CREATURE_CAGE. The cage group is
    // still open at that point, so CAGE_TOO joins it.
    EXPECT_EQ(drawn(say(CREATURE_CAGE)), (std::set<std::string>{"CAGE", "CAGE_TOO"}))
        << "an unknown name goes on with the type before it";
    EXPECT_EQ(listsData().GetRandomSpeechBubble(CREATURE_HYDRA), "") << "a group without texts";
    EXPECT_EQ(listsData().GetRandomSpeechBubble(CREATURE_KNIGHT), "") << "no group of that type";
}

// An unknown creature name is tolerated only when a valid one came before it. With none before it
// there is no group to go on with, and the load fails.
TEST(SpeechBubbles, AnUnknownNameBeforeAnyValidOneOrAnUnknownElementFails) {
    struct Case {
        const char* what;
        const char* xml;
        const char* error;
        std::string boar;  // what the boar says afterwards
    } cases[] = {
        {"unknown creature first", "<b><r><creature_type>CREATURE_DRAGON</creature_type><text>X</text></r></b>",
         "ERROR,invalid creature type, textValue:CREATURE_DRAGON", ""},
        {"unknown element",
         "<b><r><creature_type>CREATURE_BOAR</creature_type><text>A</text><voice>v</voice><text>B</text></r></b>",
         "ERROR,invalid field type of speech bubble data, elementName:voice", "A"},
    };
    // In the second case A is stored before voice ends the load and B comes after it, so the boar
    // can only say A.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder and its own Headless, so the texts of one case cannot
        // answer for the next.
        TempDir assets;
        assets.write("speech_bubble.xml", c.xml);
        Headless h{listsConfig(assets.path)};
        EXPECT_FALSE(listsData().loadSpeechBubble());
        EXPECT_TRUE(logged(c.error));
        EXPECT_EQ(listsData().GetRandomSpeechBubble(CREATURE_BOAR), c.boar) << "what was read before stays";
    }
}

TEST(Tips, TipsKeepFileOrderAndTheRandomTipDrawsFromAllOfThem) {
    {
        TempDir assets;
        // The list counts alias elements, not records: T2 and T3 share one record and still become
        // two tips.
        assets.write("tip.xml", "<t><r><version>3</version><alias>T1</alias></r><r><alias>T2</alias>"
                                "<alias>T3</alias></r></t>");
        Headless h{listsConfig(assets.path)};
        ASSERT_TRUE(listsData().loadTip());
        EXPECT_EQ(drawn([] { return listsData().GetRandomTip(); }), (std::set<std::string>{"T1", "T2", "T3"}));
    }
    {
        Headless h{listsConfig("")};
        // A missing file counts as success and leaves an empty list. The random lookup must then
        // answer with an empty string instead of drawing an index from zero entries.
        ASSERT_TRUE(listsData().loadTip()) << "no file";
        EXPECT_EQ(listsData().GetRandomTip(), "");
    }
    {
        TempDir assets;
        assets.write("tip.xml", "<t><r><alias>T1</alias></r><r><text>T2</text></r></t>");
        Headless h{listsConfig(assets.path)};
        EXPECT_FALSE(listsData().loadTip());
        EXPECT_TRUE(logged("ERROR,invalid field type of tip data, elementName:text"));
        // One tip is left, the one read before the bad element, so a single draw has only one
        // possible answer and needs no seeds.
        EXPECT_EQ(listsData().GetRandomTip(), "T1");
    }
}

namespace {
// Builds one element per number, in the order given, with the text value times number: kind "id",
// numbers {1, 2} and value 100 give potion_1_id with 100 and potion_2_id with 200. The differing
// values reveal an entry that lands in the wrong slot, and the order matters because the loader
// checks it.
std::string potions(const char* kind, std::initializer_list<int> numbers, int value = 1) {
    std::string out;
    for (int n : numbers) {
        const std::string tag = "potion_" + std::to_string(n) + "_" + kind;
        out += "<" + tag + ">" + std::to_string(value * n) + "</" + tag + ">";
    }
    return out;
}
}  // namespace

// The loader follows the potion number, not the kind. The second deck runs through 1 to 5 twice
// while mixing ids and ratios, and is accepted because each number is the next one in the count.
TEST(PotionRecommend, DecksAreReadWholeAndThePotionElementsFollowTheRunningCount) {
    TempDir assets;
    assets.write("potion_recommend.xml",
                 "<p><d><version>1</version><data_id>3.9</data_id><min_level>-1.5</min_level>"
                 "<max_level>20</max_level><group_name>DECK_A</group_name>" +
                     potions("id", {1, 2, 3, 4, 5}, 100) + potions("ratio", {1, 2, 3, 4, 5}, 10) +
                     "</d><d><data_id>4</data_id>" + "<potion_1_id>7</potion_1_id><potion_2_ratio>99</potion_2_ratio>" +
                     potions("ratio", {3}) + potions("id", {4}) + "<potion_5_ratio>55</potion_5_ratio>" +
                     potions("ratio", {1, 2, 3, 4}) + "<potion_5_ratio/></d></p>");
    Headless h{listsConfig(assets.path)};
    ASSERT_TRUE(listsData().loadPotionRecommend());
    const PotionRecommendData* a = listsData().GetPotionRecommendDataByIndex(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dataId, 3);
    // Numbers are cut toward zero, so 3.9 becomes 3 and -1.5 becomes -1; rounding down would have
    // given -2.
    EXPECT_EQ(a->minLevel, -1);
    EXPECT_EQ(a->maxLevel, 20);
    EXPECT_EQ(a->groupName, "DECK_A");
    EXPECT_EQ(std::vector<int>(a->potionIds, a->potionIds + 5), (std::vector<int>{100, 200, 300, 400, 500}));
    EXPECT_EQ(std::vector<int>(a->ratios, a->ratios + 5), (std::vector<int>{10, 20, 30, 40, 50}));
    const PotionRecommendData* b = listsData().GetPotionRecommendDataByIndex(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->dataId, 4);
    // Slots 2, 3 and 5 get no id in this deck and read 0, so a new deck starts from zeros and does
    // not inherit 200, 300 and 500 from the one before.
    EXPECT_EQ(std::vector<int>(b->potionIds, b->potionIds + 5), (std::vector<int>{7, 0, 0, 4, 0}));
    // Ratio 2 is first 99 and then 2, and ratio 5 is first 55 and then 0 from the element without
    // text.
    EXPECT_EQ(std::vector<int>(b->ratios, b->ratios + 5), (std::vector<int>{1, 2, 3, 4, 0}))
        << "any interleaving that keeps the count; a later element wins and one without text counts as 0";
    EXPECT_EQ(listsData().GetPotionRecommendDataByIndex(2), nullptr);
    EXPECT_EQ(listsData().GetPotionRecommendDataByIndex(-1), nullptr);
}

// The running count is not set back at a new deck. After the ids 1, 2 and 3 of the first deck,
// potion_1_ratio is not the next number and ends the load, although it is the first potion element
// of its own deck.
TEST(PotionRecommend, APotionElementOutOfTheCountOrAnUnknownElementFails) {
    struct Case {
        const char* what;
        std::string xml;
        const char* element;
    } cases[] = {
        {"a deck starting with ratio 1 after a deck of three potion elements",
         "<p><d><data_id>1</data_id>" + potions("id", {1, 2, 3}) + "</d><d><data_id>2</data_id>" +
             potions("ratio", {1}) + "</d></p>",
         "potion_1_ratio"},
        {"an unknown element", "<p><d><data_id>1</data_id><price>3</price></d></p>", "price"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir assets;
        assets.write("potion_recommend.xml", c.xml);
        Headless h{listsConfig(assets.path)};
        EXPECT_FALSE(listsData().loadPotionRecommend());
        EXPECT_TRUE(
            logged(std::string("ERROR,invalid field type of potion recommend data, elementName:") + c.element));
        // Holds for both cases: in the first the second deck was still being read, and in the
        // second not even one deck was completed.
        EXPECT_EQ(listsData().GetPotionRecommendDataByIndex(1), nullptr);
    }
    // The first case keeps its first deck.
    TempDir assets;
    assets.write("potion_recommend.xml", cases[0].xml);
    Headless h{listsConfig(assets.path)};
    EXPECT_FALSE(listsData().loadPotionRecommend());
    ASSERT_NE(listsData().GetPotionRecommendDataByIndex(0), nullptr);
    // The value defaults to 1 in potions, so id number 3 carries 3; finding it in slot 2 shows
    // that the first deck was stored in full.
    EXPECT_EQ(listsData().GetPotionRecommendDataByIndex(0)->potionIds[2], 3);
}

// These three lists are filled by code, so their loaders succeed without any table. Ids start at 1
// and positions at 0, and the checks at both ends keep the two from being mixed up.
TEST(BuiltInLists, EmoticonsTalksAndTodayWorkByIdAndByPosition) {
    Headless h{listsConfig("")};
    ASSERT_TRUE(listsData().loadEmoticon());
    ASSERT_TRUE(listsData().loadEmoticonTalk());
    ASSERT_TRUE(listsData().loadTodayWork());
    const char* const pictures[] = {"emoticon_poton.PNG",      "emoticon_sadness.PNG", "emoticon_angry.PNG",
                                    "emoticon_lose.PNG",       "emoticon_heart.PNG",   "emoticon_blank face.PNG",
                                    "emoticon_slip.PNG",       "emoticon_smile.PNG",   "emoticon_best.PNG"};
    for (short i = 0; i < 9; ++i) {
        const EmoticonData* e = listsData().GetEmoticonDataByIndex(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->dataId, i + 1);
        EXPECT_EQ(e->picture, pictures[i]);
        // Compares pointers, not contents: the lookup by id and the lookup by position must hand
        // out the same stored record.
        EXPECT_EQ(listsData().GetEmoticonData(static_cast<short>(i + 1)), e);
    }
    EXPECT_EQ(listsData().GetEmoticonData(9)->picture, "emoticon_best.PNG");
    // 9 is a valid id but one past the last position, so it is the value that exposes a mix-up of
    // the two lookups.
    for (short bad : {short(9), short(-1)}) EXPECT_EQ(listsData().GetEmoticonDataByIndex(bad), nullptr);
    EXPECT_EQ(listsData().GetEmoticonData(0), nullptr);
    EXPECT_EQ(listsData().GetEmoticonData(10), nullptr);

    for (short i = 0; i < 6; ++i) {
        const EmoticonTalkData* t = listsData().GetEmoticonTalkDataByIndex(i);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->dataId, i + 1);
        EXPECT_EQ(t->textAlias, "EMOTICON_TALK_" + std::to_string(i + 1));
        EXPECT_EQ(listsData().GetEmoticonTalkData(static_cast<short>(i + 1)), t);
    }
    EXPECT_EQ(listsData().GetEmoticonTalkDataByIndex(6), nullptr);
    EXPECT_EQ(listsData().GetEmoticonTalkDataByIndex(-1), nullptr);
    EXPECT_EQ(listsData().GetEmoticonTalkData(7), nullptr);

    const TodayWorkData* first = listsData().GetTodayWorkDataByIndex(0);
    const TodayWorkData* last = listsData().GetTodayWorkDataByIndex(35);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // The type counts from 0 while the number in the alias counts from 1, so position 35 has type
    // 35 and the alias ending in 36.
    EXPECT_EQ(int(first->type), 0);
    EXPECT_EQ(first->textAlias, "TEXT_TODAY_WORK_DESC_1");
    EXPECT_EQ(int(last->type), 35);
    EXPECT_EQ(last->textAlias, "TEXT_TODAY_WORK_DESC_36");
    EXPECT_EQ(listsData().GetTodayWorkDataByIndex(36), nullptr);
    EXPECT_EQ(listsData().GetTodayWorkDataByIndex(-1), nullptr);
}

// Load runs twice with no Release between the rounds, so it has to clear or skip what is already
// there. The lookups one past each end would find an entry in the second round if the lists had
// grown.
TEST(ClientLists, StartUpBuildsEveryListOnceAndReleaseEmptiesThem) {
    Headless h{listsConfig(eng::test::sourceDir() + "/tests/fixtures/tables/client/")};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(listsData().Load());
        ASSERT_NE(listsData().GetHelpDataByIndex(0), nullptr);
        EXPECT_EQ(listsData().GetHelpDataByIndex(0)->icon, "icon_potion.png");
        EXPECT_EQ(listsData().GetHelpDataByIndex(1), nullptr) << "a second start-up does not double the lists";
        // The random lookups are compared after a single draw, so the fixture tables must offer
        // just one distinct text for the orc and one distinct tip. Another alias there would make
        // these lines depend on the seed.
        EXPECT_EQ(listsData().GetRandomSpeechBubble(CREATURE_ORC), "NPC_TEXT");
        EXPECT_EQ(listsData().GetRandomTip(), "CHAT_TEXT");
        ASSERT_NE(listsData().GetPotionRecommendDataByIndex(0), nullptr);
        EXPECT_EQ(listsData().GetPotionRecommendDataByIndex(0)->ratios[4], 20);
        EXPECT_EQ(listsData().GetPotionRecommendDataByIndex(1), nullptr);
        EXPECT_NE(listsData().GetEmoticonDataByIndex(8), nullptr);
        EXPECT_EQ(listsData().GetEmoticonDataByIndex(9), nullptr);
        EXPECT_NE(listsData().GetEmoticonTalkDataByIndex(5), nullptr);
        EXPECT_EQ(listsData().GetEmoticonTalkDataByIndex(6), nullptr);
        EXPECT_NE(listsData().GetTodayWorkDataByIndex(35), nullptr);
        EXPECT_EQ(listsData().GetTodayWorkDataByIndex(36), nullptr);
    }
    // After Release the lookups can still be called: those returning records give null and the
    // random ones give an empty string.
    listsData().Release();
    EXPECT_EQ(listsData().GetHelpDataByIndex(0), nullptr);
    EXPECT_EQ(listsData().GetRandomSpeechBubble(CREATURE_ORC), "");
    EXPECT_EQ(listsData().GetRandomTip(), "");
    EXPECT_EQ(listsData().GetPotionRecommendDataByIndex(0), nullptr);
    EXPECT_EQ(listsData().GetEmoticonDataByIndex(0), nullptr);
    EXPECT_EQ(listsData().GetEmoticonTalkDataByIndex(0), nullptr);
    EXPECT_EQ(listsData().GetTodayWorkDataByIndex(0), nullptr);
}
