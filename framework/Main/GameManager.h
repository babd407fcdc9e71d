// Owner of the process-wide services that have no singleton of their own.
#pragma once

#include <memory>

#include "framework/Base/Singleton.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class StoredData;
class SpriteCache;
class TimerManager;
class NetworkConnector;
class SpineManager;
// Constructing the manager makes none of the services; that is left to Init, so code that runs
// earlier has to expect null from the getters.
class GameManager : public Singleton<GameManager> {
public:
    // Constructor and destructor are defined in the .cpp file because the unique_ptr members need
    // the complete service types, which are only declared here.
    GameManager();
    ~GameManager();

    bool Init();
    void Destroy();
    void FinishGame();
    void SetDeviceSize(const eng::Size& size);
    void saveConfigFile();
    void loadConfigFile();
    // Saves at once, flushing the store on each call.
    void SetVibrate(bool on);
    void Vibrate() {}
    bool IsVibrate() const { return vibrate_; }

    static eng::Vec2 GetVisiblePos(float fx, float fy);
    static float TransformXPosToRelativeRatio(float x);
    static float TransformYPosToRelativeRatio(float y);
    static eng::Rect GetNodeRect(const eng::Node* node);
    static eng::Rect GetNodeRectWithRelativePos(const eng::Node* a, const eng::Node* b);
    static float GetFrameContentRatio(const eng::Node* a, const eng::Node* b, float scale);

    // This and the next four getters lend a pointer the manager still owns: null before Init
    // reaches that service and after Destroy, and dangling if kept past either Destroy or a
    // repeated Init.
    StoredData* GetStoredData() const { return storedData_.get(); }
    SpriteCache* GetSpriteCache() const { return spriteCache_.get(); }
    TimerManager* GetTimerManager() const { return timerManager_.get(); }
    NetworkConnector* GetNetworkConnector() const { return networkConnector_.get(); }
    SpineManager* GetSpineManager() const { return spineManager_.get(); }
    const eng::Size& GetDeviceSize() const { return deviceSize_; }
    // Between 0 and 1 for a real screen size, and 0 until SetDeviceSize is called.
    float GetDeviceScale() const { return deviceScale_; }

private:
    std::unique_ptr<StoredData> storedData_;
    std::unique_ptr<SpriteCache> spriteCache_;
    std::unique_ptr<TimerManager> timerManager_;
    std::unique_ptr<NetworkConnector> networkConnector_;
    std::unique_ptr<SpineManager> spineManager_;
    eng::Size deviceSize_;
    float deviceScale_ = 0;
    bool vibrate_ = false;
};
