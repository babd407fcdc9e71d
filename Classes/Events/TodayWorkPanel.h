// The popup of the daily to-do list (slot 123): the items pending, notified
// and not hidden, in item order, each with a shortcut to its content and a
// button that hides it until the next daily reset; a button hides them all,
// another opens the notification settings in the same frame. Closing it
// sends the stored settings to the game server when they changed.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class TodayWorkSettingPanel;

class TodayWorkPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Nothing before Init; else the list rebuilt from the model, the content
    // shown over the settings, the list at its top, touches swallowed.
    void ShowPanel() override;

    // The list's content, or (false) none of it while the settings show.
    void SetInnerContentVisible(bool visible);
    TodayWorkSettingPanel* GetSettingPanel() const { return setting_; }

private:
    // The rows from the model: the listed items in type order, the rest out
    // of the list.
    void updateListView();
    void go(int type);

    RowPool rows_;
    // The types that have a row, in order; the pool holds one row for each.
    std::vector<int> withRows_;
    bool inner_ = true;
    // Whether the delete-all button is offered: the content showed with items listed.
    bool canDeleteAll_ = false;
    TodayWorkSettingPanel* setting_ = nullptr;
};
