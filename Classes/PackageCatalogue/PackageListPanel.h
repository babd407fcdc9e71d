// The four list tabs of the package shop (equipment, level up, enhancement,
// resources): one package row per product on sale of the tab's display type
// in the current store, in a vertical scroll list, and the countdown to the
// package shop's reset beside it. Built once with the frame, started hidden,
// refilled on every show, purchase answer and package change of an item
// list; the frame passes the frame time on whether the tab shows or not.
#pragma once

#include <cstdint>

#include "Classes/PackageCatalogue/PackagePanelRow.h"
#include "Classes/PackageCatalogue/PackageTabPanel.h"
#include "framework/Base/Countdown.h"
#include "platform/engine/Fwd.h"

// How one tab lays out its list, its rows and its countdown.
struct PackageListLook {
    int32_t displayType = 0;  // IAPDisplayType
    eng::Size view{608, 580};
    eng::Vec2 viewAt{0.72f, 0.5f};
    float innerWidth = 608;
    float firstTop = 0.93f;  // the first row's top, of the inner height
    eng::Vec2 countdownAt{0.89f, 0.935f};
    PackageRowLayout row;
};

class PackageListPanel : public PackageTabPanel {
public:
    ~PackageListPanel() override;

    void Init(eng::Node* parent) override;
    // The countdown, written once each whole second of frame time.
    void UpdateUi(float dt) override;
    // The rows, then the countdown once the fill ran to its end.
    void updateList() override;

    eng::ui::ScrollView* ScrollView() const { return scrollView; }
    eng::Label* LeftTimeLabel() const { return leftTimeLabel; }
    const PackageListLook& Look() const { return look_; }

protected:
    // The tab's layout in that language (wide when the display language is 0).
    virtual PackageListLook look(int32_t language, bool wide) const = 0;

private:
    void writeLeftTime();

    eng::ui::ScrollView* scrollView = nullptr;
    eng::Label* leftTimeLabel = nullptr;
    SecondTicker leftTimeAccumulator;
    PackageListLook look_;
};

class PackageEquipment2ndPanel : public PackageListPanel {
protected:
    PackageListLook look(int32_t language, bool wide) const override;
};

class PackageLevelUpPanel : public PackageListPanel {
protected:
    PackageListLook look(int32_t language, bool wide) const override;
};

class PackageEnhancePanel : public PackageListPanel {
protected:
    PackageListLook look(int32_t language, bool wide) const override;
};

class PackageResourcePanel : public PackageListPanel {
protected:
    PackageListLook look(int32_t language, bool wide) const override;
};
