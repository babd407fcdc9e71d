// The rules of a chat line: which list keeps it, which lists apply the block
// list and raise a badge, its colours, name prefix and kept sender per type,
// and the 344-byte line record read with its texts held to their fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Social/ChatLineRules.h"
#include "Classes/Social/ChatNoticeTexts.h"
#include "framework/Base/PacketBuilder.h"

namespace chat_line_rules_test {

using ChatLineRules::FilterOf;
using ChatLineRules::LookOf;

TEST(ChatLineRules, EachChannelKeepsItsTypesWithItsBlockListAndBadge) {
    // Columns: channel 0 (all), 1 (guild), 2 (party), 3 (whisper), 7 (none).
    struct Case {
        int8_t type;
        bool kept[5];
    };
    const Case cases[] = {
        {0, {true, false, false, false, true}},   {1, {true, false, false, false, true}},
        {2, {true, true, false, false, true}},    {3, {true, false, false, false, true}},
        {4, {true, false, false, false, true}},   {7, {true, false, false, false, true}},
        {11, {false, false, false, true, true}},  {12, {true, false, false, false, true}},
        {15, {true, false, true, false, true}},   {16, {true, false, false, false, true}},
        {-5, {true, false, false, false, true}},  {99, {true, false, false, false, true}},
    };
    const int32_t channels[5] = {0, 1, 2, 3, 7};
    const bool blockList[5] = {true, false, false, true, false};
    const NotificationType badge[5] = {0, 30, 31, 35, 0};
    for (const Case& c : cases) {
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("type " + std::to_string(c.type) + ", channel " + std::to_string(channels[k]));
            const ChatLineRules::Filter f = FilterOf(channels[k], c.type);
            EXPECT_EQ(f.kept, c.kept[k]);
            EXPECT_EQ(f.blockList, blockList[k]);
            EXPECT_EQ(f.badge, badge[k]);
        }
    }
    for (int k = 0; k < 5; ++k) EXPECT_EQ(ChatLineRules::BadgeOf(channels[k]), badge[k]) << channels[k];
}

TEST(ChatLineRules, EachTypeHasItsColoursPrefixAndKeptSender) {
    struct Case {
        int8_t type;
        eng::Color3B message;
        bool named;
        bool keeps;
        eng::Color3B name = eng::Color3B(255, 255, 0);
    };
    const eng::Color3B white(255, 255, 255), notice(244, 165, 50);
    const Case cases[] = {
        {1, white, true, true},
        {2, {255, 228, 181}, true, true},
        {3, {234, 213, 80}, true, false},
        {4, notice, true, false},
        {5, white, false, false},
        {6, {243, 228, 216}, false, false},
        {7, notice, true, false},
        {8, notice, true, false},
        {9, notice, true, false},
        {10, notice, true, false},
        {11, {225, 142, 209}, true, true, {225, 142, 209}},
        {12, notice, true, false},
        {13, notice, false, false},
        {14, notice, true, false},
        {15, notice, true, true},
        {16, {102, 255, 102}, true, false},
        // Empty and unknown types look like normal chat.
        {0, white, true, true},
        {17, white, true, true},
        {-1, white, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const ChatLineRules::Look l = LookOf(c.type);
        EXPECT_EQ(l.message, c.message);
        EXPECT_EQ(l.name, c.name);
        EXPECT_EQ(l.named, c.named);
        EXPECT_EQ(l.keepsSender, c.keeps);
        EXPECT_EQ(ChatLineRules::NamePrefix(c.type, "Ann"), c.named ? "Ann : " : "");
    }
    // A name is shown as it stands, never as a format.
    EXPECT_EQ(ChatLineRules::NamePrefix(1, "%s%n"), "%s%n : ");
}

std::vector<uint8_t> line(int8_t kind, const std::string& name, const std::string& text, int32_t value) {
    std::vector<uint8_t> b(344, 0);
    b[0] = uint8_t(kind);
    b[9] = 0x34;
    b[10] = 0x12;
    std::memcpy(b.data() + 12, name.data(), std::min<size_t>(name.size(), 25));
    b[37] = uint8_t(text.size());
    b[38] = uint8_t(text.size() >> 8);
    std::memcpy(b.data() + 39, text.data(), std::min<size_t>(text.size(), 301));
    for (int i = 0; i < 4; ++i) b[340 + i] = uint8_t(uint32_t(value) >> (8 * i));
    return b;
}

TEST(ChatLineRecord, FieldsAreReadAtTheirOffsetsAndTextsStayInTheirFields) {
    ChatMessageInfo info;
    const std::vector<uint8_t> plain = line(15, "Ann", "hello", -7);
    ASSERT_TRUE(info.LoadBytes(plain.data(), plain.size()));
    EXPECT_EQ(info.kind(), 15);
    EXPECT_EQ(info.senderKey(), 0x1234);
    EXPECT_EQ(info.senderName(), "Ann");
    EXPECT_EQ(info.textLength(), 5);
    EXPECT_EQ(info.message(), "hello");
    EXPECT_EQ(info.value(), -7);

    // No zero byte in either field: each text ends at its field's end and
    // never runs into the next field.
    const std::vector<uint8_t> full = line(1, std::string(25, 'n'), std::string(301, 't'), 0x01020304);
    ASSERT_TRUE(info.LoadBytes(full.data(), full.size()));
    EXPECT_EQ(info.senderName(), std::string(25, 'n'));
    EXPECT_EQ(info.message(), std::string(301, 't'));
    EXPECT_EQ(info.value(), 0x01020304);

    // A short record is refused and reads as empty.
    EXPECT_FALSE(info.LoadBytes(plain.data(), 343));
    EXPECT_EQ(info.kind(), 0);
    EXPECT_EQ(info.senderName(), "");
}

}  // namespace chat_line_rules_test
