/*
 * Makes textures that carry only a name and a pixel size, with no pixel data. Files go through a
 * cache service that owns one texture per path, while fromImage makes an uncached, autoreleased
 * one that the caller must retain to keep. When a file cannot be loaded, the run's mode decides
 * between null and a substitute.
 */
#include "platform/engine/Texture.h"

#include <map>

#include "platform/engine/AssetRead.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"

namespace eng {

// Textures made from files, by name, for the life of the runtime.
class TextureCache : public Service {
public:
    Texture* find(const std::string& path) {
        auto it = textures_.find(path);
        return it == textures_.end() ? nullptr : it->second.get();
    }

    Texture* load(const std::string& path) {
        if (Texture* t = find(path)) return t;
        std::string bytes;
        Image img;
        // Only the header is read, since the size is all a texture needs from the image.
        bool read = assetread::read(path, bytes, Image::kHeaderBytes);
        if (read && img.decode(bytes.data(), bytes.size()))
            return keep(path, Size(float(img.width()), float(img.height())), false);
        if (!assetread::lenient()) {
            log("Texture: cannot load \"%s\"%s", path.c_str(), read ? " (not a PNG)" : "");
            assetread::noteRefused("image", path);
            // Nothing is cached here, so the next call for this path tries the file again.
            return nullptr;
        }
        assetread::noteSubstitute("image", path);
        // The substitute is cached too, so later calls return it without reading the file or
        // noting it again.
        return keep(path, Size(64, 64), true);
    }

private:
    Texture* keep(const std::string& path, const Size& s, bool substitute) {
        auto* t = new Texture();
        t->name_ = path;
        t->size_ = s;
        t->substitute_ = substitute;
        textures_[path] = RefPtr<Texture>(t);
        t->release();  // the cache's reference is the only one
        return t;
    }
    std::map<std::string, RefPtr<Texture>> textures_;
};

Texture* Texture::fromImage(const Image* image, const std::string& name) {
    if (!image || !image->valid()) {
        log("Texture: no image for \"%s\"", name.c_str());
        return nullptr;
    }
    auto* t = new Texture();
    t->name_ = name;
    t->size_ = Size(float(image->width()), float(image->height()));
    t->autorelease();
    return t;
}

Texture* Texture::fromFile(const std::string& path) { return Runtime::get().service<TextureCache>().load(path); }

Texture* Texture::cached(const std::string& path) { return Runtime::get().service<TextureCache>().find(path); }

}  // namespace eng
