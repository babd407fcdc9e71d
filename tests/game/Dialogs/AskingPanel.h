// A panel that asks for one of its own dialogs, as the equipment detail
// panel asks for the disassembly dialog: it holds the dialog and takes it
// down when it goes.
#pragma once

#include <cstdint>

#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Dialogs/OwnedDialog.h"
#include "Classes/Panels/PanelBase.h"

namespace eng::test {

template <class D>
class AskingPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachAt(parent, 110);
        rootNode = this;
    }
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override {}
    // The dialog about that piece, shown.
    D* Ask(int64_t instanceId) {
        D* d = dialog.Get(this, parent());
        if (!d) return nullptr;
        d->SetData(instanceId);
        d->ShowPanel();
        return d;
    }
    OwnedDialog<D> dialog;
};

}  // namespace eng::test
