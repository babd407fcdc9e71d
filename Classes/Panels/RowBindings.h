// What fills a built node from its panel's state: its text, whether it shows,
// its picture, whether it takes touches, its look, its tag. A row says it (.Text(...),
// .Shown(...), .Image(...), .RewardIcon(...), .Enabled(...), .LookOf(...), .TagOf(...)); the panel (or the
// row pool) applies them again on every refresh, so a panel never looks its
// nodes up to fill them.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Fwd.h"
#include "platform/engine/Node.h"

struct RowBinding {
    // The argument is the row's index in a pool (0 for a panel's own nodes).
    std::function<std::string(size_t)> text;
    std::function<bool(size_t)> shown;
    std::function<std::string(size_t)> image;
    // A sprite's frame set as SetRewardIcon sets it, logging where; an empty
    // name (no reward) leaves the sprite alone.
    std::function<std::string(size_t)> rewardIcon;
    const char* rewardIconOf = "";
    // The node's tag, for a button whose act reads what its row shows.
    std::function<int(size_t)> tag;
    // Whether a widget (a button) takes touches.
    std::function<bool(size_t)> enabled;
    // A look laid on the node again (a row's OnRefill looks).
    std::function<void(eng::Node*)> relook;
    // A look chosen by the panel's state (a row's LookOf), laid on the node.
    std::function<void(eng::Node*, size_t)> restyle;
    bool any() const { return text || shown || image || rewardIcon || tag || enabled || relook || restyle; }
};

class Bindings {
public:
    void Add(eng::Node* node, const RowBinding& binding);
    void Add(eng::Node* node, RowBinding&& binding);
    // Fills each bound node, in the order they were bound.
    void Apply(size_t index = 0) const;
    bool empty() const { return bound_.empty(); }
    void clear() { bound_.clear(); }

private:
    struct Bound {
        eng::RefPtr<eng::Node> node;
        RowBinding binding;
    };
    std::vector<Bound> bound_;
};

// Shows a reward's icon frame from the loaded sheets; an empty or unknown
// name keeps the frame the icon had and logs, naming where.
bool SetRewardIcon(eng::Sprite* icon, const std::string& frame, const char* where);

// Shows or hides a node that no binding fills (a plain object's own nodes,
// kept as they were where its update stops early); nothing for none.
inline void SetShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A pool row's field from its panel's per-row states (a vector or an array
// the panel keeps): its text, whether a node shows, its picture, its look;
// the field's empty value ("" for a text) past the states.
template <class States, class State, class T>
std::function<T(size_t)> OfRow(const States& states, T State::*field) {
    return [&states, field](size_t i) { return i < std::size(states) ? states[i].*field : T(); };
}

// The opposite of a row's flag, for the node shown (or enabled) while the
// other is not: .Shown(Not(OfRow(cards, &Card::soldOut))).
inline std::function<bool(size_t)> Not(std::function<bool(size_t)> flag) {
    return [flag = std::move(flag)](size_t i) { return !flag || !flag(i); };
}
