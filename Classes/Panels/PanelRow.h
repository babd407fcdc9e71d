// A slot's row: which class the panel manager's slot holds. Every subsystem folder
// keeps an explicit table of its panels in Classes/<Folder>/<Folder>Panels.cpp:
//
//   const PanelRow kShopsPanels[] = {
//       PANEL(ForgePanel),
//   };
//   PanelRowSpan ShopsPanelRows() { return RowsOf(kShopsPanels); }
//
// declared beside it in Classes/<Folder>/<Folder>Panels.h, and
// Classes/Panels/PanelCatalogue.cpp lists each folder's table once. The
// class is named once: its slot has its name. A dialog's row
// (DIALOG(UpdateNoticePanel, 1), Classes/Dialogs/ConfirmPanel.h) adds its
// buttons (1 one centred button, 2 confirm and close) and its window picture
// ("" none), which its maker sets before Init.
//
// What a panel hears is said once, in its class's kHears rows beside its
// handlers (PANEL_HEARS, Classes/Panels/PanelHear.h); PANEL and DIALOG pick
// them up. Only the manager's own steps stay on the catalogue row, as rows
// of PanelHears (PanelHearing): creating or opening another slot, refreshing,
// a region, a call, handing to another slot's panel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelType.h"

class PanelBase;

namespace panel_steps {
struct PanelHears;
}

struct PanelRow {
    PanelType type = PanelType::None;
    const char* className = "";
    PanelBase* (*make)(const PanelRow& row) = nullptr;
    int8_t dialogButtons = 0;  // 0: not a dialog
    const char* dialogWindow = "";
    // What the panel hears beside its class: the messages and the steps they
    // run (Classes/Panels/PanelSteps.h), heard after the manager's own rows
    // (Classes/Panels/PanelFanOut.cpp).
    const panel_steps::PanelHears* hears = nullptr;
    uint8_t hearsCount = 0;
    // The class's own rows (its kHears), heard before the steps above; null
    // for a class that declares none.
    PanelHearsSpan (*classHears)() = nullptr;

    // The class's own rows, empty for none.
    PanelHearsSpan ClassHears() const { return classHears ? classHears() : PanelHearsSpan{}; }
};

// The row with what its class declares it hears (PANEL_HEARS), if it does.
template <class P>
constexpr PanelRow WithClassHears(PanelRow row) {
    if constexpr (panel_hear::Declares<P>::value) row.classHears = &P::Hearing;
    return row;
}

// A panel's slot row: the slot of the class's name, the name, the maker and
// the class's own rows; the other fields keep their defaults.
#define PANEL(Class) WithClassHears<Class>(PanelRow{PanelType::Class, #Class, &MakePanel<Class>})

// A slot row with what its panel hears: PanelHearing(PANEL(CouponPanel),
// kCouponHears), or the same around a DIALOG() row.
template <class Hears, size_t N>
constexpr PanelRow PanelHearing(PanelRow row, const Hears (&hears)[N]) {
    static_assert(N <= UINT8_MAX, "a row hears at most 255 lists");
    row.hears = hears;
    row.hearsCount = uint8_t(N);
    return row;
}

struct PanelRowSpan {
    const PanelRow* rows = nullptr;
    size_t count = 0;
};

template <size_t N>
constexpr PanelRowSpan RowsOf(const PanelRow (&rows)[N]) {
    return PanelRowSpan{rows, N};
}
