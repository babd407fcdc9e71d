// Which class each slot of the panel manager holds. Every subsystem folder
// keeps an explicit table of its panels in Classes/<Folder>/<Folder>Panels.cpp:
//
//   const PanelRow kShopsPanels[] = {
//       PANEL(ForgePanel),
//   };
//   PanelRowSpan ShopsPanelRows() { return RowsOf(kShopsPanels); }
//
// and Classes/Panels/PanelCatalogue.cpp lists each folder's table once. The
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
    // run (Classes/Panels/PanelSteps.h), heard after the rows of the panels
    // not built yet (Classes/Panels/PanelFanOut.cpp).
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

// The rows by slot. Built from a list of tables: a row whose type is not a
// slot, or a second row for a slot, is logged as an ERROR and left out (the
// first row of a slot stays).
class PanelCatalogue {
public:
    explicit PanelCatalogue(const std::vector<PanelRowSpan>& tables);
    // Null for a slot no class fills.
    const PanelRow* Row(PanelType type) const;
    // Puts a row (or none) in a slot's place and returns the one it
    // replaces; tests put recording panels in slots this way. The row must
    // stay while it is in place.
    const PanelRow* Put(PanelType type, const PanelRow* row);
    // The slots that have a row, in slot order.
    std::vector<PanelType> Filled() const;
    // The rows that hear messages (steps or their class's own rows), in slot order.
    const std::vector<const PanelRow*>& Hearing() const { return hearing_; }

private:
    void findHearing();

    std::array<const PanelRow*, kPanelTypeCount> rows_{};
    std::vector<const PanelRow*> hearing_;
};

// The folders' tables.
PanelRowSpan PanelsPanelRows();
PanelRowSpan HudPanelRows();

// The tables of every folder of the game.
std::vector<PanelRowSpan> GamePanelTables();
PanelRowSpan DialogsPanelRows();
PanelRowSpan UpgradePanelRows();
// Classes/Shops/ShopsPanels.cpp
PanelRowSpan ShopsPanelRows();
PanelRowSpan ArenaPanelRows();
PanelRowSpan RaidPanelRows();
PanelRowSpan OptionsPanelRows();
PanelRowSpan FieldPanelRows();
PanelRowSpan OfflineHuntingPanelRows();
// Classes/MiniGame/MiniGamePanels.cpp
PanelRowSpan MiniGamePanelRows();
// Classes/Character/TemplePanels.cpp
PanelRowSpan TemplePanelRows();
// Classes/Social/SocialPanels.cpp
PanelRowSpan SocialPanelRows();
// Classes/Social/FriendPanels.cpp
PanelRowSpan FriendPanelRows();
// Classes/Social/MailboxPanels.cpp
PanelRowSpan MailboxPanelRows();
// Classes/Character/CharacterPanels.cpp
PanelRowSpan CharacterPanelRows();
// Classes/Costume/CostumePanels.cpp
PanelRowSpan CostumePanelRows();
// Classes/Costume/CostumeReceivePanels.cpp
PanelRowSpan CostumeReceivePanelRows();
// Classes/Events/QuestWidgetPanels.cpp
PanelRowSpan QuestWidgetPanelRows();
// Classes/Events/EventsPanels.cpp
PanelRowSpan EventsPanelRows();
// Classes/Pet/PetPanels.cpp
PanelRowSpan PetPanelRows();
// Classes/Guild/GuildPanels.cpp
PanelRowSpan GuildPanelRows();
// Classes/Events/AttendancePanels.cpp
PanelRowSpan AttendancePanelRows();
// Classes/Events/EventWindowPanels.cpp
PanelRowSpan EventWindowPanelRows();
// Classes/Guild/GuildOccupationPanels.cpp
PanelRowSpan GuildOccupationPanelRows();
// Classes/ShopCatalogue/ShopCataloguePanels.cpp
PanelRowSpan ShopCataloguePanelRows();
// Classes/PackageCatalogue/PackageCataloguePanels.cpp
PanelRowSpan PackageCataloguePanelRows();
