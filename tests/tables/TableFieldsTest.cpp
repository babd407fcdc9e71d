// The declared readers, once each: a field list read from the XML form, from
// the binary form and as key/value records; the numbers they read; and the
// registry that clears what a type declared.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <climits>
#include <cmath>
#include <cstring>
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

using namespace tables;
using fixtures::Bytes;
using fixtures::XmlTable;

namespace {

// One row with a field of every kind and rule.
struct AllKinds {
    int16_t id = 0;
    int8_t small = 0;
    uint8_t count = 0;
    int32_t n = 0;
    int64_t big = 0;
    // The member has 32 bits, but its rule cuts the number to 16 first: 70000 - 65536 leaves 4464.
    int32_t cut = 0;
    float real = 0;
    // This float takes a detour through a 16-bit integer, which is why 12.7 ends as 12.
    float realCut = 0;
    // Read as a double, which holds whole numbers exactly up to 2^53. big has the same type but
    // goes through a float and loses the last digit of 16777217.
    int64_t precise = 0;
    bool flag = false;
    std::string text;
    int32_t weapon = 0;
    int8_t raid = 0;
    int32_t reward = 0;
    int32_t silent = 0;
};

// Names count from 1, so RAID_B reads as 2 and 0 is left to mean that no name was found.
const char* const kRaidNames[] = {"RAID_A", "RAID_B"};
const EnumNames kRaidTestNames = NamesOf(kRaidNames);

const EnumRule kWeaponRule{&kWeaponTypeNames, "invalid weapon type", LOG_ERROR, false};
// LOG_CRASH sets the word at the start of the line and does not end the load. The last flag lets
// an empty text put the field back to 0.
const EnumRule kRaidRule{&kRaidTestNames, "invalid raid type", LOG_CRASH, true};
// Without a message a bad text stays silent, but the flag for an empty text still clears the
// field.
const EnumRule kRewardRule{&kRewardAttachmentTypeNames, nullptr, LOG_ERROR, true};
const EnumRule kSilentRule{&kDuelGroupNames, nullptr, LOG_ERROR, false};

// Elements are matched by name and may come in another order than here. An element that should be
// accepted but not kept needs its TABLE_IGNORE entry, since a name missing from this list stops
// the load unless a sink takes it.
const Field kAllKindsFields[] = {
    TABLE_FIELD(AllKinds, "id", id),
    TABLE_FIELD(AllKinds, "small", small),
    TABLE_FIELD(AllKinds, "count", count),
    TABLE_FIELD(AllKinds, "n", n),
    TABLE_FIELD(AllKinds, "big", big),
    TABLE_FIELD_AS(AllKinds, "cut", cut, NumberRule::Cut16),
    TABLE_FIELD(AllKinds, "real", real),
    TABLE_FIELD_AS(AllKinds, "real_cut", realCut, NumberRule::Cut16),
    TABLE_FIELD_AS(AllKinds, "precise", precise, NumberRule::Double),
    TABLE_FIELD(AllKinds, "flag", flag),
    TABLE_FIELD(AllKinds, "text", text),
    TABLE_ENUM(AllKinds, "weapon", weapon, kWeaponRule),
    TABLE_ENUM(AllKinds, "raid", raid, kRaidRule),
    TABLE_ENUM(AllKinds, "reward", reward, kRewardRule),
    TABLE_ENUM(AllKinds, "silent", silent, kSilentRule),
    TABLE_IGNORE("desc"),
    TABLE_DROP_WHEN_N("on_off"),
};
const XmlRowsLayout kAllKindsLayout = XmlRows("all kinds data", kAllKindsFields);
// The last argument makes the reader go through all records in version-only mode too, where the
// plain layout leaves at the first version.
const XmlRowsLayout kAllKindsEveryRecord = XmlRows("all kinds data", kAllKindsFields, true);

using Read = tabletest::RowsRead<AllKinds>;

void readXml(const XmlTable& t, Read& out, bool versionOnly = false, const XmlRowsLayout& layout = kAllKindsLayout,
             RowSink* sink = nullptr) {
    tabletest::readRows(t, out, layout, versionOnly, sink);
}

// A load that stores no row gives a default AllKinds, so a 0 from here can mean a field read as 0
// or a record that was dropped.
AllKinds one(const std::string& tag, const std::string& text, bool hasText = true) {
    XmlTable t;
    t.record();
    if (hasText) t.field(tag, text);
    else t.empty(tag);
    Read r;
    readXml(t, r);
    return r.rows.size() == 1 ? *r.rows.at(0) : AllKinds{};
}

struct Fields : ::testing::Test {
    eng::Runtime rt;  // a fresh platform log per test
};

// A plain number goes from text to float, then to a 32-bit integer, and is then narrowed to its
// member. So 70000 keeps 4464 in 16 bits, 300 keeps 300 - 256 = 44 in 8 bits, and -1 becomes 255
// in an unsigned byte.
TEST_F(Fields, EachKindReadsItsElementAtItsWidth) {
    EXPECT_EQ(one("id", "70000").id, 4464);     // low 16 bits of the 32-bit result
    EXPECT_EQ(one("id", "-3.7").id, -3);        // toward zero
    EXPECT_EQ(one("small", "300").small, 44);   // low 8 bits
    EXPECT_EQ(one("count", "255").count, 255);  // unsigned
    EXPECT_EQ(one("count", "-1").count, 255);
    EXPECT_EQ(one("n", "12.9").n, 12);
    EXPECT_EQ(one("n", "3000000000").n, INT32_MIN);  // out of range: defined
    EXPECT_EQ(one("big", "16777217").big, 16777216);  // through the float
    EXPECT_EQ(one("cut", "70000").cut, 4464);          // cut to 16 bits, then widened
    EXPECT_EQ(one("cut", "40000").cut, -25536);        // the sign of the cut kept
    EXPECT_FLOAT_EQ(one("real", "-0.25").real, -0.25f);
    EXPECT_EQ(one("real_cut", "12.7").realCut, 12.0f);
    EXPECT_EQ(one("real_cut", "-3.9").realCut, -3.0f);
    EXPECT_EQ(one("precise", "16777217").precise, 16777217);  // double precision keeps it
    EXPECT_TRUE(one("flag", "y").flag);
    // A flag is true for exactly "y". Case and length count, and a 1 is no yes.
    for (const char* t : {"Y", "yes", "n", "1"}) EXPECT_FALSE(one("flag", t).flag) << t;
    EXPECT_EQ(one("text", " two words & more ").text, " two words & more ");
    EXPECT_EQ(one("text", "", false).text, "");
    EXPECT_EQ(one("n", "", false).n, 0);
    EXPECT_EQ(one("n", "abc").n, 0);
}

TEST_F(Fields, EnumerationsFollowTheirRule) {
    struct Case {
        const char* tag;
        bool hasText;
        const char* text;
        int want;
        const char* line;  // logged, or null for nothing
    } cases[] = {
        {"weapon", true, "WEAPON_GUN", 7, nullptr},
        {"weapon", true, "WEAPON_LASER", 0, "ERROR,invalid weapon type, textValue:WEAPON_LASER"},
        {"weapon", false, "", 0, "ERROR,invalid weapon type, textValue:"},
        {"raid", true, "RAID_B", 2, nullptr},
        {"raid", false, "", 0, "CRASH,invalid raid type, textValue:"},
        {"reward", true, "REWARD_ATTACHMENT_EXP", 14, nullptr},
        {"reward", true, "REWARD_ATTACHMENT_LASER", 0, nullptr},
        {"silent", true, "DUEL_GROUP_LEGEND", 5, nullptr},
        {"silent", true, "DUEL_GROUP_NONE", 0, nullptr},
    };
    for (const Case& c : cases) {
        // The cases below ask for an empty log, so the lines of the case before must go first. A
        // load without a version element adds no line of its own, which makes the check for 0
        // entries possible.
        plat::state().platformLog.clear();
        const AllKinds r = one(c.tag, c.text, c.hasText);
        const int got = std::string(c.tag) == "weapon" ? r.weapon
                        : std::string(c.tag) == "raid" ? r.raid
                        : std::string(c.tag) == "reward" ? r.reward
                                                         : r.silent;
        EXPECT_EQ(got, c.want) << c.tag << "=" << c.text;
        if (c.line) { EXPECT_TRUE(logged(c.line)) << c.line; }
        else EXPECT_EQ(plat::state().platformLog.entries().size(), 0u) << c.tag << "=" << c.text;
    }
}

// Weapon keeps 6 because an unknown name is passed over once the field is set, and then no line is
// written either. Raid goes from 1 back to 0 with one line, and reward goes back to 0 in silence,
// having no message.
TEST_F(Fields, AnUnknownNameAfterAValidOneKeepsItAndOnlyAnEmptyTextCanClearIt) {
    XmlTable t;
    t.record({{"weapon", "WEAPON_BOW"}, {"weapon", "WEAPON_LASER"}, {"raid", "RAID_A"}});
    t.empty("raid");  // an empty text sets a raid type back to 0, and says so
    t.field("reward", "REWARD_ATTACHMENT_GOLD").empty("reward");
    Read r;
    readXml(t, r);
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows.at(0)->weapon, 6);
    EXPECT_EQ(r.rows.at(0)->raid, 0);
    EXPECT_EQ(r.rows.at(0)->reward, 0);
    EXPECT_EQ(logCount("invalid weapon type", Match::Part), 0u);
    EXPECT_EQ(logCount("CRASH,invalid raid type, textValue:", Match::Prefix), 1u);
}

