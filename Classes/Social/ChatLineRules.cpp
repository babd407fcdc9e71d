/*
 * Answers, from a list's channel and a line's type alone, whether the list keeps the line, which
 * badge goes with it and how it looks. Nothing here holds state, so a caller may ask in any order.
 * FilterOf and BadgeOf speak for a list, while LookOf speaks for a line and NamePrefix follows its
 * named flag, so colour and prefix cannot disagree.
 */
#include "Classes/Social/ChatLineRules.h"

#include "Classes/Social/ChatNoticeTexts.h"

namespace ChatLineRules {
namespace {

constexpr eng::Color3B kNameYellow(255, 255, 0);
constexpr eng::Color3B kWhite(255, 255, 255);
constexpr eng::Color3B kGuild(255, 228, 181);
constexpr eng::Color3B kServer(234, 213, 80);
constexpr eng::Color3B kNotice(244, 165, 50);
constexpr eng::Color3B kChannelMove(243, 228, 216);
constexpr eng::Color3B kWhisper(225, 142, 209);
constexpr eng::Color3B kFever(102, 255, 102);

// The name is yellow unless a colour is passed.
Look look(const eng::Color3B& message, bool named, bool keeps, const eng::Color3B& name = kNameYellow) {
    Look l;
    l.message = message;
    l.name = name;
    l.named = named;
    l.keepsSender = keeps;
    return l;
}

}  // namespace

// The guild and party lists leave blockList false, so a blocked player's lines still appear there
// though the general list drops them.
Filter FilterOf(int32_t channelType, int8_t lineType) {
    Filter f;
    switch (channelType) {
        case CHAT_CHANNEL_ALL:
            // The general list takes every type but whispers, guild and party lines included, and
            // raises no badge of its own.
            f.kept = lineType != CHAT_MESSAGE_WHISPER;
            f.blockList = true;
            break;
        case CHAT_CHANNEL_GUILD:
            f.kept = lineType == CHAT_MESSAGE_GUILD;
            f.badge = NOTIFICATION_CHAT_GUILD;
            break;
        case CHAT_CHANNEL_PARTY:
            f.kept = lineType == CHAT_MESSAGE_PARTY;
            f.badge = NOTIFICATION_CHAT_PARTY;
            break;
        case CHAT_CHANNEL_WHISPER:
            f.kept = lineType == CHAT_MESSAGE_WHISPER;
            f.blockList = true;
            f.badge = NOTIFICATION_CHAT_WHISPER;
            break;
        default:
            // A list of no known channel keeps every line and raises nothing.
            f.kept = true;
            break;
    }
    return f;
}

// Has to name the same badge as FilterOf for each channel; otherwise showing a list would not take
// away the badge it raised.
NotificationType BadgeOf(int32_t channelType) {
    switch (channelType) {
        case CHAT_CHANNEL_GUILD: return NOTIFICATION_CHAT_GUILD;
        case CHAT_CHANNEL_PARTY: return NOTIFICATION_CHAT_PARTY;
        case CHAT_CHANNEL_WHISPER: return NOTIFICATION_CHAT_WHISPER;
        default: return 0;
    }
}

Look LookOf(int8_t lineType) {
    // Broadcast types are asked for first, so their look wins over any case below.
    if (ChatNoticeTexts::IsBroadcast(lineType)) return look(kNotice, true, false);
    switch (lineType) {
        case CHAT_MESSAGE_GUILD: return look(kGuild, true, true);
        case CHAT_MESSAGE_SERVER: return look(kServer, true, false);
        case CHAT_MESSAGE_SYSTEM: return look(kNotice, true, false);
        case CHAT_MESSAGE_REWARD: return look(kWhite, false, false);
        case CHAT_MESSAGE_CHANNEL_MOVE: return look(kChannelMove, false, false);
        // A whisper's name takes the colour of its text instead of yellow.
        case CHAT_MESSAGE_WHISPER: return look(kWhisper, true, true, kWhisper);
        case CHAT_MESSAGE_GUILD_NOTICE: return look(kNotice, false, false);
        case CHAT_MESSAGE_PARTY: return look(kNotice, true, true);
        case CHAT_MESSAGE_VIP_FEVER: return look(kFever, true, false);
        default:
            // Normal chat, and every type without a look of its own.
            return look(kWhite, true, true);
    }
}

std::string NamePrefix(int8_t lineType, std::string_view name) {
    std::string prefix;
    // Types without a name give "" whatever name is passed. For the others "Ann" becomes "Ann : ",
    // and an empty name still gives " : ".
    if (!LookOf(lineType).named) return prefix;
    prefix = name;
    prefix += " : ";
    return prefix;
}

}  // namespace ChatLineRules
