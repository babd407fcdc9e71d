#include "platform/engine/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/engine/FileUtilities.h"
#include "platform/engine/Scheduler.h"

namespace eng {
namespace {
const double kStandInSeconds = 1.0;
// Frame times are float sums; a sound due within this much has ended.
const double kEpsilon = 1e-6;

float clamp01(float v) {
    if (!(v >= 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}

// The sound formats the phone plays, told by their first bytes.
bool soundSignature(const unsigned char* b, size_t n) {
    if (n >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0) return true;
    if (n >= 4 && (std::memcmp(b, "OggS", 4) == 0 || std::memcmp(b, "fLaC", 4) == 0)) return true;
    if (n >= 3 && std::memcmp(b, "ID3", 3) == 0) return true;
    if (n >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0) return true;  // MPEG audio frame
    return false;
}
}  // namespace

AudioEngine::AudioEngine() {
    Runtime::get().addFrameHook([this](float dt) { tick(dt); });
}

void AudioEngine::record(const std::string& op, int id, const std::string& file, bool loop, float volume) {
    AudioCall c;
    c.frame = Runtime::get().frame();
    c.op = op;
    c.id = id;
    c.file = file;
    c.loop = loop;
    c.volume = volume;
    calls_.push_back(std::move(c));
}

bool AudioEngine::resolve(const std::string& file, double& duration) {
    auto d = durations_.find(file);
    duration = d == durations_.end() ? -1 : d->second;
    const char* why = nullptr;
    std::string path = FileUtilities::get().fullPath(file);
    if (path.empty()) {
        why = "missing";
    } else {
        unsigned char head[12];
        size_t n = 0;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            n = std::fread(head, 1, sizeof head, f);
            std::fclose(f);
        }
        if (n == 0) why = "empty";
        else if (!soundSignature(head, n)) why = "not a sound";
    }
    if (!why) return true;
    Runtime& rt = Runtime::get();
    if (rt.config().assets == AssetPolicy::Strict) {
        log("ERROR AudioEngine: cannot play %s: %s", file.c_str(), why);
        rt.noteRefusedAsset("sound " + file);
        return false;
    }
    rt.noteMissingAsset("sound " + file);
    if (duration < 0) duration = kStandInSeconds;
    return true;
}

int AudioEngine::play(const std::string& file, bool loop, float volume) {
    volume = clamp01(volume);
    double duration = -1;
    if (file.empty() || !resolve(file, duration)) {
        record("play", -1, file, loop, volume);
        return -1;
    }
    int id = nextId_++;
    sounds_[id] = Sound{file, loop, volume, duration, 0, false, Runtime::get().frame(), {}};
    record("play", id, file, loop, volume);
    return id;
}

void AudioEngine::onFinish(int id, FinishCallback fn) {
    auto it = sounds_.find(id);
    if (it != sounds_.end()) it->second.onFinish = std::move(fn);
}

void AudioEngine::stop(int id) {
    auto it = sounds_.find(id);
    record("stop", id, it == sounds_.end() ? "" : it->second.file);
    if (it != sounds_.end()) sounds_.erase(it);
}

void AudioEngine::stopAll() {
    record("stopAll", -1, "");
    sounds_.clear();
}

void AudioEngine::pause(int id) {
    auto it = sounds_.find(id);
    record("pause", id, it == sounds_.end() ? "" : it->second.file);
    if (it != sounds_.end()) it->second.paused = true;
}

void AudioEngine::resume(int id) {
    auto it = sounds_.find(id);
    record("resume", id, it == sounds_.end() ? "" : it->second.file);
    if (it != sounds_.end()) it->second.paused = false;
}

void AudioEngine::pauseAll() {
    record("pauseAll", -1, "");
    for (auto& kv : sounds_) kv.second.paused = true;
}

void AudioEngine::resumeAll() {
    record("resumeAll", -1, "");
    for (auto& kv : sounds_) kv.second.paused = false;
}

AudioEngine::State AudioEngine::state(int id) const {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return ERROR;
    return it->second.paused ? PAUSED : PLAYING;
}

void AudioEngine::setVolume(int id, float v) {
    v = clamp01(v);
    auto it = sounds_.find(id);
    record("volume", id, it == sounds_.end() ? "" : it->second.file, false, v);
    if (it != sounds_.end()) it->second.volume = v;
}

float AudioEngine::volume(int id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? 0 : it->second.volume;
}

void AudioEngine::preload(const std::string& file) {
    record("preload", -1, file);
    double duration;
    if (!file.empty() && resolve(file, duration)) cache_.insert(file);
}

void AudioEngine::uncache(const std::string& file) {
    record("uncache", -1, file);
    cache_.erase(file);
}

void AudioEngine::uncacheAll() {
    record("uncacheAll", -1, "");
    cache_.clear();
}

std::vector<AudioCall> AudioEngine::callsOf(const std::string& op) const {
    std::vector<AudioCall> out;
    for (const auto& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

void AudioEngine::declareDuration(const std::string& file, float seconds) {
    durations_[file] = seconds > 0 ? seconds : 0;
    for (auto& kv : sounds_)
        if (kv.second.file == file) kv.second.duration = durations_[file];
}

bool AudioEngine::finish(int id) {
    if (!sounds_.count(id)) return false;
    end(id);
    return true;
}

std::vector<int> AudioEngine::activeIds() const {
    std::vector<int> out;
    for (const auto& kv : sounds_) out.push_back(kv.first);
    return out;
}

const std::string& AudioEngine::fileOf(int id) const {
    static const std::string none;
    auto it = sounds_.find(id);
    return it == sounds_.end() ? none : it->second.file;
}

void AudioEngine::end(int id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    std::string file = it->second.file;
    FinishCallback fn = std::move(it->second.onFinish);
    sounds_.erase(it);
    record("finish", id, file);
    if (fn) Runtime::get().scheduler().performInMainThread([fn, id, file] { fn(id, file); });
}

void AudioEngine::tick(float dt) {
    uint64_t now = Runtime::get().frame();
    std::vector<int> ended;
    for (auto& kv : sounds_) {
        Sound& s = kv.second;
        // A sound started in this frame plays from the next one, as actions do.
        if (s.paused || s.startFrame == now || s.duration < 0) continue;
        s.elapsed += dt;
        if (s.elapsed + kEpsilon < s.duration) continue;
        if (!s.loop) ended.push_back(kv.first);
        else if (s.duration > 0) s.elapsed = std::fmod(s.elapsed, s.duration);
    }
    for (int id : ended) end(id);
}

}  // namespace eng
