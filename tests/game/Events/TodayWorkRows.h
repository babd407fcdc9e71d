// What the to-do popup and its settings show in their lists, read from the
// nodes: the rows of the named list top down, one of them, and the items
// the popup's rows carry (their row nodes' tags).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ListView.h"
#include "platform/engine/Widget.h"
#include "tests/support/PanelFind.h"

namespace today_work_rows_test {

inline std::vector<eng::ui::Widget*> rows(const eng::Node* panel, const std::string& list = "list") {
    auto* view = eng::test::FindNode<eng::ui::ListView>(panel, list);
    return view ? view->items() : std::vector<eng::ui::Widget*>();
}

// Null past the rows.
inline eng::ui::Widget* row(const eng::Node* panel, size_t i, const std::string& list = "list") {
    const std::vector<eng::ui::Widget*> all = rows(panel, list);
    return i < all.size() ? all[i] : nullptr;
}

inline std::vector<int> listed(const eng::Node* popup) {
    std::vector<int> out;
    for (eng::ui::Widget* item : rows(popup))
        if (eng::Node* node = eng::test::FindNode(item, "rowNode")) out.push_back(node->tag());
    return out;
}

}  // namespace today_work_rows_test
