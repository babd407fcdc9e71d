// The XML table form as every reader sees it: records, fields, numbers,
// flags, enumeration names, the version element and version-only reading.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <climits>
#include <memory>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/TableRows.h"
#include "Server/CommonData/TableXml.h"
#include "platform/engine/Runtime.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/tables/TableLoading.h"

using namespace tables;
using fixtures::XmlTable;
using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

struct Row {
    int16_t id = 0;
    int8_t small = 0;
    int32_t n = 0;
    int64_t big = 0;
    float f = 0;
    bool flag = false;
    std::string s;
    int32_t weapon = 0;
};

// A reader shaped like the table readers: a fresh row per record, fields by
// tag, an unknown tag stops the load; `stopAt` makes end() refuse that id.
int readRows(const std::string& text, bool versionOnly, TableRows<Row>& rows, int stopAt = -1) {
    tabletest::XmlDoc doc(text);
    std::unique_ptr<Row> row;
    return ReadXmlTable(
        doc, versionOnly, TABLE_SITE, [&] { row.reset(new Row()); },
        [&](const tinyxml2::XMLElement*& e) {
            if (XmlIs(e, "id")) row->id = XmlInt<int16_t>(e);
            else if (XmlIs(e, "small")) row->small = XmlInt<int8_t>(e);
            else if (XmlIs(e, "n")) row->n = XmlInt<int32_t>(e);
            else if (XmlIs(e, "big")) row->big = XmlInt<int64_t>(e);
            else if (XmlIs(e, "f")) row->f = XmlFloat(e);
            else if (XmlIs(e, "flag")) row->flag = XmlBool(e);
            else if (XmlIs(e, "s")) row->s = XmlString(e);
            else if (XmlIs(e, "weapon_type")) {
                if (!XmlEnum(e, kWeaponTypeNames, row->weapon))
                    LogInvalidEnum(TABLE_SITE, LOG_ERROR, "invalid weapon type", e);
            } else {
                LogInvalidField(TABLE_SITE, "test data", e);
                return FieldStep::Stop;
            }
            return FieldStep::Next;
        },
        [&] {
            if (row->id == stopAt) return false;
            rows.push(row.release());
            return true;
        });
}

struct XmlForm : ::testing::Test {
    eng::Runtime rt;  // a fresh platform log per test
};

// One record holding one field, read back.
Row readOne(const std::string& tag, const std::string& text, bool hasText = true) {
    XmlTable t;
    t.record();
    if (hasText)
        t.field(tag, text);
    else
        t.empty(tag);
    TableRows<Row> rows;
    readRows(t.text(), false, rows);
    return rows.size() == 1 ? **rows.begin() : Row{};
}

TEST_F(XmlForm, NumbersPassThroughAFloatTowardZero) {
    struct Case {
        const char* tag;
        const char* text;
        int64_t want;
    } cases[] = {
        {"n", "12.9", 12},          {"n", "-3.7", -3},
        {"n", "7.99", 7},           {"n", "-0.5", 0},
        {"n", "1e3", 1000},         {"n", "abc", 0},  // not a number: 0
        {"small", "300", 44},       {"small", "-129", 127},  // low 8 bits
        {"id", "70000", 4464},      {"id", "-32769", 32767},  // low 16 bits
        {"big", "16777217", 16777216},  // through the float, so rounded
        {"big", "3000000000", 3000000000LL},
        {"n", "3000000000", INT32_MIN},  // out of range: defined, not undefined
    };
    for (const Case& c : cases) {
        const Row r = readOne(c.tag, c.text);
        const int64_t got = std::string(c.tag) == "n" ? r.n : std::string(c.tag) == "small" ? r.small
                            : std::string(c.tag) == "id"  ? r.id
                                                          : r.big;
        EXPECT_EQ(got, c.want) << c.tag << "=" << c.text;
    }
    EXPECT_EQ(readOne("n", "", false).n, 0);  // an element without text reads as 0
    EXPECT_FLOAT_EQ(readOne("f", "1.25").f, 1.25f);
    EXPECT_FLOAT_EQ(readOne("f", "-0.5").f, -0.5f);
}

TEST_F(XmlForm, OnlyLowerCaseYIsTrueAndStringsAreTakenAsTheyStand) {
    EXPECT_TRUE(readOne("flag", "y").flag);
    for (const char* t : {"Y", "yes", "n", " y", "1"}) EXPECT_FALSE(readOne("flag", t).flag) << t;
    EXPECT_FALSE(readOne("flag", "", false).flag);
    EXPECT_EQ(readOne("s", " two words & more ").s, " two words & more ");
    EXPECT_EQ(readOne("s", "", false).s, "");
}

TEST_F(XmlForm, RecordsAndFieldsAreReadInDocumentOrderAndTheLastRepeatWins) {
    XmlTable t("anything", "rec");
    t.record({{"id", "1"}, {"n", "5"}, {"n", "6"}});
    t.record({{"id", "2"}});
    TableRows<Row> rows;
    EXPECT_EQ(readRows(t.text(), false, rows), 0);  // no version element
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0)->id, 1);
    EXPECT_EQ(rows.at(0)->n, 6);
    EXPECT_EQ(rows.at(1)->id, 2);
}

TEST_F(XmlForm, FullReadReturnsTheLastVersionVersionOnlyTheFirst) {
    XmlTable t;
    t.record().field("id", 1).version(3).field("s", "a");
    t.record().field("id", 2).version(5);
    TableRows<Row> full, first;
    EXPECT_EQ(readRows(t.text(), false, full), 5);
    EXPECT_EQ(full.size(), 2);
    EXPECT_EQ(readRows(t.text(), true, first), 3);
    EXPECT_EQ(first.size(), 0);  // the record holding the version is not stored
    EXPECT_TRUE(logged("DEBUG,version:3"));
    EXPECT_TRUE(logged("DEBUG,version:5"));
}

