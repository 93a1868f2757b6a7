/*
 * Builds a GL program from two GLSL sources and sets its uniforms by name. The constructor
 * compiles both stages behind a header for desktop GL or GL ES, links them, and throws
 * std::runtime_error with the driver's log when a step fails. Set finds the location through a
 * cache and writes to whichever program is current, so Use must come first.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::string Header(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
                : "#version 330 core\n";
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as an empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    program ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum stage, std::string_view name, std::string_view source, bool gles) {
    const std::string text = Header(gles) + std::string(source);
    const char* chars = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &chars, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 ": " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource, bool gles) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, name, vertexSource, gles);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, name, fragmentSource, gles);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("shader " + std::string(name) + " (link): " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

// A name the program does not use is cached as -1, which glUniform calls ignore, so setting it has
// no effect.
GLint GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it == locations_.end()) it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, const Matrix4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
