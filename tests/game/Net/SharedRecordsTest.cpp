// The shared message records read their fields at the offsets the message
// tables give, are only filled from a view that holds all of them, and the
// text fields with a length keep to their bounds.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Net/Messages/SharedRecords.h"
#include "framework/Base/PacketBuilder.h"

namespace {

// Builds message bodies field by field and loads the shared records from them, so a field read at
// the wrong offset, width or sign gives a wrong value. Each body's length is checked against a
// record's kSize where one is used, which catches a builder chain that has drifted from the record
// before its fields are blamed. The later tests cover refusal of views too short for a record,
// indexes outside a nested block, values derived from a field, and the bounds of length-prefixed
// text both when read and when prepared for sending.
TEST(SharedRecords, FriendAndRequestFieldsAtTheirOffsets) {
    PacketBuilder b(14);
    // Every byte of the first number differs, so a shifted or byte-swapped read cannot pass by
    // chance. The fields add up to 8+4+1+2+1+1+4+25+1 = 47 bytes.
    b.i64(0x1122334455667788LL).i32(-7).i8(12).i16(350).i8(1).i8(0).i32(1767225600).text("Ringo", 25).i8(9);
    ASSERT_EQ(b.bodyLength(), ClientGamePacket::FriendInfo::kSize);
    ClientGamePacket::FriendInfo f;
    ASSERT_TRUE(f.Load(b.packet()));
    EXPECT_EQ(f.userNo(), 0x1122334455667788LL);
    EXPECT_EQ(f.score(), -7);
    EXPECT_EQ(f.league(), 12);
    EXPECT_EQ(f.duelPoints(), 350);
    EXPECT_TRUE(f.online());
    EXPECT_FALSE(f.energySendable());
    EXPECT_EQ(f.lastLogout(), 1767225600);
    EXPECT_EQ(f.userName(), "Ringo");

    PacketBuilder r(14);
    // Shorter than the friend record: 8+4+1+2+25+1 = 41 bytes, with the name starting at offset 15
    // instead of 21.
    r.i64(42).i32(9).i8(3).i16(-1).text("Tama", 25).i8(0);
    ASSERT_EQ(r.bodyLength(), ClientGamePacket::FriendRequestInfo::kSize);
    ClientGamePacket::FriendRequestInfo q;
    ASSERT_TRUE(q.Load(r.packet()));
    EXPECT_EQ(q.userNo(), 42);
    EXPECT_EQ(q.duelPoints(), -1);
    EXPECT_EQ(q.userName(), "Tama");
}

TEST(SharedRecords, ARecordIsOnlyTakenWhole) {
    PacketBuilder b(22);
    b.i16(501).i16(3).i16(502);  // a slot and a half
    PotionSlotInfo s;
    ASSERT_TRUE(s.Load(b.packet(), 0));
    EXPECT_EQ(s.potionId(), 501);
    EXPECT_EQ(s.count(), 3);
    // A slot is 4 bytes and the body 6, so offset 4 leaves only 2. The same object still holds 501
    // from the load before, which is what makes the zero check below meaningful.
    EXPECT_FALSE(s.Load(b.packet(), 4));
    EXPECT_EQ(s.potionId(), 0) << "a refused record is left zero";
    // Adding the 4-byte record size to this offset wraps round to 2, which is below the body's 6
    // bytes, so a bounds check made on the plain sum would let it through.
    EXPECT_FALSE(s.Load(b.packet(), size_t(-2))) << "an offset that wraps is refused";
}

TEST(SharedRecords, NestedRecordsAndIndexesOutsideTheirBlock) {
    PacketBuilder b(0);
    // Slot i holds potion 600+i and count i+1, so the last one, at byte 16, reads 604 and 5.
    for (int i = 0; i < 5; ++i) b.i16(int16_t(600 + i)).i16(int16_t(i + 1));
    PotionSlotProperty deck;
    ASSERT_TRUE(deck.Load(b.packet()));
    EXPECT_EQ(deck.slot(4).potionId(), 604);
    EXPECT_EQ(deck.slot(4).count(), 5);
    // One past the end and a negative index both give a zero record, not a neighbour's bytes.
    EXPECT_EQ(deck.slot(5).potionId(), 0);
    EXPECT_EQ(deck.slot(-1).potionId(), 0);

    PacketBuilder look(0);
    for (int i = 0; i < 10; ++i) look.i16(int16_t(1000 + i));
    AppearanceProperty a;
    ASSERT_TRUE(a.Load(look.packet()));
    EXPECT_EQ(a.part(0), 1000);
    EXPECT_EQ(a.part(9), 1009);
    EXPECT_EQ(a.part(10), 0);
}

TEST(SharedRecords, EquipmentAndDetailRecords) {
    PacketBuilder e(0);
    // The fields fill 36 bytes: 8+1+2+1+2+2+4+15+1. The detail record below copies exactly that
    // many.
    e.i64(77).i8(1).i16(2101).i8(9).i16(-4).i16(0).i8(0).i8(1).i8(0).i8(1).zeros(15).i8(1);
    ASSERT_EQ(e.bodyLength(), EquipmentProperty::kSize);
    PacketBuilder d(0);
    d.zeros(2).i32(55).zeros(3).i64(4).i16(301).i16(302).i16(303).zeros(6).text("Hero", 25).zeros(84);
    // The fields before this come to 138 bytes, where the first worn item starts. Eight zeroed
    // items follow it, so nine in all end at 462 and the ten appearance parts take the last 20
    // bytes.
    d.bytes(e.packet().body(), 36).zeros(36 * 8);
    for (int i = 0; i < 10; ++i) d.i16(int16_t(i));
    ASSERT_EQ(d.bodyLength(), UserDetailInfo::kSize);
    UserDetailInfo u;
    ASSERT_TRUE(u.Load(d.packet()));
    EXPECT_EQ(u.heroLevel(), 55);
    EXPECT_EQ(u.rank(), 4);
    EXPECT_EQ(u.costumeId(), 301);
    EXPECT_EQ(u.shieldLookId(), 303);
    EXPECT_EQ(u.userName(), "Hero");
    EquipmentProperty w = u.worn(0);
    EXPECT_EQ(w.instanceId(), 77);
    EXPECT_EQ(w.dataId(), 2101);
    EXPECT_EQ(w.enhancement(), 9);
    EXPECT_EQ(w.optionValue(), -4);
    EXPECT_TRUE(w.locked());
    EXPECT_EQ(w.place(), 1);
    EXPECT_TRUE(w.equipped());
    // Index 8 is the ninth and last item, which was built as zeros.
    EXPECT_EQ(u.worn(8).instanceId(), 0);
    EXPECT_EQ(u.appearance().part(9), 9);
}

TEST(SharedRecords, RankingDuelGroup) {
    struct Case {
        int8_t league;
        int group;
    } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}};
    for (const Case& c : cases) {
        PacketBuilder b(0);
        // The league is the byte at offset 18, after 8+4+4+2 bytes of zeros.
        b.i64(0).i32(0).i32(0).i16(0).i8(c.league).zeros(6);
        RankingProperty r;
        ASSERT_TRUE(r.Load(b.packet()));
        EXPECT_EQ(r.duelGroup(), c.group) << int(c.league);
    }
}

