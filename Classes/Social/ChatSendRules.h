// The rules a typed chat text goes through before it leaves as a chat
// request: the two commands of the whole tab, the forbidden words, the
// length cut, the server's chat block, the same-text and too-fast locks and
// the addressing by tab. The rules only decide; the chat window shows what
// they say and sends what they let through. Times are server seconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the player is told: a text alias, filled with a number or a word.
struct ChatSay {
    enum class Fill : uint8_t { None, Number, Word };
    std::string alias;
    Fill fill = Fill::None;
    int32_t number = 0;
    std::string word;

    bool operator==(const ChatSay& o) const {
        return alias == o.alias && fill == o.fill && number == o.number && word == o.word;
    }
};

// One chat request's fields (MessageReq).
struct ChatOutgoing {
    int8_t kind = 0;  // ChatMessageType
    int64_t guildNo = 0;
    std::string target;
    std::string text;

    bool operator==(const ChatOutgoing& o) const {
        return kind == o.kind && guildNo == o.guildNo && target == o.target && text == o.text;
    }
};

// The player as the rules read him.
struct ChatSender {
    int8_t blockState = 0;
    int64_t blockEnd = 0;
    std::string name;
    int64_t guildNo = 0;
};

class ChatSendRules {
public:
    // The whole window's tabs (WholeChattingPanel::TabType).
    enum Tab : int32_t { TAB_WHOLE = 0, TAB_GUILD = 1, TAB_PARTY = 2, TAB_WHISPER = 3, TAB_SYSTEM = 4 };

    static constexpr size_t kMaxTextBytes = 120;
    static constexpr size_t kMaxTargetBytes = 24;
    static constexpr int8_t kServerBlockState = 3;
    static constexpr int32_t kSameTextAllowed = 2;
    static constexpr int64_t kSelfBlockSeconds = 600;
    static constexpr int32_t kSendsBeforeWindow = 2;
    static constexpr int64_t kWindowSeconds = 9;
    static constexpr int64_t kLockSeconds = 10;

    // Where the send button takes a typed text before the rules.
    enum class Road : uint8_t { Nothing, Coupon, Recommender, Forbidden, Rules };
    // insult: the forbidden word found in text ("" for none).
    static Road RoadOf(const std::string& text, int32_t marketType, int32_t tab, const std::string& insult);

    struct Verdict {
        std::vector<ChatSay> said;
        std::optional<ChatOutgoing> send;
    };
    // The rules on one text at server second now; the state moves as the
    // rules say whether or not the text goes out.
    Verdict Apply(const std::string& text, int64_t now, int32_t tab, const std::string& whisperName,
                  const ChatSender& sender);

    // text cut to at most maxBytes, never inside a character.
    static std::string CutAtCharacter(const std::string& text, size_t maxBytes);

    // The state, for tests and the window.
    const std::string& LastSentText() const { return lastSentText_; }
    int32_t SameTextCount() const { return sameTextCount_; }
    int64_t SelfBlockUntil() const { return selfBlockUntil_; }
    int32_t SendsInWindow() const { return sendsInWindow_; }
    bool RateLocked() const { return rateLocked_; }

private:
    bool paced(int64_t now, std::vector<ChatSay>& said);

    std::string lastSentText_;
    int32_t sameTextCount_ = 0;
    int64_t selfBlockUntil_ = 0;
    int64_t rateWindowStart_ = 0;
    int64_t rateLockUntil_ = 0;
    int32_t sendsInWindow_ = 0;
    bool rateLocked_ = false;
};
