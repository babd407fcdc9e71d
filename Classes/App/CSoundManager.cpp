/*
 * Plays music and effects through the audio engine and records each started sound in its group's
 * tables. A play call multiplies the requested volume by the group's volume, registers a finish
 * handler and then tracks the id. Natural ends and stops meet in finished, which removes the id
 * from the tables; the stop loops rely on that removal to come to an end. The group locks are not
 * recursive, so a method must let its lock go before it calls another that locks the same group.
 * Switches and volumes are written to the key-value store by their setters.
 */
#include "Classes/App/CSoundManager.h"

#include <cmath>

#include "framework/Base/Log.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/Core.h"
#include "platform/engine/KeyValueStore.h"

namespace {
const char* const kBgmOnKey = "SOUND_DATA_SOUND";
const char* const kEffectOnKey = "SOUND_DATA_EFFECT";
const char* const kBgmVolumeKey = "SOUND_DATA_SOUND_VOLUME";
const char* const kEffectVolumeKey = "SOUND_DATA_EFFECT_VOLUME";

eng::AudioEngine& audio() { return eng::AudioEngine::get(); }

float clampVolume(float v) {
    // Every comparison with NaN is false, so the negated test catches it where v < 0 would let it
    // through. For example, -0.3 gives 0 and 1.7 gives 1.
    if (!(v >= 0.0f)) return 0.0f;  // NaN too
    return v > 1.0f ? 1.0f : v;
}

// A stored volume that is not a number is damaged: the first-run value stands in.
float storedVolume(const char* key) {
    // Only NaN is replaced here; a number outside 0..1 passes through and is clamped by the volume
    // setters.
    float v = eng::KeyValueStore::get().getFloat(key, 1.0f);
    if (std::isnan(v)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid stored volume, key:%s", LOG_SRC, key);
        return 1.0f;
    }
    return v;
}

void storeBool(const char* key, bool v) {
    eng::KeyValueStore& kv = eng::KeyValueStore::get();
    kv.setBool(key, v);
    kv.flush();
}

void storeFloat(const char* key, float v) {
    eng::KeyValueStore& kv = eng::KeyValueStore::get();
    kv.setFloat(key, v);
    kv.flush();
}
}  // namespace

CSoundManager::CSoundManager() { audio(); }

CSoundManager::~CSoundManager() {
    // The engine goes after the game's singletons; without it there is nothing to stop.
    if (eng::runtimeExists()) uncacheAllAudioFiles();
}

// FNV-1 (multiply, then XOR) from 0 over the upper-cased name.
uint32_t CSoundManager::nameHash(const std::string& file) {
    // The product wraps at 32 bits. For "ab", 'A' (0x41) gives 0x41, the multiplication gives
    // 0x41006653, and XOR with 'B' (0x42) gives 0x41006611. An empty name hashes to 0.
    uint32_t h = 0;
    for (char ch : file) {
        unsigned char c = static_cast<unsigned char>(ch);
        // An embedded zero byte ends the name, as it would in a C string.
        if (c == 0) break;
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        h *= 16777619u;
        h ^= c;
    }
    return h;
}

bool CSoundManager::init() {
    eng::KeyValueStore& kv = eng::KeyValueStore::get();
    bool bgmOn = kv.getBool(kBgmOnKey, true);
    bool effectOn = kv.getBool(kEffectOnKey, true);
    float bgmVolume = storedVolume(kBgmVolumeKey);
    float effectVolume = storedVolume(kEffectVolumeKey);
    setBgmOn(bgmOn);
    setEffectOn(effectOn);
    // The setter clamps before it stores, so a stored 1.7 is applied as 1 and written back as 1.
    setBgmVolume(bgmVolume, true);
    setEffectVolume(effectVolume);
    return true;
}

// ---------- play ----------

void CSoundManager::track(Group& g, int32_t id, uint32_t hash, FinishCallback callback) {
    std::lock_guard<std::mutex> hold(g.lock);
    g.hashToId.emplace(hash, id);
    g.idToHash[id] = hash;
    // An empty callback gets no entry, so finished finds nothing to run for that id.
    if (callback) g.idToCallback[id] = std::move(callback);
}

