#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gl/name.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dustmark::gl {

inline Vec4 channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// A linked pair of shaders from assets/shaders. One that does not compile is an engine error.
class Program {
public:
    Program(std::string_view vertexFile, std::string_view fragmentFile, const std::string& defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(_id); }

    // For the program in use. Names must be literals; one that this variant of the shader lacks is ignored.
    void set(const char* name, int value) { glUniform1i(locate(name), value); }
    void set(const char* name, float value) { glUniform1f(locate(name), value); }
    void set(const char* name, Vec2 value) { glUniform2fv(locate(name), 1, &value.x); }
    void set(const char* name, Vec3 value) { glUniform3fv(locate(name), 1, &value.x); }
    void set(const char* name, Vec4 value) { glUniform4fv(locate(name), 1, &value.x); }
    void set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(locate(name), 1, false, &value[0].x); }
    void set(const char* name, const Mat4& value) { glUniformMatrix4fv(locate(name), 1, false, &value[0].x); }
    void set(const char* name, std::span<const glm::mat3x4> values) {
        glUniformMatrix3x4fv(locate(name), static_cast<GLsizei>(values.size()), false, &values[0][0].x);
    }

private:
    GLint locate(const char* name);

    GLuint _id;
    std::unordered_map<const char*, GLint> _locations;
};

} // namespace dustmark::gl
