// The enumeration rules that stop a load, speak only of an empty text or
// clear the field first; 64-bit numbers through a 32-bit integer; binary
// flags; and the lines of negative string lengths.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <climits>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/TableFields.h"
#include "platform/engine/Runtime.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

// A small row type with one field per rule is read from XML through ruleRead and from binary
// records through BinaryRuleSink. The field lists join element names or byte positions to the
// members, and the rule beside a field says what a bad text does to it and to the load. When a
// rule stops the load, the record being read is dropped and the failed flag is set. The tests
// therefore check the number of rows, the flag and the log line together.
struct RuleRow {
    int32_t stops = 0;
    int32_t emptyOnly = 0;
    int32_t reset = 0;
    int64_t via32 = 0;
    int64_t direct = 0;
    bool flag = false;
    std::string first, second;
};

// With this rule an unknown name and an empty text both log the message and end the load.
const tables::EnumRule kStopsRule{&tables::kWeaponTypeNames, "invalid stop type", LOG_ERROR, false, true};
// The extra flag narrows the stop to an empty text: WEAPON_LASER leaves the field at 0, says
// nothing and the record is kept.
const tables::EnumRule kEmptyOnlyRule{&tables::kWeaponTypeNames, "invalid empty type", LOG_ERROR, false, true, true};
// The field is set to 0 before the name is looked up, so an unknown name cannot leave an older
// value behind. With no message, nothing is logged.
const tables::EnumRule kResetRule{&tables::kWeaponTypeNames, nullptr, LOG_ERROR, false, false, false, true};

// via32 and direct are both 64-bit members and differ only in their rule, so the same text read
// into both shows what the way through 32 bits does.
const tables::Field kRuleRowFields[] = {
    TABLE_ENUM(RuleRow, "stops", stops, kStopsRule),
    TABLE_ENUM(RuleRow, "empty_only", emptyOnly, kEmptyOnlyRule),
    TABLE_ENUM(RuleRow, "reset", reset, kResetRule),
    TABLE_FIELD_AS(RuleRow, "via32", via32, tables::NumberRule::Via32),
    TABLE_FIELD(RuleRow, "direct", direct),
};
const tables::XmlRowsLayout kRuleRowLayout = tables::XmlRows("rule row data", kRuleRowFields);

using RuleRead = tabletest::RowsRead<RuleRow>;

void ruleRead(const fixtures::XmlTable& t, RuleRead& out) { tabletest::readRows(t, out, kRuleRowLayout); }

struct FieldRules : ::testing::Test {
    eng::Runtime rt;
};

// The tag under test stands in the first record and a plain record follows it. A stop therefore
// leaves 0 rows, with the first dropped and the second never read, and a text that is let through
// leaves 2.
TEST_F(FieldRules, EnumerationRulesDecideWhatIsSaidAndWhetherTheLoadGoesOn) {
    struct Case {
        const char* tag;
        bool hasText;
        const char* text;
        bool stored;  // the record was kept
        int value;
        const char* line;
    } cases[] = {
        {"stops", true, "WEAPON_BOW", true, 6, nullptr},
        {"stops", true, "WEAPON_LASER", false, 0, "ERROR,invalid stop type, textValue:WEAPON_LASER"},
        {"stops", false, "", false, 0, "ERROR,invalid stop type, textValue:"},
        {"empty_only", true, "WEAPON_LASER", true, 0, nullptr},
        {"empty_only", false, "", false, 0, "ERROR,invalid empty type, textValue:"},
        {"reset", true, "WEAPON_GUN", true, 7, nullptr},
        {"reset", true, "WEAPON_LASER", true, 0, nullptr},
    };
    for (const Case& c : cases) {
        plat::state().platformLog.clear();
        fixtures::XmlTable t;
        t.record().field("reset", "WEAPON_AXE");  // set, so a reset shows
        if (c.hasText) t.field(c.tag, c.text);
        else t.empty(c.tag);
        t.record().field("direct", 1);
        RuleRead r;
        ruleRead(t, r);
        const std::string what = std::string(c.tag) + "=" + c.text;
        EXPECT_EQ(r.failed, !c.stored) << what;
        ASSERT_EQ(r.rows.size(), c.stored ? 2 : 0) << what;
        if (c.stored) {
            const RuleRow& row = *r.rows.at(0);
            const int got = std::string(c.tag) == "stops" ? row.stops : std::string(c.tag) == "empty_only" ? row.emptyOnly : row.reset;
            EXPECT_EQ(got, c.value) << what;
        }
        if (c.line) { EXPECT_TRUE(logged(c.line)) << what; }
        else EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u) << what;
    }
}

