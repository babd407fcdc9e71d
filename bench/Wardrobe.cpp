// The wardrobe tab over 300 costume rows: built (Init) and shown (the list
// filled and sorted, the cells the grid shows built, fifteen nodes each, and
// filled). The baseline, in the same run, makes the nodes the shown tab has,
// of the same kinds with the same texts, pictures, places and sizes, straight
// through the engine under a parent, and lets them go.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Costume/CharacterCostumePanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Scenes/SceneType.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "bench/PlainNodes.h"
#include "framework/Base/Log.h"
#include "platform/engine/Node.h"
#include "tests/support/GameInScene.h"
#include "tests/support/TableFixtures.h"

namespace {

constexpr int kCostumeRows = 300;

void loadWardrobeRows() {
    fixtures::XmlTable c, a;
    const char* const grades[] = {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE",
                                  "EQUIPMENT_GRADE_LEGEND"};
    for (int i = 1; i <= kCostumeRows; ++i) {
        const std::string n = std::to_string(i);
        c.record({{"data_id", n}, {"equipment_grade", grades[i % 4]}, {"on_off_setting", "y"},
                  {"name_alias", "COSTUME_NAME_" + n}, {"icon_img", "costume_" + n + ".png"}});
        a.record({{"costume_id", n}, {"hp", std::to_string(i)}, {"dodge", "1.5"}});
    }
    CommonData* data = GameData::GetInstance()->GetCommonData();
    auto load = [data](int type, int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const fixtures::XmlTable& t) {
        data->ClearData(type);
        const std::string text = t.text();
        tinyxml2::XMLDocument doc;
        doc.Parse(text.c_str(), text.size());
        (data->*loader)(doc, false);
    };
    load(COMMON_DATA_TYPE_COSTUME, &CommonData::LoadCostume, c);
    load(COMMON_DATA_TYPE_COSTUME_ABILITY, &CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_ABILITY>, a);
}

// The nodes one wardrobe makes to show, taken down once.
std::vector<NodeRecord> wardrobeNodes(eng::Node* scene) {
    auto* tab = eng::create<CharacterCostumePanel>();
    tab->Init(scene);
    tab->ShowPanel();
    std::vector<NodeRecord> nodes = TakeDown(tab);
    tab->removeFromParent();
    return nodes;
}

void BM_WardrobeBaseline(benchmark::State& state) {
    Log::SetDebugEnabled(false);
    {
        eng::test::GameInScene game(SceneType::World);
        loadWardrobeRows();
        const std::vector<NodeRecord> nodes = wardrobeNodes(game.scene());
        for (auto _ : state) {
            eng::Node* parent = MakePlainNodes(game.scene(), nodes);
            benchmark::DoNotOptimize(parent);
            parent->removeFromParent();
            game.h.step(1);
        }
        state.SetLabel(std::to_string(nodes.size()) + " nodes made plainly");
    }
    Log::SetDebugEnabled(true);
}
BENCHMARK(BM_WardrobeBaseline);

void BM_Wardrobe(benchmark::State& state) {
    Log::SetDebugEnabled(false);
    {
        eng::test::GameInScene game(SceneType::World);
        loadWardrobeRows();
        for (auto _ : state) {
            auto* tab = eng::create<CharacterCostumePanel>();
            tab->Init(game.scene());
            tab->ShowPanel();
            benchmark::DoNotOptimize(tab->CellCount());
            tab->removeFromParent();
            game.h.step(1);
        }
        state.SetLabel("Init and a show over 300 costume rows");
    }
    Log::SetDebugEnabled(true);
}
BENCHMARK(BM_Wardrobe);

}  // namespace

BENCHMARK_MAIN();
