// Two dialogs to read: a title and a description given as text aliases, and
// one notice of the notice list in full in a tall window. The description
// dialog closes its slot; the notice dialog belongs to the notice list and is
// only hidden and shown again with the next notice. Node: the notice
// dialog's "exit".
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class ShowDescriptionPanel : public ConfirmPanel {
public:
    void SetData(const std::string& titleAlias, const std::string& descriptionAlias) {
        titleAlias_ = titleAlias;
        descriptionAlias_ = descriptionAlias;
    }

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    std::string titleAlias_, descriptionAlias_;
};

class ShowNoticeDetailPanel : public ConfirmPanel {
public:
    ShowNoticeDetailPanel();
    // A slot of the notice store, 0 the newest.
    void SetData(int32_t index) { index_ = index; }
    void UpdateUi(float) override;

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    int32_t index_ = 0;
    std::string title_, body_;
};