TEST_F(Fields, RecordsVersionsAndTheUnknownElement) {
    // The names of the root and of the records play no part in reading, so these two work like the
    // default ones.
    XmlTable t("anything", "rec");
    t.record().field("id", 1).version(3).field("n", 5).field("n", 6).field("desc", "not kept");
    // A version element without text neither fails the load nor spoils the version found in the
    // next record.
    t.record().field("id", 2).empty("version");
    t.record().field("id", 3).version(5);
    Read full, first;
    readXml(t, full);
    EXPECT_EQ(full.version, 5);
    ASSERT_EQ(full.rows.size(), 3);
    EXPECT_EQ(full.rows.at(0)->n, 6);  // the last repeat wins
    // Reading ends at version 3 in the first record, before that record is complete, hence no row.
    readXml(t, first, true);
    EXPECT_EQ(first.version, 3);
    EXPECT_EQ(first.rows.size(), 0);  // the record holding the version is not stored
    Read all;
    readXml(t, all, true, kAllKindsEveryRecord);
    EXPECT_EQ(all.version, 5);  // such a reader never looks at the mode
    EXPECT_EQ(all.rows.size(), 3);

    t.record().field("id", 4).field("bogus", "x").field("n", 9);
    t.record().field("id", 5);
    // The versions 3 and 5 were already read when bogus stops the load, yet the result is 0. An
    // empty table gives 0 as well, so the failed flag is what separates the two.
    Read stopped;
    readXml(t, stopped);
    EXPECT_EQ(stopped.version, 0);
    EXPECT_TRUE(stopped.failed);
    EXPECT_EQ(stopped.rows.size(), 3);  // the rows before stay; the one being read is dropped
    EXPECT_TRUE(logged("ERROR,invalid field type of all kinds data, elementName:bogus"));

    Read empty;
    readXml(XmlTable(), empty);
    EXPECT_EQ(empty.version, 0);
    EXPECT_FALSE(empty.failed);
}

