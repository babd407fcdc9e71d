// One pair of columns of the flappy game, the upper one flipped, crossing the
// screen from right to left again and again at a new height each time. The
// root belongs to the owner's scene graph; the pictures to the root.
#pragma once

#include <vector>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class HurdleColumn {
public:
    static constexpr int kPictureCount = 6;  // "Flappy_Column_1.png" .. 6
    static constexpr float kGapOffset = 475.0f;
    static constexpr float kCrossingSeconds = 3.9f;
    static constexpr int kHeightRange = 140;
    static constexpr float kStartSpeed = 250.0f;

    HurdleColumn() = default;
    ~HurdleColumn();
    HurdleColumn(const HurdleColumn&) = delete;
    HurdleColumn& operator=(const HurdleColumn&) = delete;

    // False for a null parent. Makes the root and, the first time, the two
    // pictures; every call puts the root back at the middle of the screen.
    bool Init(eng::Node* parent);
    // Two new pictures, drawn as Init draws them.
    void ChangeColumnImage();
    void setRootPositionYRandom();
    void SetIsPass(bool pass) { pass_ = pass; }
    bool IsPass() const { return pass_; }
    // The endless crossing on the root; a crossing ends at x = 0, then the
    // column takes new pictures, a new height, no pass, and goes on from 1.2 W.
    void RunMoveAction();
    // Each picture's box with its origin in world space, in list order.
    std::vector<eng::Rect> GetColumnsRect() const;

    eng::Node* GetRoot() const { return root_; }
    const std::vector<eng::Sprite*>& GetPictures() const { return pictures_; }
    float GetSpeed() const { return speed_; }
    void AddSpeed(float v) { speed_ += v; }

private:
    // Reseeds rand() from the clock's whole seconds, then the upper and the
    // lower picture's numbers.
    static void drawNumbers(int& upper, int& lower);

    eng::Node* root_ = nullptr;
    std::vector<eng::Sprite*> pictures_;
    float gap_ = kGapOffset;
    float speed_ = kStartSpeed;
    bool pass_ = false;
};