TEST_F(XmlForm, AnEmptyVersionIsIgnoredAndTheNextOneCounts) {
    XmlTable t;
    t.record().empty("version").field("id", 1);
    t.record().field("id", 2).field("version", "4.9");
    TableRows<Row> full, first;
    EXPECT_EQ(readRows(t.text(), false, full), 4);
    EXPECT_EQ(full.size(), 2);
    EXPECT_EQ(readRows(t.text(), true, first), 4);
    ASSERT_EQ(first.size(), 1);  // what stands before the first version stays
    EXPECT_EQ(first.at(0)->id, 1);
}

TEST_F(XmlForm, VersionsAreSigned16Bit) {
    for (auto [text, want] : {std::pair{"-2", -2}, {"40000", -25536}, {"7.5", 7}}) {
        XmlTable t;
        t.record().field("version", text);
        TableRows<Row> rows;
        EXPECT_EQ(readRows(t.text(), false, rows), want) << text;
    }
}

TEST_F(XmlForm, NoRootOrNoRecordsIsAnEmptyTableOfVersion0) {
    TableRows<Row> rows;
    EXPECT_EQ(readRows("", false, rows), 0);
    EXPECT_EQ(readRows("<root/>", false, rows), 0);
    EXPECT_EQ(readRows("<root>text only<!-- c --></root>", true, rows), 0);
    EXPECT_EQ(rows.size(), 0);
}

TEST_F(XmlForm, AnUnknownTagStopsTheLoadKeepingTheRowsBefore) {
    XmlTable t;
    for (int i = 1; i <= 6; ++i) {
        t.record().field("id", i).version(2);
        if (i == 5) t.field("bogus", "x");
    }
    TableRows<Row> rows;
    EXPECT_EQ(readRows(t.text(), false, rows), 0);
    EXPECT_EQ(rows.size(), 4);
    EXPECT_TRUE(logged("ERROR,invalid field type of test data, elementName:bogus"));
}

TEST_F(XmlForm, AReaderThatRefusesARowStopsWith0) {
    XmlTable t;
    t.record().version(9).field("id", 1);
    t.record().field("id", 2);
    t.record().field("id", 3);
    TableRows<Row> rows;
    EXPECT_EQ(readRows(t.text(), false, rows, 2), 0);
    EXPECT_EQ(rows.size(), 1);
}

TEST_F(XmlForm, EnumNamesMatchWholeAndCaseSensitive) {
    EXPECT_EQ(readOne("weapon_type", "WEAPON_DAGGER").weapon, 1);
    EXPECT_EQ(readOne("weapon_type", "WEAPON_WAND").weapon, 8);
    for (const char* t : {"weapon_sword", "WEAPON_SWORD ", "WEAPON_SWOR", "WEAPON_LASER"}) {
        EXPECT_EQ(readOne("weapon_type", t).weapon, 0) << t;
        EXPECT_TRUE(logged(std::string("ERROR,invalid weapon type, textValue:") + t)) << t;
    }
    EXPECT_EQ(readOne("weapon_type", "", false).weapon, 0);
    EXPECT_TRUE(logged("ERROR,invalid weapon type, textValue:"));
}

TEST_F(XmlForm, AnUnknownNameAfterAValidOneKeepsItSilently) {
    XmlTable t;
    t.record({{"weapon_type", "WEAPON_BOW"}, {"weapon_type", "WEAPON_LASER"}});
    TableRows<Row> rows;
    readRows(t.text(), false, rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0)->weapon, 6);
    EXPECT_EQ(logCount("invalid weapon type", Match::Part), 0u);
}

TEST_F(XmlForm, AFieldMayConsumeLaterSiblingsOrTheRestOfItsRecord) {
    // A "key" takes its value from the next "value" after it, as the rule
    // tables read; what lies between is skipped.
    XmlTable t;
    t.record({{"key", "a"}, {"desc", "skipped"}, {"value", "1"}, {"key", "b"}, {"value", "2"}});
    t.record({{"key", "c"}});  // no value: the record ends
    t.record({{"key", "d"}, {"value", "4"}}).version(6);
    tabletest::XmlDoc doc(t);
    std::string seen;
    const int v = ReadXmlTable(
        doc, false, TABLE_SITE, [] {},
        [&](const tinyxml2::XMLElement*& e) {
            if (!XmlIs(e, "key")) return FieldStep::Stop;
            const std::string key = XmlString(e);
            e = e->NextSiblingElement("value");
            if (e) seen += key + "=" + XmlString(e) + ";";
            return FieldStep::Next;
        },
        [] { return true; });
    EXPECT_EQ(v, 6);
    EXPECT_EQ(seen, "a=1;b=2;d=4;");
}

TEST_F(XmlForm, EnumerationsStartingAtZeroTakeThePositionFromZero) {
    const char* const names[] = {"ZERO", "ONE"};
    const EnumNames zeroBased{names, 2, 0};
    tinyxml2::XMLDocument doc;
    doc.Parse("<r><a>ONE</a><b>ZERO</b></r>");
    int32_t v = 5;
    EXPECT_TRUE(MatchEnumName(doc.RootElement()->FirstChildElement("a"), zeroBased, v));
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(MatchEnumName(doc.RootElement()->FirstChildElement("b"), zeroBased, v));
    EXPECT_EQ(v, 0);
}

}  // namespace
