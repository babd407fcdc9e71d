// Typed request descriptors: the field list derived from the C++ types, the
// bytes they write (the same as the row-driven sender writes for that row),
// and a descriptor that disagrees with its row refused before anything leaves.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "framework/Network/Request.h"
#include "tests/transport/NetFixture.h"

using namespace nettest;

namespace {

using request_detail::SameText;

static_assert(SameText(Request<>::Fields(), ""));
static_assert(SameText(Request<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t>::Fields(),
                       "i8 u8 i16 u16 i32 u32 i64 u64"));
static_assert(SameText(Request<float, double, Text<25>, Bytes<1440>, Text<7>>::Fields(), "f32 f64 c25 b1440 c7"));
static_assert(!SameText(Request<int16_t>::Fields(), "i1"));
static_assert(!SameText(Request<int8_t>::Fields(), "i8 "));

constexpr MessageRow kRows[] = {
    ClientRow(30, "MixedReq").Fields("i8 i16 c5 b4 u8").Wait(),
    ClientRow(31, "EmptyReq").Fields(""),
    ServerRow(32, "MixedRes").Fixed(0),
};

constexpr Request<int8_t, int16_t, Text<5>, Bytes<4>, uint8_t> kMixedReq{30};
constexpr Request<> kEmptyReq{31};
// The same id with fields its row does not have, and an id without a row.
constexpr Request<int8_t, int16_t, Text<5>, Bytes<4>, int8_t> kDriftedReq{30};
constexpr Request<int32_t> kAnswerAsRequest{32};
constexpr Request<> kMissingReq{33};

static_assert(RowsHaveFieldsOf(kRows, kMixedReq, kEmptyReq));
static_assert(!RowHasFieldsOf(kRows, kDriftedReq));
static_assert(!RowHasFieldsOf(kRows, kAnswerAsRequest));
static_assert(!RowHasFieldsOf(kRows, kMissingReq));

// A channel whose frames arrive in clear on the other end of a socket pair.
struct Sent : ::testing::Test {
    MessageTable table{"test", 0};
    RecordingReceiver rx;
    Channel channel{table, &rx};
    Session session;
    int fds[2] = {-1, -1};

    void SetUp() override {
        plat::state().platformLog.clear();
        table.Add(RowSpan(kRows));
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        session.InitSession(fds[0]);
        channel.SetSession(&session);
    }
    void TearDown() override {
        channel.SetSession(nullptr);
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    std::string take() {
        std::string out;
        uint8_t buf[512];
        for (ssize_t r; (r = ::recv(fds[1], buf, sizeof buf, MSG_DONTWAIT)) > 0;) out += testpeer::hex(buf, size_t(r));
        return out;
    }
};

TEST_F(Sent, ADescriptorWritesWhatTheRowSays) {
    // Low bits of wider values, a text cut before its terminator, bytes
    // whole and zero-filled.
    int wide = 0x1ff, wider = 0x12345;
    EXPECT_TRUE(channel.Send(kMixedReq, wide, wider, "abcdefg", "xyz", true));
    EXPECT_TRUE(channel.Send(kMixedReq, -1, -2, "", "wxyz!", 0));
    EXPECT_TRUE(channel.Send(kEmptyReq));
    const std::string want = "11001e00" "ff" "4523" "6162636400" "78797a00" "01"
                             "11001e00" "ff" "feff" "0000000000" "7778797a" "00"
                             "04001f00";
    EXPECT_EQ(take(), want);
    // The row-driven sender writes the same bytes.
    EXPECT_TRUE(channel.Send(30, {wide, wider, "abcdefg", "xyz", 1}));
    EXPECT_TRUE(channel.Send(30, {-1, -2, "", "wxyz!", 0}));
    EXPECT_TRUE(channel.Send(31, {}));
    EXPECT_EQ(take(), want);
    EXPECT_EQ(rx.count("wait"), 4u);
}

TEST_F(Sent, ADescriptorThatDisagreesWithItsRowSendsNothing) {
    EXPECT_FALSE(channel.Send(kDriftedReq, 1, 2, "a", "b", 3));
    EXPECT_EQ(logCount("ERROR,invalid request fields, id:30"), 1u);
    EXPECT_FALSE(channel.Send(kAnswerAsRequest, 7));
    EXPECT_EQ(logCount("ERROR,no request row, id:32"), 1u);
    EXPECT_FALSE(channel.Send(kMissingReq));
    EXPECT_EQ(logCount("ERROR,no request row, id:33"), 1u);
    EXPECT_EQ(take(), "");
    EXPECT_EQ(rx.count("wait"), 0u);
    // The buffer is left clear: the next request goes out as it should.
    EXPECT_TRUE(channel.Send(kEmptyReq));
    EXPECT_EQ(take(), "04001f00");
}

}  // namespace
