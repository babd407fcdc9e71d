/*
 * Simulates playback by counting frame time. play() has resolve() check the file and find its
 * length, then stores a Sound under a new id; tick(), hooked into the runtime's frames, adds dt to
 * the running sounds, and end() removes a finished one and queues its callback. Stop, pause,
 * resume and volume calls go into calls_ even when the id is unknown. onFinish() has to follow
 * play(), since the callback is kept in the Sound.
 */
#include "platform/engine/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/engine/FileUtilities.h"
#include "platform/engine/Scheduler.h"

namespace eng {
namespace {
// How long a sound plays when nothing says otherwise.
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

// b[3] is widened to unsigned first: a byte of 0x80 or more shifted by 24 would not fit a signed
// int.
uint32_t le32(const unsigned char* b) { return b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24; }
uint16_t le16(const unsigned char* b) { return uint16_t(b[0] | b[1] << 8); }

// How long a RIFF WAVE file plays: its data chunk (no more than the file
// holds) over the byte rate of its fmt chunk. < 0 when the file is no WAVE
// or its header does not tell.
double waveSeconds(FILE* f) {
    unsigned char head[12];
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    if (size < 12 || std::fseek(f, 0, SEEK_SET) != 0 || std::fread(head, 1, 12, f) != 12) return -1;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return -1;
    double byteRate = 0;
    long pos = 12;
    // A damaged header could chain chunks without end; real files have a few.
    for (int chunks = 0; chunks < 64 && pos + 8 <= size; ++chunks) {
        unsigned char ch[16];
        if (std::fseek(f, pos, SEEK_SET) != 0 || std::fread(ch, 1, 8, f) != 8) return -1;
        const uint32_t len = le32(ch + 4);
        const long body = pos + 8;
        // The 16 bytes read here overwrite ch, which is why len was taken out of it first.
        if (std::memcmp(ch, "fmt ", 4) == 0 && len >= 16) {
            if (std::fread(ch, 1, 16, f) != 16) return -1;
            byteRate = le32(ch + 8);
            // Without a stored byte rate, 22050 samples a second in 2-byte blocks give 44100.
            if (byteRate == 0) byteRate = double(le32(ch + 4)) * le16(ch + 12);  // rate x block size
        } else if (std::memcmp(ch, "data", 4) == 0) {
            // The rate has to come from an earlier fmt chunk; a data chunk met first gives no
            // length.
            if (byteRate <= 0) return -1;
            // A length field beyond the end of the file is cut to the bytes present: 88200 bytes
            // held at 44100 a second last 2 s.
            const double held = double(std::min<long long>(len, size - body));
            return held / byteRate;
        }
        pos = body + long(len) + long(len & 1);  // chunks are padded to even sizes
    }
    return -1;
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
    // Dropping half at once keeps the shifting of the vector rare: at 4096 calls 2048 go, and the
    // new one makes 2049. droppedCalls_ grows by the same number, so callsRecorded() does not jump
    // back.
    if (calls_.size() >= kCallRecordLimit) {
        const size_t drop = kCallRecordLimit / 2;
        calls_.erase(calls_.begin(), calls_.begin() + long(drop));
        droppedCalls_ += drop;
    }
    calls_.push_back(std::move(c));
}

bool AudioEngine::resolve(const std::string& file, double& duration) {
    // -1 stands for no declared length; a declared 0 is a real length and is kept.
    auto d = durations_.find(file);
    duration = d == durations_.end() ? -1 : d->second;
    const char* why = nullptr;
    std::string path = FileUtilities::get().fullPath(file);
    if (path.empty()) {
        why = "missing";
    } else {
        unsigned char head[12];
        size_t n = 0;
        double length = -1;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            n = std::fread(head, 1, sizeof head, f);
            // head is read before waveSeconds() moves the file position. A result of -1 is
            // remembered too, and entries are not removed, so a file rewritten during the run
            // keeps its first length.
            if (duration < 0 && n > 0) {
                // Every click plays a file again: its header is read once.
                auto known = fileLengths_.find(file);
                length = known != fileLengths_.end() ? known->second : (fileLengths_[file] = waveSeconds(f));
            }
            std::fclose(f);
        }
        if (n == 0) why = "empty";
        else if (!soundSignature(head, n)) why = "not a sound";
        // A file that does not tell its length plays as long as a stand-in.
        else if (duration < 0) duration = length >= 0 ? length : kStandInSeconds;
    }
    if (!why) return true;
    Runtime& rt = Runtime::get();
    // A strict run refuses the sound; otherwise the problem is noted and the sound counts as
    // playable, with its declared length if it has one.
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
    // Ids only grow, so the map's key order is the start order that activeIds() returns. A refused
    // play uses up no id.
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
    // Recorded before the erase, while the file name can still be read; the callback goes with the
    // sound, unrun.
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
    // The cache is just the set of names behind isCached(); play() does not consult it.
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
    // Started sounds take the new length but keep their elapsed time: a one-shot 2 s in, cut to
    // 1.5 s, ends at the next tick that counts it.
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
    // Both are taken out first because erase destroys the Sound. The callback is queued, so it
    // runs outside tick()'s loop, and state(id) already gives ERROR by then.
    std::string file = it->second.file;
    FinishCallback fn = std::move(it->second.onFinish);
    sounds_.erase(it);
    record("finish", id, file);
    if (fn) Runtime::get().scheduler().performInMainThread([fn, id, file] { fn(id, file); });
}

void AudioEngine::tick(float dt) {
    uint64_t now = Runtime::get().frame();
    // Ids are collected first, since end() erases from the map being walked.
    std::vector<int> ended;
    for (auto& kv : sounds_) {
        Sound& s = kv.second;
        // A sound started in this frame plays from the next one, as actions do.
        if (s.paused || s.startFrame == now) continue;
        s.elapsed += dt;
        // With dt 0.25, a 1 s sound started in frame 10 counts from frame 11 and ends in frame 14.
        if (s.elapsed + kEpsilon < s.duration) continue;
        // For a loop, fmod keeps the overshoot: a 1 s loop at 1.25 s goes on at 0.25. Zero lengths
        // skip it, as fmod by 0 gives NaN.
        if (!s.loop) ended.push_back(kv.first);
        else if (s.duration > 0) s.elapsed = std::fmod(s.elapsed, s.duration);
    }
    for (int id : ended) end(id);
}

}  // namespace eng
