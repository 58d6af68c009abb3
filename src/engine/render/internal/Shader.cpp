/*
 * Builds a GL program from a vertex and a fragment source and sets its uniforms by name. The
 * constructor compiles both stages through Attach, links them and judges success by the link
 * alone, since a stage that failed to compile cannot link. Each Set looks its location up again
 * and writes to the program in use, so Use has to come first.
 */
#include "engine/render/internal/Shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace engine {
namespace {

using InfoLog = std::array<char, 2048>;

/// Gives the compiler's complaints; nothing when the source is right.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version line must come first in GLSL ES. The sources go in as arguments, so their own
    // braces are not taken for placeholders.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zeroed, so that an empty log reads as an empty string.
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : _program(glCreateProgram()) {
    std::string complaints = Attach(_program, GL_VERTEX_SHADER, prelude, vertex);
    complaints += Attach(_program, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program is deleted here, after
        // its log was read.
        glDeleteProgram(_program);
        throw std::runtime_error(fmt::format("a shader is wrong: {}{}", complaints, log.data()));
    }
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, Vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void Shader::Set(const char* name, Vec3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Shader::Set(const char* name, Vec4 value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* name, Color value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* name, const Mat4& value) const {
    // The matrix is stored column by column, as GL expects, so it goes in untransposed as 16
    // floats in a row.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
