#include "Classes/Net/GameChannel.h"

#include <string_view>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/App/StoredData.h"
#include "framework/Main/GameManager.h"

bool GameChannel::SendPingReq() { return Send(GameMessage::PingReq, {}); }

bool GameChannel::SendSaveClientDataReq() {
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    if (!stored) return false;
    const auto& block = stored->GetServerDataBuffer();
    bool sent = Send(GameMessage::SaveClientDataReq,
                     {std::string_view(reinterpret_cast<const char*>(block.data()), block.size())});
    stored->SetChanged(false);
    return sent;
}
