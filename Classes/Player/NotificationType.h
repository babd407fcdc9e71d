// The badge numbers the world keeps a counter for, 1 to 63. Only the ones
// the code names are listed; a badge is otherwise used by its number.
#pragma once

#include <cstdint>

using NotificationType = int32_t;

constexpr NotificationType kFirstNotificationType = 1;
constexpr NotificationType kLastNotificationType = 63;
// The badges from here on follow from the player's state.
constexpr NotificationType kFirstStateNotification = 12;

// Counters the features raise and lower themselves.
// A panel took this press of the back key.
constexpr NotificationType NOTIFICATION_BACK_KEY_TAKEN = 1;
// The arena panel is open.
constexpr NotificationType NOTIFICATION_ARENA_OPEN = 4;
// A reincarnation request waits for its answer.
constexpr NotificationType NOTIFICATION_REINCARNATION_PENDING = 8;
// A mini-game is being played.
constexpr NotificationType NOTIFICATION_MINI_GAME_PLAYING = 9;
// An offline reward waits to be taken.
constexpr NotificationType NOTIFICATION_OFFLINE_REWARD = 20;

constexpr NotificationType NOTIFICATION_FREE_REINCARNATION = 12;
constexpr NotificationType NOTIFICATION_NEW_EQUIPMENT = 13;
constexpr NotificationType NOTIFICATION_SKILL_UPGRADE = 14;
constexpr NotificationType NOTIFICATION_GIFT_MAIL = 15;
constexpr NotificationType NOTIFICATION_DIMENSION_STONE_MAIL = 16;
constexpr NotificationType NOTIFICATION_VOUCHER = 17;
// Some daily, weekly, weekly-guild or permanent mission can be claimed.
constexpr NotificationType NOTIFICATION_MISSION = 18;
constexpr NotificationType NOTIFICATION_NEW_POTION = 19;
constexpr NotificationType NOTIFICATION_FRIEND_REQUEST = 21;
// One for each rewarded-ad kind (RewardAdType 1 to 3).
constexpr NotificationType NOTIFICATION_GOLD_ADS = 22;
constexpr NotificationType NOTIFICATION_DIAMOND_ADS = 23;
constexpr NotificationType NOTIFICATION_EQUIPMENT_RANDOMBOX_ADS = 24;
constexpr NotificationType NOTIFICATION_PRIVATE_STORE = 26;
constexpr NotificationType NOTIFICATION_RANDOM_STORE = 27;
constexpr NotificationType NOTIFICATION_GUILD_INVITATION = 28;
constexpr NotificationType NOTIFICATION_GUILD_ADMISSION = 29;
constexpr NotificationType NOTIFICATION_FRIEND_ENERGY = 32;
constexpr NotificationType NOTIFICATION_RANKER_CUT = 33;
constexpr NotificationType NOTIFICATION_MINI_GAME = 34;
constexpr NotificationType NOTIFICATION_KINGDOM_MISSION = 36;
constexpr NotificationType NOTIFICATION_SHOW_ADS = 39;
constexpr NotificationType NOTIFICATION_FULL_ADS_SHOWN = 40;
constexpr NotificationType NOTIFICATION_DUNGEON_PASS = 43;
// A mission of one list can be claimed: daily, weekly, weekly guild,
// permanent.
constexpr NotificationType NOTIFICATION_DAILY_MISSION = 44;
constexpr NotificationType NOTIFICATION_WEEKLY_MISSION = 45;
constexpr NotificationType NOTIFICATION_GUILD_MISSION = 46;
constexpr NotificationType NOTIFICATION_PERMANENT_MISSION = 47;
// The guide reward badges: eight weapon kinds, three armor and four
// accessory slots.
constexpr NotificationType NOTIFICATION_WEAPON_GUIDE_FIRST = 49;
constexpr NotificationType NOTIFICATION_WEAPON_GUIDE_LAST = 56;
constexpr NotificationType NOTIFICATION_ARMOR_GUIDE_FIRST = 57;
constexpr NotificationType NOTIFICATION_ARMOR_GUIDE_LAST = 59;
constexpr NotificationType NOTIFICATION_ACCESSORY_GUIDE_FIRST = 60;
constexpr NotificationType NOTIFICATION_ACCESSORY_GUIDE_LAST = 63;
