// What a model hears, written beside its handlers in the model's own file:
//
//   const Hears<RaidAuction> RaidAuction::kHears[] = {
//       {GameMessage::RaidAuctionStartNotify, &RaidAuction::start},
//   };
//
// A row names a member handler or a function given the model. World::Init
// puts every model's rows into one ListenIndex, which hands a message of a
// row's ToWorld word to each model that hears it; the view phase
// (ToController) is the controller's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "framework/Base/PacketBase.h"

class User;
class World;

template <class M>
struct Hears {
    using Member = void (M::*)(const PacketBase&);
    using Fn = void (*)(M&, const PacketBase&);

    uint16_t id = 0;
    Member member = nullptr;
    Fn fn = nullptr;

    constexpr Hears(uint16_t message, Member handler) : id(message), member(handler) {}
    constexpr Hears(uint16_t message, Fn handler) : id(message), fn(handler) {}

    void operator()(M& model, const PacketBase& packet) const {
        if (member)
            (model.*member)(packet);
        else
            fn(model, packet);
    }
};

template <class M>
struct HearsSpan {
    const Hears<M>* rows = nullptr;
    size_t count = 0;
};

template <class M, size_t N>
constexpr HearsSpan<M> HearsOf(const Hears<M> (&rows)[N]) {
    return HearsSpan<M>{rows, N};
}

// Whether one of the rows hears the id.
template <class M>
bool HearsId(HearsSpan<M> rows, uint16_t id) {
    for (size_t i = 0; i < rows.count; ++i)
        if (rows.rows[i].id == id) return true;
    return false;
}

// A model asked directly (its own ProcessPacket) answers from its own rows;
// false when none of them hears the message.
template <class M>
bool HearOwn(M& model, HearsSpan<M> rows, const PacketBase& packet) {
    bool heard = false;
    for (size_t i = 0; i < rows.count; ++i) {
        if (rows.rows[i].id != packet.type()) continue;
        rows.rows[i](model, packet);
        heard = true;
    }
    return heard;
}

// The same for a model's ProcessPacket: its rows are M::Hearing().
template <class M>
void HearOwn(M& model, const PacketBase* packet) {
    if (packet) HearOwn(model, M::Hearing(), *packet);
}

// Message id to the models that hear it, in order. A listener is found
// where it lives when the message comes: in the world, or in the player the
// message is handed to (null when there is none).
class ListenIndex {
public:
    using Where = void* (*)(World& world, User* player);

    // A listener's rows; its rank among the listeners of one message is its
    // place in the order of Add unless an Order row names the message.
    template <class M, M* (*Of)(World&, User*)>
    void Add(const char* name, bool inPlayer, HearsSpan<M> rows) {
        const uint16_t listener = addListener(name, inPlayer);
        for (size_t i = 0; i < rows.count; ++i)
            entries_.push_back(Entry{rows.rows[i].id, listener, listener, &invoke<M, Of>, &rows.rows[i]});
    }
    // The order of the listeners of one message where it is not the order
    // they were added in. Every listener of the message must be named.
    void Order(uint16_t id, std::initializer_list<const char*> names);
    // Sorts the rows and makes the lookup by id; a row that Order leaves
    // out is logged and keeps the rank it was added with.
    void Build();
    void Clear();
    bool Empty() const { return first_.empty(); }

    // The model phase: each listener of the message in order. playerOnly:
    // only the listeners that live in the player.
    void Dispatch(World& world, User* player, const PacketBase& packet, bool playerOnly) const {
        const uint16_t id = packet.type();
        if (size_t(id) + 1 >= first_.size()) return;
        for (uint32_t i = first_[id], end = first_[size_t(id) + 1]; i < end; ++i) {
            const Entry& e = entries_[i];
            if (playerOnly && !listeners_[e.listener].inPlayer) continue;
            e.call(world, player, e.row, packet);
        }
    }

    // The names of the listeners of a message, in order.
    std::vector<const char*> ListenersOf(uint16_t id) const;
    // Every id some listener hears, each once, in rising order.
    std::vector<uint16_t> Ids() const;

private:
    struct Listener {
        const char* name;
        bool inPlayer;
    };
    struct Entry {
        uint16_t id;
        uint16_t rank;
        uint16_t listener;
        void (*call)(World&, User*, const void* row, const PacketBase&);
        const void* row;
    };
    struct OrderRow {
        uint16_t id;
        std::vector<const char*> names;
    };

    template <class M, M* (*Of)(World&, User*)>
    static void invoke(World& world, User* player, const void* row, const PacketBase& packet) {
        if (M* model = Of(world, player)) (*static_cast<const Hears<M>*>(row))(*model, packet);
    }

    uint16_t addListener(const char* name, bool inPlayer);

    std::vector<Listener> listeners_;
    std::vector<Entry> entries_;
    std::vector<OrderRow> orders_;
    // By id: the first entry of the id; the next id's first ends it.
    std::vector<uint32_t> first_;
};
