// Reading the recorded logs in tests. A game line is matched from its level
// word on ("ERROR,failed to connect lobby"), so the time and the source head
// ("GameManager.cpp,Connect,88,") never make a test brittle; the source head
// is kept apart for tests that ask which function wrote a line.
// Header-only, so every test binary can use it whatever layer it links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/Platform.h"
#include "platform/engine/Runtime.h"

namespace eng::test {

// How a wanted text is held against a recorded line.
enum class Match {
    Line,    // the whole line
    Prefix,  // its beginning
    Part,    // anywhere in it
};

inline bool matches(const std::string& line, const std::string& want, Match how) {
    switch (how) {
        case Match::Line: return line == want;
        case Match::Prefix: return line.compare(0, want.size(), want) == 0;
        case Match::Part: return line.find(want) != std::string::npos;
    }
    return false;
}

// One line of the platform log as tests read it.
struct LogLine {
    uint64_t frame = 0;
    std::string file;      // a game line's source file ("GameManager.cpp"), else empty
    std::string function;  // and its function
    std::string text;      // from the level word on; a line with no level word as it stands
};

inline bool levelWordAt(const std::string& t, size_t at) {
    for (const char* w : {"DEBUG,", "ERROR,", "CRASH,"})
        if (t.compare(at, 6, w) == 0) return true;
    return false;
}

// A game line reads "date time,file,function,line,LEVEL,message"; another
// line (the platform's own, a format with another head) is cut at its first
// level word, or kept whole.
inline LogLine parseLogLine(const plat::LogEntry& e) {
    LogLine l;
    l.frame = e.frame;
    const std::string& t = e.text;
    size_t comma[4];
    size_t at = 0;
    bool head = true;
    for (size_t& c : comma) {
        c = t.find(',', at);
        if (c == std::string::npos) {
            head = false;
            break;
        }
        at = c + 1;
    }
    if (head) {
        head = comma[3] > comma[2] + 1 && levelWordAt(t, comma[3] + 1);
        for (size_t i = comma[2] + 1; head && i < comma[3]; ++i) head = t[i] >= '0' && t[i] <= '9';
    }
    if (head) {
        l.file = t.substr(comma[0] + 1, comma[1] - comma[0] - 1);
        l.function = t.substr(comma[1] + 1, comma[2] - comma[1] - 1);
        l.text = t.substr(comma[3] + 1);
        return l;
    }
    size_t first = std::string::npos;
    for (const char* w : {",DEBUG,", ",ERROR,", ",CRASH,"}) {
        size_t p = t.find(w);
        if (p < first) first = p;
    }
    l.text = first == std::string::npos ? t : t.substr(first + 1);
    return l;
}

// Every line recorded so far, oldest first.
inline std::vector<LogLine> logLines() {
    std::vector<LogLine> out;
    for (const auto& e : plat::state().platformLog.entries()) out.push_back(parseLogLine(e));
    return out;
}

// "LEVEL,message" of the lines one function of one file wrote, oldest first.
inline std::vector<std::string> logLinesOf(const std::string& file, const std::string& function) {
    std::vector<std::string> out;
    for (auto& l : logLines())
        if (l.file == file && l.function == function) out.push_back(std::move(l.text));
    return out;
}

inline size_t logCount(const std::string& want, Match how = Match::Line) {
    size_t n = 0;
    for (const auto& l : logLines()) n += matches(l.text, want, how);
    return n;
}

inline bool logged(const std::string& want, Match how = Match::Line) { return logCount(want, how) > 0; }

// The frames in which a matching line was logged.
inline std::vector<uint64_t> logFrames(const std::string& want, Match how = Match::Line) {
    std::vector<uint64_t> out;
    for (const auto& l : logLines())
        if (matches(l.text, want, how)) out.push_back(l.frame);
    return out;
}

// The engine stand-in's own lines ("ERROR KeyValueStore: ..."), as they stand.
inline size_t engineLogCount(const std::string& want, Match how = Match::Line) {
    size_t n = 0;
    for (const auto& e : Runtime::get().engineLog()) n += matches(e.text, want, how);
    return n;
}

inline bool engineLogged(const std::string& want, Match how = Match::Line) { return engineLogCount(want, how) > 0; }

}  // namespace eng::test