int32_t CSoundManager::playBgm(const std::string& file, bool loop, bool stopOthers, float volume,
                               FinishCallback callback) {
    // With music switched off the call ends here, before stopOthers is looked at.
    if (!bgmOn_) return INVALID_AUDIO_ID;
    uint32_t hash = nameHash(file);
    int32_t playing = INVALID_AUDIO_ID;
    {
        // The lock covers just the lookup, because stopAllBgms below takes the same mutex.
        std::lock_guard<std::mutex> hold(bgm_.lock);
        auto it = bgm_.hashToId.find(hash);
        if (it != bgm_.hashToId.end()) playing = it->second;
    }
    // A paused track is still in the table, so its id comes back here as well, and the track stays
    // paused.
    if (playing != INVALID_AUDIO_ID) {
        if (stopOthers) stopAllBgms(file);
        return playing;
    }
    // This comes before the empty-name test, so an empty file with stopOthers set silences the
    // music and returns INVALID_AUDIO_ID.
    if (stopOthers) stopAllBgms("");
    if (file.empty()) return INVALID_AUDIO_ID;
    // The two factors multiply: a requested 0.5 with a group volume of 0.8 plays at 0.4.
    int32_t id = audio().play(file, loop, volume * bgmVolume_);
    if (id == INVALID_AUDIO_ID) return INVALID_AUDIO_ID;
    // Reached through the singleton, so a callback that outlives this object finds nothing.
    audio().onFinish(id, [](int endedId, const std::string& endedFile) {
        if (CSoundManager::Exists())
            CSoundManager::GetInstance()->bgmPlayFinishedCallback(endedId, endedFile);
    });
    track(bgm_, id, hash, std::move(callback));
    return id;
}

int32_t CSoundManager::playEffect(const std::string& file, bool loop, float volume, FinishCallback callback) {
    if (!effectOn_ || file.empty()) return INVALID_AUDIO_ID;
    int32_t id = audio().play(file, loop, volume * effectVolume_);
    if (id == INVALID_AUDIO_ID) return INVALID_AUDIO_ID;
    audio().onFinish(id, [](int endedId, const std::string& endedFile) {
        if (CSoundManager::Exists())
            CSoundManager::GetInstance()->effectPlayFinishedCallback(endedId, endedFile);
    });
    // Overlapping plays of one file share a hash but have their own ids, so three quick clicks
    // make three pairs in hashToId.
    track(effects_, id, nameHash(file), std::move(callback));
    return id;
}

// ---------- finish bookkeeping ----------

void CSoundManager::finished(Group& g, int32_t id, const std::string& file) {
    std::lock_guard<std::mutex> hold(g.lock);
    auto cb = g.idToCallback.find(id);
    if (cb != g.idToCallback.end()) {
        if (!file.empty() && cb->second) cb->second(id, file);
        g.idToCallback.erase(id);
    }
    // An id that is no longer tracked has no entry here, so finishing it a second time changes
    // nothing.
    auto ih = g.idToHash.find(id);
    if (ih != g.idToHash.end()) {
        // The hash may belong to several sounds, so the range is searched for this id's own pair.
        // If ids 4 and 7 play the same file and 4 ends, 7 must stay findable by name; erasing by
        // hash would lose both.
        auto range = g.hashToId.equal_range(ih->second);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == id) {
                g.hashToId.erase(it);
                // The erased iterator is invalid, so the loop must not step on from it.
                break;
            }
        }
        g.idToHash.erase(ih);
    }
}

void CSoundManager::bgmPlayFinishedCallback(int32_t audioId, const std::string& file) {
    finished(bgm_, audioId, file);
}

void CSoundManager::effectPlayFinishedCallback(int32_t audioId, const std::string& file) {
    finished(effects_, audioId, file);
}

// ---------- stop ----------

void CSoundManager::stopId(Group& g, int32_t id) {
    audio().stop(id);
    // The tables are updated here rather than left to the engine's finish handler, so the id is
    // gone from them when stopId returns.
    finished(g, id, "");
}

// The lock is let go before each stop, since stopping takes it again.
void CSoundManager::stopFile(Group& g, const std::string& file) {
    uint32_t hash = nameHash(file);
    // Each pass stops one instance and removes its pair, until no pair with this hash is left.
    for (;;) {
        int32_t id;
        {
            std::lock_guard<std::mutex> hold(g.lock);
            auto it = g.hashToId.find(hash);
            if (it == g.hashToId.end()) return;
            id = it->second;
        }
        stopId(g, id);
    }
}

void CSoundManager::stopAll(Group& g) {
    for (;;) {
        int32_t id;
        {
            std::lock_guard<std::mutex> hold(g.lock);
            if (g.hashToId.empty()) return;
            // The first pair is read afresh on each pass, because stopId has erased the previous
            // one.
            id = g.hashToId.begin()->second;
        }
        stopId(g, id);
    }
}

void CSoundManager::stopBgm(int32_t audioId) { stopId(bgm_, audioId); }

void CSoundManager::stopBgm(const std::string& file) { stopFile(bgm_, file); }

void CSoundManager::stopAllBgms(const std::string& spare) {
    if (spare.empty()) {
        stopAll(bgm_);
        return;
    }
    uint32_t keep = nameHash(spare);
    // The ids are collected first: stopId takes the lock and erases from hashToId, which would
    // break a loop running over that map.
    std::vector<int32_t> ids;
    {
        std::lock_guard<std::mutex> hold(bgm_.lock);
        for (const auto& [hash, id] : bgm_.hashToId)
            if (hash != keep) ids.push_back(id);
    }
    for (int32_t id : ids) stopId(bgm_, id);
}

void CSoundManager::stopEffect(int32_t audioId) { stopId(effects_, audioId); }

void CSoundManager::stopEffect(const std::string& file) { stopFile(effects_, file); }

