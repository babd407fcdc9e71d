// The friends window's register tab: a name typed (or handed on from the
// chat's action menu) is sent a friend request by name (88). The name is kept
// until it is sent, refused for a forbidden word or replaced.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/TextEntry.h"

class FriendRegisterPanel : public PanelBase {
public:
    // The longest name the request's field carries whole.
    static constexpr size_t kMaxNameBytes = 24;

    void Init(eng::Node* frame) override;
    void ShowPanel() override { ShowEmbedded(); }

    void SetData(const std::string& name);
    const std::string& Name() const { return name_; }
    const TextEntry& Entry() const { return entry_; }

private:
    void confirm();
    void clearName();

    eng::Node* frame_ = nullptr;
    TextEntry entry_;
    std::string name_;
};
