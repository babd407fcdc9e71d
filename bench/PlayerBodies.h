// What the world benchmarks build their bursts from: little-endian message
// bodies, a logged-in player's equipment and items, and the packets of a
// burst.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace player_bodies {

struct Message {
    uint16_t id;
    std::string body;
};

template <class T>
void put(std::string& b, T v) {
    for (size_t i = 0; i < sizeof v; ++i) b.push_back(char(uint64_t(v) >> (8 * i)));
}
template <class R>
void record(std::string& b, const R& r) {
    b.append(reinterpret_cast<const char*>(r.data()), R::kSize);
}

// Six kinds of gear, taken in turn: their table rows and equipment types.
inline const int16_t kGearRows[] = {fixtures::world_rows::kSword, fixtures::world_rows::kBow,
                                    fixtures::world_rows::kHelmet, fixtures::world_rows::kBody,
                                    fixtures::world_rows::kRing, fixtures::world_rows::kBelt};
inline const int8_t kGearTypes[] = {1, 1, 2, 3, 5, 8};

// Equipment 1000... of the six kinds in turn, sorted, and consumable items
// of rows 2000....
inline void AddEquipmentAndItems(User* u, int equipment, int items) {
    using eng::test::WorldPlayer;
    for (int i = 0; i < equipment; ++i)
        u->GetEquipmentManager()->Add(WorldPlayer::Piece(1000 + i, kGearTypes[i % 6], kGearRows[i % 6], int8_t(i % 10)),
                                      false);
    u->GetEquipmentManager()->Sort();
    for (int i = 0; i < items; ++i)
        u->GetInventory()->Add(WorldPlayer::Item(i, ITEM_TYPE_CONSUMABLE, int16_t(2000 + i), 10 + i));
}

// Made ahead, so a measured frame only hands them over.
inline std::vector<PacketBase> PacketsOf(const std::vector<Message>& messages) {
    std::vector<PacketBase> packets;
    for (const Message& m : messages) packets.emplace_back(m.id, m.body.data(), m.body.size());
    return packets;
}

}  // namespace player_bodies
