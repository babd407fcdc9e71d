/*
 * Supplies the row pieces the friend tabs have in common. A tab fills one FriendHead per row
 * through Set, and the node callbacks from FriendRowHead read those heads back by row index when
 * the rows are refilled.
 */
#include "Classes/Social/FriendPanelParts.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Social/FriendManager.h"

const FriendManager* CurrentFriends() {
    const User* user = World::CurrentUser();
    return user ? user->GetFriendManager() : nullptr;
}

std::vector<NodeRow> FriendRowHead(const std::vector<FriendHead>& heads) {
    // The callbacks hold a reference to the vector, not to its elements, so heads may be rewritten
    // between refills but must not be destroyed before the rows. A row past its end gets a default
    // head: the bronze icon and empty texts.
    auto head = [&heads](size_t i) { return i < heads.size() ? heads[i] : FriendHead(); };
    return {
        LayoutRow("pvp_window.png", Points(550, 86), {0, 0}, 0).Anchor(0.5f, 0.5f).SlicedBackground().Name("friendRow"),
        SpriteRow("pvp_bronze.png", {0.09f, 0.5f}, 100).Under(0).Scale(0.55f).Name("friendLeague")
            .Image([head](size_t i) { return head(i).league; }),
        LabelRow("", 19, {0.18f, 0.68f}, 100).Under(0).Anchor(0, 0.5f).CharacterNameFont().Outline().Name("friendName")
            .Text([head](size_t i) { return head(i).name; }),
        LabelRow("", 19, {0.18f, 0.32f}, 100).Under(0).Anchor(0, 0.5f).Color(255, 181, 0).Outline()
            .Name("friendPoints").Text([head](size_t i) { return head(i).points; }),
    };
}

std::vector<NodeRow> FriendRowButton(const std::string& name, const std::string& caption, float x,
                                     std::function<void(int row)> act) {
    return {
        ButtonRow("public_button6.png", {x, 0.5f}, 100).Sound(Click::None).ActsOnRow(std::move(act)).Name(name),
        LabelRow(caption, 21, {0.5f, 0.5f}, 100).Under(0).Alias().Outline().Align(eng::TextHAlignment::CENTER),
    };
}

void FriendHead::Set(int leagueDataId, const std::string& userName, int duelPoints) {
    const std::string icon = GameLogic::GetLeagueIconName(leagueDataId);
    if (!icon.empty()) league = icon;
    name = userName;
    // 1200 duel points read "1200 pt".
    points = std::to_string(duelPoints) + " pt";
}
