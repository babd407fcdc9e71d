// The openers of the social panels: each opens its slot of the panel manager
// (Classes/Social/SocialOpeners.cpp).
#pragma once

#include <cstdint>

// The lobby display's openers; each opens its slot until its panel lands.
void ShowFriend();
void ShowMailbox();

// The recommender entry (slot 47).
void ShowRecommender();