// The first record is left at its on_off element, so neither its version 4 nor the unknown element
// behind it is seen. The match is for a small n: the record with the capital N is kept and its
// version 6 is the first one found.
TEST_F(Fields, TheTextNDropsTheRecordWhereItStands) {
    XmlTable t;
    t.record().field("id", 1).field("on_off", "n").version(4).field("bogus", "never read");
    t.record().field("id", 2).field("on_off", "y");
    t.record().field("id", 3).field("on_off", "N").version(6);
    Read full, first;
    readXml(t, full);
    EXPECT_FALSE(full.failed);
    ASSERT_EQ(full.rows.size(), 2);
    EXPECT_EQ(full.rows.at(0)->id, 2);
    readXml(t, first, true);
    EXPECT_EQ(first.version, 6);  // the dropped record's version was never seen
}

// A sink that takes the elements the list does not name.
struct CountingSink : ListSink {
    // The sink holds on to the list it is given, so the list must outlive it.
    explicit CountingSink(TableRows<AllKinds>& rows) : ListSink(RowTypeOf<AllKinds>(), rows, TABLE_SITE) {}
    int taken = 0;
    // The reader offers the elements that the field list lacks. The pointer is passed by reference
    // so that the sink can move it: set to null, it tells the reader that the record has no more
    // elements to read. Taken lets the load go on, and Stop ends it without a line from the
    // reader. The cast of the row is valid because the sink was built for AllKinds.
    Element Custom(void* row, const tinyxml2::XMLElement*& e) override {
        if (XmlIs(e, "extra")) {
            static_cast<AllKinds*>(row)->n += 1;
            ++taken;
            return Element::Taken;
        }
        if (XmlIs(e, "rest")) {
            e = nullptr;  // takes the rest of the record
            return Element::Taken;
        }
        if (XmlIs(e, "halt")) return Element::Stop;
        return Element::Unknown;
    }
};

