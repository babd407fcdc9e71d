// Costume rows of the costume tests' own, loaded over the fixture tables,
// and the costume list as the game receiver hands it to the world.
#pragma once

#include <tinyxml2.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/TableFixtures.h"

namespace costume_rows {

using fixtures::XmlTable;

// The rows added to the table of that type; in place of it when fresh.
inline void loadInto(int type, int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const XmlTable& t,
                     bool fresh = true) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    if (fresh) data->ClearData(type);
    const std::string text = t.text();
    tinyxml2::XMLDocument doc;
    doc.Parse(text.c_str(), text.size());
    (data->*loader)(doc, false);
}

// Costumes 1 (normal), 3 (rare), 5 (unique), 9 (normal) switched on, 7 off;
// 3 gives hp 120, weight 3 and dodge 1.5; 9 gives hp recovery 15 and
// critical probability 2.5; 5's icon name "ab" is shorter than ".png".
inline void costumeRows() {
    XmlTable c;
    auto row = [&](int id, const char* grade, bool on, const std::string& icon) {
        c.record({{"data_id", std::to_string(id)}, {"equipment_grade", grade}, {"on_off_setting", on ? "y" : "n"},
                  {"name_alias", "COSTUME_NAME_" + std::to_string(id)}, {"icon_img", icon}});
    };
    row(1, "EQUIPMENT_GRADE_NORMAL", true, "costume_1.png");
    row(3, "EQUIPMENT_GRADE_RARE", true, "costume_3.png");
    row(5, "EQUIPMENT_GRADE_UNIQUE", true, "ab");
    row(7, "EQUIPMENT_GRADE_NORMAL", false, "costume_7.png");
    row(9, "EQUIPMENT_GRADE_NORMAL", true, "costume_9.png");
    loadInto(COMMON_DATA_TYPE_COSTUME, &CommonData::LoadCostume, c);
    XmlTable a;
    a.record({{"costume_id", "1"}});
    a.record({{"costume_id", "3"}, {"hp", "120"}, {"weight", "3"}, {"dodge", "1.5"}});
    a.record({{"costume_id", "5"}});
    a.record({{"costume_id", "7"}, {"hp", "500"}});
    a.record({{"costume_id", "9"}, {"hp_recovery", "15"}, {"critical_prob", "2.5"}});
    loadInto(COMMON_DATA_TYPE_COSTUME_ABILITY, &CommonData::LoadRows<COMMON_DATA_TYPE_COSTUME_ABILITY>, a);
}

inline void costumeList(std::initializer_list<std::pair<int16_t, int8_t>> held) {
    PacketBuilder b(GameMessage::CostumeListNotify);
    b.i16(int16_t(held.size()));
    for (const auto& h : held) b.i16(h.first).i8(h.second);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

}  // namespace costume_rows
