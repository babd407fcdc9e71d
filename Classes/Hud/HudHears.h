// What a HUD display hears from the HUD root, written beside its handlers:
//
//   const HudHears<UiDuelPanel> UiDuelPanel::kHears[] = {
//       {GameMessage::FeverNotify, &UiDuelPanel::buffChanged, HudWhen::InDuel},
//   };
//
// `when` says in which state the root hands the row's message (always by
// default); the root hands a message to each display present whose row for
// it is open, in its order of displays. A display asked directly answers
// every row of the id.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Classes/Player/Listeners.h"
#include "Server/CommonData/GameType.h"

enum class HudWhen : uint8_t {
    Always,
    InLobby,
    OutsideLobby,
    // Game type 7 (the hunting regions, the lobby among them).
    InRegion,
    InDuel,
    InRaid,
    // Any game type but the duel's and the raid's.
    InField,
};

// Where the HUD stands when a message comes.
struct HudNow {
    bool inLobby = false;
    GameType type = GameType::None;

    bool Open(HudWhen when) const {
        switch (when) {
            case HudWhen::Always: return true;
            case HudWhen::InLobby: return inLobby;
            case HudWhen::OutsideLobby: return !inLobby;
            case HudWhen::InRegion: return type == GameType::Region;
            case HudWhen::InDuel: return type == GameType::Training;
            case HudWhen::InRaid: return type == GameType::Raid;
            case HudWhen::InField: return type != GameType::Training && type != GameType::Raid;
        }
        return false;
    }
};

template <class D>
struct HudHears : Hears<D> {
    HudWhen when = HudWhen::Always;

    constexpr HudHears(uint16_t message, typename Hears<D>::Member handler, HudWhen w = HudWhen::Always)
        : Hears<D>(message, handler), when(w) {}
    constexpr HudHears(uint16_t message, typename Hears<D>::Fn handler, HudWhen w = HudWhen::Always)
        : Hears<D>(message, handler), when(w) {}
};

template <class D>
struct HudHearsSpan {
    const HudHears<D>* rows = nullptr;
    size_t count = 0;
};

template <class D, size_t N>
constexpr HudHearsSpan<D> HudHearsOf(const HudHears<D> (&rows)[N]) {
    return HudHearsSpan<D>{rows, N};
}

// Whether a row hears the id, whatever the state.
template <class D>
bool HudHearsId(HudHearsSpan<D> rows, uint16_t id) {
    for (size_t i = 0; i < rows.count; ++i)
        if (rows.rows[i].id == id) return true;
    return false;
}

// Whether a row hears the id in this state.
template <class D>
bool HudHearsNow(HudHearsSpan<D> rows, uint16_t id, const HudNow& now) {
    for (size_t i = 0; i < rows.count; ++i)
        if (rows.rows[i].id == id && now.Open(rows.rows[i].when)) return true;
    return false;
}

// Whether the id's row runs the given step (a display's step that hands
// the message on to the panels itself).
template <class D>
bool HudRowRuns(HudHearsSpan<D> rows, uint16_t id, typename Hears<D>::Member step) {
    for (size_t i = 0; i < rows.count; ++i)
        if (rows.rows[i].id == id && rows.rows[i].member == step) return true;
    return false;
}

// Every row of the id, in order; false when none hears it.
template <class D>
bool HudHearOwn(D& display, HudHearsSpan<D> rows, const PacketBase& packet) {
    bool heard = false;
    for (size_t i = 0; i < rows.count; ++i) {
        if (rows.rows[i].id != packet.type()) continue;
        rows.rows[i](display, packet);
        heard = true;
    }
    return heard;
}
