#pragma once

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// A linked GL program.
class Shader {
public:
    /// Each source is put after "#version 300 es", a default float precision and `prelude`. Throws
    /// with the compiler's words when one is wrong.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    ~Shader();

    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const { glUseProgram(_program); }

    // These set a uniform of this shader, which must be in use. An unknown name is passed over.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(_program, name); }

    GLuint _program = 0;
};

}  // namespace engine
