// The friends window's request and recommended tabs, built the same way: a
// row per record of their list in the friend model (at most 30 requests, 10
// recommendations) with the league icon, name and points and the row's
// buttons. Requests are refused (96) or accepted (92); a recommended player
// is sent a friend request (88).
#pragma once

#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Social/FriendTabBase.h"

class FriendManager;

class FriendAskTabBase : public FriendTabBase {
public:
    void Init(eng::Node* frame) override;
    void UpdateUi(float dt) override;

    const RowPool& Rows() const { return rows_; }

protected:
    struct RowButton {
        const char* name;
        const char* caption;  // a text alias
        float x;
        void (*send)(int64_t userNo);
    };
    // What differs between the two tabs.
    virtual int rowCount() const = 0;
    virtual float listX() const = 0;
    virtual std::vector<RowButton> buttons() const = 0;
    virtual int recordCount(const FriendManager& fm) const = 0;
    virtual const ClientGamePacket::FriendRequestInfo* record(const FriendManager& fm, int index) const = 0;

private:
    void press(int buttonIndex, int row);

    RowPool rows_;
    std::vector<RowButton> buttons_;
};

class FriendRequestPanel : public FriendAskTabBase {
public:
    PANEL_HEARS(FriendRequestPanel)
    static constexpr int kRowCount = 30;

protected:
    int rowCount() const override { return kRowCount; }
    float listX() const override { return 0.502f; }
    std::vector<RowButton> buttons() const override;
    int recordCount(const FriendManager& fm) const override;
    const ClientGamePacket::FriendRequestInfo* record(const FriendManager& fm, int index) const override;
};

class FriendRecommendPanel : public FriendAskTabBase {
public:
    PANEL_HEARS(FriendRecommendPanel)
    static constexpr int kRowCount = 10;

protected:
    int rowCount() const override { return kRowCount; }
    float listX() const override { return 0.5f; }
    std::vector<RowButton> buttons() const override;
    int recordCount(const FriendManager& fm) const override;
    const ClientGamePacket::FriendRequestInfo* record(const FriendManager& fm, int index) const override;
};
