// Prints the main road's scenario, as assets/testpeer/main.scenario holds it:
//   build/default/host/roadscenario > assets/testpeer/main.scenario
#include <cstdio>
#include <string>

#include "tests/support/MainRoad.h"

int main() {
    const std::string text = eng::test::MainRoadScenario();
    if (text.empty()) {
        std::fprintf(stderr, "roadscenario: assets/testpeer/road.scenario cannot be read\n");
        return 1;
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}
