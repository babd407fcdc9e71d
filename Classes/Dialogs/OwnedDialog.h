// A dialog a panel builds on first use and keeps for reuse, outside the
// manager's slots (the inventory's consumable sale). It lives on a node the
// owner names, often not the owner itself (the owner's parent, the UI
// root), so it would not go with the owner's nodes: the holder, a member of
// the owner, hides and removes it when the owner goes.
//
//   OwnedDialog<SellGroceryPanel> sellGrocery_;
//   SellGroceryPanel* d = sellGrocery_.Get(this, parent());
#pragma once

#include <string>

#include "Classes/Panels/PanelBase.h"
#include "platform/engine/Core.h"
#include "platform/engine/Ref.h"

template <class D>
class OwnedDialog {
public:
    OwnedDialog() = default;
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;
    ~OwnedDialog() { Release(); }

    // The dialog, built on parent and listed among owner's child panels (so
    // it hides with the owner) the first time, with its window picture when
    // one is named; null when it cannot be made.
    D* Get(PanelBase* owner, eng::Node* parent, bool oneButton = false, const std::string& windowPicture = "") {
        if (dialog_) return dialog_.get();
        if (!owner || !parent) return nullptr;
        D* d = eng::create<D>();
        if (!d) return nullptr;
        d->SetOneButton(oneButton);
        if (!windowPicture.empty()) d->SetWindowPicture(windowPicture);
        d->Init(parent);
        owner->addChildPanel(d);
        dialog_ = d;
        return d;
    }
    // The dialog when built, else null.
    D* Peek() const { return dialog_.get(); }

private:
    // With the owner (whose child list names it): hidden and taken off its parent; freed at the end of the frame, so a
    // dialog whose own handler got its owner closed is not freed under it.
    void Release() {
        if (!dialog_) return;
        D* d = dialog_.get();
        d->HidePanel(false);
        eng::releaseAtFrameEnd(d);
        dialog_.reset();
    }

    eng::RefPtr<D> dialog_;
};
