/*
 * Wraps OpenGL ES 3 textures, samplers, framebuffers, shader programs and vertex streams in
 * objects that create their names in the constructor and delete them in the destructor, so a
 * context must be current for both. The wrappers share OpenGL's global state and do not restore
 * it: binding a target resets the viewport and the clipping, and making or filling a texture takes
 * over unit 0. A draw therefore binds its surface first, then sets clipping, mode, program and
 * uniforms, and ends with Stream::Draw.
 */
#include "Platform/Rendering/Gl.h"

#include "Engine/Core/Error.h"

#include <GLES2/gl2ext.h>

#include <string_view>

namespace Platform::Gl {

namespace {

/// What every OpenGL ES 3 device offers.
constexpr int Samples = 4;

// The version line has to open a shader, so it stands in the shared first part, and a source must
// not bring its own.
void Attach(GLuint program, GLenum kind, const std::string& source) {
    const std::array<const char*, 2> parts{"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                                           "precision highp sampler2DShadow;\n",
                                           source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: while it is attached to the program it lives on, so its status
    // and log can still be read below.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        std::array<char, 256> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        // Only the first line of the log goes into the message; a log without a line break is used
        // whole.
        const std::string_view reason = log.data();
        throw Engine::Error("The graphics driver refuses a shader ({}). Try updating the driver.",
                            reason.substr(0, reason.find('\n')));
    }
}

void ClearBound(Engine::Color color) {
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Clears and blits obey the scissor box as well as draws, so a box left from earlier work would
// cut them. ClipTo must therefore come after the binding, not before it.
void BindFramebuffer(GLuint id, Vector2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

// Grows the area outwards to whole pixels: 1.2 to 3.5 becomes 1 to 4. The limit keeps huge or
// infinite ends within what an int can hold, even for the difference of the two.
PixelBox PixelBox::Around(Engine::Box2 area) {
    constexpr float Limit = 1e8F;
    return {glm::floor(glm::clamp(area.Min, -Limit, Limit)), glm::ceil(glm::clamp(area.Max, -Limit, Limit))};
}

// Finds the format once, at the first call, and keeps it for the rest of the process. That call
// needs a current context, and leaves framebuffer 0 bound.
GLenum WindowOrder() {
    static const GLenum order = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        bool isOffered = false;
        for (GLint i = 0; i < count; ++i) {
            isOffered = isOffered || std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))) ==
                                         "GL_EXT_texture_format_BGRA8888";
        }
        if (!isOffered) {
            return GLenum{GL_RGBA8};
        }
        // The extension lets the driver refuse to draw into them.
        GLuint texture = 0;
        // A texture of one pixel is attached to a framebuffer just to ask whether the driver would
        // draw into this order; if not, RGBA is used.
        GLuint framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const bool canDraw = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        return canDraw ? GLenum{GL_BGRA_EXT} : GLenum{GL_RGBA8};
    }();
    return order;
}

