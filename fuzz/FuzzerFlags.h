// Flags a target gives libFuzzer ahead of the command line's, which may
// still say otherwise (the later flag wins). For LLVMFuzzerInitialize.
#pragma once

#include <initializer_list>
#include <vector>

namespace fuzzing {

// The entropic schedule counts a feature as rare until it was seen 255
// times, and for every new feature and every sighting of a rare one walks
// the list of rare features and the inputs that hold them: with a game's
// tens of thousands of features that walk was most of an input's time. Rare
// ends at the first sighting after the one that found it (at 8 the walk was
// still a quarter of the world dispatch's time, and the coverage reached in
// 30 s no higher).
inline char kRareOnlyOnce[] = "-entropic_feature_frequency_threshold=1";

// A target whose fixture keeps what the messages made across inputs (scene
// nodes, the models' lists, panels) would have libFuzzer scan the whole heap
// after every input that allocated more than it freed, until it gives up by
// itself after a thousand; the sanitizer's leak check at the end of the run
// stays.
inline char kNoLeakScanPerInput[] = "-detect_leaks=0";

inline void PrependFlags(int* argc, char*** argv, std::initializer_list<char*> flags) {
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), flags.begin(), flags.end());
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
}

}  // namespace fuzzing
