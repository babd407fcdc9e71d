/*
 * Builds skeleton nodes either straight from their files or from the data of a template kept in a
 * map. Both paths meet in the same null check and first update. The templates live as long as the
 * manager.
 */
#include "Classes/App/SpineManager.h"

#include <cstdio>

#include "framework/Base/Log.h"
#include "platform/engine/Core.h"
#include "platform/skeleton/SkeletonNode.h"

SpineManager::SpineManager() = default;

SpineManager::~SpineManager() {
    // Once the engine is gone the templates are no longer touched; only the map is emptied.
    if (eng::runtimeExists())
        for (auto& entry : templates_) entry.second->release();
    templates_.clear();
}

skel::SkeletonNode* SpineManager::CreateWithBinary(const std::string& skeletonFile, const std::string& atlasFile,
                                                   float scale, bool useCache) {
    skel::SkeletonNode* node = nullptr;
    if (!useCache) {
        node = skel::SkeletonNode::fromFile(skeletonFile, atlasFile, scale);
    } else {
        char decimals[64];
        std::snprintf(decimals, sizeof decimals, "%.2f", double(scale));
        // "%s%.2f": the name up to its first zero byte, then the scale.
        std::string key = std::string(skeletonFile.c_str()) + decimals;
        auto it = templates_.find(key);
        skel::SkeletonNode* templ = nullptr;
        if (it != templates_.end()) {
            templ = it->second;
        } else {
            templ = skel::SkeletonNode::fromFile(skeletonFile, atlasFile, scale);
            if (templ) {
                // The map holds this reference across frames; the destructor gives it back. A
                // failed read is not stored, so the next call tries the files again.
                templ->retain();
                templates_[key] = templ;
            }
        }
        if (templ) node = skel::SkeletonNode::fromData(templ->data(), false);
    }
    if (!node) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to create skeleton, file:%s, atlas:%s", LOG_SRC,
                   skeletonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }
    // Applies the starting pose before the caller shows the node.
    node->update(0);
    return node;
}