// The first row has two extra elements, so its n is 2. In the second record rest swallows the
// unknown element after it and the row is stored. halt ends the load in the third record, which is
// dropped, leaving 2 rows.
TEST_F(Fields, ASinkTakesWhatTheListDoesNotName) {
    XmlTable t;
    t.record().field("extra", "").field("id", 1).field("extra", "");
    t.record().field("id", 2).field("rest", "").field("bogus", "skipped with the rest");
    t.record().field("id", 3).field("halt", "");
    Read r;
    // The sink must be built on r.rows, since it is the one that stores the rows when it is passed
    // to the reader.
    CountingSink sink(r.rows);
    readXml(t, r, false, kAllKindsLayout, &sink);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(sink.taken, 2);
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows.at(0)->n, 2);
    EXPECT_EQ(logCount("invalid field type", Match::Part), 0u);  // a stop is the sink's to log
}

struct Keyed {
    int16_t id = 0;
    int32_t slot = 0;
};
const Field kKeyedFields[] = {TABLE_FIELD(Keyed, "id", id), TABLE_FIELD(Keyed, "slot", slot)};
const XmlRowsLayout kKeyedLayout = XmlRows("keyed data", kKeyedFields);

// The two blocks read the same five records, in which id 1 comes twice. A clash in a map ends the
// load at the fourth record, so the fifth is never read, while a clash under Keyed is logged and
// all five records are stored.
TEST_F(Fields, TheListSinkKeepsMapsKeysAndSlots) {
    XmlTable t;
    for (auto [id, slot] : {std::pair{1, 2}, {2, 9}, {3, 4}, {1, 3}, {4, 2}}) t.record().field("id", id).field("slot", slot);
    tabletest::XmlDoc doc(t);
    {
        TableRows<Keyed> rows;
        TableIdMap<Keyed> map;
        TableRefs<Keyed> slots[5];
        ListSink sink(RowTypeOf<Keyed>(), rows, TABLE_SITE);
        // The order of the calls is the order in which a row is filed, so the clashing row is
        // already in slot 3 when the map refuses it. The range 2 to 4 is used directly as an
        // index, which is why the array has 5 entries, with 0 and 1 left empty.
        sink.Slots(slots, TABLE_KEY(Keyed, slot), 2, 4).Map(map, TABLE_KEY(Keyed, id));
        EXPECT_EQ(ReadXmlRows(doc, false, TABLE_SITE, kKeyedLayout, sink), 0);
        EXPECT_TRUE(logged("ERROR,duplicated data key, dataId:1"));
        EXPECT_EQ(rows.size(), 4);      // the clashing row stays in the list
        EXPECT_EQ(map.find(1)->slot, 2);  // the map keeps the first
        // Record 5 has slot 2 as well, so a count of 1 here shows that the load had ended before
        // it.
        EXPECT_EQ(slots[2].size(), 1);
        EXPECT_EQ(slots[3].size(), 1);  // it joined its slot before the map refused it
        EXPECT_EQ(slots[4].size(), 1);
        EXPECT_EQ(map.find(2)->slot, 9);  // a slot outside the range: only through the map
    }
    {
        TableRows<Keyed> rows;
        ListSink sink(RowTypeOf<Keyed>(), rows, TABLE_SITE);
        // The name given here appears in the log line in place of dataId and has no part in
        // finding the key.
        sink.Keyed(TABLE_KEY(Keyed, id), "regionId");
        EXPECT_EQ(ReadXmlRows(doc, false, TABLE_SITE, kKeyedLayout, sink), 0);
        EXPECT_TRUE(logged("CRASH,data key duplicated, regionId:1"));
        EXPECT_EQ(rows.size(), 5);
        EXPECT_EQ(rows.firstWithKey(1)->slot, 2);
    }
}

// --- binary ---

struct Record {
    int16_t a = 0;
    int32_t b = 0;
    uint8_t c = 0;
    int64_t d = 0;
    float e = 0;
    std::string s;
};
// The list follows the bytes of a record. The pad skips the two bytes after the 16-bit number,
// which gives a fixed part of 2 + 2 + 4 + 1 + 8 + 4 = 21 bytes before the string.
const Field kRecordFields[] = {
    TABLE_BINARY(Record, a), TABLE_PAD(2), TABLE_BINARY(Record, b), TABLE_BINARY(Record, c),
    TABLE_BINARY(Record, d), TABLE_BINARY(Record, e), TABLE_BINARY(Record, s),
};
const BinaryRowsLayout kRecordLayout = BinaryRows(kRecordFields);

// The writes must stay in step with kRecordFields, with the two zeros filling the pad. The values
// are chosen to show a wrong width or sign: 200 needs an unsigned byte, and -5000000000 does not
// fit in 32 bits.
Bytes record(int16_t a, const std::string& s) {
    return Bytes().i16(a).zeros(2).i32(-70000).u8(200).i64(-5000000000LL).f32(1.5f).str(s);
}

