// Plays background music (BGM) and sound effects over the engine's audio
// engine, keeps their on/off switches and volumes in the key-value store, and
// tracks every playing instance so it can be stopped or paused by file name.
//
// Instances are tracked per group (BGM, effects) in three tables: audio id to
// name hash, name hash to audio ids (in the order they started) and audio id
// to the caller's finish callback. Each group has one lock; the engine's
// finish callbacks take it too. A file name is known by a case-blind hash, so
// "Title.mp3" and "title.MP3" count as one file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "framework/Base/Singleton.h"

class CSoundManager : public Singleton<CSoundManager> {
public:
    // Runs with the id and the file when a sound ends by itself (never when it
    // is stopped). It runs under the group's lock and must not call back here.
    using FinishCallback = std::function<void(int32_t audioId, const std::string& file)>;

    // What the play operations return when nothing plays.
    static constexpr int32_t INVALID_AUDIO_ID = -1;

    // Applies the stored switches and volumes (and so writes all four keys back).
    bool init();

    // An id that already plays the file is returned as it is (with stopOthers,
    // every other BGM stops); loop, volume and callback are then not used.
    int32_t playBgm(const std::string& file, bool loop, bool stopOthers, float volume,
                    FinishCallback callback = {});
    // The same effect may play many times at once.
    int32_t playEffect(const std::string& file, bool loop, float volume, FinishCallback callback = {});

    void stopBgm(int32_t audioId);
    void stopBgm(const std::string& file);
    // Stops every BGM but those of `spare` (empty: stops all).
    void stopAllBgms(const std::string& spare);
    void stopEffect(int32_t audioId);
    void stopEffect(const std::string& file);
    void stopAllEffects();

    void pauseBgm(int32_t audioId);
    void pauseBgm(const std::string& file);
    void resumeBgm(int32_t audioId);
    void resumeBgm(const std::string& file);
    void pauseAllBgm();
    void resumeAllBgm();
    void pauseEffect(int32_t audioId);
    void pauseEffect(const std::string& file);
    void resumeEffect(int32_t audioId);
    void resumeEffect(const std::string& file);
    void pauseAllEffects();
    void resumeAllEffects();

    bool isBgmPlaying(int32_t audioId);
    bool isBgmPlaying(const std::string& file);
    bool isAnyBgmPlaying();

    // Turning a group off stops it; turning it on starts nothing.
    void setBgmOn(bool on);
    void setEffectOn(bool on);
    bool isBgmOn() const { return bgmOn_; }
    bool isEffectOn() const { return effectOn_; }
    // Clamped to 0..1 and applied to every playing sound of the group.
    void setBgmVolume(float volume, bool store);
    void setEffectVolume(float volume);
    float getBgmVolume() const { return bgmVolume_; }
    float getEffectVolume() const { return effectVolume_; }

    void preloadAudioFile(const std::string& file);
    void preloadAudioFiles(const std::vector<std::string>& files);
    // Stops every instance of the file first.
    void uncacheAudioFile(const std::string& file);
    void uncacheAllAudioFiles();

    // The bookkeeping of a sound that ended: the engine calls these with the
    // file, the stop operations with "" (the caller's callback is then skipped).
    void bgmPlayFinishedCallback(int32_t audioId, const std::string& file);
    void effectPlayFinishedCallback(int32_t audioId, const std::string& file);

private:
    friend class Singleton<CSoundManager>;
    CSoundManager();
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    struct Group {
        std::mutex lock;
        std::map<int32_t, uint32_t> idToHash;
        std::multimap<uint32_t, int32_t> hashToId;
        std::map<int32_t, FinishCallback> idToCallback;
    };

    static uint32_t nameHash(const std::string& file);

    void track(Group& g, int32_t id, uint32_t hash, FinishCallback callback);
    void finished(Group& g, int32_t id, const std::string& file);
    void stopId(Group& g, int32_t id);
    void stopFile(Group& g, const std::string& file);
    void stopAll(Group& g);
    void pauseFile(Group& g, const std::string& file, bool pause);
    void pauseAll(Group& g, bool pause);
    void applyVolume(Group& g, float volume);

    bool bgmOn_ = true;
    bool effectOn_ = true;
    float bgmVolume_ = 1.0f;
    float effectVolume_ = 1.0f;
    std::set<std::string> preloaded_;
    Group bgm_;
    Group effects_;
};
