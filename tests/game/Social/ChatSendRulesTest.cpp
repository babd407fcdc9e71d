// The chat send rules as rows: a typed text at a server second on a tab
// goes out with its fields, or is refused with what the player is told.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/Social/ChatSendRules.h"

namespace chat_send_rules_test {

using Road = ChatSendRules::Road;
using Fill = ChatSay::Fill;

// The number stays 0 and the last field empty because the tests compare whole ChatSay values, so a
// leftover number in the rules' answer would fail the row.
ChatSay plain(const char* alias) { return ChatSay{alias, Fill::None, 0, {}}; }
// For lines that carry a number. In the rows below it is the count of seconds left, so it depends
// on the second of the send.
ChatSay seconds(const char* alias, int32_t n) { return ChatSay{alias, Fill::Number, n, {}}; }

// n counts pieces, not bytes: repeat(han, 41) is 123 bytes long, which is how the rows below step
// over a byte limit with whole characters.
std::string repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// The rows pin the order of the choices. Empty text wins even over a found forbidden word, then
// come the commands, which need the exact text, market 2 and tab 0, then the forbidden word, and
// what is left goes to the rules. A different case or a trailing space makes a command ordinary
// chat.
TEST(ChatSendRoad, CommandsOnlyOnTheWholeTabOfTheIosStore) {
    struct Row {
        std::string text;
        int32_t market, tab;
        std::string insult;
        Road road;
    } rows[] = {
        {"", 2, 0, "", Road::Nothing},
        {"", 2, 0, "bad", Road::Nothing},
        {"/coupon", 2, 0, "", Road::Coupon},
        {"/recommend", 2, 0, "", Road::Recommender},
        {"/Coupon", 2, 0, "", Road::Rules},
        {"/coupon ", 2, 0, "", Road::Rules},
        {"/coupon", 1, 0, "", Road::Rules},
        {"/coupon", 3, 0, "", Road::Rules},
        {"/coupon", 2, 1, "", Road::Rules},
        {"/recommend", 2, 4, "", Road::Rules},
        // The commands come before the forbidden words; chat after them.
        {"/coupon", 2, 0, "coup", Road::Coupon},
        {"/coupon", 1, 0, "coup", Road::Forbidden},
        {"hello", 1, 3, "hell", Road::Forbidden},
        {"hello", 1, 3, "", Road::Rules},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ChatSendRules::RoadOf(r.text, r.market, r.tab, r.insult), r.road)
            << "\"" << r.text << "\" market " << r.market << " tab " << r.tab;
}

// The limit is 120 bytes, and the cut moves back to where a character starts. 119 letters and a
// 2-byte character make 121 bytes; cutting at 120 would leave half of that character, so 119 bytes
// go out. 118 letters and a 4-byte character likewise shrink to 118.
TEST(ChatSendCut, LongTextsAreCutAtACharacterEdgeAndSaidSo) {
    const std::string han = "\xED\x95\x9C";      // 3 bytes
    const std::string yo = "\xD0\xAF";           // 2 bytes
    const std::string face = "\xF0\x9F\x98\x80";  // 4 bytes
    struct Row {
        std::string typed, sent;
        bool told;
    } rows[] = {
        {std::string(120, 'a'), std::string(120, 'a'), false},
        {std::string(121, 'a'), std::string(120, 'a'), true},
        {repeat(han, 41), repeat(han, 40), true},
        {std::string(119, 'a') + yo, std::string(119, 'a'), true},
        {repeat(yo, 61), repeat(yo, 60), true},
        {repeat(han, 40) + face, repeat(han, 40), true},
        {std::string(118, 'a') + face, std::string(118, 'a'), true},
    };
    for (const Row& r : rows) {
        // Fresh rules for each row, since the rows share second 1000. On one object the seventh
        // row would be refused: the fourth send opens a window at 1000 and the seventh is the
        // fourth send in it.
        ChatSendRules rules;
        const ChatSendRules::Verdict v = rules.Apply(r.typed, 1000, 0, "", ChatSender{});
        // Must stop the test here on a refusal, because the next line reads through the optional.
        ASSERT_TRUE(v.send.has_value()) << r.typed.size() << " bytes";
        EXPECT_EQ(v.send->text, r.sent) << r.typed.size() << " bytes";
        // The notice comes along with a send: a long text is shortened and still goes out.
        EXPECT_EQ(v.said, r.told ? std::vector<ChatSay>{plain("CHAT_ERROR_LONG_MESSAGE")} : std::vector<ChatSay>{})
            << r.typed.size() << " bytes";
    }
}

// One send after another on one window's rules.
struct Step {
    int64_t now;
    int32_t tab;
    std::string text;
    // Compared as a whole list, so the order of the lines counts as well as their content.
    std::vector<ChatSay> said;
    std::optional<ChatOutgoing> sent;  // none: refused
    // Last and with a default, so that rows for the other tabs can leave it out.
    std::string whisper = "";
};

// One ChatSendRules serves the whole list, so counts, windows and blocks carry over from step to
// step; moving or removing a step changes what later ones should expect. The default sender has no
// server block, is called "Hero" and has guild number 77, which comes back in the guild tab's
// message.
void play(const std::vector<Step>& steps, const ChatSender& sender = ChatSender{0, 0, "Hero", 77}) {
    ChatSendRules rules;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const ChatSendRules::Verdict v = rules.Apply(s.text, s.now, s.tab, s.whisper, sender);
        EXPECT_EQ(v.said, s.said) << "send " << i + 1 << " \"" << s.text << "\" at " << s.now;
        EXPECT_EQ(v.send, s.sent) << "send " << i + 1 << " \"" << s.text << "\" at " << s.now;
    }
}

