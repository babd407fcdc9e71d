// The audio engine: sounds play silently on frame time. A sound lasts as long
// as a test declared, else as long as its file says (a WAVE file's data over
// its byte rate), else 1 s, the stand-in's length. A one-shot sound then ends
// by itself and its finish callback runs through the main-thread queue; a
// looping one starts over until it is stopped. The calls are recorded, the
// most recent kCallRecordLimit of them, so a long run stays small.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace eng {

struct AudioCall {
    uint64_t frame = 0;
    // play, stop, stopAll, pause, resume, pauseAll, resumeAll, volume,
    // preload, uncache, uncacheAll, or finish (a sound that ended by itself).
    std::string op;
    int id = -1;
    std::string file;
    bool loop = false;
    float volume = 1;
};

class AudioEngine : public Service {
public:
    enum State { ERROR = -1, INITIALIZING = 0, PLAYING = 1, PAUSED = 2 };
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    AudioEngine();
    static AudioEngine& get() { return Runtime::get().service<AudioEngine>(); }

    // An id, or -1 for an empty, missing or unplayable file (in lenient mode
    // any non-empty name plays, as a 1 s stand-in). Volume is clamped to 0..1.
    int play(const std::string& file, bool loop = false, float volume = 1.0f);
    // Called with the id and the file when the sound ends by itself, never on stop.
    void onFinish(int id, FinishCallback fn);
    void stop(int id);
    void stopAll();
    void pause(int id);
    void resume(int id);
    void pauseAll();
    void resumeAll();
    // PLAYING, PAUSED, or ERROR for an id that is not playing.
    State state(int id) const;
    void setVolume(int id, float volume);
    float volume(int id) const;
    void preload(const std::string& file);
    void uncache(const std::string& file);
    void uncacheAll();
    bool isCached(const std::string& file) const { return cache_.count(file) > 0; }

    // --- test hooks (h.audio()) ---
    // Past this many calls the older half of the record is dropped.
    static constexpr size_t kCallRecordLimit = 4096;
    const std::vector<AudioCall>& calls() const { return calls_; }
    // How many calls have left the record: dropped to stay within its
    // limit, or cleared.
    size_t droppedCalls() const { return droppedCalls_; }
    // Every call recorded so far, dropped ones included: a mark that stays
    // valid while the record drops its oldest calls.
    size_t callsRecorded() const { return droppedCalls_ + calls_.size(); }
    std::vector<AudioCall> callsOf(const std::string& op) const;
    void clearCalls() {
        droppedCalls_ += calls_.size();
        calls_.clear();
    }
    // How long a file plays (seconds); a looping sound starts over after it.
    void declareDuration(const std::string& file, float seconds);
    // Makes a sound end by itself now; its finish callback runs in the next frame.
    bool finish(int id);
    // Ids that are playing or paused, in the order they started.
    std::vector<int> activeIds() const;
    const std::string& fileOf(int id) const;

private:
    struct Sound {
        std::string file;
        bool loop;
        float volume;
        double duration;   // seconds
        double elapsed;
        bool paused;
        uint64_t startFrame;
        FinishCallback onFinish;
    };
    void tick(float dt);
    void end(int id);
    void record(const std::string& op, int id, const std::string& file, bool loop = false, float volume = 1);
    // Whether the file can be played, and how long it lasts.
    bool resolve(const std::string& file, double& duration);

    std::map<int, Sound> sounds_;
    std::map<std::string, double> durations_;
    // What each played file's header says it lasts (< 0: nothing), read once.
    std::map<std::string, double> fileLengths_;
    std::set<std::string> cache_;
    std::vector<AudioCall> calls_;
    size_t droppedCalls_ = 0;
    int nextId_ = 1;
};

}  // namespace eng