// Rows are added to the list of the caller, so a test that counts them needs a fresh list for each
// blob.
int readBinary(const std::string& blob, TableRows<Record>& rows, bool versionOnly = false) {
    ListSink sink(RowTypeOf<Record>(), rows, TABLE_SITE);
    return ReadBinaryRows(blob.data(), blob.size(), versionOnly, TABLE_SITE, kRecordLayout, sink);
}

// Records follow one another without a gap, so the second starts right behind the string of the
// first. Reading its 7 correctly shows that the string was consumed to its exact length.
TEST_F(Fields, BinaryRecordsAreReadFieldByFieldLittleEndian) {
    const std::string blob = Bytes::table(8, 2).raw(record(-2, "abc").str()).raw(record(7, "").str()).str();
    TableRows<Record> rows;
    EXPECT_EQ(readBinary(blob, rows), 8);
    ASSERT_EQ(rows.size(), 2);
    const Record& r = *rows.at(0);
    EXPECT_EQ(r.a, -2);
    EXPECT_EQ(r.b, -70000);
    EXPECT_EQ(r.c, 200);
    EXPECT_EQ(r.d, -5000000000LL);
    EXPECT_EQ(r.e, 1.5f);
    EXPECT_EQ(r.s, "abc");
    EXPECT_EQ(rows.at(1)->a, 7);
    TableRows<Record> none;
    EXPECT_EQ(readBinary(blob, none, true), 8);
    EXPECT_EQ(none.size(), 0);
}

TEST_F(Fields, ABinaryRecordOrStringThatDoesNotFitStopsTheLoadWith0) {
    const std::string good = record(1, "ok").str();
    // The record has its full length, so nothing but the value of the float can cause the refusal.
    // The offsets in the lines count from the start of the blob: 4 for the header and 17 up to the
    // float make 21, and a whole record of 25 bytes before it makes 46.
    auto withReal = [](float e) {
        return Bytes().i16(1).zeros(2).i32(-70000).u8(200).i64(-5000000000LL).f32(e).str("ok").str();
    };
    struct Case {
        const char* what;
        std::string blob;
        int rowsKept;
        const char* line;
    } cases[] = {
        {"a count past the data", Bytes::table(8, 3).raw(good).raw(good).str(), 2,
         "ERROR,binary record does not fit, index:2, count:3"},
        {"a record cut short", Bytes::table(8, 2).raw(good).raw(good.substr(0, 10)).str(), 1,
         "ERROR,binary record does not fit, index:1, count:2"},
        {"a string longer than the rest", Bytes::table(8, 1).raw(good.substr(0, good.size() - 4)).strWithLength(9, "ab").str(), 0,
         "ERROR,binary string does not fit, index:0, length:9"},
        {"a negative string length", Bytes::table(8, 1).raw(good.substr(0, good.size() - 4)).strWithLength(-1, "ab").str(), 0,
         "ERROR,binary string does not fit, index:0, length:-1"},
        // A number no table holds: the blob is damaged.
        {"a NaN", Bytes::table(8, 2).raw(good).raw(withReal(std::nanf(""))).str(), 1,
         "ERROR,binary number not finite, index:1, offset:46"},
        {"an infinity", Bytes::table(8, 1).raw(withReal(-INFINITY)).str(), 0,
         "ERROR,binary number not finite, index:0, offset:21"},
    };
    for (const Case& c : cases) {
        plat::state().platformLog.clear();
        TableRows<Record> rows;
        // The version 8 is not returned once a record fails, although the rows read before it stay
        // in the list.
        EXPECT_EQ(readBinary(c.blob, rows), 0) << c.what;
        EXPECT_EQ(rows.size(), c.rowsKept) << c.what;
        EXPECT_EQ(logCount(c.line, Match::Part), 1u) << c.what;
    }
    // The header's own rules come first: count 0 is refused with the count.
    TableRows<Record> rows;
    EXPECT_EQ(readBinary(Bytes::table(8, 0).str(), rows), 0);
    EXPECT_TRUE(logged("ERROR,count less than 0"));
    // A negative count is handed back as the result, unlike count 0 and the damaged records above,
    // which give 0.
    EXPECT_EQ(readBinary(Bytes::table(8, -2).str(), rows), -2);
}

// --- key/value records ---

