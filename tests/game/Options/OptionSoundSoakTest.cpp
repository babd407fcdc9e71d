// Minutes of opening and closing the options window in the world, as a
// player clicking about does: each click's sound ends as it plays, so the
// sounds playing and the audio record stay bounded however long the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Options/OptionPanel.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/AudioEngine.h"
#include "tests/support/PanelTest.h"

namespace {

TEST(OptionSoundSoak, MinutesOfClicksLeaveTheSoundsAndTheRecordBounded) {
    eng::test::PanelTest<OptionPanel> t{PanelType::OptionPanel, [](PanelManager&) { ShowOption(); }};
    ASSERT_TRUE(t.ready()) << t.error();
    eng::AudioEngine& audio = t.h().audio();
    const size_t playingAtStart = audio.activeIds().size();
    const size_t playsAtStart = audio.callsOf("play").size();
    size_t mostPlaying = 0;
    const uint64_t start = t.h().frame();
    // Forty virtual minutes, a window opened and closed every second: more
    // calls than the record keeps.
    const int cycles = 2400;
    for (int i = 0; i < cycles; ++i) {
        ASSERT_TRUE(t.tap("close")) << "cycle " << i;
        t.frame(20);
        ShowOption();
        t.frame(38);
        ASSERT_NE(t.panel(), nullptr) << "cycle " << i;
        mostPlaying = std::max(mostPlaying, audio.activeIds().size());
    }
    EXPECT_GE(t.h().frame() - start, uint64_t(cycles) * 60);
    EXPECT_GE(audio.callsRecorded(), playsAtStart + cycles) << "every close clicked";
    EXPECT_LE(mostPlaying, playingAtStart + 2) << "the clicks end as they play";
    EXPECT_GT(audio.droppedCalls(), 0u);
    EXPECT_LE(audio.calls().size(), eng::AudioEngine::kCallRecordLimit);
}

}  // namespace
