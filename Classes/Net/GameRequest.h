// A request on the game connection from the views and models that do not
// hold the connector: sent when the game connection has its sender, else an
// ERROR line and nothing sent.
//   SendGameRequest(kBuyShopItemReq, int8_t(2), int16_t(2), amount);
#pragma once

#include "Classes/App/NetServices.h"
#include "Classes/Net/GameChannel.h"
#include "framework/Base/Log.h"
#include "framework/Network/Request.h"

template <class... F, class... A>
bool SendGameRequest(const Request<F...>& request, A... values) {
    GameChannel* channel = CurrentGameChannel();
    if (!channel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection for request %d", LOG_SRC, int(request.id));
        return false;
    }
    return channel->Send(request, values...);
}
