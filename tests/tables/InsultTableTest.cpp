// Forbidden-word list: the binary entries and their limits, the XML form,
// matching as byte substrings in list order, and the list's life.
#include <string>

#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/InsultTable.h"
#include "tests/support/LogLines.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::Bytes;
using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

struct Insult : TableTest {
    // Collects the list by position. An index past the end gives an empty string, and that ends
    // the walk. This works because the loads below store no empty word; one in the list would hide
    // the words behind it.
    std::vector<std::string> words() {
        std::vector<std::string> out;
        for (int i = 0;; ++i) {
            std::string w = GetInsultDataByIndex(data, i);
            if (w.empty()) return out;
            out.push_back(w);
        }
    }
    // LoadInsult takes the table type as its first argument, so the XML form goes through this
    // helper and not through the base's load.
    int loadXml(const XmlTable& t, bool versionOnly = false) {
        tabletest::XmlDoc doc(t);
        return data.LoadInsult(COMMON_DATA_TYPE_INSULT, doc, versionOnly);
    }
};

TEST_F(Insult, EntriesUpTo24BytesAreWordsUpToTheirFirstZero) {
    const std::string longest(24, 'w');
    Bytes b = Bytes::table(4, 4);
    // The length 3 keeps the zero byte inside the string; the loader then stores only what stands
    // before it, "a".
    b.str("bad").str(longest).str(std::string("a\0b", 3)).str("\xEC\x95\x85");
    EXPECT_EQ(load(&CommonData::LoadInsultFromBinary, b, true), 4);
    EXPECT_TRUE(words().empty()) << "version only reads no word";
    EXPECT_EQ(load(&CommonData::LoadInsultFromBinary, b), 4);
    EXPECT_EQ(words(), (std::vector<std::string>{"bad", longest, "a", "\xEC\x95\x85"}));
    EXPECT_EQ(GetInsultDataByIndex(data, -1), "");
    EXPECT_EQ(GetInsultDataByIndex(data, 4), "");
}

TEST_F(Insult, AnEntryPastTheLimitsEndsTheLoadAndKeepsTheWordsBefore) {
    // Each case is the second of three entries. `last` matters for the two short ones: after
    // strWithLength(10, "abc") the word "three" would add 2 length bytes and 5 letters, 3 + 7 =
    // 10, and the entry would look complete.
    struct Case {
        const char* name;
        Bytes bad;
        bool last;  // the blob ends with it; otherwise a good word follows
        const char* line;
    } cases[] = {
        {"25 bytes", Bytes().str(std::string(25, 'x')), false, "ERROR,str length > MAX"},
        {"negative length", Bytes().strWithLength(-1, "x"), false, "ERROR,str length > MAX"},
        {"no bytes", Bytes().str(""), false, "ERROR,str length == 0"},
        {"short blob", Bytes().strWithLength(10, "abc"), true, "ERROR,binary data too short"},
        {"no length", Bytes().i8(1), true, "ERROR,binary data too short"},
    };
    for (const Case& c : cases) {
        fresh(COMMON_DATA_TYPE_INSULT);
        Bytes b = Bytes::table(4, 3);
        b.str("one").raw(c.bad.str());
        if (!c.last) b.str("three");
        EXPECT_EQ(load(&CommonData::LoadInsultFromBinary, b), 0) << c.name;
        EXPECT_TRUE(logged(c.line, Match::Prefix)) << c.name;
        EXPECT_EQ(words(), std::vector<std::string>{"one"}) << c.name;
    }
    data.ClearData(COMMON_DATA_TYPE_INSULT);
    // A count of 0 is refused just like a negative one and logs the same line, hence two lines.
    EXPECT_EQ(load(&CommonData::LoadInsultFromBinary, Bytes::table(4, 0)), 0);
    EXPECT_EQ(load(&CommonData::LoadInsultFromBinary, Bytes::table(4, -1)), 0);
    EXPECT_EQ(logCount("ERROR,count less than 0"), 2u);
}

// An empty word would occur in every text and refuse every name and chat
// line; it is skipped, and said so.
TEST_F(Insult, AnEntryStartingWithAZeroAddsNoWord) {
    Bytes b = Bytes::table(2, 3);
    // The entry is 2 bytes long, so it passes the length test that ends the load at an entry of no
    // bytes; its first byte is what makes the word empty. The entry after it is still read.
    b.str("bad").str(std::string("\0x", 2)).str("evil");
    EXPECT_EQ(load(&CommonData::LoadInsultFromBinary, b), 2);
    EXPECT_TRUE(logged("ERROR,empty forbidden word skipped, index:1"));
    EXPECT_EQ(words(), (std::vector<std::string>{"bad", "evil"}));
    EXPECT_FALSE(CheckInsult(data, "a fine name"));
    EXPECT_TRUE(CheckInsult(data, "so evil"));
}

