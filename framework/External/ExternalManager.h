// The bridge to the app's platform part. Start-up, the frame loop and the end
// of the game reach it so far; the platform calls come with the bridge work.
#pragma once

#include <cstdint>

#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Singleton.h"

class ExternalManager : public Singleton<ExternalManager> {
public:
    bool Init() {
        marketType_ = MARKET_ANDROID;
        return true;
    }
    int32_t GetMarketType() const { return marketType_; }
    void SetMarketType(int32_t t) { marketType_ = t; }
    void ScreenEnable(bool) {}
    // No phone reports a low-quality mode.
    bool IsLowQualityMode() const { return false; }
    void FinishApp() {}
    void WriteEventLog(const char* name, const char* value1, const char* value2) {}

private:
    int32_t marketType_ = MARKET_ANDROID;
};
