/*
 * Starts, holds and ends the game's long-lived services, and adds a few screen and node geometry
 * helpers. Init loads data and settings first, since later services read them, and opens the
 * network side last. Destroy frees the owned services and can be followed by a new Init. The
 * vibrate switch is mirrored in the key-value store, while the geometry helpers use no state of
 * the manager.
 */
#include "framework/Main/GameManager.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/App/CSoundManager.h"
#include "framework/External/ExternalManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/VisibleRect.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/Main/NetworkConnector.h"
#include "Classes/App/TimerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Node.h"

GameManager::GameManager() = default;

// Destroy may already have run by now; resetting an empty pointer does nothing, so a second pass
// is harmless.
GameManager::~GameManager() { Destroy(); }

// Stops at the first step that fails and returns false. What was made by then stays in place,
// including the service whose own start failed, until Destroy or another Init replaces it.
bool GameManager::Init() {
    std::srand(unsigned(Clock::GetCurrentTimeS()));
    GameData* data = GameData::GetInstance();
    if (!data->Init()) return false;
    storedData_ = std::make_unique<StoredData>();
    if (!storedData_->Init()) return false;
    // The language comes from the stored settings, so the store must be up before the texts.
    TextManager::GetInstance()->Init(storedData_->GetLanguageType());
    data->Load();
    spriteCache_ = std::make_unique<SpriteCache>();
    if (!spriteCache_->Initialize(data)) return false;
    timerManager_ = std::make_unique<TimerManager>();
    if (!timerManager_->Initialize(nullptr)) return false;
    spineManager_ = std::make_unique<SpineManager>();
    CSoundManager::GetInstance()->init();
    loadConfigFile();
    // Writes the value just loaded straight back, so a first run leaves the default in the store.
    SetVibrate(vibrate_);
    // Last, because the connector's Init hooks its callbacks into GameData and can fail on its
    // settings.
    networkConnector_ = std::make_unique<NetworkConnector>();
    return networkConnector_->Init();
}

void GameManager::Destroy() {
    // Each is out of reach before it is freed, so nothing freed later finds
    // an earlier one half gone.
    storedData_.reset();
    timerManager_.reset();
    spriteCache_.reset();
    // The connector's destructor closes the network and takes its callbacks out of GameData if
    // that still exists.
    networkConnector_.reset();
    spineManager_.reset();
    // Only the value in memory is cleared; the saved one is untouched and returns with the next
    // Init. Device size and scale are kept.
    vibrate_ = false;
}

void GameManager::FinishGame() {
    CSoundManager* s = CSoundManager::GetInstance();
    s->pauseAllBgm();
    s->pauseAllEffects();
    eng::engine().end();
    ExternalManager::GetInstance()->FinishApp();
}

// The scale says how far the screen's shape is from 1280x720: 1 for the same shape, less for any
// other. A 2400x1080 screen gives sx 1.875 and sy 1.5, so 0.8. A zero size gives 0 instead of a
// division by zero.
void GameManager::SetDeviceSize(const eng::Size& size) {
    deviceSize_ = size;
    float sx = size.width / 1280.0f;
    float sy = size.height / 720.0f;
    float hi = std::max(sx, sy);
    deviceScale_ = hi > 0 ? std::min(sx, sy) / hi : 0;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,deviceScale:%.2f %.2f %.2f %.2f %.2f", LOG_SRC, deviceScale_, size.width,
               size.height, sx, sy);
}

void GameManager::saveConfigFile() {
    auto& kv = eng::KeyValueStore::get();
    kv.setBool("DATA_VIBRATE", vibrate_);
    kv.flush();
}

void GameManager::loadConfigFile() {
    vibrate_ = eng::KeyValueStore::get().getBool("DATA_VIBRATE", true);
}

void GameManager::SetVibrate(bool on) {
    vibrate_ = on;
    saveConfigFile();
}

// Maps fractions of the visible area to a point: 0 is its left or bottom edge, 1 the right or top,
// and values outside that range land off the area.
eng::Vec2 GameManager::GetVisiblePos(float fx, float fy) {
    eng::Engine& e = eng::engine();
    eng::Vec2 o = e.visibleOrigin();
    eng::Size s = e.visibleSize();
    return eng::Vec2(o.x + s.width * fx, o.y + s.height * fy);
}

float GameManager::TransformXPosToRelativeRatio(float x) { return x / VisibleRect::right().x; }

float GameManager::TransformYPosToRelativeRatio(float y) { return y / VisibleRect::Top().y; }

// Takes the position as the node's centre; the node's scale and anchor are not consulted.
eng::Rect GameManager::GetNodeRect(const eng::Node* n) {
    const eng::Vec2& p = n->position();
    const eng::Size& s = n->contentSize();
    return eng::Rect(p.x - s.width / 2, p.y - s.height / 2, s.width, s.height);
}

// Reads a's position as an offset from b's lower-left corner. With b at (100, 100) sized 40x40 and
// a at (10, 10) sized 20x20, the corner is (80, 80).
eng::Rect GameManager::GetNodeRectWithRelativePos(const eng::Node* a, const eng::Node* b) {
    const eng::Vec2& pa = a->position();
    const eng::Vec2& pb = b->position();
    const eng::Size& sa = a->contentSize();
    const eng::Size& sb = b->contentSize();
    float x = pb.x - sb.width / 2 + pa.x - sa.width / 2;
    float y = pb.y - sb.height / 2 + pa.y - sa.height / 2;
    // a's own size: the rectangle is a's, placed in b's parent.
    return eng::Rect(x, y, sa.width, sa.height);
}

// The largest factor at which b still fits inside a on both axes, times scale. For a of 200x100
// and b of 50x50 the ratios are 4 and 2, so 2 times scale.
float GameManager::GetFrameContentRatio(const eng::Node* a, const eng::Node* b, float scale) {
    const eng::Size& sa = a->contentSize();
    const eng::Size& sb = b->contentSize();
    if (sb.width == 0 || sb.height == 0) return 0;
    return std::min(sa.width / sb.width, sa.height / sb.height) * scale;
}
