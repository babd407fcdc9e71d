/*
 * Shows the downloaded event picture as a popup, reading the file anew on each opening. Init
 * builds the backdrop and the closing button once and leaves them hidden; ShowPanel then loads the
 * picture through UpdateUi before anything becomes visible. loadEventImg returns nothing, so
 * loadFailed_ carries its outcome back, and no method here clears that flag.
 */
#include "Classes/Events/EventImagePanel.h"

#include "Classes/Events/EventImage.h"
#include "Classes/Panels/PanelKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtilities.h"
#include "platform/engine/Image.h"
#include "platform/engine/Texture.h"

void EventImagePanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachCounted(parent);
    // The device's size, as the game manager keeps it from the view.
    const eng::GlView* view = eng::engine().glView();
    // Without a view the visible size stands in, so the backdrop still gets a size.
    const eng::Size device = view ? view->frameSize() : eng::Size(VisibleSize().w, VisibleSize().h);
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("black.png", Points(device.width, device.height), {0.5f, 0.5f}, 110).Name("eventPopupBackdrop"),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(0).Size(Points(device.width, device.height))
            .Closes().Name("eventPopupTap"),
    }, this);
    backdrop_ = n[0];
    rootNode = backdrop_;
    HidePanel(false);
}

bool EventImagePanel::isEventImageFileExist() {
    const std::string path = EventImage::PicturePath();
    return !path.empty() && eng::FileUtilities::get().exists(path);
}

void EventImagePanel::ShowPanel() {
    // The test of backdrop_ also guards loadEventImg, which places the picture on it without a
    // test of its own.
    if (!backdrop_ || isVisible() || !isEventImageFileExist()) return;
    UpdateUi(0);
    if (loadFailed_) {
        HidePanel(false);
        return;
    }
    setVisible(true);
    touchEnable(true);
}

void EventImagePanel::UpdateUi(float) { loadEventImg(); }

void EventImagePanel::loadEventImg() {
    const std::string path = EventImage::PicturePath();
    eng::FileUtilities& files = eng::FileUtilities::get();
    if (path.empty() || !files.exists(path)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,file not exists, fileName:%s", LOG_SRC, path.c_str());
        loadFailed_ = true;
        return;
    }
    std::vector<uint8_t> bytes;
    if (!files.readData(path, bytes) || bytes.empty()) {
        // An unreadable or empty file is deleted, so isEventImageFileExist turns false for it; one
        // that fails to decode further down stays on disk.
        files.remove(path);
        loadFailed_ = true;
        return;
    }
    auto* image = eng::create<eng::Image>();
    if (!image || !image->decode(bytes.data(), bytes.size())) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Event Image nLen : %d", LOG_SRC, int(bytes.size()));
        loadFailed_ = true;
        return;
    }
    eng::Texture* texture = eng::Texture::fromImage(image, EventImage::PictureName());
    eng::Sprite* sprite = texture ? eng::Sprite::fromTexture(texture) : nullptr;
    if (!sprite) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Event Image Panel : Setting EventImage to Texture2D is Fail", LOG_SRC);
        loadFailed_ = true;
        return;
    }
    // The former picture goes only now, when its successor is ready, so a failed load leaves it in
    // place. Order 120 puts the new one above the tap button's 100.
    if (picture_) picture_->removeFromParent();
    picture_ = sprite;
    picture_->setName("eventPopupPicture");
    picture_->setPosition(FractionOf(backdrop_, 0.5f, 0.5f));
    backdrop_->addChild(picture_, 120);
}
