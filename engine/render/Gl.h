#pragma once
// GL-side only. The renderer keeps to the common subset of desktop GL 3.3 core and GLES 3.0:
// epoxy loads it on the desktop; the web page links WebGL 2 through the GLES3 headers.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#define GL_BACK_LEFT 0x0402  // named by desktop code paths only, never called with on GLES
#else
#include <epoxy/gl.h>
#endif