// The filter serves for shrinking and enlarging, so it must be GL_NEAREST or GL_LINEAR, the two
// that enlarging accepts. There is a single level, without mipmaps.
Texture::Texture(Vector2Int size, GLenum format, GLint filter) {
    glGenTextures(1, &_id);
    Bind(0);
    if (format == GL_BGRA_EXT) {
        // There is no storage of a fixed size in that order.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

// While bound to a unit, a sampler overrides the filter of whichever texture is there, until
// Unbind.
Sampler::Sampler(GLint filter) {
    glGenSamplers(1, &_id);
    glSamplerParameteri(_id, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(_id, GL_TEXTURE_MAG_FILTER, filter);
}

Sampler::~Sampler() {
    glDeleteSamplers(1, &_id);
}

void Sampler::Bind(int unit) const {
    glBindSampler(unit, _id);
}

void Sampler::Unbind(int unit) {
    glBindSampler(unit, 0);
}

// The pixels must fill the whole area, row after row without gaps, and the first row lands at the
// area's least Y. They are sent as RGBA, so the texture must not be one made in BGRA order.
void Texture::Upload(PixelBox area, std::span<const Rgba> pixels) const {
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.Min.x, area.Min.y, area.Size().x, area.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

// Without a texture the attachment stays empty, as for a target of depth alone. The textures are
// not owned and must outlive their use through this target.
Target::Target(Vector2Int size, const Texture* color, const Texture* depth) : _size(size) {
    glGenFramebuffers(1, &_id);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color != nullptr ? color->Id() : 0, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth != nullptr ? depth->Id() : 0, 0);
    CheckComplete();
}

// Multisampled buffers cannot be sampled as textures, so their content gets out by a blit. OpenGL
// ES demands equal rectangles on both sides of such a blit: CopyTo has to keep the area's corner,
// and scaling or flipping needs an ordinary target in between.
Target::Target(Vector2Int size) : _size(size) {
    glGenFramebuffers(1, &_id);
    Bind();
    glGenRenderbuffers(2, _buffers.data());
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    CheckComplete();
}

Target::~Target() {
    glDeleteFramebuffers(1, &_id);
    glDeleteRenderbuffers(2, _buffers.data());
}

void Target::Bind() const {
    BindFramebuffer(_id, _size);
}

void Target::Clear(Engine::Color color) const {
    Bind();
    ClearBound(color);
}

// The clipping stays on afterwards, so later draws are confined to the area until a target is
// bound again.
void Target::Clear(Engine::Color color, PixelBox area) const {
    Bind();
    ClipTo(area);
    ClearBound(color);
}

void Target::CopyTo(const Target* other, PixelBox area, Vector2Int corner, GLbitfield buffers) const {
    // A box turned inside out would mirror what it copies.
    if (area.IsEmpty()) {
        return;
    }
    Blit(other, area.Min, area.Max, corner, buffers);
}

// The area's rows count from the opposite end to OpenGL's. In a target 100 high, rows 10 to 30 are
// read from 90 down to 70, and row 10 lands at the corner.
void Target::CopyUpsideDownTo(const Target* other, PixelBox area, Vector2Int corner) const {
    if (area.IsEmpty()) {
        return;
    }
    // The rows run the other way in each.
    Blit(other, {area.Min.x, _size.y - area.Min.y}, {area.Max.x, _size.y - area.Max.y}, corner, GL_COLOR_BUFFER_BIT);
}

// The ends may run backwards, which flips the copy, so the size is taken without its sign.
void Target::Blit(const Target* other, Vector2Int from, Vector2Int to, Vector2Int corner, GLbitfield buffers) const {
    const Vector2Int size = glm::abs(to - from);
    BindFramebuffer(other != nullptr ? other->_id : 0, size);
    // Binding the destination sets both the read and the draw framebuffer, so the source has to be
    // bound after it. The viewport is left at the size of the copy; bind a target before drawing
    // again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    const Vector2Int end = corner + size;
    glBlitFramebuffer(from.x, from.y, to.x, to.y, corner.x, corner.y, end.x, end.y, buffers, GL_NEAREST);
}

// Stretches the whole target over the area. At exactly half the size, linear filtering averages
// each block of two by two pixels.
void Target::ScaleTo(const Target& other, PixelBox area) const {
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBlitFramebuffer(0, 0, _size.x, _size.y, area.Min.x, area.Min.y, area.Max.x, area.Max.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

// Asks about the framebuffer bound at the moment, so the constructors bind theirs first.
void Target::CheckComplete() const {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Engine::Error("The graphics driver cannot draw {}x{} pixels. Try a smaller window.", _size.x, _size.y);
    }
}

void ClipTo(PixelBox area) {
    // The driver refuses a negative size, and would go on clipping to the box it had before.
    const Vector2Int size = glm::max(area.Size(), Vector2Int(0));
    // A box from 10 to 4 gets the size 0, and nothing is drawn.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.Min.x, area.Min.y, size.x, size.y);
}

// The size matters only for the window's surface; a target uses its own.
void BindSurface(const Target* target, Vector2Int size) {
    if (target != nullptr) {
        target->Bind();
    } else {
        BindFramebuffer(0, size);
    }
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        throw Engine::Error("The graphics driver cannot link a shader. Try updating the driver.");
    }
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Use() const {
    glUseProgram(_id);
}

// Uniforms go to the program in use, so Use must come before any Set. A name that the linked
// program does not have is ignored without an error.
void Program::Set(const char* name, Engine::Vector2 value) const {
    glUniform2fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Program::Set(const char* name, Engine::Vector3 value) const {
    glUniform3fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Program::Set(const char* name, Engine::Vector4 value) const {
    glUniform4fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Program::Set(const char* name, const Engine::Matrix& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_id, name), 1, GL_FALSE, &value[0].x);
}

// Textures for the same draw need different units. Creating or uploading a texture in between
// would displace the one on unit 0.
void Program::Set(const char* name, const Texture& texture, int unit) const {
    texture.Bind(unit);
    glUniform1i(glGetUniformLocation(_id, name), unit);
}

Stream::Stream(std::span<const Attribute> layout, std::size_t vertexSize) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(2, _buffers.data());
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    // An attribute's index in the layout is its location in the vertex shader. Integer types are
    // normalised, so an unsigned byte of 255 arrives as 1.0; floats pass unchanged.
    for (GLuint i = 0; i < layout.size(); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, layout[i].Count, layout[i].Type, GL_TRUE, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(layout[i].Offset));
    }
}

Stream::~Stream() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(2, _buffers.data());
}

void Stream::Draw(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
    glBindVertexArray(_layout);
    // The vertex array remembers the index buffer but not this binding, so it is made again before
    // the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // The count is in indices, not bytes, and the null pointer means the start of the bound index
    // buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

// Overwrite keeps the depth test on with a comparison that always passes, because OpenGL writes no
// depth while the test is off.
void SetMode(Mode mode) {
    (mode == Mode::DepthTested || mode == Mode::Overwrite ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthFunc(mode == Mode::Overwrite ? GL_ALWAYS : GL_LESS);
    (mode == Mode::Blended ? glEnable : glDisable)(GL_BLEND);
    // Colours are premultiplied by their alpha everywhere.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Platform::Gl
