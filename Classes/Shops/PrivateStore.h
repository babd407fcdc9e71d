// The player's private store: the last store record the game server sent,
// the per-frame check that asks for a new one once the reset time has come,
// and the price rules its panels share.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Base/WireRecord.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

enum PremiumBenefitsType : int32_t;

// The store record: the refreshes used, then four offers as (EquipmentType,
// data id) pairs; a data id of 0 is a sold-out place.
struct PrivateStoreProperty : WireRecord<18> {
    static constexpr int kOffers = 4;
    int16_t refreshCount() const { return get<0, int16_t>(); }
    // 1 a weapon, any other kind an armor piece; 0 outside 0..3.
    int16_t offerKind(int i) const { return field(2, i); }
    int16_t offerDataId(int i) const { return field(10, i); }

private:
    int16_t field(size_t at, int i) const {
        return i >= 0 && i < kOffers ? int16_t(ByteReader::load(bytes_ + at + 2 * size_t(i), 2)) : int16_t(0);
    }
};

class PrivateStore {
public:
    // The check runs once more than this much lobby time has passed.
    static constexpr float kCheckSeconds = 5.0f;

    PrivateStore() = default;
    PrivateStore(const PrivateStore&) = delete;
    PrivateStore& operator=(const PrivateStore&) = delete;

    // Keeps the record and takes the store's reset time from the world's
    // countdown as the next refresh time. Always true.
    bool Load(const PrivateStoreProperty& property);
    const PrivateStoreProperty& GetProp() const { return prop_; }
    // In the lobby, and while no mini-game is in play, asks for a new record
    // at each check at or after the next refresh time.
    void Update(float dt);

    int64_t GetNextRefreshTime() const { return refresh_.time; }
    // What the store and its panels read of an offer's row: the weapon row of
    // kind 1, the armor row of any other kind. A missing row is not found,
    // and logged when asked ("invalid weapon, dataId:%d", "invalid armor, ...").
    struct OfferRow {
        bool found = false;
        int8_t equipmentType = 0;  // 1 for a weapon, else the armor row's
        int16_t dataId = 0;
        bool oneHand = false;
        std::string icon;
        std::string nameAlias;
        int64_t price = 0;  // in equipment coins, before any discount
    };
    static OfferRow OfferRowOf(const PrivateStoreProperty& record, int offer, bool logMissing);
    // The equipment-coin price of an offer after the forge discount; 0 for a
    // sold-out place, an offer outside 0..3 or a data id without its row.
    int64_t GetOfferPrice(int offer) const;
    // 0 while a free refresh is left, else the ruby price of a refresh.
    int64_t GetRefreshPrice() const;
    bool IsFreeRefreshLeft() const;

    // A price after the premium discount of that benefit at the player's
    // premium level; unchanged at level 0 or without the benefit row.
    static int64_t ApplyPremiumDiscount(PremiumBenefitsType benefit, int64_t price);

    // When a store next asks for new stock: its slot of the reset times, as
    // the world holds it at the load. While that lies in the past every
    // check asks again.
    struct Refresh {
        int64_t time = 0;
        void Loaded(int resetSlot, int64_t now);
        bool Due(int64_t now) const { return time <= now; }
    };

    // The store's answers that carry its record.
    static HearsSpan<PrivateStore> Hearing();

private:
    static const Hears<PrivateStore> kHears[];
    void retrieved(const PacketBase& p);
    void bought(const PacketBase& p);

    PrivateStoreProperty prop_;
    float checkTimer_ = 0;
    Refresh refresh_;
};
