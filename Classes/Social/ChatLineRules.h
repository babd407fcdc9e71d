// One chat line as the server delivers it, and the rules every chat list
// applies to a line: which lists keep it, which badge it raises while the
// list is hidden, and how it is coloured and prefixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Classes/Player/NotificationType.h"
#include "framework/Base/WireRecord.h"
#include "platform/engine/Types.h"

// ChatMessageInfo, 344 bytes: kind, sender key, sender name, text, value.
// Texts stop at their field's end whether or not a zero byte comes.
struct ChatMessageInfo : WireRecord<344> {
    static constexpr size_t kNameField = 25;
    static constexpr size_t kTextField = 301;

    int8_t kind() const { return get<0, int8_t>(); }
    int16_t senderKey() const { return get<9, int16_t>(); }
    std::string_view senderName() const { return text<12, kNameField>(); }
    int16_t textLength() const { return get<37, int16_t>(); }
    std::string_view message() const { return text<39, kTextField>(); }
    int32_t value() const { return get<340, int32_t>(); }
};

// The lists a chat window holds, by what they keep.
enum ChatChannelType : int32_t {
    CHAT_CHANNEL_ALL = 0,
    CHAT_CHANNEL_GUILD = 1,
    CHAT_CHANNEL_PARTY = 2,
    CHAT_CHANNEL_WHISPER = 3,
};

constexpr NotificationType NOTIFICATION_CHAT_GUILD = 30;
constexpr NotificationType NOTIFICATION_CHAT_PARTY = 31;
constexpr NotificationType NOTIFICATION_CHAT_WHISPER = 35;

namespace ChatLineRules {

// What a list of that channel does with a received line of that type.
struct Filter {
    bool kept = false;
    // Lines whose sender is on the block list are left out.
    bool blockList = false;
    // The badge a hidden list raises (0: none).
    NotificationType badge = 0;
};
Filter FilterOf(int32_t channelType, int8_t lineType);

// The badge a list of that channel takes away when shown (0: none).
NotificationType BadgeOf(int32_t channelType);

struct Look {
    eng::Color3B message;
    eng::Color3B name;
    // The name label shows the line's name; else it stays empty.
    bool named = true;
    // The line keeps its sender's name and score and shows the magnifier.
    bool keepsSender = false;
};
Look LookOf(int8_t lineType);

// The name label's text: "<name> : ", or "" for the types without one. The
// name is a player's own text and is never a format.
std::string NamePrefix(int8_t lineType, std::string_view name);

}  // namespace ChatLineRules