TEST(SharedRecords, RewardBuiltForASenderReadsBack) {
    ClientGamePacket::RewardAttachmentInfo r(REWARD_ATTACHMENT_EQUIPMENT, 4, 3100, 1LL << 40);
    EXPECT_EQ(r.type(), REWARD_ATTACHMENT_EQUIPMENT);
    EXPECT_EQ(r.subKind(), 4);
    EXPECT_EQ(r.dataId(), 3100);
    EXPECT_EQ(r.amount(), 1LL << 40);
    // 3100 is 0x0c1c, so its low byte 1c comes first. The amount fills the last eight bytes, and 1
    // << 40 sets only the sixth of them, which a 32-bit amount would lose.
    const uint8_t want[12] = {5, 4, 0x1c, 0x0c, 0, 0, 0, 0, 0, 1, 0, 0};
    // The explicit length of 12 keeps the zero bytes in the comparison; a plain C string would end
    // at the first one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data()), 12), std::string(reinterpret_cast<const char*>(want), 12));
}

TEST(SharedRecords, LengthTextKeepsToItsBounds) {
    struct Case {
        int8_t length;
        std::string field;
        bool ok;
        std::string text;
    } cases[] = {
        {0, "", true, ""},
        // The text is the length's bytes, whatever follows in the field.
        {3, "abcdef", true, "abc"},
        {24, std::string(24, 'n'), true, std::string(24, 'n')},
        {25, std::string(24, 'n'), false, ""},
        {-1, "abc", false, ""},
    };
    for (const Case& c : cases) {
        PacketBuilder b(37);
        b.i8(c.length).text(c.field, 25);
        std::string_view text;
        int length = 0;
        EXPECT_EQ(ReadLengthText(b.packet(), 0, 1, 1, kUserNameMaxLength, text, length), c.ok) << int(c.length);
        // The text is compared only after a successful read, so the empty text in the refused rows
        // is not an expectation.
        if (c.ok) {
            EXPECT_EQ(std::string(text), c.text) << int(c.length);
        }
    }
    // A field the body does not hold is refused whatever the length says.
    PacketBuilder shortBody(37);
    // The stated length of 2 would fit in these 11 bytes, but the whole 25-byte name field does
    // not.
    shortBody.i8(2).text("ab", 10);
    std::string_view text;
    int length = 0;
    EXPECT_FALSE(ReadLengthText(shortBody.packet(), 0, 1, 1, kUserNameMaxLength, text, length));
    // A 16-bit length.
    PacketBuilder wide(476);
    // A two-byte length moves the text to offset 2, hence 2, 2 in the call where the name cases
    // pass 1, 1. The 36 letters and one zero fill the 37-byte field.
    wide.i16(36).text(std::string(36, 'g'), 37);
    EXPECT_TRUE(ReadLengthText(wide.packet(), 0, 2, 2, kGuildNameMaxLength, text, length));
    EXPECT_EQ(length, 36);

    struct Send {
        const char* text;
        int length;
        std::string out;
    } sends[] = {{"abcdef", 3, "abc"}, {"ab", 10, "ab"}, {"x", -5, ""}, {nullptr, 4, ""},
                 {"0123456789012345678901234567", 28, "012345678901234567890123"}};
    // The shortest of the text's own end, the given length and the 24-byte limit wins: 10 for "ab"
    // gives 2 bytes, and 28 digits are cut to 24. A negative length or a null text gives an empty
    // result.
    for (const Send& s : sends) EXPECT_EQ(std::string(SendableText(s.text, s.length, kUserNameMaxLength)), s.out);
}

}  // namespace
