/*
 * Plays sounds through the headless AudioEngine and checks when they end, who is told about it and
 * what the engine records. Time passes only when a test steps frames, 60 to the second, so a
 * sound's end can be stated as an exact frame number. The fixture attaches a finish callback to a
 * sound right after playing it and collects the results with their frames. A length comes from
 * declareDuration or from the file's own header, with one second where neither gives one. The
 * strict and lenient asset policies differ in what happens to files that cannot be played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/AudioEngine.h"
#include "platform/engine/Scheduler.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using eng::test::Headless;
using eng::test::HeadlessConfig;

namespace {

using eng::test::fixtureConfig;

struct Finished {
    int id;
    std::string file;
    uint64_t frame;
};

struct Audio : ::testing::Test {
    // Declared first because the scene and the audio reference below are both taken from it.
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    AudioEngine& audio = h.audio();
    std::vector<Finished> finished;

    int playWithCallback(const std::string& file, bool loop = false) {
        int id = audio.play(file, loop, 1.0f);
        // The frame is read when the callback runs, not when the sound is started, so it tells
        // when the end was reported.
        audio.onFinish(id, [this](int i, const std::string& f) { finished.push_back({i, f, h.frame()}); });
        return id;
    }
};

TEST_F(Audio, ASoundEndsOnFrameTimeAndItsCallbackRunsThroughTheMainThreadQueue) {
    audio.declareDuration("sounds/click.wav", 1.0f);
    uint64_t start = h.frame();
    int id = playWithCallback("sounds/click.wav");
    ASSERT_GT(id, 0);
    EXPECT_EQ(audio.state(id), AudioEngine::PLAYING);
    // Main-thread functions queued this frame run before the finish callback.
    bool queuedEarlierRan = false;
    // One frame short of the sound's 60.
    h.step(59);
    EXPECT_TRUE(finished.empty()) << "ended early";
    EXPECT_EQ(audio.state(id), AudioEngine::PLAYING);
    // Queued in the frame in which the sound ends. It notes whether the callback has already run,
    // so true means the callback went behind it in the queue.
    h.runtime().scheduler().performInMainThread([&] { queuedEarlierRan = finished.empty(); });
    h.step(1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(queuedEarlierRan);
    EXPECT_EQ(finished[0].id, id);
    EXPECT_EQ(finished[0].file, "sounds/click.wav");
    EXPECT_EQ(finished[0].frame, start + 60);
    // An id whose sound has ended is no longer known, and the engine answers ERROR for it.
    EXPECT_EQ(audio.state(id), AudioEngine::ERROR);
    h.step(120);
    // Two more seconds bring no second callback for the same sound.
    EXPECT_EQ(finished.size(), 1u);
    ASSERT_EQ(audio.callsOf("finish").size(), 1u);
    EXPECT_EQ(audio.callsOf("finish")[0].frame, start + 60);
}

TEST_F(Audio, ASoundStartedInsideAFrameBeginsCountingInTheNext) {
    audio.declareDuration("sounds/click.wav", 0.5f);
    struct Starter : Node {
        std::function<void()> fn;
        void update(float) override {
            if (fn) fn();
            // Cleared after the call, so the sound is started in one update and not again in each
            // frame.
            fn = nullptr;
        }
    };
    auto* s = create<Starter>();
    scene->addChild(s);
    s->scheduleUpdate();
    uint64_t playFrame = 0;
    s->fn = [&] {
        playFrame = h.frame();
        playWithCallback("sounds/click.wav");
    };
    h.step(40);
    ASSERT_EQ(finished.size(), 1u);
    // 0.5 s is 30 frames, counted from the frame after the one that started the sound. If the
    // starting frame counted too, the end would come at playFrame + 29.
    EXPECT_EQ(finished[0].frame, playFrame + 30);
}

TEST_F(Audio, StopEndsASoundWithoutItsFinishCallback) {
    audio.declareDuration("sounds/click.wav", 1.0f);
    int a = playWithCallback("sounds/click.wav");
    int b = playWithCallback("sounds/click.wav");
    int c = playWithCallback("sounds/click.wav");
    h.advance(0.5f);
    audio.stop(a);
    EXPECT_EQ(audio.state(a), AudioEngine::ERROR);
    h.advance(2.0f);
    ASSERT_EQ(finished.size(), 2u);
    // b and c run out in the same frame, and their callbacks keep the order in which they were
    // played.
    EXPECT_EQ(finished[0].id, b);
    EXPECT_EQ(finished[1].id, c);
    // stopAll, too, calls nobody.
    finished.clear();
    playWithCallback("sounds/click.wav");
    playWithCallback("sounds/click.wav");
    audio.stopAll();
    h.advance(2.0f);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(audio.activeIds().empty());
}

TEST_F(Audio, APausedSoundHoldsItsPlaceAndALoopNeverEnds) {
    audio.declareDuration("sounds/click.wav", 1.0f);
    int once = playWithCallback("sounds/click.wav");
    int loop = playWithCallback("sounds/click.wav", true);
    h.step(30);
    audio.pause(once);
    EXPECT_EQ(audio.state(once), AudioEngine::PAUSED);
    // Five times the sound's length, so a pause that let time run on would end it here.
    h.step(300);
    EXPECT_TRUE(finished.empty());
    uint64_t resumed = h.frame();
    audio.resume(once);
    h.step(40);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, once);
    // 30 of its 60 frames had passed before the pause, which leaves 30 after the resume.
    EXPECT_EQ(finished[0].frame, resumed + 30);
    // By now the loop has run 370 frames, more than six times its length.
    EXPECT_EQ(audio.state(loop), AudioEngine::PLAYING);
    // pauseAll and resumeAll reach every sound.
    audio.pauseAll();
    EXPECT_EQ(audio.state(loop), AudioEngine::PAUSED);
    audio.resumeAll();
    EXPECT_EQ(audio.state(loop), AudioEngine::PLAYING);
}

// A mono 8-bit WAVE file at 8000 bytes a second: `dataBytes` of samples,
// its data chunk declaring `declared` bytes (0: the same), after a chunk the
// reader has to step over.
std::string wave(uint32_t dataBytes, uint32_t declared = 0) {
    // Writes the four bytes with the lowest first, as RIFF numbers are stored, whatever the byte
    // order of the machine.
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The format chunk has 16 bytes: PCM, one channel, 8000 samples a second, 8000 bytes a second,
    // 1 byte a frame, 8 bits a sample. The explicit length of 4 is needed because the literals
    // contain zero bytes, at which a plain C string would end.
    std::string fmt = std::string("fmt ") + le32(16) + std::string("\x01\0\x01\0", 4) + le32(8000) + le32(8000) +
                      std::string("\x01\0\x08\0", 4);
    // RIFF chunks start at even offsets, so the 3 bytes are followed by one that the declared size
    // leaves out. A reader that does not skip it looks for the data chunk one byte too early.
    std::string list = "LIST" + le32(3) + "abc" + std::string(1, '\0');  // odd size, padded
    std::string data = "data" + le32(declared ? declared : dataBytes) + std::string(dataBytes, '\x80');
    std::string body = "WAVE" + fmt + list + data;
    // The outer size counts what follows it, from "WAVE" to the last sample.
    return "RIFF" + le32(uint32_t(body.size())) + body;
}

// 4000 bytes at 8000 a second are 0.5 s, or 30 frames. In the last row the cut at 44 keeps 12
// bytes of RIFF header, the 24-byte format chunk and the 8-byte head of the LIST chunk. The data
// chunk would start at 48, so there is nothing to measure and the length falls back to 60 frames.
TEST_F(Audio, AOneShotLastsAsLongAsItsFileAndALoopPlaysUntilStopped) {
    struct Case {
        const char* name;
        std::string bytes;
        uint64_t endsAfter;  // frames
    } cases[] = {
        {"half.wav", wave(4000), 30},
        {"short.wav", wave(4000, 0x7fffffff), 30},  // no more than the file holds
        {"nolength.ogg", "OggS" + std::string(60, '\0'), 60},  // not told: the stand-in's 1 s
        {"nodata.wav", wave(4000).substr(0, 44), 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = h.writablePath() + c.name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before it is played.
        std::ofstream(path, std::ios::binary) << c.bytes;
        finished.clear();
        uint64_t start = h.frame();
        int once = playWithCallback(path);
        int loop = playWithCallback(path, true);
        ASSERT_GT(once, 0);
        h.step(int(c.endsAfter) - 1);
        EXPECT_TRUE(finished.empty()) << "ended early";
        h.step(1);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].id, once);
        EXPECT_EQ(finished[0].frame, start + c.endsAfter);
        EXPECT_EQ(audio.state(once), AudioEngine::ERROR);
        // Leaves time for a second callback from either sound; the loop must give none, although
        // it passes its end many times.
        h.advance(10.0f);
        EXPECT_EQ(finished.size(), 1u);
        EXPECT_EQ(audio.state(loop), AudioEngine::PLAYING) << "a loop starts over";
        // Without this the loop would play on into the next case and show up in the last check on
        // active sounds.
        audio.stop(loop);
    }
    EXPECT_TRUE(audio.activeIds().empty());
}

TEST_F(Audio, ATestCanEndASoundBeforeItsTime) {
    audio.declareDuration("sounds/click.wav", 30.0f);
    int id = playWithCallback("sounds/click.wav");
    h.advance(1.0f);
    uint64_t at = h.frame();
    // Ends the sound 29 s early. The result says whether the id was still playing, so the second
    // call, after the end, gives false.
    EXPECT_TRUE(audio.finish(id));
    EXPECT_TRUE(finished.empty()) << "the callback waits for the frame";
    h.step(1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].frame, at + 1);
    EXPECT_FALSE(audio.finish(id));
}

// Clicks for an hour: the sounds end as they go and the record keeps only
// the latest calls.
TEST_F(Audio, AnHourOfClicksLeavesTheSoundsAndTheRecordBounded) {
    int music = audio.play("sounds/click.wav", true, 1.0f);
    size_t mostPlaying = 0;
    int last = -1;
    for (int second = 0; second < 3600; ++second) {
        for (int i = 0; i < 3; ++i) last = playWithCallback("sounds/click.wav");
        h.step(60);
        // Sampled after the clicks of this second have had 60 frames to end, so the loop alone may
        // be left.
        mostPlaying = std::max(mostPlaying, audio.activeIds().size());
    }
    EXPECT_EQ(finished.size(), 3u * 3600);
    EXPECT_LE(mostPlaying, 1u);
    EXPECT_EQ(audio.activeIds(), std::vector<int>{music});
    EXPECT_LE(audio.calls().size(), AudioEngine::kCallRecordLimit);
    // One play for the loop and two calls for each of the 3 x 3600 = 10800 clicks make 21601.
    // Dropped and kept entries must add up to that, so the loop's restarts add none.
    EXPECT_EQ(audio.droppedCalls() + audio.calls().size(), 1u + 2 * 3 * 3600) << "each click: play and finish";
    ASSERT_FALSE(audio.calls().empty());
    EXPECT_EQ(audio.calls().back().op, "finish");
    EXPECT_EQ(audio.calls().back().id, last) << "the latest calls are the ones kept";
}

TEST_F(Audio, FilesThatCannotPlayGiveMinusOneInStrictMode) {
    const char* bad[] = {"", "sounds/missing.ogg", "sounds/empty.ogg", "sounds/notes.mp3", "../outside.wav"};
    for (const char* f : bad) {
        SCOPED_TRACE(f);
        EXPECT_EQ(audio.play(f, false, 1.0f), -1);
    }
    // Under the strict policy a refused file is not put on the missing list; the lenient test
    // below expects the opposite.
    EXPECT_TRUE(h.missingAssets().empty());
    EXPECT_TRUE(audio.activeIds().empty());
}

TEST(AudioLenient, AnyNamedSoundPlaysForOneSecondAndIsListed) {
    Headless h(fixtureConfig(AssetPolicy::Lenient));
    test::startBareScene(h);
    AudioEngine& audio = h.audio();
    // Even the lenient policy refuses an empty name, and the refusal does not appear in the list
    // checked at the end.
    EXPECT_EQ(audio.play("", false, 1.0f), -1);
    uint64_t start = h.frame();
    int ids[] = {audio.play("bgm/lobby.mp3", false, 0.5f), audio.play("sounds/notes.mp3", false, 1.0f)};
    std::vector<uint64_t> ends;
    for (int id : ids) {
        ASSERT_GT(id, 0);
        audio.onFinish(id, [&](int, const std::string&) { ends.push_back(h.frame()); });
    }
    // Ten frames past the expected end at 60, so a late callback is still caught, with its wrong
    // frame.
    h.step(70);
    EXPECT_EQ(ends, (std::vector<uint64_t>{start + 60, start + 60}));
    EXPECT_EQ(h.missingAssets(), (std::vector<std::string>{"sound bgm/lobby.mp3", "sound sounds/notes.mp3"}));
}

TEST_F(Audio, EveryCallIsRecordedWithItsFrame) {
    audio.preload("sounds/click.wav");
    EXPECT_TRUE(audio.isCached("sounds/click.wav"));
    h.step(2);
    int id = audio.play("sounds/click.wav", true, 1.7f);
    audio.setVolume(id, 0.25f);
    EXPECT_FLOAT_EQ(audio.volume(id), 0.25f);
    h.step(1);
    audio.pause(id);
    audio.resume(id);
    audio.stop(id);
    audio.uncache("sounds/click.wav");
    audio.uncacheAll();
    EXPECT_FALSE(audio.isCached("sounds/click.wav"));
    // A reference to the engine's own record, taken after the last call. The isCached and volume
    // queries made on the way leave no entry in it.
    const auto& c = audio.calls();
    std::vector<std::string> ops;
    for (const auto& e : c) ops.push_back(e.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"preload", "play", "volume", "pause", "resume", "stop", "uncache",
                                             "uncacheAll"}));
    uint64_t f0 = c[0].frame;
    // Two steps lie between the preload and the play, and one more before the pause, which gives
    // f0 + 3 further down.
    EXPECT_EQ(c[1].frame, f0 + 2);
    EXPECT_EQ(c[1].id, id);
    EXPECT_TRUE(c[1].loop);
    EXPECT_FLOAT_EQ(c[1].volume, 1.0f) << "volume is clamped to 0..1";
    EXPECT_FLOAT_EQ(c[2].volume, 0.25f);
    EXPECT_EQ(c[3].frame, f0 + 3);
    // The stop was given just an id; the record fills in the file that id was playing.
    EXPECT_EQ(c[5].file, "sounds/click.wav");
}

}  // namespace
