// The newbie growth-support package: its title, its picture, the six
// rewards it holds (icon, name, amount) and a description, read from the
// package record when the dialog is built. Its confirm button takes the
// player to the package shop, where the package is sold.
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class NewbieGrowthSupportPackagePanel : public ConfirmPanel {
public:
    static constexpr short kPackageId = 500;
    static constexpr int kRewardRows = 6;

protected:
    DialogRow Frame() override;
    void initSubUi() override;

private:
    void buildRewards(bool wide);
};
