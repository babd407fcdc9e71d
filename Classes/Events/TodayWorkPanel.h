// The popup of the daily to-do list (slot 123): the items pending, notified
// and not hidden, in item order, each with a shortcut to its content and a
// button that hides it until the next daily reset; a button hides them all,
// another opens the notification settings in the same frame. Closing it
// sends the stored settings to the game server when they changed.
#pragma once

#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

class TodayWorkSettingPanel;

class TodayWorkPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    // Nothing before Init; else the list rebuilt from the model, the content
    // shown over the settings, the list at its top, touches swallowed.
    void ShowPanel() override;

    // The list's content, or (false) none of it while the settings show.
    void SetInnerContentVisible(bool visible);
    // The rows from the model: the listed items in type order, the rest out
    // of the list.
    void updateListView();

    // The types the list shows, top first.
    const std::vector<int>& ListedTypes() const { return listed_; }
    // The row showing the n-th listed item (null past them).
    eng::ui::Widget* ListedRow(size_t n) const { return n < rows_.Filled() ? rows_.At(n) : nullptr; }
    TodayWorkSettingPanel* GetSettingPanel() const { return setting_; }

private:
    void updateListViewItem(eng::ui::Widget* row, int type);
    void updateListViewSize(int count);
    void go(int type);
    void deleteOne(int type);
    void deleteAll();
    void openSettings();
    void close();

    RowPool rows_;
    // The types that have a row, in order; the pool holds one row for each.
    std::vector<int> withRows_;
    std::vector<int> listed_;
    eng::ui::ListView* list_ = nullptr;
    eng::Node* heading_ = nullptr;
    eng::Node* windowLine_ = nullptr;
    eng::ui::Button* deleteAllButton_ = nullptr;
    eng::ui::Button* settingButton_ = nullptr;
    eng::ui::Button* closeButton_ = nullptr;
    eng::Label* emptyLabel_ = nullptr;
    TodayWorkSettingPanel* setting_ = nullptr;
};
