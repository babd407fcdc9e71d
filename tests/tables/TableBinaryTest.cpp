// The binary table form: header rules by mode, and reads that never go past
// the length the blob was given.
#include <gtest/gtest.h>

#include <string>

#include "Server/CommonData/TableBinary.h"
#include "platform/engine/Runtime.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

using namespace tables;
using fixtures::Bytes;
using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

// Blobs are built byte by byte and read back, first through ReadBinaryTableVersion for the header
// and then through BinaryTable for what follows. The header is a 16-bit version and a 16-bit
// count, and version-only mode needs just the first two bytes. A BinaryTable keeps a position that
// moves on when a read succeeds and stays when it is refused, so the reads of a test depend on the
// ones before them.
struct BinaryForm : ::testing::Test {
    eng::Runtime rt;
};

// The length is handed over with the pointer because a blob holds zero bytes, so its end cannot be
// found from the data.
int version(const std::string& blob, bool versionOnly, CountRule rule) {
    return ReadBinaryTableVersion(blob.data(), blob.size(), versionOnly, rule, TABLE_SITE);
}

// The rule decides what a count of 0 or less gives. AtLeastOne hands the count back, so -4 gives
// -4; InsultRule turns both 0 and -4 into 0; NotNegative accepts 0 and returns the version 9, and
// gives -4 back without a line.
TEST_F(BinaryForm, HeaderByModeAndCountRule) {
    struct Case {
        int16_t count;
        CountRule rule;
        int full;
        bool refusedLine;
    } cases[] = {
        {3, CountRule::AtLeastOne, 9, false},   {0, CountRule::AtLeastOne, 0, true},
        {-4, CountRule::AtLeastOne, -4, true},  {1, CountRule::InsultRule, 9, false},
        {0, CountRule::InsultRule, 0, true},    {-4, CountRule::InsultRule, 0, true},
        {0, CountRule::NotNegative, 9, false},  {-4, CountRule::NotNegative, -4, false},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, because a refusal line left by the case before would
        // spoil a case that expects none.
        plat::state().platformLog.clear();
        const std::string blob = Bytes::table(9, c.count).zeros(8).str();
        EXPECT_EQ(version(blob, true, c.rule), 9) << c.count;  // version-only never reads the count
        EXPECT_EQ(version(blob, false, c.rule), c.full) << c.count;
        EXPECT_EQ(logged("ERROR,count less than 0"), c.refusedLine) << c.count;
    }
}

TEST_F(BinaryForm, ABlobTooShortForItsHeaderReadsAs0) {
    EXPECT_EQ(version(std::string(), true, CountRule::AtLeastOne), 0);
    EXPECT_EQ(version(std::string("\x05", 1), true, CountRule::AtLeastOne), 0);
    EXPECT_EQ(version(Bytes().i16(5).str(), true, CountRule::AtLeastOne), 5);
    // Three bytes are enough for the version but one short of the full header, so full mode
    // refuses them where version-only mode would read 5.
    EXPECT_EQ(version(Bytes().i16(5).i8(1).str(), false, CountRule::AtLeastOne), 0);
    EXPECT_EQ(ReadBinaryTableVersion(nullptr, 40, true, CountRule::AtLeastOne, TABLE_SITE), 0);
    // Five calls were made and the one with exactly two bytes succeeded, which leaves four lines.
    // The null blob counts as too short whatever length is claimed for it.
    EXPECT_EQ(logCount("ERROR,binary data too short", Match::Prefix), 4u);
}

TEST_F(BinaryForm, ReadsAreLittleEndianAndAllOrNothing) {
    const std::string blob = Bytes().i16(-2).i32(0x01020304).i64(-5).f32(2.5f).u8(7).str();
    BinaryTable in(blob.data(), blob.size(), TABLE_SITE);
    int16_t a;
    int32_t b;
    int64_t c;
    float d;
    ASSERT_TRUE(in.I16(a) && in.I32(b) && in.I64(c) && in.F32(d));
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0x01020304);
    EXPECT_EQ(c, -5);
    EXPECT_EQ(d, 2.5f);
    int16_t tooWide = 99;
    // A refused read changes neither its target nor the position: tooWide keeps 99 and the offset
    // stays at 2 + 4 + 8 + 4 = 18, so the last byte can still be read on its own.
    EXPECT_FALSE(in.I16(tooWide));  // one byte left
    EXPECT_EQ(tooWide, 99);
    EXPECT_EQ(in.offset(), 18u);
    uint8_t last;
    EXPECT_TRUE(in.U8(last));
    EXPECT_EQ(last, 7);
    const char* p;
    EXPECT_FALSE(in.Bytes(1, p));
    // At the very end a request for no bytes still fits, while one byte does not.
    EXPECT_TRUE(in.Bytes(0, p));
}

TEST_F(BinaryForm, StringsAreCheckedToFitBeforeTheyAreRead) {
    std::string out;
    int16_t len = 0;
    {
        // Each string is a 16-bit length and then its bytes, so these two take 2 + 3 and 2 + 0
        // bytes and leave nothing over.
        const std::string blob = Bytes().str("abc").str("").str();
        BinaryTable in(blob.data(), blob.size(), TABLE_SITE);
        EXPECT_EQ(in.String(out, &len), BinaryTable::StringResult::Ok);
        EXPECT_EQ(out, "abc");
        EXPECT_EQ(in.String(out, &len), BinaryTable::StringResult::Ok);
        EXPECT_EQ(out, "");
        EXPECT_EQ(in.remaining(), 0u);
    }
    {
        // A length past the end: nothing is read and the position stays.
        const std::string blob = Bytes().strWithLength(10, "abc").str();
        BinaryTable in(blob.data(), blob.size(), TABLE_SITE);
        EXPECT_EQ(in.String(out, &len), BinaryTable::StringResult::Short);
        // The length is reported even when the string is refused, so a caller can put it in its
        // log line.
        EXPECT_EQ(len, 10);
        EXPECT_EQ(in.offset(), 0u);
    }
    {
        const std::string blob = Bytes().strWithLength(-1, "abc").str();
        BinaryTable in(blob.data(), blob.size(), TABLE_SITE);
        EXPECT_EQ(in.String(out, &len), BinaryTable::StringResult::NegativeLength);
        EXPECT_EQ(len, -1);
        EXPECT_EQ(in.offset(), 0u);
    }
    {
        const std::string blob = Bytes().i8(1).str();  // not even the length fits
        BinaryTable in(blob.data(), blob.size(), TABLE_SITE);
        EXPECT_EQ(in.String(out, &len), BinaryTable::StringResult::Short);
    }
}

TEST_F(BinaryForm, AStringEndsAtItsFirstZeroAndHoldsAtMost1023Bytes) {
    std::string out;
    // The length 3 has to be given, since a string built from the bare literal would end at the
    // zero and hold just "a".
    const std::string withZero("a\0b", 3);
    const std::string longOne(2000, 'x');
    const std::string blob = Bytes().str(withZero).str(longOne).i16(77).str();
    BinaryTable in(blob.data(), blob.size(), TABLE_SITE);
    ASSERT_EQ(in.String(out), BinaryTable::StringResult::Ok);
    EXPECT_EQ(out, "a");
    ASSERT_EQ(in.String(out), BinaryTable::StringResult::Ok);
    // 1023 bytes are kept out of 2000, but the position moves over all of them. Otherwise the next
    // read would find x bytes and not 77.
    EXPECT_EQ(out, std::string(1023, 'x'));
    int16_t after;
    ASSERT_TRUE(in.I16(after));  // the whole length was consumed
    EXPECT_EQ(after, 77);
}

}  // namespace
