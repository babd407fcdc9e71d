// Makes skeletal-animation nodes from binary skeleton files and atlases. On
// request a skeleton is read once per file and scale and later nodes share
// its data: the first read is kept as a template node that is never shown.
#pragma once

#include <map>
#include <string>

namespace skel {
class SkeletonNode;
}

class SpineManager {
public:
    SpineManager();
    // Releases every template.
    ~SpineManager();
    SpineManager(const SpineManager&) = delete;
    SpineManager& operator=(const SpineManager&) = delete;

    // A new node, advanced by 0 and not added anywhere (autoreleased). With
    // useCache the data is shared under the file name and the scale printed
    // with two decimals, so 1.0 and 1.004 share it. Null when the skeleton
    // cannot be made.
    skel::SkeletonNode* CreateWithBinary(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache);

private:
    std::map<std::string, skel::SkeletonNode*> templates_;
};