struct Rules {
    int32_t a = 0;
    int16_t narrow = 0;
    int8_t tiny = 0;
    int64_t wide = 0;
    int64_t via32 = 0;
    float real = 0;
    bool notZero = false;
    bool aboveZero = false;
    int32_t arr[3] = {};
};
// A key is joined to a member and to a kind that says how the number is stored. arr_2 is a key
// like the others and writes one entry of the array, arr[2], leaving the rest alone.
const RuleKey kRulesKeys[] = {
    TABLE_RULE(Rules, "a", a),
    TABLE_RULE(Rules, "narrow", narrow),
    TABLE_RULE(Rules, "tiny", tiny),
    TABLE_RULE(Rules, "wide", wide),
    TABLE_RULE_AS(Rules, "via32", via32, RuleKind::Int64Via32),
    TABLE_RULE(Rules, "real", real),
    TABLE_RULE_AS(Rules, "not_zero", notZero, RuleKind::FlagNotZero),
    TABLE_RULE_AS(Rules, "above_zero", aboveZero, RuleKind::FlagAboveZero),
    TABLE_RULE_AT(Rules, "arr_2", arr, 2),
};

// Values go straight into the caller's struct, so those set before a failure remain. keepsLast
// chooses what a value without a number means: the last number read, or 0.
int readRules(const std::string& text, Rules& r, bool versionOnly = false, bool keepsLast = true,
              bool* failed = nullptr) {
    tabletest::XmlDoc doc(text);
    return ReadXmlRules(doc, versionOnly, TABLE_SITE, XmlRules("rules data", kRulesKeys, keepsLast), &r, failed);
}

// All pairs go into a single record, which is allowed because a record may hold many keys with
// their values.
std::string pairs(std::initializer_list<std::pair<const char*, std::string>> kv) {
    XmlTable t;
    t.record();
    for (auto& p : kv) t.field(p.first, p.second);
    return t.text();
}

// The numbers are narrowed as for the row fields, so 70000 gives 4464 and 300 gives 44. Both flags
// are given -1, which is not zero but also not above zero, so just the first turns true.
TEST_F(Fields, RuleValuesAreStoredAsTheirKeysKindMakesThem) {
    Rules r;
    readRules(pairs({{"key", "a"}, {"value", "12.9"}, {"key", "narrow"}, {"value", "70000"}, {"key", "tiny"},
                     {"value", "300"}, {"key", "wide"}, {"value", "16777217"}, {"key", "via32"},
                     {"value", "3000000000"}, {"key", "real"}, {"value", "0.5"}, {"key", "not_zero"},
                     {"value", "-1"}, {"key", "above_zero"}, {"value", "-1"},
                     {"key", "arr_2"}, {"value", "7"}}),
              r);
    EXPECT_EQ(r.a, 12);
    EXPECT_EQ(r.narrow, 4464);
    EXPECT_EQ(r.tiny, 44);
    EXPECT_EQ(r.wide, 16777216);
    EXPECT_EQ(r.via32, INT32_MIN);  // a 64-bit value that went through 32 bits
    EXPECT_EQ(r.real, 0.5f);
    EXPECT_TRUE(r.notZero);
    EXPECT_FALSE(r.aboveZero);
    EXPECT_EQ(r.arr[2], 7);
    EXPECT_EQ(r.arr[1], 0);
}

TEST_F(Fields, RuleKeysAreFoundInAnyOrder) {
    // The search starts after the last key found and goes round the list.
    Rules r;
    // arr_2 is the last key of the list, so the search for narrow has to go round to the start.
    // From narrow, the second key, it must pass the whole rest of the list to come back to a, the
    // first.
    readRules(pairs({{"key", "arr_2"}, {"value", "3"}, {"key", "narrow"}, {"value", "4"}, {"key", "a"},
                     {"value", "5"}, {"key", "above_zero"}, {"value", "1"}, {"key", "tiny"}, {"value", "6"}}),
              r);
    EXPECT_EQ(r.arr[2], 3);
    EXPECT_EQ(r.narrow, 4);
    EXPECT_EQ(r.a, 5);
    EXPECT_TRUE(r.aboveZero);
    EXPECT_EQ(r.tiny, 6);
}

