// Textures: a name and the image's size. Files are cached by name.
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

namespace eng {

class Image;

class Texture : public Ref {
public:
    // A texture from a decoded header; the name is what dumps show ("" is allowed).
    static Texture* fromImage(const Image* image, const std::string& name = "");
    // From an asset file, cached. A missing or unreadable file is null in
    // strict runs and a 64 x 64 stand-in in lenient ones.
    static Texture* fromFile(const std::string& path);
    // The cached texture of a file, or null (no load, no log).
    static Texture* cached(const std::string& path);

    const std::string& name() const { return name_; }
    const Size& size() const { return size_; }
    bool isSubstitute() const { return substitute_; }

private:
    friend class TextureCache;
    std::string name_;
    Size size_;
    bool substitute_ = false;
};

}  // namespace eng
