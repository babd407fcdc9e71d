// The openers of the social panels: each opens its slot of the panel manager
// (Classes/Social/SocialOpeners.cpp).
#pragma once

// The recommender entry (slot 47).
void ShowRecommender();
