/*
 * Recovers the game receiver from a row's call with a checked cast, so hooks must test for null.
 */
#include "Classes/Net/GameMessageReceiver.h"

#include "framework/Base/Log.h"
#include "framework/Network/MessageRow.h"

GameMessageReceiver* GameReceiverOf(RowCall& call) {
    auto* game = dynamic_cast<GameMessageReceiver*>(&call.receiver);
    if (!game) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game receiver for %s", LOG_SRC, call.fn);
    return game;
}
