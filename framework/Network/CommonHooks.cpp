#include "framework/Network/CommonHooks.h"

#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/MessageReceiver.h"

bool HandleDisconnectNotify(RowCall& c) {
    int code = c.packet.i16(0);
    if (code == 0) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,errorCode:%d", LOG_SRC, code);
    c.receiver.FinishGame();
    return true;
}

bool HandleAcceptFail(RowCall& c) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,lobby accept failure", LOG_SRC);
    c.receiver.FinishGame();
    return true;
}