ChatOutgoing whole(const std::string& text) { return ChatOutgoing{1, 0, "", text}; }

// The sends lie 100 seconds apart and differ in text, which keeps the speed and equal-text rules
// out of the way. Only the guild tab fills in the guild number, and only the whisper tab a target.
TEST(ChatSendRules, EachTabAddressesItsChat) {
    play({
        {100, 0, "a", {}, ChatOutgoing{1, 0, "", "a"}},
        {200, 1, "b", {}, ChatOutgoing{2, 77, "", "b"}},
        {300, 2, "c", {}, ChatOutgoing{15, 0, "", "c"}},
        {400, 3, "d", {}, ChatOutgoing{11, 0, "Ann", "d"}, "Ann"},
        // The system tab sends as whole-channel chat.
        {500, 4, "e", {}, ChatOutgoing{1, 0, "", "e"}},
        // A name that differs from the player's only in case is another player.
        {600, 3, "f", {}, ChatOutgoing{11, 0, "hero", "f"}, "hero"},
        {700, 3, "g", {}, ChatOutgoing{11, 0, std::string(24, 'n'), "g"}, std::string(24, 'n')},
    });
}

// The player's own name has its own message; an empty name and one over 24 bytes share another.
// The 24-byte name in the test above is the longest that passes.
TEST(ChatSendRules, WhisperTargetsThatCannotBeAddressedAreRefused) {
    play({
        {100, 3, "a", {plain("ERROR_DO_NOT_SEND_MESSAGE_YOURSELF")}, std::nullopt, "Hero"},
        {200, 3, "b", {plain("REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME")}, std::nullopt, ""},
        // Over the 24 bytes of the field: refused, never cut to fit.
        {300, 3, "c", {plain("REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME")}, std::nullopt, std::string(25, 'n')},
        {400, 3, "d", {plain("REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME")}, std::nullopt, std::string(300, 'n')},
        // Refused whispers were not counted as sends.
        {500, 0, "e", {}, whole("e")},
        {501, 0, "f", {}, whole("f")},
        {502, 0, "g", {}, whole("g")},
        // Counted, the refusals would have opened a window at "e" and locked here.
        {503, 0, "h", {}, whole("h")},
    });
}

// The first text counts as 0 repeats, so the fourth send is the third repeat and starts the block:
// 1060 + 600 = 1660. At 1100 that leaves 560 seconds, at 1659 one, and second 1660 itself is free
// again.
TEST(ChatSendRules, TheFourthEqualTextStartsASelfBlock) {
    play({
        {1000, 0, "same", {}, whole("same")},
        {1020, 0, "same", {}, whole("same")},
        {1040, 0, "same", {}, whole("same")},
        {1060, 0, "same", {plain("CHAT_BLOCK_SAME_MESSAGE"), seconds("CHAT_BLOCK_DESC", 600)}, std::nullopt},
        {1100, 0, "other", {seconds("CHAT_BLOCK_DESC", 560)}, std::nullopt},
        {1659, 0, "next", {seconds("CHAT_BLOCK_DESC", 1)}, std::nullopt},
        {1660, 0, "free", {}, whole("free")},
    });
}

// Starting a block sets the repeats back to 0, and refused texts go on counting. The sends at
// 1100, 1200 and 1300 are repeats one to three, so the block now ends at 1900 instead of 1660, and
// 1890 leaves 10 seconds.
TEST(ChatSendRules, EqualTextsKeepCountingDuringTheBlock) {
    play({
        {1000, 0, "x", {}, whole("x")},
        {1020, 0, "x", {}, whole("x")},
        {1040, 0, "x", {}, whole("x")},
        {1060, 0, "x", {plain("CHAT_BLOCK_SAME_MESSAGE"), seconds("CHAT_BLOCK_DESC", 600)}, std::nullopt},
        {1100, 0, "x", {seconds("CHAT_BLOCK_DESC", 560)}, std::nullopt},
        {1200, 0, "x", {seconds("CHAT_BLOCK_DESC", 460)}, std::nullopt},
        // The third equal text in the block starts a new one from now.
        {1300, 0, "x", {plain("CHAT_BLOCK_SAME_MESSAGE"), seconds("CHAT_BLOCK_DESC", 600)}, std::nullopt},
        {1890, 0, "y", {seconds("CHAT_BLOCK_DESC", 10)}, std::nullopt},
    });
}

