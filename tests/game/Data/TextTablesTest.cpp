// Texts by alias in the current language, from the client text files and the
// server text tables, and which reading of an alias wins.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/App/TextManager.h"
#include "platform/engine/KeyValueStore.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;
using eng::test::logLinesOf;

namespace {

using eng::test::TempDir;

// Feeds text records into a headless game by several routes and reads them back by alias through
// TextManager. Client files come from the asset root, a parsed document goes straight to the
// loader, server tables are put into the key-value store, and a deflated stream plays the
// download. Files are written before Headless starts, while the singletons and the store are used
// after it. When an alias occurs twice the later reading wins, so many checks here are really
// about reading order. The cache key in this config must be the one the cached tables are built
// with.
HeadlessConfig textsConfig(const std::string& assets) {
    HeadlessConfig c;
    c.assetRoot = assets;
    c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
    return c;
}

// The closing slash matters because the result is used as the asset root as it stands.
std::string fixtureDir(const std::string& name) { return eng::test::sourceDir() + "/tests/fixtures/tables/" + name + "/"; }

// An alias that was not stored comes back as "Invalid : " and the alias, so the tests can tell a
// record that was not read from one stored with an empty text.
std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

GameData& textsData() { return *GameData::GetInstance(); }

// One record per language column, each naming its own language.
const char* const kAllColumns =
    "<t><alias>GREETING</alias><eng>hello</eng><kor>annyeong</kor><jpn>konnichiwa</jpn><chn_cn>nihao</chn_cn>"
    "<chn_tw>nihao tw</chn_tw><indonesia>halo</indonesia><malaysia>helo</malaysia><thailand>sawasdee</thailand></t>";

}  // namespace

