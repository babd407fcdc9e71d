// What a panel hears, written once beside its handlers in the panel's own
// files, as the models do (Classes/Player/Listeners.h):
//
//   class MailboxPanel : public PanelBase { public: PANEL_HEARS(MailboxPanel); ... };
//
//   // ByHud, Asked, kOnceBuilt... come with Classes/Panels/PanelKit.h
//   const PanelHear<MailboxPanel> MailboxPanel::kHears[] = {
//       {ByHud(G::MailNotify), &MailboxPanel::handMail, kOnceBuilt},
//       {Asked(C::RandomQuestGoEvent), &MailboxPanel::followQuestLink},
//   };
//   PanelHearsSpan MailboxPanel::Hearing() { return PanelHearsOf(kHears); }
//
// A row names the message and its road (ByController, ByHud, or Asked: only
// when something hands it to the panel itself, a host, a content link, a
// test), a member handler or a function given the panel, and what it needs
// beside: kCreateFirst (the manager builds the panel in its slot first),
// kWhileVisible (the manager hands it only while the panel is shown),
// kOnceBuilt (heard only once the panel is built).
//
// PANEL(Class)/DIALOG(Class, ...) pick the rows up, so the catalogue row
// lists only the manager's own steps (Classes/Panels/PanelSteps.h). The
// fan-out hands a message to a slot's panel through ProcessPacket, which
// PanelBase answers from these rows; a panel asked directly answers the same.
// One row per message in a class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "Classes/Panels/PanelSteps.h"

class PacketBase;
class PanelBase;

namespace panel_steps {

// What a panel's own row needs beside its road; bits.
enum When : uint8_t {
    kAlways = 0,
    kCreateFirst = 1,
    kWhileVisible = 2,
    kOnceBuilt = 4,
};

// Heard only when handed to the panel itself, never through the manager's roads.
constexpr Heard Asked(uint16_t id) { return Heard{id, Road::Asked, Gate::None}; }

}  // namespace panel_steps

struct PanelHearRow {
    panel_steps::Heard heard;
    uint8_t when = panel_steps::kAlways;
};

template <class P>
struct PanelHear {
    using Member = void (P::*)(const PacketBase&);
    using Fn = void (*)(P&, const PacketBase&);

    PanelHearRow row;
    Member member = nullptr;
    Fn fn = nullptr;

    constexpr PanelHear(panel_steps::Heard heard, Member handler, uint8_t when = panel_steps::kAlways)
        : row{heard, when}, member(handler) {}
    constexpr PanelHear(panel_steps::Heard heard, Fn handler, uint8_t when = panel_steps::kAlways)
        : row{heard, when}, fn(handler) {}
};

// A class's rows with the type taken out: what each row hears, and the call
// of a row's handler on a panel of that class.
struct PanelHearsSpan {
    using At = const PanelHearRow& (*)(const void* rows, size_t i);
    using Hand = void (*)(PanelBase& panel, const void* rows, size_t i, const PacketBase& packet);

    const void* rows = nullptr;
    size_t count = 0;
    At at = nullptr;
    Hand hand = nullptr;

    const PanelHearRow& operator[](size_t i) const { return at(rows, i); }
};

namespace panel_hear {

template <class P>
const PanelHearRow& rowAt(const void* rows, size_t i) {
    return static_cast<const PanelHear<P>*>(rows)[i].row;
}

template <class P>
void handAt(PanelBase& panel, const void* rows, size_t i, const PacketBase& packet) {
    const PanelHear<P>& r = static_cast<const PanelHear<P>*>(rows)[i];
    P& p = static_cast<P&>(panel);
    if (r.member)
        (p.*r.member)(packet);
    else if (r.fn)
        r.fn(p, packet);
}

// Whether P declares its rows with PANEL_HEARS.
template <class P, class = void>
struct Declares : std::false_type {};
template <class P>
struct Declares<P, std::void_t<decltype(P::Hearing())>> : std::is_same<decltype(P::Hearing()), PanelHearsSpan> {};

}  // namespace panel_hear

template <class P, size_t N>
PanelHearsSpan PanelHearsOf(const PanelHear<P> (&rows)[N]) {
    return PanelHearsSpan{rows, N, &panel_hear::rowAt<P>, &panel_hear::handAt<P>};
}

// A row's handler for a message that only has the panel show its state
// again: {Asked(G::ListNotify), &UpdatesUi<ListPanel>}.
template <class P>
void UpdatesUi(P& panel, const PacketBase&) {
    panel.UpdateUi(0);
}

// Whether the body holds n bytes from off; else logs "<what>, size:<body
// length>" at the caller's place (LOG_SRC), and the handler drops it:
//   if (!BodyHolds(p, 0, kSize, "short member donation ranking", LOG_SRC)) return;
bool BodyHolds(const PacketBase& p, size_t off, size_t n, const char* what, const char* file, const char* func,
               int line);

namespace panel_hear {
template <class Member>
struct MemberOf;
template <class P>
struct MemberOf<void (P::*)()> {
    using Panel = P;
};
}  // namespace panel_hear

// A row's handler for a message that only runs one of the panel's own
// members, which takes no message: {Asked(G::EnergyRes), &Runs<&ListPanel::updateEnergy>}.
template <auto Member>
void Runs(typename panel_hear::MemberOf<decltype(Member)>::Panel& panel, const PacketBase&) {
    (panel.*Member)();
}

// In the class, public: the rows (defined in the class's .cpp with its
// Hearing()), and PanelBase's way to them.
#define PANEL_HEARS(Class)                   \
    static const PanelHear<Class> kHears[];  \
    static PanelHearsSpan Hearing();         \
    PanelHearsSpan OwnHearing() const override { return Hearing(); }
