/*
 * Decides whether a typed chat text may be sent and what the player is told. RoadOf sorts out
 * commands and forbidden words, and Apply takes a text through the cut, the server's block, the
 * repeat rule, the tab's target and the pace limit. It returns the notices together with the
 * message, if one may go. The repeat and pace counts persist between calls, so the same object
 * must serve successive sends.
 */
#include "Classes/Social/ChatSendRules.h"

#include <algorithm>
#include <limits>

#include "Classes/Social/ChatNoticeTexts.h"
#include "Server/CommonData/ShopTables.h"

namespace {

ChatSay sayPlain(const char* alias) { return ChatSay{alias, ChatSay::Fill::None, 0, {}}; }

// Seconds shown to the player; a block ending past the 32-bit range shows
// the largest number rather than a wrapped one.
ChatSay saySeconds(const char* alias, int64_t seconds) {
    const int64_t shown = std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max());
    return ChatSay{alias, ChatSay::Fill::Number, int32_t(shown), {}};
}

}  // namespace

ChatSendRules::Road ChatSendRules::RoadOf(const std::string& text, int32_t marketType, int32_t tab,
                                          const std::string& insult) {
    if (text.empty()) return Road::Nothing;
    if (marketType == MARKET_IOS && tab == TAB_WHOLE) {
        if (text == "/coupon") return Road::Coupon;
        if (text == "/recommend") return Road::Recommender;
    }
    if (!insult.empty()) return Road::Forbidden;
    return Road::Rules;
}

std::string ChatSendRules::CutAtCharacter(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte left out; while it is a UTF-8 continuation byte, the cut moves
    // back to where that character starts. Two 3-byte characters cut at 4 keep 3 bytes.
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

ChatSendRules::Verdict ChatSendRules::Apply(const std::string& typed, int64_t now, int32_t tab,
                                            const std::string& whisperName, const ChatSender& sender) {
    Verdict v;
    std::string text = typed;
    if (text.size() > kMaxTextBytes) {
        text = CutAtCharacter(text, kMaxTextBytes);
        v.said.push_back(sayPlain("CHAT_ERROR_LONG_MESSAGE"));
    }
    // This return comes before the repeat count, so a text refused here does not count as a
    // repeat.
    if (sender.blockState == kServerBlockState && sender.blockEnd - now > 0) {
        v.said.push_back(saySeconds("CHAT_BLOCK_DESC", sender.blockEnd - now));
        return v;
    }
    // Texts are compared after the cut, and repeats count even while the self block runs. If the
    // limit were 2, the fourth identical text in a row would start the block.
    if (text == lastSentText_) {
        if (++sameTextCount_ > kSameTextAllowed) {
            selfBlockUntil_ = now + kSelfBlockSeconds;
            v.said.push_back(sayPlain("CHAT_BLOCK_SAME_MESSAGE"));
            sameTextCount_ = 0;
        }
    } else {
        sameTextCount_ = 0;
    }
    lastSentText_ = text;
    if (selfBlockUntil_ - now > 0) {
        v.said.push_back(saySeconds("CHAT_BLOCK_DESC", selfBlockUntil_ - now));
        return v;
    }

    ChatOutgoing out;
    out.text = text;
    switch (tab) {
        case TAB_GUILD:
            out.kind = CHAT_MESSAGE_GUILD;
            out.guildNo = sender.guildNo;
            break;
        case TAB_PARTY: out.kind = CHAT_MESSAGE_PARTY; break;
        case TAB_WHISPER:
            if (whisperName == sender.name) {
                v.said.push_back(sayPlain("ERROR_DO_NOT_SEND_MESSAGE_YOURSELF"));
                return v;
            }
            // A name longer than its field is refused whole, never cut.
            if (whisperName.empty() || whisperName.size() > kMaxTargetBytes) {
                v.said.push_back(sayPlain("REPORT_CHATTING_VIOLATION_FAIL_INVALID_USER_NAME"));
                return v;
            }
            out.kind = CHAT_MESSAGE_WHISPER;
            out.target = whisperName;
            break;
        default: out.kind = CHAT_MESSAGE_NORMAL; break;
    }
    // Pacing comes last because it counts the send; a whisper refused above uses up nothing.
    if (!paced(now, v.said)) return v;
    v.send = std::move(out);
    return v;
}

bool ChatSendRules::paced(int64_t now, std::vector<ChatSay>& said) {
    // The clock plays no part until the allowance is used up.
    if (sendsInWindow_ <= kSendsBeforeWindow) {
        ++sendsInWindow_;
        return true;
    }
    if (rateLocked_) {
        // With the lock ending at 110, a send at 105 is refused with 5 shown and does not lengthen
        // the lock; one at 110 falls through and opens a new window.
        if (rateLockUntil_ - now > 0) {
            said.push_back(saySeconds("ERROR_CHAT_TOO_FAST", rateLockUntil_ - now));
            return false;
        }
    } else if (now - rateWindowStart_ <= kWindowSeconds) {
        rateLockUntil_ = now + kLockSeconds;
        rateLocked_ = true;
        said.push_back(saySeconds("ERROR_CHAT_TOO_FAST", kLockSeconds));
        return false;
    }
    rateWindowStart_ = now;
    sendsInWindow_ = 1;
    rateLocked_ = false;
    return true;
}
