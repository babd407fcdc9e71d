// What the friends window's list tabs share: the friend model, the head of
// a row (league icon, name, points) with its fill, and a row's buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"

class FriendManager;

// The player's friend model; null without a player.
const FriendManager* CurrentFriends();

// What a row's head shows.
struct FriendHead {
    std::string league = "pvp_bronze.png";
    std::string name, points;
    // A league without an icon keeps the row's picture.
    void Set(int leagueDataId, const std::string& userName, int duelPoints);
};

// The row's layout ("friendRow", 550 x 86 on "pvp_window.png", stretched)
// and under it the league icon ("friendLeague"), the name ("friendName") and
// the points ("friendPoints"), filled from heads[row] on each refill (heads
// outlives the rows and holds one head a row); more rows go under row 0.
std::vector<NodeRow> FriendRowHead(const std::vector<FriendHead>& heads);

// A row's button ("public_button6.png" at x of the row's width, no click)
// acting on its row, with its caption (an alias) on it.
std::vector<NodeRow> FriendRowButton(const std::string& name, const std::string& caption, float x,
                                     std::function<void(int row)> act);