TEST(TextClient, TheCurrentLanguageColumnIsKeptAndARecordWithoutItGivesAnEmptyText) {
    // Languages 0 to 7 follow the column order of kAllColumns: eng, kor, jpn, chn_cn, chn_tw,
    // indonesia, malaysia, thailand. Language 4 must therefore give "nihao tw", and 2 to 7 find no
    // column of theirs in the partial record.
    struct Case {
        int8_t language;
        std::string greeting;  // the record with all eight columns
        std::string partial;   // a record with "kor" and "eng" only
    } cases[] = {
        {0, "hello", "english"},   {1, "annyeong", "korean"}, {2, "konnichiwa", ""}, {3, "nihao", ""},
        {4, "nihao tw", ""},       {5, "halo", ""},           {6, "helo", ""},       {7, "sawasdee", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        TempDir assets;
        // In the partial record the alias stands between two columns, so a text read before its
        // alias has to count too: language 1 expects "korean", language 0 "english".
        assets.write("text_client.xml", std::string("<root>") + kAllColumns +
                                            "<t><kor>korean</kor><alias>PARTIAL</alias><eng>english</eng></t></root>");
        Headless h{textsConfig(assets.path)};
        // The language has to be set before the file is read, because the loader keeps one column
        // per record and drops the rest.
        TextManager::GetInstance()->Init(c.language);
        // Without this earlier text the test could not show that a record lacking the current
        // column overwrites: for language 2 the alias must change from this text to an empty one.
        TextManager::GetInstance()->Add({"PARTIAL", "from an earlier file"});
        ASSERT_TRUE(textsData().loadTextClient("text_client.xml"));
        EXPECT_EQ(text("GREETING"), c.greeting);
        EXPECT_EQ(text("PARTIAL"), c.partial) << "the record replaces an earlier text, also with an empty one";
    }
}

TEST(TextClient, RecordsAreReadInOrderAndAnUnknownElementStopsTheFile) {
    // The first case holds the finer rules. Version 3.9 is logged as 3, an empty version logs
    // nothing, a record naming alias B and then C is stored under C alone, and the second record
    // of A replaces the first.
    struct Case {
        const char* what;
        const char* xml;  // null: no file
        bool ok;
        std::vector<std::pair<std::string, std::string>> texts;  // expected (alias, text); "Invalid : ..." if absent
        // The complete list of the loader's lines in order, so an extra line fails the case as
        // well as a missing one.
        std::vector<std::string> log;
    } cases[] = {
        {"versions, repeated fields and empty elements",
         "<root><t><version>3.9</version><alias>A</alias><eng>first</eng></t>"
         "<t><alias>B</alias><eng/><alias>C</alias></t>"
         "<t><alias>A</alias><eng>second</eng><version/></t>"
         "<t><version>-2</version><alias>VERSION_ONLY</alias></t>"
         "<t><version>7</version></t></root>",
         true,
         {{"A", "second"}, {"B", "Invalid : B"}, {"C", ""}, {"VERSION_ONLY", ""}, {"", ""}},
         {"DEBUG,version:3", "DEBUG,version:-2", "DEBUG,version:7"}},
        {"an unknown column drops its record and ends the file",
         "<root><t><alias>KEPT</alias><eng>kept</eng></t>"
         "<t><alias>DROPPED</alias><eng>dropped</eng><vietnam>x</vietnam></t>"
         "<t><alias>UNREAD</alias><eng>unread</eng></t></root>",
         false,
         {{"KEPT", "kept"}, {"DROPPED", "Invalid : DROPPED"}, {"UNREAD", "Invalid : UNREAD"}},
         {"ERROR,invalid field type of text ref data, elementName:vietnam"}},
        {"no file", nullptr, true, {}, {}},
        {"a root without records", "<root/>", true, {}, {}},
        {"no root at all", "<?xml version=\"1.0\"?>", true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir assets;
        // A null xml leaves the directory empty, and the load must still return true: a client
        // file that does not exist is no error.
        if (c.xml) assets.write("text_client_npc.xml", c.xml);
        // No language is set in this test, and the expected texts are those of the eng column.
        Headless h{textsConfig(assets.path)};
        EXPECT_EQ(textsData().loadTextClient("text_client_npc.xml"), c.ok);
        for (const auto& [alias, want] : c.texts) EXPECT_EQ(text(alias), want) << alias;
        EXPECT_EQ(logLinesOf("GameDataTexts.cpp", "loadTextClient"), c.log);
    }
}

TEST(TextClient, AFileThatIsNotXmlReadsAsOneWithoutRecords) {
    TempDir assets;
    // The text breaks off inside an element. Although alias A is already complete, nothing of the
    // record may be stored.
    assets.write("text_client.xml", "<root><t><alias>A</alias><eng>half");
    Headless h{textsConfig(assets.path)};
    EXPECT_TRUE(textsData().loadTextClient("text_client.xml"));
    EXPECT_EQ(text("A"), "Invalid : A");
    // Matched by its beginning, since the rest of the line is the XML parser's own error text.
    EXPECT_TRUE(logCount("ERROR,failed to parse client file, fileName:text_client.xml, error:", Match::Prefix));
}

TEST(TextRef, AServerTableGivesItsLastVersionAndZeroWhenRejected) {
    struct Case {
        const char* what;
        const char* xml;
        // The expected return value. 0 stands for a table without a version and also for a
        // rejected one: the last case reads version 6, meets an unknown element and still gives 0.
        // Fractions are cut, so 5.8 gives 5.
        int version;
        std::vector<std::pair<std::string, std::string>> texts;
        std::vector<std::string> log;
    } cases[] = {
        {"an empty version, then version 4",
         "<root><r><version/><alias>S1</alias><eng>one</eng></r><r><version>4</version><alias>S2</alias></r></root>",
         4, {{"S1", "one"}, {"S2", ""}}, {"DEBUG,loadTextRef version:4"}},
        {"the last version wins",
         "<root><r><version>3</version><alias>S1</alias></r><r><version>5.8</version><alias>S2</alias></r></root>",
         5, {}, {"DEBUG,loadTextRef version:3", "DEBUG,loadTextRef version:5"}},
        {"no version", "<root><r><alias>S1</alias><eng>one</eng></r></root>", 0, {{"S1", "one"}}, {}},
        {"no records", "<root/>", 0, {}, {}},
        {"an unknown element: 0, and the records before it stay",
         "<root><r><version>6</version><alias>S1</alias><eng>one</eng></r>"
         "<r><alias>S2</alias><desc>x</desc><eng>two</eng></r></root>",
         0, {{"S1", "one"}, {"S2", "Invalid : S2"}},
         {"DEBUG,loadTextRef version:6", "ERROR,invalid field type of text ref data, elementName:desc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The asset root can be empty because the document is parsed here and handed over
        // directly.
        Headless h{textsConfig("")};
        tinyxml2::XMLDocument doc;
        // Asserted first, so that a wrong result below comes from the loader and not from a
        // malformed case.
        ASSERT_EQ(doc.Parse(c.xml), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(textsData().loadTextRef(doc), c.version);
        for (const auto& [alias, want] : c.texts) EXPECT_EQ(text(alias), want) << alias;
        EXPECT_EQ(logLinesOf("GameDataTexts.cpp", "loadTextRef"), c.log);
    }
    Headless h{textsConfig("")};
    // Nothing was parsed into this document, so it has no root element for the loader to start
    // from.
    tinyxml2::XMLDocument empty;
    EXPECT_EQ(textsData().loadTextRef(empty), 0) << "a document without a root";
}

namespace {
// A cached text table of `type`: its version first, then (alias, eng) pairs.
void cacheTextTable(int type, int16_t version, const std::vector<std::pair<std::string, std::string>>& rows) {
    fixtures::XmlTable t;
    bool first = true;
    for (const auto& [alias, eng] : rows) {
        t.record();
        // The version goes into the first record alone, and the tests expect it as the stored
        // version of the whole table.
        if (first) t.version(version);
        first = false;
        t.field("alias", alias).field("eng", eng);
    }
    // Built with the same key that textsConfig puts into the settings; the two have to agree for
    // the start-up to read the entry.
    const std::string entry = fixtures::CacheEntry(t.text(), fixtures::kTestCacheKey);
    eng::KeyValueStore::get().setData(fixtures::StoredKeyOf(type), entry.data(), entry.size());
}
}  // namespace

TEST(TextTables, StartUpReadsTheServerTablesFirstAndThenTheClientFilesInOrder) {
    Headless h{textsConfig(fixtureDir("client"))};
    // The two server tables share two aliases, and the client files hold one of those again. Each
    // alias thus tells which reading came last: 45 over 35 for SERVERS, the client over both for
    // SERVER_AND_CLIENT.
    cacheTextTable(35, 9, {{"SERVER_AND_CLIENT", "server 35"}, {"SERVERS", "server 35"}, {"SERVER_ONLY", "only"}});
    cacheTextTable(45, 2, {{"SERVERS", "server 45"}, {"SERVER_AND_CLIENT", "server 45"}});
    ASSERT_TRUE(textsData().Load());
    EXPECT_EQ(textsData().GetCommonDataInfo(35)->storedVersion, 9);
    EXPECT_EQ(textsData().GetCommonDataInfo(45)->storedVersion, 2);
    EXPECT_EQ(text("SERVERS"), "server 45") << "server tables in ascending type order";
    EXPECT_EQ(text("SERVER_ONLY"), "only");
    EXPECT_EQ(text("SERVER_AND_CLIENT"), "client text") << "the client files come after the server tables";
    EXPECT_EQ(text("SHARED_CLIENT"), "from text_client_tutorial") << "the tutorial file is read last";
    for (const char* alias : {"CHAT_TEXT", "HELP_TEXT", "NPC_TEXT", "SYSTEM_TEXT", "CLIENT_ONLY"})
        EXPECT_NE(text(alias), std::string("Invalid : ") + alias);
    // The full load after the hello answer reads the server tables again.
    ASSERT_TRUE(textsData().LoadAllCommonData());
    // The client text from the start-up has been replaced, because this time the server tables are
    // the last to be read.
    EXPECT_EQ(text("SERVER_AND_CLIENT"), "server 45");
    EXPECT_EQ(text("SHARED_CLIENT"), "from text_client_tutorial");
}

TEST(TextTables, ADownloadedTextTableIsReadAtOnce) {
    Headless h{textsConfig("")};
    // With no client files and no cached tables the load still succeeds, which leaves the download
    // below as the source of the text.
    ASSERT_TRUE(textsData().Load());
    fixtures::XmlTable t;
    t.record().version(5).field("alias", "DOWNLOADED").field("eng", "fresh");
    // Kept in a non-const string, as the update is handed a writable pointer to its bytes.
    std::string stream = fixtures::Deflate(t.text());
    ASSERT_TRUE(textsData().UpdateCommonData(36, static_cast<int>(stream.size()), &stream[0]));
    EXPECT_EQ(text("DOWNLOADED"), "fresh");
    // The version comes out of the downloaded table itself, not from an argument of the update.
    EXPECT_EQ(textsData().GetCommonDataInfo(36)->storedVersion, 5);
}

TEST(TextTables, AnUnknownColumnInAClientFileStopsStartUpBeforeTheFilesAfterIt) {
    Headless h{textsConfig(fixtureDir("client_bad_chat"))};
    EXPECT_FALSE(textsData().Load());
    // The first line names the offending column, the second comes from the start-up as a whole, so
    // the failure is passed on and not swallowed.
    EXPECT_TRUE(logged("ERROR,invalid field type of text ref data, elementName:vietnam"));
    EXPECT_TRUE(logged("ERROR,failed to load game data"));
    // This text comes from a file read before the chat file, and it survives the failed start-up
    // just as the chat records ahead of the bad one do.
    EXPECT_EQ(text("CLIENT_ONLY"), "client only");
    EXPECT_EQ(text("CHAT_BEFORE"), "read before the bad column");
    EXPECT_EQ(text("CHAT_BAD"), "Invalid : CHAT_BAD");
    EXPECT_EQ(text("CHAT_AFTER"), "Invalid : CHAT_AFTER");
    EXPECT_EQ(text("HELP_TEXT"), "Invalid : HELP_TEXT") << "the files after the failing one are not read";
    EXPECT_EQ(textsData().GetHelpDataByIndex(0), nullptr) << "nor the lists";
    EXPECT_EQ(textsData().GetTodayWorkDataByIndex(0), nullptr);
}

TEST(TextTables, TheShippedFilesLoadWithTheAliasesTheCodeUses) {
    Headless h{eng::test::gameConfig()};
    ASSERT_TRUE(textsData().Load());
    // A missing alias raises no error in the lookup, so each one is compared with the "Invalid : "
    // answer.
    for (const char* alias : {"SERVER_DISCONNECTED", "YES", "NO", "CONFIRMATION", "EXIT_GAME", "LEFT_TIME_DAY_HOUR",
                              "LEFT_TIME_HOUR_MIN", "LEFT_TIME_MIN_SEC", "LEFT_TIME_SEC", "EMOTICON_TALK_1"})
        EXPECT_NE(text(alias), std::string("Invalid : ") + alias);
    // The text is a format with one number in it: 45 comes out as "45s".
    EXPECT_EQ(text("LEFT_TIME_SEC"), "%ds");
}
