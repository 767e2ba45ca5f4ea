#pragma once

namespace game {

/// Logs every scene that finishes loading.
namespace SceneLoadRuntimeLogger {

/// Before the first scene loads. A second call in the same run adds no second line.
void Install();

}  // namespace SceneLoadRuntimeLogger

}  // namespace game
