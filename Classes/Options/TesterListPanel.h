// A developer's switch between two test accounts, in no slot: a row per
// account; choosing one stores its id as the phone's account, counts every
// tutorial done and restarts the client, which logs in with it. The ids are
// settings of the run ("test_account_1", "test_account_2"), never part of the
// code.
#pragma once

#include "Classes/Panels/PanelBase.h"

class TesterListPanel : public PanelBase {
public:
    struct Tester {
        int32_t number;
        std::string accountId;  // UUID text
        std::string name;
    };
    static constexpr int kTesters = 2;
    static constexpr const char* kAccountSettings[kTesters] = {"test_account_1", "test_account_2"};

    void Init(eng::Node* host) override;
    void ShowPanel() override { ShowAsModal(); }

    void initTesterList();
    // Switches to tester index's account; false, with an ERROR line and
    // nothing stored or restarted, when its id is no UUID text.
    bool SwitchTo(int index);

private:
    Tester testers_[kTesters];
    eng::Node* window_ = nullptr;
};
