// Game requests: equipment lock, enchant, disassembly and growth.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int64_t> kChangeLockStateReq{GameMessage::ChangeLockStateReq};
inline constexpr Request<int64_t> kChangeEquipmentOptionReq{GameMessage::ChangeEquipmentOptionReq};
inline constexpr Request<> kReincarnationReq{GameMessage::ReincarnationReq};
inline constexpr Request<int8_t, int16_t> kUpgradeSkillReq{GameMessage::UpgradeSkillReq};

// The fields the senders below fill.
inline constexpr Request<Bytes<1440>> kDisassembleEquipmentListReq{GameMessage::DisassembleEquipmentListReq};

constexpr size_t kDisassembleListSize = 180;
// kDisassembleListSize ids.
bool SendDisassembleEquipmentListReq(GameChannel& channel, const int64_t* ids);
