// The openers of the social panels: each opens its slot of the panel manager
// (Classes/Social/SocialOpeners.cpp).
#pragma once

#include <cstdint>
#include <string>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowFriend();
void ShowMailbox();

// The recommender entry (slot 47).
void ShowRecommender();

// The emoticon picker (slot 116) and the chat user action menu (slot 88):
// the menu takes the sender's duel league score and nickname (at most 24
// bytes are kept).
void ShowEmoticonPanel();
void ShowSelectWhisperOrReportViolationPanel(int64_t leagueScore, int8_t nameLength, const std::string& name);

// The friends window on its register tab with the name filled in (the chat
// user action menu's friend request by name).
void ShowFriendRegisterWithName(const std::string& name);
// The mailbox window (slot 34), built hidden on its first use.
void InitMailbox();