void CSoundManager::stopAllEffects() { stopAll(effects_); }

// ---------- pause, resume, state ----------

void CSoundManager::pauseFile(Group& g, const std::string& file, bool pause) {
    // The lock can stay held during the engine calls, since pausing and resuming leave the tables
    // as they are.
    std::lock_guard<std::mutex> hold(g.lock);
    auto range = g.hashToId.equal_range(nameHash(file));
    for (auto it = range.first; it != range.second; ++it) {
        if (pause) audio().pause(it->second);
        else audio().resume(it->second);
    }
}

void CSoundManager::pauseAll(Group& g, bool pause) {
    std::lock_guard<std::mutex> hold(g.lock);
    for (const auto& entry : g.hashToId) {
        if (pause) audio().pause(entry.second);
        else audio().resume(entry.second);
    }
}

// The id goes straight to the engine without a look at the tables, so no lock is needed.
void CSoundManager::pauseBgm(int32_t audioId) { audio().pause(audioId); }
void CSoundManager::pauseBgm(const std::string& file) { pauseFile(bgm_, file, true); }
void CSoundManager::resumeBgm(int32_t audioId) { audio().resume(audioId); }
void CSoundManager::resumeBgm(const std::string& file) { pauseFile(bgm_, file, false); }
void CSoundManager::pauseAllBgm() { pauseAll(bgm_, true); }
void CSoundManager::resumeAllBgm() { pauseAll(bgm_, false); }
void CSoundManager::pauseEffect(int32_t audioId) { audio().pause(audioId); }
void CSoundManager::pauseEffect(const std::string& file) { pauseFile(effects_, file, true); }
void CSoundManager::resumeEffect(int32_t audioId) { audio().resume(audioId); }
void CSoundManager::resumeEffect(const std::string& file) { pauseFile(effects_, file, false); }
void CSoundManager::pauseAllEffects() { pauseAll(effects_, true); }
void CSoundManager::resumeAllEffects() { pauseAll(effects_, false); }

bool CSoundManager::isBgmPlaying(int32_t audioId) { return audio().state(audioId) == eng::AudioEngine::PLAYING; }

bool CSoundManager::isBgmPlaying(const std::string& file) {
    // Being in the table is not enough, as paused sounds stay tracked; the engine's state decides
    // for each instance.
    std::lock_guard<std::mutex> hold(bgm_.lock);
    auto range = bgm_.hashToId.equal_range(nameHash(file));
    for (auto it = range.first; it != range.second; ++it)
        if (audio().state(it->second) == eng::AudioEngine::PLAYING) return true;
    return false;
}

bool CSoundManager::isAnyBgmPlaying() {
    std::lock_guard<std::mutex> hold(bgm_.lock);
    for (const auto& entry : bgm_.idToHash)
        if (audio().state(entry.first) == eng::AudioEngine::PLAYING) return true;
    return false;
}

// ---------- switches and volumes ----------

void CSoundManager::setBgmOn(bool on) {
    bgmOn_ = on;
    if (!on) stopAllBgms("");
    storeBool(kBgmOnKey, on);
}

void CSoundManager::setEffectOn(bool on) {
    effectOn_ = on;
    if (!on) stopAllEffects();
    storeBool(kEffectOnKey, on);
}

void CSoundManager::applyVolume(Group& g, float volume) {
    std::lock_guard<std::mutex> hold(g.lock);
    // idToHash has one entry per tracked sound, so several instances of a file are each set once.
    for (const auto& entry : g.idToHash) audio().setVolume(entry.first, volume);
}

void CSoundManager::setBgmVolume(float volume, bool store) {
    bgmVolume_ = clampVolume(volume);
    applyVolume(bgm_, bgmVolume_);
    // Without store the new volume lasts for this run at most, and init brings back the stored
    // one.
    if (store) storeFloat(kBgmVolumeKey, bgmVolume_);
}

void CSoundManager::setEffectVolume(float volume) {
    effectVolume_ = clampVolume(volume);
    applyVolume(effects_, effectVolume_);
    storeFloat(kEffectVolumeKey, effectVolume_);
}

// ---------- cache ----------

void CSoundManager::preloadAudioFile(const std::string& file) {
    // The set compares exact names, unlike nameHash, so "a.mp3" and "A.mp3" are each preloaded
    // once.
    if (!preloaded_.insert(file).second) return;
    audio().preload(file);
}

void CSoundManager::preloadAudioFiles(const std::vector<std::string>& files) {
    for (const auto& f : files) preloadAudioFile(f);
}

void CSoundManager::uncacheAudioFile(const std::string& file) {
    if (file.empty()) return;
    stopBgm(file);
    stopEffect(file);
    audio().uncache(file);
    // Forgetting the name lets a later preloadAudioFile reach the engine again instead of
    // returning early.
    preloaded_.erase(file);
}

void CSoundManager::uncacheAllAudioFiles() {
    stopAllBgms("");
    stopAllEffects();
    audio().uncacheAll();
    preloaded_.clear();
}
