// How a label's text is drawn, read from its own dump line: the fields from
// its font size on ("fs=60 outline=255,255,255,255/4 bold italic
// glow=0,0,0,255"), so a test of a panel's look compares the size, outline,
// bold, italic, glow and box at once and leaves out place, colour and text.
#pragma once

#include <string>

#include "platform/engine/Dump.h"
#include "platform/engine/Label.h"

namespace eng::test {

// "<none>" for a null label, "" for a line without a font size.
inline std::string TextStyleOf(const eng::Label* label) {
    if (!label) return "<none>";
    DumpOptions own;
    own.depth = 0;
    std::string line = dumpTree(label, own);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    // The last one: the quoted text before it may hold the same letters.
    const size_t at = line.rfind(" fs=");
    return at == std::string::npos ? "" : line.substr(at + 1);
}

}  // namespace eng::test
