// The fan-out's route table against the routing rules as the game defines
// them by number: every type in every scene, with and without the lobby
// marks of the costume and stamp lists.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Classes/App/FanOutRoutes.h"

namespace {

// What one packet type should do. The default value means that nobody receives it, which is the
// expected result for every type the table below does not mention.
struct Expected {
    std::set<int> scenes;  // scene types whose scene takes it
    bool panels = false;
    int gate = 0;  // 1: waits for the costume mark, 2: for the stamp mark
};

// Builds the expected table apart from the code under test, so a route changed there must be
// changed here too. The vector has one entry for each 16-bit value, so a type can index it
// directly.
std::vector<Expected> expectedRoutes() {
    std::vector<Expected> byType(65536);
    // Inserts into the set and does not replace it, so a type may appear in several calls and
    // collects all their scenes.
    auto scene = [&](std::initializer_list<int> types, std::initializer_list<int> sceneTypes) {
        for (int t : types) byType[t].scenes.insert(sceneTypes);
    };
    scene({8, 43, 537, 10038}, {1});
    scene({458}, {2});
    // The refused login and settings load, so the lobby can offer entering again.
    scene({15, 459}, {2});
    scene({10036}, {3});
    scene({11, 12, 10049, 10050, 10051}, {4});
    scene({14, 2009}, {2, 4});
    scene({296}, {4, 5});
    const int worldScene[] = {
        20, 37, 40, 45, 48, 51, 57, 60, 63, 73, 77, 81, 110, 118, 123, 125, 128, 139, 141, 164, 167, 171, 187, 199,
        210, 218, 219, 220, 224, 227, 252, 255, 267, 275, 282, 283, 284, 288, 290, 293, 299, 300, 311, 314, 317,
        319, 322, 325, 329, 331, 334, 350, 353, 356, 359, 363, 366, 372, 375, 377, 396, 398, 416, 433, 445, 447,
        451, 452, 461, 463, 467, 480, 485, 487, 491, 495, 499, 503, 504, 510, 514, 516, 522, 531, 542, 543, 544,
        559, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2030, 2031, 2033, 2034, 2036, 2038, 2039, 2042, 2045, 2047,
        2048, 2049, 2051, 2053, 2055, 10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10010, 10013,
        10014, 10020, 10021, 10023, 10024, 10028, 10029, 10030, 10031, 10035, 10039, 10040, 10044, 10045, 10046,
        10048, 10052, 10053,
    };
    const int panels[] = {
        22, 25, 66, 70, 83, 86, 89, 90, 93, 94, 97, 101, 102, 105, 112, 146, 177, 190, 193, 213, 214, 216, 222, 235,
        240, 269, 305, 336, 338, 339, 342, 343, 369, 379, 385, 388, 392, 403, 406, 409, 413, 420, 423, 426, 429,
        439, 441, 443, 449, 453, 469, 473, 478, 506, 512, 528, 534, 552, 555, 557, 2058, 10009, 10011, 10012, 10015,
        10016, 10017, 10018, 10019, 10022, 10025, 10026, 10027, 10032, 10033, 10034, 10037, 10042, 10043, 10047,
        10056,
    };
    const int panelsAndWorldScene[] = {
        72, 161, 237, 286, 332, 360, 382, 390, 400, 418, 438, 444, 471, 525, 561, 2019, 10041,
    };
    // The counts catch a number dropped or added while editing the lists. EXPECT is used because
    // ASSERT returns without a value and would not compile in a function that returns a vector.
    EXPECT_EQ(std::size(worldScene), 139u);
    EXPECT_EQ(std::size(panels), 81u);
    EXPECT_EQ(std::size(panelsAndWorldScene), 17u);
    for (int t : worldScene) byType[t].scenes.insert(5);
    for (int t : panels) byType[t].panels = true;
    for (int t : panelsAndWorldScene) {
        byType[t].panels = true;
        byType[t].scenes.insert(5);
    }
    // Type 250 goes to the panels alone and waits for the costume mark. Type 394 goes to the
    // panels and to scene 5, and both receivers wait for the stamp mark.
    byType[250].panels = true;
    byType[250].gate = 1;
    byType[394].panels = true;
    byType[394].scenes.insert(5);
    byType[394].gate = 2;
    return byType;
}

TEST(FanOutRoutes, EveryTypeInEverySceneMatchesTheRules) {
    const std::vector<Expected> expected = expectedRoutes();
    int mismatches = 0;
    for (int type = 0; type < 65536; ++type) {
        const Expected& e = expected[type];
        // Runs one step past both ends of the scenes named in the table, so -1, 0 and 6 must yield
        // no scene delivery for any type.
        for (int sceneType = -1; sceneType <= 6; ++sceneType) {
            // The two low bits hold the marks: 0 is neither, 1 costume, 2 stamp, 3 both. A gated
            // type must ignore the other mark, so 394 stays closed at 1 and opens at 2 and 3.
            for (int marks = 0; marks < 4; ++marks) {
                bool costume = marks & 1, stamp = marks & 2;
                bool open = e.gate == 0 || (e.gate == 1 && costume) || (e.gate == 2 && stamp);
                bool wantPanels = e.panels && open;
                // Only gate 2 holds back the scene. Gate 1 needs no term here because its single
                // type has no scenes in the table.
                bool wantScene = e.scenes.count(sceneType) > 0 && (e.gate != 2 || stamp);
                FanOutTargets got = FanOutTargetsOf(uint16_t(type), SceneType(sceneType), costume, stamp);
                if (got.panels != wantPanels || got.scene != wantScene) {
                    // The loops make 65536 x 8 x 4 = 2097152 checks, so just the first 20
                    // mismatches are printed. The count goes on and the final check reports the
                    // full number.
                    if (++mismatches <= 20)
                        ADD_FAILURE() << "type " << type << " scene " << sceneType << " marks " << marks
                                      << ": panels " << got.panels << " scene " << got.scene;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
