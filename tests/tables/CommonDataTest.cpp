// The 81 table types and every CommonData loader's version rules.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <set>
#include <string>

#include "Server/CommonData/CommonDataCatalog.h"
#include "platform/engine/Runtime.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/tables/TableLoading.h"

using fixtures::Bytes;
using fixtures::XmlTable;
using eng::test::logged;

namespace {

// gtest builds a new fixture for each test, so no rows carry over from one test to the next. The
// runtime is declared before the data, so it is built first and destroyed last. A failed
// Initialize is fatal in SetUp, and gtest then skips the test body.
struct Tables : ::testing::Test {
    eng::Runtime rt;
    CommonData data;
    void SetUp() override { ASSERT_TRUE(data.Initialize()); }
};

// This set both decides which form a type is expected to have and drives the loop over the binary
// loaders. A type that changes form has to be moved in or out here, or both tests fail.
const std::set<int> kBinaryTypes = {2, 13, 18, 19, 25, 57, 58, 59};

TEST_F(Tables, EveryTypeHasItsKeyFormAndLoader) {
    // Valid types run from 1 to 81, so these three sit just outside the range and must give null
    // rather than a neighbouring row.
    EXPECT_EQ(GetCommonDataTypeInfo(0), nullptr);
    EXPECT_EQ(GetCommonDataTypeInfo(82), nullptr);
    EXPECT_EQ(GetCommonDataTypeInfo(-1), nullptr);
    std::set<std::string> keys;
    for (int t = 1; t <= 81; ++t) {
        const CommonDataTypeInfo* info = GetCommonDataTypeInfo(t);
        // ASSERT and not EXPECT, because the lines below dereference the row; a missing one ends
        // the whole test.
        ASSERT_NE(info, nullptr) << t;
        EXPECT_EQ(info->type, t);
        EXPECT_STREQ(info->key, fixtures::StoredKeyOf(t)) << t;
        // The set drops repeated keys, so its size after the loop reaches 81 if no two rows share
        // a key.
        keys.insert(info->key);
        // The eleven types from 35 to 45 share one loader, so its name is checked here instead of
        // a loader pointer of their own.
        if (t >= 35 && t <= 45) {
            EXPECT_EQ(info->form, CommonDataForm::Text) << t;
            EXPECT_STREQ(info->loader, "GameData::loadTextRef");
        } else if (kBinaryTypes.count(t)) {
            EXPECT_EQ(info->form, CommonDataForm::Binary) << t;
            EXPECT_NE(info->loadBinary, nullptr) << t;
            EXPECT_NE(std::string(info->loader).find("FromBinary"), std::string::npos) << t;
        } else {
            EXPECT_EQ(info->form, CommonDataForm::Xml) << t;
            EXPECT_NE(info->loadXml, nullptr) << t;
        }
    }
    EXPECT_EQ(keys.size(), 81u);  // one entry per table
    EXPECT_STREQ(GetCommonDataTypeInfo(1)->loader, "CommonData::LoadArmor");
    EXPECT_STREQ(GetCommonDataTypeInfo(78)->loader, "CommonData::LoadPremiumBeneftis");
}

// A table read by its catalogue row names a layout of its own form; a type
// whose row names none is refused with a line and loads nothing.
TEST_F(Tables, RowsLoadOnlyByALayoutTheirRowNames) {
    int byRows = 0;
    for (int type = 1; type <= 81; ++type) {
        const CommonDataTypeInfo* info = GetCommonDataTypeInfo(type);
        // Types whose row names no layout are skipped, since they are read by a loader of their
        // own or by none of the row loading tested here.
        if (!info->rows.Loads()) continue;
        ++byRows;
        // The two layout pointers have different types, so both are cast to const void* to give
        // the conditional one common type.
        EXPECT_NE(info->form == CommonDataForm::Binary ? static_cast<const void*>(info->rows.binary)
                                                       : static_cast<const void*>(info->rows.xml),
                  nullptr)
            << info->loader;
        EXPECT_NE(info->rows.list, nullptr) << info->loader;
    }
    // Without this the loop could skip every type and the test would still pass with nothing
    // checked.
    EXPECT_GT(byRows, 0);
    tinyxml2::XMLDocument doc;
    // The document does hold a version, so a 0 below means the load was refused and not that no
    // version was found.
    doc.Parse("<root><record><version>4</version></record></root>");
    EXPECT_EQ(data.LoadRows(COMMON_DATA_TYPE_POTION, doc, false), 0);
    EXPECT_TRUE(logged("ERROR,no rows to load, dataType:3"));
    EXPECT_EQ(data.LoadRows(COMMON_DATA_TYPE_FIELD, doc, false), 0);  // binary only
    EXPECT_EQ(data.LoadRows(82, doc, false), 0);
    // The length is given as 2 because the second byte is a zero, which would end a C string.
    // Armor is refused here since its row names no binary layout.
    EXPECT_EQ(data.LoadRowsFromBinary(COMMON_DATA_TYPE_ARMOR, "\x04\x00", 2, false), 0);
    EXPECT_TRUE(logged("ERROR,no rows to load, dataType:1"));
    // The same document that gave 0 above gives its version 4 once the row names an XML layout.
    EXPECT_EQ(data.LoadRows(COMMON_DATA_TYPE_ARMOR, doc, false), 4);
}

TEST_F(Tables, EveryXmlLoaderReadsTheVersionByMode) {
    for (int type = 1; type <= 81; ++type) {
        const CommonDataTypeInfo* info = GetCommonDataTypeInfo(type);
        if (info->form != CommonDataForm::Xml) continue;
        XmlTable t;
        // Each version stands before its record's fields. A version-only pass stops at the first
        // and gives 3; a full pass goes on to the second record and gives 5.
        t.record().version(3);
        fixtures::ValidRecord(t, type, 0);
        t.record().version(5);
        fixtures::ValidRecord(t, type, 1);
        const std::string text = t.text();
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
        data.ClearData(type);
        // The outer parentheses are needed: a call binds tighter than .*, so without them the
        // member pointer itself would be called.
        EXPECT_EQ((data.*info->loadXml)(doc, false), 5) << info->loader;
        data.ClearData(type);
        // The eight readers of 74 to 81 read the whole table in either mode.
        EXPECT_EQ((data.*info->loadXml)(doc, true), type >= 74 ? 5 : 3) << info->loader;
        tinyxml2::XMLDocument empty;
        empty.Parse("<root/>");
        // The table still holds the rows of the load before, yet the result is 0: the version
        // comes from the document, not from what is stored.
        EXPECT_EQ((data.*info->loadXml)(empty, false), 0) << info->loader;
    }
}

TEST_F(Tables, EveryBinaryLoaderReadsItsHeaderByMode) {
    for (int type : kBinaryTypes) {
        const CommonDataTypeInfo* info = GetCommonDataTypeInfo(type);
        auto load = [&](const std::string& b, bool versionOnly) {
            data.ClearData(type);
            return (data.*info->loadBinary)(b.data(), b.size(), versionOnly);
        };
        // Two records of zeros, or two words: a word of no bytes is refused.
        const std::string two =
            type == 13 ? Bytes::table(9, 2).str("ab").str("cd").str() : Bytes::table(9, 2).zeros(1024).str();
        // Both modes give the header's version 9. The version-only result must not depend on the
        // records that follow.
        EXPECT_EQ(load(two, true), 9) << info->loader;
        EXPECT_EQ(load(two, false), 9) << info->loader;
        // An empty table is refused, except by the field reader; the forbidden
        // words give 0 rather than the count.
        const std::string none = Bytes::table(9, 0).str();
        const std::string negative = Bytes::table(9, -3).str();
        // A version-only read answers before the count is judged, so even an empty table gives 9.
        EXPECT_EQ(load(none, true), 9) << info->loader;
        EXPECT_EQ(load(none, false), type == 18 ? 9 : 0) << info->loader;
        // A negative count comes back as the result itself, here -3, so a refused binary load is
        // not marked by 0 alone.
        EXPECT_EQ(load(negative, false), type == 13 ? 0 : -3) << info->loader;
        // One byte is shorter than the 4-byte header, so even the version cannot be read and the
        // result is 0.
        EXPECT_EQ(load(std::string("\x09", 1), true), 0) << info->loader;
    }
    EXPECT_TRUE(logged("ERROR,count less than 0"));
}

}  // namespace

namespace {

TEST_F(Tables, TheTextTablesVersionIsItsFirstVersionWithText) {
    XmlTable t;
    // An empty version element does not count as a version, so the search goes on to the 4 in the
    // second record.
    t.record().empty("version").field("alias", "A").field("eng", "a");
    t.record().field("alias", "B").version(4);
    t.record().version(6);
    tabletest::XmlDoc doc(t);
    // The first version with text wins, so the 6 in the third record is not taken. The XML loaders
    // above differ: a full read gives their last version.
    EXPECT_EQ(data.LoadTextRef(COMMON_DATA_TYPE_TEXT_REF_3, doc, false), 4);
    EXPECT_TRUE(logged("DEBUG,version:4, type:37"));
    EXPECT_EQ(data.LoadTextRef(COMMON_DATA_TYPE_TEXT_REF_3, doc, true), 4);
    tinyxml2::XMLDocument none;
    none.Parse("<root><data><alias>A</alias></data></root>");
    EXPECT_EQ(data.LoadTextRef(COMMON_DATA_TYPE_TEXT_REF_1, none, false), 0);
}

}  // namespace
