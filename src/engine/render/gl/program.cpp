/*
 * Builds a GL program from two shader files and sets its uniforms by name. The constructor
 * compiles and attaches both stages and links them, and each step that goes wrong ends in fail()
 * with the driver's log. Locations are looked up on first use and kept with the program.
 */
#include "engine/render/gl/program.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <array>

namespace dustmark::gl {
namespace {

using Report = std::array<char, 1024>;

void attach(GLuint program, GLenum stage, std::string_view file, const std::string& defines) {
    // GLSL wants the version line first, so the defines go behind it. The #line directive makes
    // the driver count from the file's own first line in its messages, however many defines
    // precede it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}#line 1\n{}", defines,
                                           readAsset(fmt::format("shaders/{}", file)));
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Report report{};
    if (!compiled)
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    glAttachShader(program, shader);
    // It lasts as long as the program. WebGL forgets a deleted shader at once, so it is asked about beforehand.
    glDeleteShader(shader);
    if (!compiled)
        fail("shader {}: {}", file, report.data());
}

} // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, const std::string& defines)
    : _id(glCreateProgram()) {
    attach(_id, GL_VERTEX_SHADER, vertexFile, defines);
    attach(_id, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        Report report{};
        glGetProgramInfoLog(_id, report.size(), nullptr, report.data());
        fail("shaders {} and {}: {}", vertexFile, fragmentFile, report.data());
    }
}

Program::~Program() {
    glDeleteProgram(_id);
}

GLint Program::locate(const char* name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    // A name that the shader lacks is stored as -1, which glUniform calls ignore, so GL is not
    // asked about it again.
    if (isNew)
        entry->second = glGetUniformLocation(_id, name);
    return entry->second;
}

} // namespace dustmark::gl