TEST_F(Fields, RuleRecordsSkipBetweenKeyAndValueAndStopOnAStrayElement) {
    Rules r;
    // What lies between a key and its value is skipped; a key nobody has is
    // read and ignored; a value that is not a number takes the last number.
    XmlTable t;
    // Nobody has later_rule, but its 6 is still parsed and remembered, and the text "many" then
    // gives narrow that 6.
    t.record({{"key", "a"}, {"desc", "d"}, {"bogus", "skipped"}, {"value", "5"}, {"key", "later_rule"},
              {"value", "6"}, {"key", "narrow"}, {"value", "many"}});
    t.record().version(7).field("key", "tiny");  // no value after it: the record ends
    t.record({{"key", "wide"}, {"value", "9"}});
    bool failed = true;
    EXPECT_EQ(readRules(t.text(), r, false, true, &failed), 7);
    EXPECT_FALSE(failed);
    EXPECT_EQ(r.a, 5);
    EXPECT_EQ(r.narrow, 6);
    EXPECT_EQ(r.wide, 9);
    Rules zero;
    readRules(t.text(), zero, false, false);
    EXPECT_EQ(zero.narrow, 0);  // or reads as 0 where the table says so

    Rules first;
    EXPECT_EQ(readRules(t.text(), first, true), 7);
    // The version 7 stands in the second record, so the third one, which sets wide, is not
    // reached.
    EXPECT_EQ(first.wide, 0);  // version-only stops at the first version

    Rules stray;
    // The second value has no key before it, and there a stray element is an error. Skipping
    // applies just between a key and its value, so the load ends with a set and wide untouched.
    EXPECT_EQ(readRules(pairs({{"key", "a"}, {"value", "1"}, {"value", "2"}, {"key", "wide"}, {"value", "3"}}), stray,
                        false, true, &failed),
              0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(stray.a, 1);  // the values before stay
    EXPECT_EQ(stray.wide, 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of rules data, elementName:value"));
}

// --- numbers and names ---

TEST_F(Fields, NumberTextsReadAsTinyxml2ReadsThem) {
    // The texts take in the edges of parsing: numbers with something before or behind them, whole
    // numbers halfway between two floats, a number just past the largest float, and words that
    // some number parsers accept.
    const char* texts[] = {"0",      "-0",      "7",       "12.9",     "-3.7",   "16777217", "16777219",
                           "0.1",    "1e3",     " 5 ",     "+4",       "5.",     ".5",       "abc",
                           "12abc",  "",        "-",       "1e",       "nan",    "inf",      "0x10",
                           "123456789012345678", "1234567890123456789012", "3.4028236e38", "-2147483648.5"};
    for (const char* t : texts) {
        // Both start at 1, so a parser that leaves its target alone on failure can be told from
        // one that writes 0.
        float mine = 1, theirs = 1;
        const bool ok = ParseFloatText(t, mine);
        const bool ref = tinyxml2::XMLUtil::ToFloat(t, &theirs);
        EXPECT_EQ(ok, ref) << t;
        // ToFloat leaves its target as it was when it fails, while ParseFloatText writes 0, so the
        // reference is set to 0 before the two are compared.
        if (!ref) theirs = 0;
        if (std::isnan(theirs)) { EXPECT_TRUE(std::isnan(mine)) << t; }
        else EXPECT_EQ(std::memcmp(&mine, &theirs, sizeof mine), 0) << t << " " << mine << " " << theirs;
        double d = 1, dref = 1;
        EXPECT_EQ(ParseDoubleText(t, d), tinyxml2::XMLUtil::ToDouble(t, &dref)) << t;
    }
    float f = 1;
    EXPECT_FALSE(ParseFloatText(nullptr, f));
    EXPECT_EQ(f, 0);
}

TEST_F(Fields, NumberedNamesAreWhatPrintingTheNumberGives) {
    EXPECT_TRUE(IsNumberedName("p_3", "p_", 3));
    EXPECT_TRUE(IsNumberedName("potion_2_ratio", "potion_", 2, "_ratio"));
    EXPECT_TRUE(IsNumberedName("g_20", "g_", 20));
    // The number must be written as it would be printed: p_03 has a leading zero, and p_30 merely
    // begins with the right digits.
    for (const char* n : {"p_03", "p_3x", "p_", "p3", "q_3", "p_30"}) EXPECT_FALSE(IsNumberedName(n, "p_", 3)) << n;
    EXPECT_FALSE(IsNumberedName("potion_2_id", "potion_", 2, "_ratio"));
}

// --- strict and skipping enumerations, 64-bit values through 32 bits ---

struct StrictRow {
    int32_t strict = 0;
    int32_t skipping = 0;
    int64_t via32 = 0;
};

// The stop applies while the field is still 0. Once a valid name has been read, a later bad or
// empty text is ignored.
const EnumRule kStrictRule{&kWeaponTypeNames, "invalid strict weapon", LOG_ERROR, false, true};
// The last flag makes an empty text pass without a line, even on a field that is still 0. An
// unknown name on such a field still ends the load.
const EnumRule kSkippingRule{&kWeaponTypeNames, "invalid skipping weapon", LOG_ERROR, false, true, false, false, true};
const Field kStrictFields[] = {
    TABLE_ENUM(StrictRow, "strict", strict, kStrictRule),
    TABLE_ENUM(StrictRow, "skipping", skipping, kSkippingRule),
    TABLE_FIELD_AS(StrictRow, "via32", via32, NumberRule::Via32),
};
const XmlRowsLayout kStrictLayout = XmlRows("strict data", kStrictFields);

using StrictRead = tabletest::RowsRead<StrictRow>;

void readStrict(const XmlTable& t, StrictRead& out) { tabletest::readRows(t, out, kStrictLayout); }

// The good table brings each rule to its limit without a stop: a bad name after WEAPON_BOW, empty
// texts before and after WEAPON_GUN, and an empty text after WEAPON_WAND. The rows keep 6, 7 and
// 8.
TEST_F(Fields, AStrictEnumerationEndsTheLoadOnlyWhileItsFieldIs0) {
    XmlTable t;
    t.record().version(4).field("strict", "WEAPON_BOW").field("strict", "WEAPON_LASER");  // set: ignored
    t.record().empty("skipping").field("skipping", "WEAPON_GUN").empty("skipping");    // passed over
    t.record().field("strict", "WEAPON_WAND").empty("strict");                        // set: ignored
    StrictRead ok;
    readStrict(t, ok);
    EXPECT_EQ(ok.version, 4);
    EXPECT_FALSE(ok.failed);
    ASSERT_EQ(ok.rows.size(), 3);
    EXPECT_EQ(ok.rows.at(0)->strict, 6);
    EXPECT_EQ(ok.rows.at(1)->skipping, 7);
    EXPECT_EQ(ok.rows.at(2)->strict, 8);
    EXPECT_EQ(plat::state().platformLog.entries().size(), 1u);  // the version line only

    // Both kinds of bad text are added to a copy of the good table, with one more good record
    // behind. The result is 0 although version 4 was read, and 3 of the 5 records are stored.
    for (bool empty : {false, true}) {
        plat::state().platformLog.clear();
        XmlTable bad = t;
        bad.record().field("via32", 1);
        if (empty) bad.empty("strict");
        else bad.field("strict", "WEAPON_LASER");
        bad.record().field("strict", "WEAPON_SWORD");
        StrictRead r;
        readStrict(bad, r);
        EXPECT_EQ(r.version, 0);
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.rows.size(), 3) << "the rows before stay, the one being read is dropped";
        EXPECT_TRUE(logged(empty ? "ERROR,invalid strict weapon, textValue:"
                                 : "ERROR,invalid strict weapon, textValue:WEAPON_LASER"));
    }
    XmlTable skip;
    skip.record().field("skipping", "WEAPON_LASER");
    StrictRead r;
    readStrict(skip, r);
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(logged("ERROR,invalid skipping weapon, textValue:WEAPON_LASER"));
}

// Two steps lose something here. The float turns 16777217 into 16777216, and the 32-bit integer
// turns 3000000000 into INT32_MIN and cuts -7.9 to -7. The 64-bit member then just takes over the
// result.
TEST_F(Fields, A64BitFieldCanBeReadThrough32Bits) {
    XmlTable t;
    t.record().field("via32", "16777217");
    t.record().field("via32", "3000000000");
    t.record().field("via32", "-7.9");
    StrictRead r;
    readStrict(t, r);
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows.at(0)->via32, 16777216);
    EXPECT_EQ(r.rows.at(1)->via32, INT32_MIN) << "past 32 bits, not the 64-bit value";
    EXPECT_EQ(r.rows.at(2)->via32, -7);
}