TEST_F(Insult, WordsMatchAsBytesAnywhereInTheText) {
    load(&CommonData::LoadInsultFromBinary, Bytes::table(1, 1).str("bad"));
    struct Case {
        const char* text;
        bool found;
    } cases[] = {{"Sinbad", true}, {"xbadx", true}, {"bad", true}, {"BAD", false}, {"ba d", false},
                 {"", false}, {"b", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CheckInsult(data, c.text), c.found) << c.text;
        EXPECT_EQ(FindInsult(data, c.text), c.found ? "bad" : "") << c.text;
    }
    // A null text counts as one without a forbidden word.
    EXPECT_FALSE(CheckInsult(data, nullptr));
    EXPECT_EQ(FindInsult(data, nullptr), "");
}

TEST_F(Insult, TheFirstWordInListOrderIsFound) {
    load(&CommonData::LoadInsultFromBinary, Bytes::table(1, 3).str("ab").str("b").str("\xEC\x95\x85"));
    EXPECT_EQ(FindInsult(data, "b"), "b");
    // "cab" holds both "ab" and "b"; the one loaded first is given, so the order of the entries
    // decides which word a caller is told.
    EXPECT_EQ(FindInsult(data, "cab"), "ab");
    EXPECT_EQ(FindInsult(data, "x\xEC\x95\x85y"), "\xEC\x95\x85") << "another language's bytes";
    EXPECT_EQ(FindInsult(data, "\xEC\x95"), "") << "part of a character is not the word";
}

TEST_F(Insult, AnEmptyListRefusesNothingAndClearingEmptiesIt) {
    EXPECT_FALSE(CheckInsult(data, "anything"));
    EXPECT_EQ(FindInsult(data, "anything"), "");
    // The word is loaded again before each way of clearing, so that the empty list is the work of
    // that call: the table's own type, all types, and Initialize.
    load(&CommonData::LoadInsultFromBinary, Bytes::table(1, 1).str("any"));
    EXPECT_TRUE(CheckInsult(data, "anything"));
    data.ClearData(COMMON_DATA_TYPE_INSULT);
    EXPECT_FALSE(CheckInsult(data, "anything"));
    load(&CommonData::LoadInsultFromBinary, Bytes::table(1, 1).str("any"));
    data.ClearData(COMMON_DATA_TYPE_ALL);
    EXPECT_TRUE(words().empty());
    load(&CommonData::LoadInsultFromBinary, Bytes::table(1, 1).str("any"));
    ASSERT_TRUE(data.Initialize());
    EXPECT_TRUE(words().empty());
}

TEST_F(Insult, TheXmlFormAddsEachLanguagesWord) {
    XmlTable t;
    t.record({{"version", "6"}, {"korean", "\xEC\x95\x85"}, {"english", "bad"}, {"japanse", "\xE6\x82\xAA"},
              {"chinese", "\xE5\x9D\x8F"}});
    // The text of 30 bytes is logged and skipped and the empty one adds nothing, but the load goes
    // on to "mean". In the binary form an entry that long ends the load.
    t.record({{"korean", "evil"}, {"english", std::string(30, 'e')}, {"japanse", "mean"}}).empty("chinese");
    t.record({{"english", "bad"}, {"version", "7"}});
    // A version-only pass returns the first version, 6, and a full load the last one read, 7.
    EXPECT_EQ(loadXml(t, true), 6);
    EXPECT_TRUE(words().empty()) << "version only stops at the first version";
    EXPECT_EQ(loadXml(t), 7);
    EXPECT_EQ(words(), (std::vector<std::string>{"\xEC\x95\x85", "bad", "\xE6\x82\xAA", "\xE5\x9D\x8F", "evil",
                                                 "mean", "bad"}))
        << "a word loaded twice stands twice";
    EXPECT_TRUE(logged("ERROR,text length too long, " + std::string(30, 'e')));

    data.ClearData(COMMON_DATA_TYPE_INSULT);
    XmlTable other;
    // The unknown element ends the load, so "three" after it is not added.
    other.record({{"english", "one"}, {"french", "deux"}, {"english", "three"}});
    EXPECT_EQ(loadXml(other), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of insult data, elementName:french"));
    EXPECT_EQ(words(), std::vector<std::string>{"one"});
}

}  // namespace
