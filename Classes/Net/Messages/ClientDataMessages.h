// Game requests: client data backup, user settings, decks and warehouse.
// The requests whose fields a caller gives as they are, as descriptors
// (Channel::Send); the senders below compute the fields of the others.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/Request.h"

class GameChannel;

inline constexpr Request<> kLoadClientDataReq{GameMessage::LoadClientDataReq};
inline constexpr Request<int8_t, int8_t> kChangeUserSettingsReq{GameMessage::ChangeUserSettingsReq};
// TutorialType
inline constexpr Request<int8_t> kFinishTutorialReq{GameMessage::FinishTutorialReq};
inline constexpr Request<int8_t> kChangeAdsBoostingSettingReq{GameMessage::ChangeAdsBoostingSettingReq};
inline constexpr Request<int8_t> kChangeActionSkillDeckReq{GameMessage::ChangeActionSkillDeckReq};
inline constexpr Request<int64_t, int8_t> kWarehouseEquipmentReq{GameMessage::WarehouseEquipmentReq};
inline constexpr Request<int8_t> kChangeTranslationOptionReq{GameMessage::ChangeTranslationOptionReq};

// The fields the senders below fill.
inline constexpr Request<Bytes<4096>> kSaveClientDataReq{GameMessage::SaveClientDataReq};
inline constexpr Request<int8_t, Bytes<36>> kRecoverUserReq{GameMessage::RecoverUserReq};

// The client-data block of the stored settings, as the server keeps it for
// this player; the settings' changed flag is cleared after sending.
bool SendSaveClientDataReq(GameChannel& channel);
// The same on the game connection, only when the stored settings changed
// since the last backup; false when nothing was sent.
bool SendChangedClientData();
bool SendRecoverUserReq(GameChannel& channel, const char* text, int length);
