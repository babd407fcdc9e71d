#include "Classes/Social/FriendPanelParts.h"

#include "Classes/App/TextManager.h"
#include "Classes/Player/GameLogic.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"

void ShowFriendListScrollBar(eng::ui::ListView* list, const eng::Vec2& fromCorner) {
    if (!list) return;
    list->setScrollBarEnabled(true);
    list->setScrollBarAutoHide(false);
    list->setScrollBarWidth(5);
    list->setScrollBarColor(eng::Color3B(245, 239, 223));
    list->setScrollBarPositionFromCorner(fromCorner);
}

std::vector<NodeRow> FriendRowHead(const std::vector<FriendHead>& heads) {
    auto head = [&heads](size_t i) { return i < heads.size() ? heads[i] : FriendHead(); };
    return {
        LayoutRow("pvp_window.png", Points(550, 86), {0, 0}, 0).Anchor(0.5f, 0.5f).Name("friendRow"),
        SpriteRow("pvp_bronze.png", {0.09f, 0.5f}, 100).Under(0).Scale(0.55f).Name("friendLeague")
            .Image([head](size_t i) { return head(i).league; }),
        LabelRow("", 19, {0.18f, 0.68f}, 100).Under(0).Anchor(0, 0.5f).CharacterNameFont().Outline().Name("friendName")
            .Text([head](size_t i) { return head(i).name; }),
        LabelRow("", 19, {0.18f, 0.32f}, 100).Under(0).Anchor(0, 0.5f).Color(255, 181, 0).Outline()
            .Name("friendPoints").Text([head](size_t i) { return head(i).points; }),
    };
}

void StretchFriendRows(const RowPool& rows) {
    for (size_t i = 0; i < rows.Size(); ++i)
        if (auto* layout = dynamic_cast<eng::ui::Layout*>(rows.At(i))) layout->setBackgroundNineSlice(true);
}

void FriendHead::Set(int leagueDataId, const std::string& userName, int duelPoints) {
    const std::string icon = GameLogic::GetLeagueIconName(leagueDataId);
    if (!icon.empty()) league = icon;
    name = userName;
    points = std::to_string(duelPoints) + " pt";
}
