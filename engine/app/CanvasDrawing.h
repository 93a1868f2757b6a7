#pragma once

namespace engine {

class Scene;
class UiDrawList;

// Adds the scene's user interface to `list`: every enabled image and label, back to front, in
// screen pixels. Images whose sprite has borders are drawn sliced (corners unscaled); a fill
// below one cuts the image from its fill origin.
void DrawCanvases(Scene& scene, UiDrawList& list);

}  // namespace engine
