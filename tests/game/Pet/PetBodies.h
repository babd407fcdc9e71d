// The pet list as the server sends it (235), for the pet tests.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Base/PacketBuilder.h"

namespace pet_bodies {

struct PetSpec {
    int16_t id;
    int16_t level;
    int32_t pieces;
    int8_t accompany;
};

inline PacketBuilder petList(const std::vector<PetSpec>& pets) {
    PacketBuilder b(GameMessage::PetListNotify);
    b.i16(int16_t(pets.size()));
    for (const PetSpec& p : pets) b.i16(p.id).i16(p.level).i32(p.pieces).i8(p.accompany);
    return b;
}

}  // namespace pet_bodies
