// The engine's classes by name only, for headers that hold or pass pointers
// to them and need no more.
#pragma once

namespace eng {
class Action;
class Animation;
class AnimationCache;
class Event;
class HttpClient;
class HttpRequest;
class HttpResponse;
class KeyValueStore;
class Label;
class Layer;
class MultiTouchListener;
class NineSliceSprite;
class Node;
class ParallaxNode;
class ProgressTimer;
class Ref;
class Scene;
class Scheduler;
class Sprite;
class SpriteFrame;
class SpriteFrameCache;
class Texture;
class TileLayer;
class TileMap;
class Touch;
namespace ui {
class Button;
class CheckBox;
class Layout;
class ListView;
class ScrollView;
class Text;
class TextField;
class Widget;
}  // namespace ui
}  // namespace eng
