/*
 * Checks the reading and writing of little-endian packet bytes. PacketBase and its lists are read
 * by offset, and a read outside their bounds yields zero or an empty result and logs an ERROR
 * line, which the tests count. ByteReader and ByteWriter work through their bytes in sequence and
 * report failure through ok() instead. PacketBuilder ties the two sides together: what it builds
 * is read back as a packet and compared as a raw frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/Base/ByteReader.h"
#include "framework/Base/ByteWriter.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/app/Platform.h"
#include "tests/support/LogLines.h"

using eng::test::logCount;
using eng::test::Match;

namespace {

// Counts lines whose text begins with "ERROR," and the given words; with no argument it counts
// every ERROR line.
size_t errorLines(const std::string& from = "") { return logCount("ERROR," + from, Match::Prefix); }

class PacketBaseTest : public ::testing::Test {
protected:
    // The error counts below are exact, so lines left by an earlier test must be gone first.
    void SetUp() override { plat::state().platformLog.clear(); }
};

// i8 -1 | u16 0x1234 | i32 -2 | i64 0x0102030405060708 | f32 1.5 | f64 -2.25
const std::vector<uint8_t> kBody = {0xff, 0x34, 0x12, 0xfe, 0xff, 0xff, 0xff, 0x08, 0x07, 0x06, 0x05, 0x04,
                                    0x03, 0x02, 0x01, 0x00, 0x00, 0xc0, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x00,
                                    0x00, 0x02, 0xc0};

TEST_F(PacketBaseTest, ReadsLittleEndianFieldsByOffset) {
    PacketBase p(22, kBody.data(), kBody.size());
    // The size includes 4 bytes besides the body, here 4 + 27 = 31. Offsets start at the body, so
    // the fields lie at 0, 1, 3, 7, 15 and 19, mostly unaligned.
    EXPECT_EQ(p.size(), 4 + kBody.size());
    EXPECT_EQ(p.type(), 22);
    EXPECT_EQ(p.i8(0), -1);
    EXPECT_EQ(p.u8(0), 255);
    EXPECT_EQ(p.u16(1), 0x1234);
    EXPECT_EQ(p.i32(3), -2);
    EXPECT_EQ(p.u32(3), 0xfffffffeu);
    EXPECT_EQ(p.i64(7), 0x0102030405060708LL);
    EXPECT_FLOAT_EQ(p.f32(15), 1.5f);
    EXPECT_DOUBLE_EQ(p.f64(19), -2.25);
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(PacketBaseTest, ReadPastTheEndGivesZeroAndOneErrorEach) {
    PacketBase p(22, kBody.data(), kBody.size());
    const size_t n = kBody.size();
    // The reads happen while this table is being filled, so all their errors are logged before the
    // loop starts. In the last one, adding the 4 bytes of the field to the offset would wrap
    // around to 2, which a plain check of offset plus width would let through.
    struct Case {
        const char* what;
        double value;
    } cases[] = {
        {"i8 at end", double(p.i8(n))},
        {"i16 across end", double(p.i16(n - 1))},
        {"i32 across end", double(p.i32(n - 3))},
        {"i64 across end", double(p.i64(n - 7))},
        {"f32 across end", double(p.f32(n - 2))},
        {"f64 across end", p.f64(n - 1)},
        {"huge offset", double(p.u32(std::numeric_limits<size_t>::max() - 1))},
    };
    for (auto& c : cases) EXPECT_EQ(c.value, 0) << c.what;
    EXPECT_EQ(errorLines("read past the end"), std::size(cases));
}

TEST_F(PacketBaseTest, EmptyBodyHasSizeFourAndReadsNothing) {
    // A null body is fine with a length of 0; the size is then the 4 header bytes alone.
    PacketBase p(4, nullptr, 0);
    EXPECT_EQ(p.size(), 4);
    EXPECT_EQ(p.bodyLength(), 0u);
    EXPECT_EQ(p.i16(0), 0);
    EXPECT_EQ(errorLines("read past the end"), 1u);
}

TEST_F(PacketBaseTest, FixedAndTerminatedTexts) {
    const char raw[] = {'a', 'b', 'c', 0, 'x', 'y', 'z', 'w'};
    PacketBase p(2, raw, sizeof raw);
    // text() reads a field of fixed width and stops at a zero byte or at the field's end, whereas
    // cstr() insists on finding the terminator.
    EXPECT_EQ(p.text(0, 8), "abc");
    EXPECT_EQ(p.text(4, 4), "xyzw");  // a full field without terminator
    EXPECT_EQ(p.cstr(0, 8), "abc");
    EXPECT_EQ(errorLines(), 0u);

    EXPECT_EQ(p.cstr(4, 4), "");  // no terminator within max
    EXPECT_EQ(p.cstr(4, 100), "");  // none before the body ends
    EXPECT_EQ(errorLines("text without its terminator"), 2u);
    EXPECT_EQ(p.text(6, 4), "");  // field runs past the body
    EXPECT_EQ(errorLines("read past the end"), 1u);
}

TEST_F(PacketBaseTest, CopyAndSubViewStayInsideTheBody) {
    PacketBase p(9, kBody.data(), kBody.size());
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_TRUE(p.copy(3, out, 4));
    EXPECT_EQ(out[0], 0xfe);
    // Starts at 25 and wants 4 bytes of a 27-byte body. The copy is refused as a whole; the two
    // bytes that are there are not handed over.
    EXPECT_FALSE(p.copy(kBody.size() - 2, out, 4));
    EXPECT_EQ(out[0], 0xfe);  // nothing copied on a short body

    // The view has offsets of its own: its byte 0 is byte 1 of the packet.
    PacketBase s = p.sub(1, 2);
    EXPECT_EQ(s.u16(0), 0x1234);
    EXPECT_EQ(s.u8(2), 0);  // the sub-view ends where its record ends
    // Seven bytes remain from offset 20, but a view that does not fit comes back empty, not
    // shortened.
    EXPECT_EQ(p.sub(20, 100).bodyLength(), 0u);
    // One line each for the short copy, the read beyond the sub-view and the sub-view that did not
    // fit.
    EXPECT_EQ(errorLines("read past the end"), 3u);
}

// count int16 | entries of 3 bytes
std::vector<uint8_t> listBody(int16_t count, int entries) {
    // Writes the count low byte first. It is independent of the number of entries, so a test can
    // make a body whose count is wrong.
    std::vector<uint8_t> b = {uint8_t(count), uint8_t(uint16_t(count) >> 8)};
    for (int i = 0; i < entries; ++i) b.insert(b.end(), {uint8_t(i), uint8_t(10 + i), uint8_t(20 + i)});
    return b;
}

TEST_F(PacketBaseTest, CountedListViewChecksItsCount) {
    struct Case {
        int16_t count;
        int entries;
        bool valid;
        int seen;
    } cases[] = {
        {2, 2, true, 2}, {0, 0, true, 0}, {3, 2, false, 0}, {-1, 2, false, 0}, {32767, 1, false, 0},
    };
    for (auto& c : cases) {
        plat::state().platformLog.clear();
        std::vector<uint8_t> b = listBody(c.count, c.entries);
        PacketBase p(128, b.data(), b.size());
        // The count is at offset 0 and entries are 3 bytes long. A count of 3 over two entries
        // needs 2 + 9 = 11 bytes where 8 exist, so the list is invalid.
        PacketList l = p.list(0, 3);
        EXPECT_EQ(l.valid(), c.valid) << c.count;
        // An invalid list reports a count of 0, so a loop over its entries does nothing.
        EXPECT_EQ(l.count(), c.seen) << c.count;
        EXPECT_EQ(errorLines("counted list past its entries"), c.valid ? 0u : 1u) << c.count;
    }
}

TEST_F(PacketBaseTest, ListEntriesAreBoundedViews) {
    // kind int8 | count int16 | int32 spare | entries
    std::vector<uint8_t> b = {7, 2, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
    PacketBase p(332, b.data(), b.size());
    // The count is at 1 and the entries begin at 7, after the 2-byte count and 4 spare bytes. Two
    // entries of 3 end at 13, exactly the end of the body.
    PacketList l = p.list(1, 3, 7);
    ASSERT_TRUE(l.valid());
    ASSERT_EQ(l.count(), 2);
    EXPECT_EQ(l.entry(1).u8(0), 4);
    EXPECT_EQ(l.entry(1).u16(1), 0x0605);
    // The next byte exists in the packet, but it is the 4 that opens entry 1; an entry does not
    // read into its neighbour.
    EXPECT_EQ(l.entry(0).u8(3), 0);  // past its entry
    EXPECT_EQ(l.entry(2).bodyLength(), 0u);
    EXPECT_EQ(l.entry(-1).bodyLength(), 0u);
    EXPECT_EQ(errorLines("read past the end"), 1u);
    EXPECT_EQ(errorLines("list entry out of range"), 2u);
}

TEST_F(PacketBaseTest, BuilderMakesClientEventsAndFrames) {
    PacketBuilder ready(10038);
    // Sets the size to 0 by hand, where even an empty body would otherwise give 4.
    ready.size(0);
    PacketBase e = ready.packet();
    EXPECT_EQ(e.size(), 0);
    EXPECT_EQ(e.type(), 10038);
    EXPECT_TRUE(e.isClientEvent());
    EXPECT_FALSE(PacketBase(22, nullptr, 0).isClientEvent());

    PacketBuilder b(21);
    b.i8(1).i16(-2).text("ab", 4).f32(1.5f);
    EXPECT_EQ(b.packet().size(), 4 + 1 + 2 + 4 + 4);
    EXPECT_EQ(b.packet().text(3, 4), "ab");
    // The frame starts with the size, 15, and the type, 21, each in two bytes. The body follows:
    // -2 as fe ff, "ab" filled up with zeros to 4 bytes, and 1.5 as a float.
    std::vector<uint8_t> expect = {15, 0, 21, 0, 1, 0xfe, 0xff, 'a', 'b', 0, 0, 0, 0, 0xc0, 0x3f};
    EXPECT_EQ(b.frame(), expect);
}

TEST(ByteReaderTest, SequentialReadsFailForGoodAtTheEnd) {
    const uint8_t b[] = {1, 0x10, 0x20, 'h', 'i', 0, 'x', 7};
    ByteReader r(b, sizeof b);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.u16(), 0x2010);
    // Takes all 4 bytes of the field although the text ends after two, which leaves one byte of
    // the eight.
    EXPECT_EQ(r.text(4), "hi");
    EXPECT_EQ(r.remaining(), 1u);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.i32(), 0);  // 1 byte left
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.u8(), 0);  // stays failed even though a byte seemed left
    uint8_t out = 9;
    // A failed reader also leaves the caller's buffer untouched.
    EXPECT_FALSE(r.bytes(&out, 1));
    EXPECT_EQ(out, 9);
}

// Every width reads little-endian from any address, the low byte first.
TEST(ByteReaderTest, LoadReadsEachWidthLowByteFirstAtAnyOffset) {
    // Reading starts at b + 1, so the 0xee in front shows up if the offset is lost. Every second
    // byte has its top bit set, which would spill into the higher bytes if it were widened with a
    // sign.
    const uint8_t b[] = {0xee, 0x01, 0x82, 0x03, 0x84, 0x05, 0x86, 0x07, 0xf8};
    const uint64_t expect[] = {0,
                               0x01,
                               0x8201,
                               0x038201,
                               0x84038201,
                               0x0584038201,
                               0x860584038201,
                               0x07860584038201,
                               0xf807860584038201};
    for (size_t n = 1; n <= 8; ++n) EXPECT_EQ(ByteReader::load(b + 1, n), expect[n]) << n << " bytes";
    // The bytes 01 82 make 0x8201, or 33281; as a signed 16-bit value that is 33281 - 65536 =
    // -32255.
    EXPECT_EQ(ByteReader(b + 1, 8).i16(), int16_t(-32255)) << "a signed field keeps its sign";
}

TEST(ByteWriterTest, FixedBufferNeverOverflows) {
    uint8_t buf[6];
    std::memset(buf, 0xaa, sizeof buf);
    // The writer is told of 5 bytes out of 6, so the last 0xaa is a guard that a write too far
    // would change.
    ByteWriter w(buf, 5);
    // Two bytes and a field of three fill the buffer exactly, which still counts as success.
    w.u16(0x0102).text("abcdef", 3);
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(w.size(), 5u);
    const uint8_t expect[] = {2, 1, 'a', 'b', 0};  // text keeps its terminator
    EXPECT_EQ(std::memcmp(buf, expect, 5), 0);
    w.u8(1);
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(buf[5], 0xaa);
    // Patching still works after a failed write, as long as both bytes lie within the 5 already
    // written; at offset 4 the second one would not.
    EXPECT_TRUE(w.patchU16(0, 0x0a0b));
    EXPECT_EQ(buf[0], 0x0b);
    EXPECT_FALSE(w.patchU16(4, 1));  // would reach past what was written
}

TEST(ByteWriterTest, GrowingWriterKeepsEverything) {
    ByteWriter w;
    for (int i = 0; i < 1000; ++i) w.i32(i);
    EXPECT_TRUE(w.ok());
    ASSERT_EQ(w.size(), 4000u);
    ByteReader r(w.data(), w.size());
    // Skips 3996 bytes to the last value, which is right only if the earlier ones kept their
    // places as the buffer grew.
    r.skip(4 * 999);
    EXPECT_EQ(r.i32(), 999);
}

}  // namespace
