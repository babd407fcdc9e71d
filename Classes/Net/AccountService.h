// The stored accounts and settings the game rows read and write.
#pragma once

#include <cstddef>
#include <cstdint>

class AccountService {
public:
    static constexpr int kAccountIdSize = 16;

    virtual ~AccountService() = default;

    virtual int16_t GetStoredClientUpdateNo() = 0;
    virtual void SaveClientUpdateNo(int16_t number) = 0;
    virtual bool HasStoredAccount() = 0;  // StoredData::HasUserId
    // The slot StoredData records as selected.
    virtual int GetSelectedAccountSlot() = 0;
    virtual void SaveAccount(int slot, const uint8_t (&id)[kAccountIdSize]) = 0;  // StoredData::SaveUserId
    virtual void SaveAdsBoostOn(bool on) = 0;                                      // StoredData::SaveIsAdsBoostOn
    // The stored setting that accepts party invitations is on.
    virtual bool IsPartyInvitationAccepted() = 0;
    virtual void ResetTodayWorkDeleted() = 0;       // StoredData::ResetTodayWorkDeleted
    virtual void SaveClientDataToGameServer() = 0;  // StoredData::SaveClientDataToGameServer
    // StoredData::LoadAllDataFromServer with the block of the answer, then
    // the daily to-do list reads the restored flags.
    virtual void LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size) = 0;
};