// The cut comes before the comparison, so two texts that differ from byte 121 on count as repeats.
// The last row also fixes the order of the lines: the cut first, then the reason, then the
// seconds.
TEST(ChatSendRules, TextsEqualInTheirFirst120BytesAreTheSameText) {
    const std::string a = std::string(120, 'q') + "one", b = std::string(120, 'q') + "two";
    const ChatSay cut = plain("CHAT_ERROR_LONG_MESSAGE");
    play({
        {1000, 0, a, {cut}, whole(std::string(120, 'q'))},
        {1020, 0, b, {cut}, whole(std::string(120, 'q'))},
        {1040, 0, a, {cut}, whole(std::string(120, 'q'))},
        {1060, 0, b, {cut, plain("CHAT_BLOCK_SAME_MESSAGE"), seconds("CHAT_BLOCK_DESC", 600)}, std::nullopt},
    });
}

// A window takes three sends. The fourth at 1010 is 9 seconds after the opening at 1001, still
// inside, so it locks until 1020. Tries during the lock don't lengthen it: 1015 is told 5 seconds,
// not 10.
TEST(ChatSendRules, SendingTooFastLocksForTenSeconds) {
    play({
        {1000, 0, "1", {}, whole("1")},
        {1000, 0, "2", {}, whole("2")},
        {1000, 0, "3", {}, whole("3")},
        // The window start is 0: this one opens a window.
        {1001, 0, "4", {}, whole("4")},
        {1002, 0, "5", {}, whole("5")},
        {1003, 0, "6", {}, whole("6")},
        {1010, 0, "7", {seconds("ERROR_CHAT_TOO_FAST", 10)}, std::nullopt},
        {1015, 0, "8", {seconds("ERROR_CHAT_TOO_FAST", 5)}, std::nullopt},
        {1019, 0, "9", {seconds("ERROR_CHAT_TOO_FAST", 1)}, std::nullopt},
        // The lock ran out: a new window.
        {1020, 0, "10", {}, whole("10")},
        {1020, 0, "11", {}, whole("11")},
        {1021, 0, "12", {}, whole("12")},
        {1029, 0, "13", {seconds("ERROR_CHAT_TOO_FAST", 10)}, std::nullopt},
    });
}

// The counterpart to the test above: the window opened at 1000 by the fourth send is 10 seconds
// old at 1010, one more than the limit, so the full count no longer locks.
TEST(ChatSendRules, AWindowOlderThanNineSecondsOpensANewOne) {
    play({
        {1000, 0, "1", {}, whole("1")},
        {1000, 0, "2", {}, whole("2")},
        {1000, 0, "3", {}, whole("3")},
        {1000, 0, "4", {}, whole("4")},
        {1001, 0, "5", {}, whole("5")},
        {1002, 0, "6", {}, whole("6")},
        {1010, 0, "7", {}, whole("7")},
    });
}

// The block's end is exclusive: with now at 1000, an end of 1001 leaves one second and an end of
// 1000 none.
TEST(ChatSendRules, OnlyARunningServerBlockOfStateThreeRefuses) {
    struct Row {
        int8_t state;
        int64_t end;
        std::vector<ChatSay> said;
        bool sent;
    } rows[] = {
        {3, 1100, {seconds("CHAT_BLOCK_DESC", 100)}, false},
        {3, 1001, {seconds("CHAT_BLOCK_DESC", 1)}, false},
        {3, 1000, {}, true},
        {3, 900, {}, true},
        {1, 5000, {}, true},
        {2, 5000, {}, true},
        {0, 5000, {}, true},
    };
    for (const Row& r : rows) {
        ChatSendRules rules;
        const ChatSendRules::Verdict v = rules.Apply("hi", 1000, 0, "", ChatSender{r.state, r.end, "Hero", 0});
        // The state is an int8_t, which a stream would print as a character, hence the cast.
        EXPECT_EQ(v.said, r.said) << int(r.state) << " until " << r.end;
        EXPECT_EQ(v.send.has_value(), r.sent) << int(r.state) << " until " << r.end;
    }
}

// Had the three refused texts been counted, the one at 1003 would have been the third repeat and
// started a self block, and the send at 1004 would fail.
TEST(ChatSendRules, AServerBlockLeavesTheOtherRulesUntouched) {
    ChatSendRules rules;
    const ChatSender blocked{3, 2000, "Hero", 0}, free{0, 0, "Hero", 0};
    ASSERT_TRUE(rules.Apply("hi", 1000, 0, "", free).send);
    EXPECT_FALSE(rules.Apply("hi", 1001, 0, "", blocked).send);
    EXPECT_FALSE(rules.Apply("hi", 1002, 0, "", blocked).send);
    EXPECT_FALSE(rules.Apply("hi", 1003, 0, "", blocked).send);
    EXPECT_EQ(rules.SameTextCount(), 0);
    EXPECT_EQ(rules.SendsInWindow(), 1);
    // The refused texts did not count: this is only the second "hi".
    EXPECT_TRUE(rules.Apply("hi", 1004, 0, "", free).send);
    EXPECT_EQ(rules.SameTextCount(), 1);
}

}  // namespace chat_send_rules_test
