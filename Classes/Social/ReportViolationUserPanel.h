// The report panel: a nickname typed or handed on by the chat's action
// menu, reported to the game server or put on the phone's block list; it
// also opens the block list window.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/TextEntry.h"

class ViolationBlockUserListPanel;

class ReportViolationUserPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    PANEL_HEARS(ReportViolationUserPanel)

    const std::string& Name() const { return name_; }
    ViolationBlockUserListPanel* BlockList() const { return blockList_; }

private:
    void report();
    void block();
    void setName(const std::string& name);

    TextEntry entry_;
    std::string name_;
    ViolationBlockUserListPanel* blockList_ = nullptr;
};
