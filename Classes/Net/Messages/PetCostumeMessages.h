// Game requests: pets, costumes and appearance.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<int16_t, int8_t> kChangePetReq{GameMessage::ChangePetReq};
inline constexpr Request<int16_t> kUpgradePetReq{GameMessage::UpgradePetReq};
inline constexpr Request<int16_t> kBuyPetReq{GameMessage::BuyPetReq};
inline constexpr Request<int16_t> kBuyCostumeReq{GameMessage::BuyCostumeReq};
inline constexpr Request<int16_t, int8_t> kChangeCostumeReq{GameMessage::ChangeCostumeReq};
inline constexpr Request<int8_t> kUpdateEquipmentHideReq{GameMessage::UpdateEquipmentHideReq};

// The fields the senders below fill.
inline constexpr Request<int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t> kChangeAppearanceReq{GameMessage::ChangeAppearanceReq};

// The ten values of an AppearanceProperty.
bool SendChangeAppearanceReq(GameChannel& channel, const int16_t* look);
