#pragma once
// GL-side only: included by the renderer's own sources, never by the scene or the game.
#include "engine/render/Gl.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

// A linked shader program. Sources are written once for GLSL 3.30 core and GLSL ES 3.00; the
// version line and the ES precision defaults are put in front when compiling.
class GlProgram {
public:
    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, bool gles);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform);
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, Vector2 value) { glUniform2f(Location(uniform), value.x, value.y); }
    void Set(const char* uniform, Vector3 value) { glUniform3f(Location(uniform), value.x, value.y, value.z); }
    void Set(const char* uniform, Vector4 value) { glUniform4f(Location(uniform), value.x, value.y, value.z, value.w); }
    void Set(const char* uniform, const Matrix4& value);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
