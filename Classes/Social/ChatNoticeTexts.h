// The chat lines the chat list composes itself: the server's broadcasts
// about other players, whose text is a comma-separated field list, and the
// system lines made from reward, guild, VIP fever and level-up
// notifications. Texts come from the text table; nothing the server sent is
// ever used as a format. Both chat list layouts use these, so they live apart
// from the list's nodes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PacketBase;

// The one-byte kind of every chat line (0 marks an empty line).
enum ChatMessageType : int8_t {
    CHAT_MESSAGE_NONE = 0,
    CHAT_MESSAGE_NORMAL = 1,
    CHAT_MESSAGE_GUILD = 2,
    CHAT_MESSAGE_SERVER = 3,
    CHAT_MESSAGE_SYSTEM = 4,
    CHAT_MESSAGE_REWARD = 5,
    CHAT_MESSAGE_CHANNEL_MOVE = 6,
    CHAT_MESSAGE_ENHANCE_EQUIPMENT = 7,
    CHAT_MESSAGE_ACQUIRE_EQUIPMENT = 8,
    CHAT_MESSAGE_ACQUIRE_COSTUME = 9,
    CHAT_MESSAGE_ACQUIRE_PET = 10,
    CHAT_MESSAGE_WHISPER = 11,
    CHAT_MESSAGE_RAID_AUCTION_GIFT = 12,
    CHAT_MESSAGE_GUILD_NOTICE = 13,
    CHAT_MESSAGE_TRANSCEND_EQUIPMENT = 14,
    CHAT_MESSAGE_PARTY = 15,
    CHAT_MESSAGE_VIP_FEVER = 16,
};

// One line to add to a chat list: its kind, the name of its prefix and its
// text.
struct ChatNoticeLine {
    int8_t type = CHAT_MESSAGE_NONE;
    std::string name;
    std::string text;

    bool operator==(const ChatNoticeLine& o) const { return type == o.type && name == o.name && text == o.text; }
};

namespace ChatNoticeTexts {

// The broadcast types whose text is rebuilt from its fields.
bool IsBroadcast(int8_t type);

// Broadcasts of types 7, 8 and 14 (four fields).
std::optional<std::string> translateNotificationMessage(int8_t type, std::string_view text);
// Broadcasts of types 9 and 10 (three fields).
std::optional<std::string> translateNotificationMessage3(int8_t type, std::string_view text);
// Broadcasts of type 12 (three fields); every other type gives "".
std::optional<std::string> translateNotificationMessage2(int8_t type, std::string_view text);
// The rebuilt text of any broadcast type; no value when the text has too
// few fields for its type (logged), so no line is made.
std::optional<std::string> BroadcastText(int8_t type, std::string_view text);

// The lines of the notifications, in the order they are added; none when a
// condition fails. Bodies are checked for their size first.
std::vector<ChatNoticeLine> RegionRewardLines(const PacketBase& body);
std::vector<ChatNoticeLine> PartyRewardLines(const PacketBase& body);
std::vector<ChatNoticeLine> GuildMemberLines(const PacketBase& body);
std::vector<ChatNoticeLine> GuildAccountBookLines(const PacketBase& body);
std::vector<ChatNoticeLine> PremiumBuffLines(const PacketBase& body);
// The arena's level-up: a line only for the player's own creature.
std::vector<ChatNoticeLine> LevelUpLines(const PacketBase& body, int16_t ownCreatureId, bool hasOwnCreature);

}  // namespace ChatNoticeTexts
