// Tab 0 of the package shop: the premium pass products (display type 1) of
// the running market, one row each with icon, name, a description from the
// product's pass record, the price, and, while the player holds the pass,
// "CURRENTLY_APPLIED" with the time left counting down once a second. A
// header shows the player's premium state; the VIP info button opens the
// premium detail, which this tab owns. Rows are built once from the
// product count and refilled on every showing, purchase answer and premium
// item change. Row i's nodes are "row<i>" with "icon", "name", "desc",
// "leftTime", "applied", "mark", "buy", "sign" and "price".
#pragma once

#include <memory>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "framework/Base/Countdown.h"

class MonthlyPreminumDetailPanel;

class PackageMonthlyPanel : public PanelBase {
public:
    struct PackageMonthlyRow {
        eng::Node* background = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Sprite* markSprite = nullptr;
        int64_t endTime = 0;  // server seconds; 0 until a pass is held
        // What the row's labels and button show; as built until a product fills them.
        std::string name;
        std::string desc;
        std::string price;
        bool applied = true;
        bool buyable = true;
        bool markShown = false;
    };

    ~PackageMonthlyPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(PackageMonthlyPanel)

    void updateList();
    void updatePremiumText();
    bool IsPreminumDetailPanelVisible() const;
    void hidePreminumDetailPanel();
    // The VIP info button's touch.
    void showPreminumDetailPanel();

    size_t RowCount() const { return rows_.size(); }
    const PackageMonthlyRow* Row(size_t i) const { return i < rows_.size() ? rows_[i].get() : nullptr; }
    MonthlyPreminumDetailPanel* DetailPanel() const { return detailPanel_; }
    eng::ui::ScrollView* List() const { return scrollView_; }

private:
    // Each message's handler.
    void onBought(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
    eng::ui::ScrollView* scrollView_ = nullptr;
    std::vector<std::unique_ptr<PackageMonthlyRow>> rows_;
    SecondTicker leftTimeTicker_;
    std::string premiumText_;
    MonthlyPreminumDetailPanel* detailPanel_ = nullptr;
};
