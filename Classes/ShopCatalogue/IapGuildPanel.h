// The paid shop's guild goods tab (tab 5): one cell per switched-on guild
// shop row, with its name, icon, description, the price in guild coins and
// the purchases left of the week, and a countdown to the weekly reset. A
// cell is bought through the action confirmation (kind 15, 138 with count
// 0) while its weekly quota has uses left; the server decides the rest.
// Cell nodes: "box", "name", "goods", "icon", "info", "desc", "buy", "coin",
// "price"; the tab's "leftTime" box and its "countdown".
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Classes/ShopCatalogue/IapGoodsTab.h"
#include "framework/Base/Countdown.h"
#include "platform/engine/Fwd.h"

class IapGuildPanel : public IapGoodsTab {
public:
    static constexpr int16_t kGuildCoin = 2050;

    void Init(eng::Node* parent) override;
    // The countdown first, then the cells.
    void ShowPanel() override;
    // The weekly countdown, rewritten once a second of dt has gathered.
    void UpdateUi(float dt) override;

    // The buttons of cell i, as their touches run them.
    void buyTouched(size_t cell);
    void infoTouched(size_t cell);

    eng::Label* CountdownLabel() const { return countdown_; }

protected:
    void refill() override;
    // Changes of the guild coin.
    int changedEntries(const PacketBase& itemList) const override;

private:
    // The row a cell shows and what it shows of it; a sold-out cell's buy
    // button takes no touches and its coin hides. The icon stays when a
    // later picture is missing.
    struct Cell {
        int32_t shopType = 0;
        int16_t dataId = 0;
        bool soldOut = false;
        std::string name, description, price;
        std::string icon = "ingame_gold.png";
        bool info = false;
        Look priceLook;  // its place, and its size once sold out
    };
    std::vector<NodeRow> cellRows(int32_t language);
    std::vector<Cell> cells_;
    eng::Label* countdown_ = nullptr;
    SecondTicker ticker_;
};

// The description of a guild good: its text filled by the kind of its first
// reward (gold by the hero level, rubies, energy or groceries with the uses
// left, a random box's uses left; any other the text as it is).
std::string IapGuildDescription(const std::string& text, int32_t rewardType, int64_t rewardValue, int32_t heroLevel,
                                float goldWeight, int32_t remaining);
