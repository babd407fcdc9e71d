// The panel openers a test waits for, written down as the panel manager
// reports their calls ("ShowConfirmAction(14, 500, ...)"): those that start
// with one of the prefixes, in order. The test clears the observer after.
#pragma once

#include <string>
#include <vector>

#include "Classes/Panels/PanelManager.h"

namespace eng::test {

inline void RecordOpeners(std::vector<std::string>& into, std::vector<std::string> prefixes) {
    PanelManager::GetInstance()->SetOpenerObserver([&into, prefixes = std::move(prefixes)](const std::string& call) {
        for (const std::string& p : prefixes)
            if (call.rfind(p, 0) == 0) {
                into.push_back(call);
                return;
            }
    });
}

}  // namespace eng::test
