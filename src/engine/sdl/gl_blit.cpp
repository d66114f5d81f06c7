/*
 * Copies and reads rectangles of SDL's render targets through OpenGL framebuffers. For looks up
 * the OpenGL functions and gives an object only if all are found. Copy and Read first flush what
 * SDL has queued, then use a framebuffer that is made once for each texture and kept, and put back
 * the OpenGL state that they changed, because SDL's renderer goes on using the same context. The
 * framebuffers last until Forget.
 */
#include "engine/sdl/gl_blit.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

namespace ladle::engine {

// The types come from the headers by decltype, which does not refer to the functions themselves;
// the addresses are fetched at run time.
struct GlBlit::Functions {
  decltype(&glGetIntegerv) getIntegerv;
  decltype(&glIsEnabled) isEnabled;
  decltype(&glEnable) enable;
  decltype(&glDisable) disable;
  decltype(&glGetString) getString;
  decltype(&glPixelStorei) pixelStorei;
  decltype(&glReadPixels) readPixels;
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer;
};

namespace {

// The type is taken from the field alone, so nothing checks that the name belongs to it.
template <class Function>
bool Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

// Mesa's software rasterisers, by the names that they give.
bool IsSoftware(const GLubyte* renderer) {
  if (!renderer) return false;
  const std::string_view name(reinterpret_cast<const char*>(renderer));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe") ||
         name.starts_with("Software Rasterizer");
}

}  // namespace

std::optional<GlBlit> GlBlit::For(SDL_Renderer* renderer) {
  // Static because each GlBlit keeps a pointer to this table.
  static Functions gl;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
      !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") ||
      // Else SDL may keep its pictures as rectangle textures.
      !SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two"))
    return std::nullopt;
  if (!Find(gl.getIntegerv, "glGetIntegerv") || !Find(gl.isEnabled, "glIsEnabled") ||
      !Find(gl.getString, "glGetString") || !Find(gl.pixelStorei, "glPixelStorei") ||
      !Find(gl.readPixels, "glReadPixels") || !Find(gl.enable, "glEnable") ||
      !Find(gl.disable, "glDisable") || !Find(gl.genFramebuffers, "glGenFramebuffers") ||
      !Find(gl.deleteFramebuffers, "glDeleteFramebuffers") ||
      !Find(gl.bindFramebuffer, "glBindFramebuffer") ||
      !Find(gl.framebufferTexture2D, "glFramebufferTexture2D") ||
      !Find(gl.blitFramebuffer, "glBlitFramebuffer"))
    return std::nullopt;
  // The renderer's context is current, as it has just been made.
  return GlBlit(renderer, gl, IsSoftware(gl.getString(GL_RENDERER)));
}

// Binding a picture by SDL's own call makes the renderer's context current, and tells the picture's name.
unsigned GlBlit::Bind(SDL_Texture* texture) const {
  GLint name = 0;
  SDL_GL_BindTexture(texture, nullptr, nullptr);
  // Has to be asked between binding and unbinding, while the texture is still the bound one.
  gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &name);
  SDL_GL_UnbindTexture(texture);
  return static_cast<unsigned>(name);
}

unsigned GlBlit::FramebufferOf(SDL_Texture* texture) {
  // Found by the texture's address, and without binding anything. A later texture at the same
  // address would get the old framebuffer, hence Forget before textures are destroyed.
  if (const auto found = framebuffers_.find(texture); found != framebuffers_.end()) return found->second;
  const GLuint name = Bind(texture);
  GLuint framebuffer = 0;
  gl_->genFramebuffers(1, &framebuffer);
  GLint drawn = 0;
  gl_->getIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  gl_->framebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  return framebuffers_.emplace(texture, framebuffer).first->second;
}

void GlBlit::Copy(SDL_Texture* from, SDL_Texture* to, std::span<const PixelRect> areas) {
  // SDL queues its drawing; without the flush the copy would miss whatever is still waiting.
  SDL_RenderFlush(renderer_);
  // The name is not needed here. The call makes the context current, which FramebufferOf does not
  // do for a texture that it already knows.
  Bind(from);
  const GLuint source = FramebufferOf(from);
  // Framebuffer 0 is the window.
  const GLuint target = to ? FramebufferOf(to) : 0;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  GLint read = 0, drawn = 0;
  gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl_->getIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  // The scissor test clips blits too, so a clip rectangle left by SDL would cut the areas.
  const bool scissored = gl_->isEnabled(GL_SCISSOR_TEST);
  if (scissored) gl_->disable(GL_SCISSOR_TEST);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, source);
  gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // SDL's pictures keep their top row first; the window's rows run from the bottom.
  for (const PixelRect& area : areas) {
    // In a window 600 high, an area at y 10 and 20 high goes from 590 down to 570; top above
    // bottom makes the blit turn the rows over. In a texture it goes from 10 to 30.
    const int top = to ? area.y : height - area.y,
              bottom = to ? area.y + area.height : height - area.y - area.height;
    gl_->blitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, area.x, top,
                         area.x + area.width, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  if (scissored) gl_->enable(GL_SCISSOR_TEST);
}

// SDL's pictures keep their top row first, as `pixels` do: OpenGL's rows of them go the same way.
void GlBlit::Read(SDL_Texture* from, std::span<const PixelRect> areas, void* pixels, int pitch) {
  constexpr int kPixelBytes = 4;
  SDL_RenderFlush(renderer_);
  Bind(from);
  const GLuint source = FramebufferOf(from);
  GLint read = 0, rowLength = 0, alignment = 0;
  gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl_->getIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
  gl_->getIntegerv(GL_PACK_ALIGNMENT, &alignment);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, source);
  // OpenGL counts the row length in pixels: a pitch of 2560 bytes is 640. The pitch must therefore
  // be a multiple of 4.
  gl_->pixelStorei(GL_PACK_ROW_LENGTH, pitch / kPixelBytes);
  gl_->pixelStorei(GL_PACK_ALIGNMENT, kPixelBytes);
  auto* bytes = static_cast<std::byte*>(pixels);
  for (const PixelRect& area : areas) {
    // This format puts blue in the lowest byte of each 32-bit value and alpha in the highest. With
    // a pitch of 2560, an area at (8, 2) starts at byte 2 * 2560 + 8 * 4 = 5152, its own place in
    // the whole picture.
    gl_->readPixels(area.x, area.y, area.width, area.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    bytes + static_cast<std::ptrdiff_t>(area.y) * pitch + area.x * kPixelBytes);
  }
  gl_->pixelStorei(GL_PACK_ROW_LENGTH, rowLength);
  gl_->pixelStorei(GL_PACK_ALIGNMENT, alignment);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

void GlBlit::Forget() {
  if (framebuffers_.empty()) return;
  // Deleting needs the current context, and any one of the known textures will do to get it, so
  // that texture must still exist.
  Bind(framebuffers_.begin()->first);
  for (const auto& [texture, framebuffer] : framebuffers_) gl_->deleteFramebuffers(1, &framebuffer);
  framebuffers_.clear();
}

}  // namespace ladle::engine
