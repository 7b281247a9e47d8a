// The least that any game could do: a bare window that clears and draws one blended picture over
// the whole screen. It prints an empty line after its first frame, and at the end its median frame
// in ms and its peak memory in MB.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdint>
#include <iostream>
#include <numeric>

#include "bench/measures.h"

namespace {

using namespace bench;

constexpr int kFrames = 120;

// Needs no vertex buffer: the indices 0 to 3 give the corners of a strip. Index 2, for instance,
// has uv (0, 1) and lands at (-1, 1).
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, uv); })";

// Null on any failure, with the reason left in SDL_GetError. The attributes have to be set before
// the window is created, and the new context stays current for the GL calls that follow.
SDL_Window* open_window() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kScreen.x, kScreen.y, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

// The sampler is never set, so it reads texture unit 0, where use_picture puts its picture.
void use_program() {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, text] : {std::pair(GL_VERTEX_SHADER, kVertexShader),
                                    std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
}

void use_picture() {
  std::vector<std::uint32_t> pixels(std::size_t{kScreen.x} * kScreen.y);
  // Counting up makes neighbouring pixels differ. On a little-endian machine the top byte is
  // alpha, 0x80, so blending has real work to do.
  std::iota(pixels.begin(), pixels.end(), 0x80000000);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScreen.x, kScreen.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The default filter wants mipmaps; with this one level the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

int main() {
  SDL_Window* window = open_window();
  if (!window) {
    std::cerr << "no window: " << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }
  use_program();
  use_picture();

  Series frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    const Clock::time_point start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    // Waits for the drawing to end, so that the time covers the work of the GPU and not just the
    // queueing of commands.
    glFinish();
    frames.add(milliseconds_since(start));
    // Flushed at once, since the launching process takes the first output as the end of the start.
    // It comes after the frame's time is taken.
    if (frame == 0) std::cout << std::endl;
  }
  std::cout << frames.median() << ' ' << memory_figure("VmHWM:") << '\n';
}
