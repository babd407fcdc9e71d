// The skeleton cache, for the figures and views that make skeletons; null
// before the game manager exists. Defined with the controller
// (Classes/App/GameControllerServices.cpp).
#pragma once

#include <string>

namespace skel {
class SkeletonNode;
}
class SpineManager;

SpineManager* CurrentSpineManager();
// SpineManager::CreateWithBinary through the shared skeleton cache: an
// autoreleased node not added anywhere, or null.
skel::SkeletonNode* CreateFigureSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                         bool useCache);