// --- clearing ---

struct Counted {
    // Counts the objects alive. A row that is never deleted leaves the count above 0, and one
    // deleted twice brings it below.
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() { --live; }
};

TEST_F(Fields, ClearingATypeClearsWhatWasDeclaredForIt) {
    TableRegistry registry;
    // Each container signs up with the registry under a type number when it is built, so the
    // registry has to exist first. As locals are destroyed in reverse order, it also outlives
    // them.
    TableRows<Counted> a{registry, 3}, b{registry, 3}, c{registry, 4};
    TableRefs<Counted> refs{registry, 3};
    TableIdMap<Counted> map{registry, 3};
    for (auto* l : {&a, &b, &c}) l->push(new Counted());
    // refs and map point at rows that a and b own, so clearing must empty them without deleting
    // anything. The final count of 0 would come out negative if they deleted rows too.
    refs.push(a.at(0));
    map.insert(1, a.last());
    registry.clear(3);
    EXPECT_EQ(a.size() + b.size() + refs.size() + map.size(), 0);
    EXPECT_EQ(c.size(), 1);
    // Numbers with no type behind them, here 82 and -1, leave the lists alone, while 0 clears the
    // types still filled, which here is c under type 4.
    registry.clear(82);
    registry.clear(-1);
    EXPECT_EQ(c.size(), 1);
    registry.clear(0);
    EXPECT_EQ(c.size(), 0);
    EXPECT_EQ(Counted::live, 0);
}

}  // namespace
