// The kinds of opener, so that each opener (a free function declared in its
// folder's Classes/<Folder>/<Folder>Openers.h) is one line in
// Classes/<Folder>/<Folder>Openers.cpp:
//
//   void ShowForgePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::ForgePanel); }
//   void InitRanking() { PanelManager::GetInstance()->InitSlot(PanelType::RankingTabMenuPanel); }
//   void ShowRegion(int t) {
//       OpenWith(*PanelManager::GetInstance(), PanelType::RegionPanel, DataWhen::EveryCall, Then::SetterShows,
//                &RegionPanel::SetInfo, t);
//   }
//
// When the data goes to the panel:
//   EveryCall      every call, on the panel old or new;
//   BeforeInit     only when the panel is built, before its Init (a panel
//                  that exists is only shown; the call's data is not used);
//   OnceAfterInit  only when the panel is built, right after its Init.
// Then::Show calls ShowPanel afterwards; Then::SetterShows leaves the showing
// to the setter (a dialog takes a z-order on each show, so it must not be
// shown twice).
//
// Every kind tells the manager's opener observer the call and its arguments.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/Log.h"

enum class DataWhen : uint8_t { EveryCall, BeforeInit, OnceAfterInit };
enum class Then : uint8_t { Show, SetterShows };

namespace opener_detail {

inline void appendArg(std::string& out, bool v) { out += v ? "true" : "false"; }
inline void appendArg(std::string& out, const std::string& v) { out += v; }
inline void appendArg(std::string& out, const char* v) { out += v ? v : ""; }
template <class T>
void appendArg(std::string& out, const T& v) {
    if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        out += std::to_string(v);
    } else {
        out += "...";
    }
}

template <class... A>
std::string describeCall(const char* opener, const A&... args) {
    std::string s = opener ? opener : "";
    s += '(';
    [[maybe_unused]] bool first = true;
    ((s += first ? "" : ", ", first = false, appendArg(s, args)), ...);
    s += ')';
    return s;
}

template <class P>
P* slotAs(PanelManager& pm, PanelType type, PanelBase* panel) {
    if (!panel) return nullptr;
    P* p = dynamic_cast<P*>(panel);
    if (!p) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,slot %d holds another class", LOG_SRC, int(type));
    return p;
}

}  // namespace opener_detail

// A slot named by an opener; made from the PanelType the opener passes, it
// keeps the opener's name for the observer.
struct OpenerSlot {
    OpenerSlot(PanelType t, const char* name = __builtin_FUNCTION()) : type(t), opener(name) {}
    PanelType type;
    const char* opener;
};

// Opens the slot's panel of class P and hands it the data through setter.
template <class P, class... Params, class... Args>
P* OpenWith(PanelManager& pm, OpenerSlot slot, DataWhen when, Then then, void (P::*setter)(Params...),
            Args&&... args) {
    const PanelType type = slot.type;
    if (pm.HasOpenerObserver()) pm.TellOpener(opener_detail::describeCall(slot.opener, args...));
    PanelBase* existing = pm.GetPanel(type);
    P* panel = nullptr;
    switch (when) {
        case DataWhen::EveryCall:
            panel = opener_detail::slotAs<P>(pm, type, pm.InitSlot(type, nullptr));
            if (panel) (panel->*setter)(args...);
            break;
        case DataWhen::BeforeInit:
            if (existing) {
                panel = opener_detail::slotAs<P>(pm, type, existing);
            } else {
                panel = opener_detail::slotAs<P>(pm, type, pm.CreateSlot(type, [&](PanelBase* made) {
                    if (P* p = dynamic_cast<P*>(made)) (p->*setter)(args...);
                }));
            }
            break;
        case DataWhen::OnceAfterInit:
            panel = opener_detail::slotAs<P>(pm, type, pm.InitSlot(type, nullptr));
            if (panel && !existing) (panel->*setter)(args...);
            break;
    }
    if (panel && then == Then::Show) panel->ShowPanel();
    return panel;
}

// An opener whose panel takes data through a setter that is written with
// the panel's class: until then it opens the slot (empty in the game; tests
// put recording panels there) and tells the observer the data.
template <class... Args>
PanelBase* OpenTellingData(PanelManager& pm, OpenerSlot slot, const Args&... args) {
    if (pm.HasOpenerObserver()) pm.TellOpener(opener_detail::describeCall(slot.opener, args...));
    return pm.ShowSlot(slot.type, nullptr);
}

// The store-review askers: once per installation. The stored flag is set
// before the panel is made, so whatever closes it the player is not asked
// again; with the flag set nothing opens (the observer is still told).
PanelBase* OpenOncePerInstall(PanelManager& pm, OpenerSlot slot);
