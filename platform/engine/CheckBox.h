// A check box: five pictures (background, selected background, cross, and
// the disabled background and cross). A touch released on it toggles it and
// reports the change after the touch's ENDED; setSelected from code raises
// no event. Its size follows the background picture.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Widget.h"

namespace eng::ui {

enum class CheckBoxEventType { SELECTED = 0, UNSELECTED = 1 };

class CheckBox : public Widget {
public:
    using ChangeCallback = std::function<void(Ref* sender, CheckBoxEventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureType type = TextureType::FILE);
    bool init() override;
    bool init(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
              const std::string& backgroundDisabled, const std::string& crossDisabled, TextureType type);

    // Missing pictures log (strict) or stand in (lenient); the box is made either way.
    void setImages(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                   const std::string& backgroundDisabled, const std::string& crossDisabled,
                   TextureType type = TextureType::FILE);
    const std::string& backgroundImage() const { return images_[0]; }
    const std::string& crossImage() const { return images_[2]; }
    const std::string& backgroundSelectedImage() const { return images_[1]; }
    const std::string& backgroundDisabledImage() const { return images_[3]; }
    const std::string& crossDisabledImage() const { return images_[4]; }

    void setSelected(bool on) { selected_ = on; }
    bool isSelected() const { return selected_; }
    void onChange(ChangeCallback fn) { change_ = std::move(fn); }

    void setContentSize(const Size& s) override;
    Size defaultSize() const override { return bgSize_; }
    void describe(Dump& d) const override;

protected:
    void releasedInside(Touch* t) override;
    void fixedSizeChanged() override;

private:
    void applySize();
    std::string images_[5];
    TextureType type_ = TextureType::FILE;
    Size bgSize_, customSize_;
    bool hasCustomSize_ = false;
    bool selected_ = false;
    ChangeCallback change_;
};

}  // namespace eng::ui
