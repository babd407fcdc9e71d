// Prints a road's scenario, as the checked-in files hold it:
//   build/default/host/roadscenario > assets/testpeer/main.scenario
//   build/default/host/roadscenario new-player > assets/testpeer/newplayer-road.scenario
//   build/default/host/roadscenario field > assets/testpeer/field-road.scenario
#include <cstdio>
#include <string>

#include "tests/support/MainRoad.h"

int main(int argc, char** argv) {
    // No argument means the main road.
    const std::string road = argc > 1 ? argv[1] : "main";
    if (argc > 2 || (road != "main" && road != "new-player" && road != "field")) {
        std::fprintf(stderr, "usage: roadscenario [main|new-player|field]\n");
        return 2;
    }
    // The check above leaves three names, so the last arm can only be "new-player".
    const std::string text = road == "main"       ? eng::test::MainRoadScenario()
                             : road == "field"    ? eng::test::FieldRoadScenario()
                                                  : eng::test::NewPlayerRoadScenario();
    // An empty text is the sign of failure. Nothing has gone to standard output by then, only a
    // message to standard error, and the code 1 differs from the 2 of a usage error.
    if (text.empty()) {
        std::fprintf(stderr, "roadscenario: assets/testpeer/road.scenario, newplayer.scenario or field.scenario cannot be read\n");
        return 1;
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}
