/*
 * Declares engine classes by name alone, so that a header can point to them without including
 * their definitions. Clip is a plain pointer that owns nothing, while SpritePtr and TexturePtr
 * share ownership; all three give read-only access.
 */
#pragma once

#include <memory>

/// The engine's classes that game headers hold by handle.

namespace engine {

class AudioClip;
class AudioSource;
class Body;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class CircleCollider;
class Collider;
class Dropdown;
class FollowCamera;
class FrameAnimator;
class GraphicRaycaster;
class Image;
class Label;
class ReadAhead;
class RectTransform;
class ScrollView;
class Skeleton;
class Slider;
class Sprite;
class SpriteMask;
class SpriteRenderer;
class Text;
class TextField;
class Texture;
class Toggle;
class WorldText;

using Clip = const AudioClip*;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