// The value 6 from WEAPON_BOW does not shield the field: the empty text after it still ends the
// load. The strict rule in TableFieldsTest.cpp differs here, as it ignores an empty text once the
// field is set.
TEST_F(FieldRules, AnEmptyOnlyRuleSpeaksOfAnEmptyTextAlsoAfterAValue) {
    fixtures::XmlTable t;
    t.record().field("empty_only", "WEAPON_BOW").empty("empty_only");
    RuleRead r;
    ruleRead(t, r);
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(logged("ERROR,invalid empty type, textValue:"));
}

TEST_F(FieldRules, A64BitNumberThroughA32BitIntegerKeepsItsRange) {
    fixtures::XmlTable t;
    t.record().field("via32", "3000000000").field("direct", "3000000000");
    t.record().field("via32", "-12.7").field("direct", "16777217");
    RuleRead r;
    ruleRead(t, r);
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows.at(0)->via32, INT32_MIN);
    // 3000000000 is a multiple of 256, the step between floats of that size, so it comes through
    // the float unchanged. 16777217 is not so lucky and becomes 16777216.
    EXPECT_EQ(r.rows.at(0)->direct, 3000000000LL);
    EXPECT_EQ(r.rows.at(1)->via32, -12);
    EXPECT_EQ(r.rows.at(1)->direct, 16777216);
}

// The reader sees a row only as a void pointer, so the sink has to create and delete it under its
// real type. StoreRow hands the pointer over to rows, and FreeRow is for a row that was not handed
// over.
struct BinaryRuleSink : tables::RowSink {
    tables::TableRows<RuleRow> rows;
    void* NewRow() override { return new RuleRow(); }
    void FreeRow(void* row) override { delete static_cast<RuleRow*>(row); }
    bool StoreRow(void* row) override {
        rows.push(static_cast<RuleRow*>(row));
        return true;
    }
};

// Binary records carry no names, so the order of this list is the order of the bytes: one byte for
// the flag, then the two strings.
const tables::Field kRuleRowRecord[] = {
    TABLE_BINARY(RuleRow, flag),
    TABLE_BINARY(RuleRow, first),
    TABLE_BINARY(RuleRow, second),
};
// The lines are matched to the string fields alone, in their order. flag comes first in the record
// but has no entry here.
const char* const kRuleRowNegative[] = {"first: length is < 0", "second: length is < 0"};

// With lines of its own, a layout returns the negative length as the result, so -2 and -9 come
// back and the line names the string. A length that is positive but too long, such as 4 with two
// bytes left, gives 0 and the general line.
TEST_F(FieldRules, BinaryFlagsAndNegativeLengthsOfTheirOwn) {
    const tables::BinaryRowsLayout layout =
        tables::BinaryRows(kRuleRowRecord, tables::CountRule::AtLeastOne, kRuleRowNegative);
    struct Case {
        std::string blob;
        int result;
        int rows;
        const char* line;
    } cases[] = {
        {fixtures::Bytes::table(3, 2).u8(1).str("a").str("b").u8(7).str("").str("").str(), 3, 2, nullptr},
        {fixtures::Bytes::table(3, 1).u8(0).strWithLength(-2, "").str(), -2, 0, "ERROR,first: length is < 0"},
        {fixtures::Bytes::table(3, 1).u8(0).str("ok").strWithLength(-9, "").str(), -9, 0,
         "ERROR,second: length is < 0"},
        {fixtures::Bytes::table(3, 1).u8(0).str("ok").strWithLength(4, "ab").str(), 0, 0,
         "ERROR,binary string does not fit"},
    };
    for (const Case& c : cases) {
        plat::state().platformLog.clear();
        BinaryRuleSink sink;
        EXPECT_EQ(tables::ReadBinaryRows(c.blob.data(), c.blob.size(), false, TABLE_SITE, layout, sink), c.result);
        EXPECT_EQ(sink.rows.size(), c.rows);
        if (c.line) {
            // Only the start is compared, as the line may go on with details such as the index and
            // the length.
            EXPECT_TRUE(logged(c.line, Match::Prefix)) << c.line;
        }
        if (c.rows == 2) {
            EXPECT_TRUE(sink.rows.at(0)->flag);
            EXPECT_TRUE(sink.rows.at(1)->flag);  // any byte but 0
            EXPECT_EQ(sink.rows.at(0)->second, "b");
        }
    }
}

}  // namespace
