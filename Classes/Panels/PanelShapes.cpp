#include "Classes/Panels/PanelShapes.h"

#include "framework/Base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

std::vector<PanelBase*> BuildChildPanels(PanelBase* owner, const std::vector<ChildPanelRow>& rows) {
    std::vector<PanelBase*> out(rows.size(), nullptr);
    if (!owner) return out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ChildPanelRow& row = rows[i];
        eng::Node* parent = row.under.empty() ? owner : owner->Named(row.under);
        PanelBase* child = parent && row.make ? row.make() : nullptr;
        if (!child) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,child panel row %zu (%s) not built, node:%s", LOG_SRC, i,
                       row.name.c_str(), row.under.c_str());
            continue;
        }
        child->Init(parent);
        child->setName(row.name);
        owner->addChildPanel(child);
        out[i] = child;
    }
    return out;
}

void TabWindow::Build(PanelBase* owner, eng::Node* strip, eng::Node* pages, const TabStrip& look,
                      std::vector<Tab> tabs) {
    if (owner_ || !owner || !strip) return;
    owner_ = owner;
    pages_ = pages ? pages : owner;
    tabs_ = std::move(tabs);
    made_.assign(tabs_.size(), nullptr);
    std::vector<NodeRow> rows;
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const int tab = int(i);
        const eng::Vec2 at = look.first + eng::Vec2(look.step.x * float(i), look.step.y * float(i));
        const int button = AddRow(rows, ButtonRow(look.closed, {0, 0}, 10, [this, tab](eng::ui::Button*) {
            if (!guard_ || guard_(tab)) Select(tab);
        }).Disabled(look.open).Offset(at.x, at.y).Size(look.size).Scale(look.scale).Name("tab" + std::to_string(i)));
        AddRow(rows, LabelRow(tabs_[i].caption, look.captionSize, look.captionAt, 1).Under(button).Alias()
                         .Outline().Align(eng::TextHAlignment::CENTER));
    }
    BuiltNodes n = BuildNodes(strip, rows, owner);
    bar_.SetColours(look.openCaption, look.closedCaption);
    for (size_t i = 0; i < tabs_.size(); ++i)
        bar_.Add(dynamic_cast<eng::ui::Button*>(n[2 * i]), dynamic_cast<eng::Label*>(n[2 * i + 1]));
    bar_.Refresh();
}

PanelBase* TabWindow::Page(int tab) const {
    return tab >= 0 && size_t(tab) < made_.size() ? made_[size_t(tab)] : nullptr;
}

bool TabWindow::Select(int tab) {
    const int before = bar_.Current();
    if (!bar_.Select(tab)) return false;
    if (PanelBase* old = Page(before)) old->HidePanel(false);
    if (PanelBase* page = Make(tab)) page->ShowPanel();
    if (onSelect_) onSelect_(tab);
    return true;
}

PanelBase* TabWindow::Make(int tab) {
    if (tab < 0 || size_t(tab) >= made_.size()) return nullptr;
    PanelBase*& page = made_[size_t(tab)];
    if (!page && tabs_[size_t(tab)].makePage) {
        page = tabs_[size_t(tab)].makePage();
        if (page) {
            page->Init(pages_);
            owner_->addChildPanel(page);
        }
    }
    return page;
}

void TabWindow::ShowCurrent() {
    if (PanelBase* page = Page(bar_.Current())) page->ShowPanel();
}
