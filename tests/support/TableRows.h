// Rows a test adds to the loaded tables of a running game, through a
// table's loader or as rows of its type; they stand beside the rows it holds.
#pragma once

#include <tinyxml2.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "tests/support/TableFixtures.h"

namespace eng::test {

using TableFields = std::vector<std::pair<std::string, std::string>>;

inline void AddTableRows(int (CommonData::*load)(tinyxml2::XMLDocument&, bool), const fixtures::XmlTable& rows) {
    tinyxml2::XMLDocument doc;
    const std::string text = rows.text();
    doc.Parse(text.c_str(), text.size());
    (GameData::GetInstance()->GetCommonData()->*load)(doc, false);
}
inline fixtures::XmlTable OneRecord(const TableFields& fields) {
    fixtures::XmlTable t;
    t.record();
    for (const auto& [name, value] : fields) t.field(name, value);
    return t;
}
inline void AddTableRows(int type, const fixtures::XmlTable& rows) {
    tinyxml2::XMLDocument doc;
    const std::string text = rows.text();
    doc.Parse(text.c_str(), text.size());
    GameData::GetInstance()->GetCommonData()->LoadRows(type, doc, false);
}
inline void AddTableRow(int type, const TableFields& fields) { AddTableRows(type, OneRecord(fields)); }

}  // namespace eng::test
