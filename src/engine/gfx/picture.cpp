#include "engine/gfx/picture.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "base/log.h"
#include "engine/gfx/cairo_support.h"
#include "engine/gfx/emoji.h"

namespace ladle::engine {
namespace {

constexpr float kEmojiSide = 128;
constexpr float kEmojiOutline = 3;
// A small emoji would drown in the full outline.
constexpr float kEmojiOutlineShare = 0.05f;

bool ReadFourNumbers(pugi::xml_attribute attribute, float& a, float& b, float& c, float& d) {
  return std::sscanf(attribute.value(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &a, &b, &c, &d) == 4;
}

}  // namespace

Picture Picture::FromSvg(std::string file, std::string stylesheet) {
  pugi::xml_document document;
  if (const auto result = document.load_file(file.c_str()); !result)
    throw std::runtime_error(result.description());
  const pugi::xml_node root = document.document_element();
  float left = 0, top = 0, width = 0, height = 0;
  if (!ReadFourNumbers(root.attribute("viewBox"), left, top, width, height) || width <= 0 || height <= 0) {
    throw std::runtime_error("it has no viewBox");
  }

  Picture picture;
  picture.file_ = std::move(file);
  picture.stylesheet_ = std::move(stylesheet);
  picture.bounds_ = {{left, -top - height}, {left + width, -top}};
  if (Insets b; ReadFourNumbers(root.attribute("data-slice"), b.left, b.top, b.right, b.bottom)) {
    picture.borders_ = b;
  }
  return picture;
}

Picture Picture::FromEmoji(std::string emoji) {
  constexpr float kHalf = kEmojiSide / 2;
  Picture picture;
  picture.emoji_ = std::move(emoji);
  picture.bounds_ = {{-kHalf, -kHalf}, {kHalf, kHalf}};
  return picture;
}

Rect Picture::FittedIn(const Rect& area) const {
  const float scale = std::min(area.Width() / bounds_.Width(), area.Height() / bounds_.Height());
  return Rect::Centered(area.Center(), bounds_.Size() * scale);
}

Bitmap Picture::Rasterise(PixelSize size, float pixelScale) const {
  if (!file_.empty()) return RasteriseSvg(size);
  const float widest = kEmojiOutlineShare * std::min(size.width, size.height);
  return RasteriseEmoji(emoji_, size, std::min(kEmojiOutline * pixelScale, widest));
}

// The parsed document is not kept: it outweighs the bitmap, and is needed again only for another size.
Bitmap Picture::RasteriseSvg(PixelSize size) const {
  Bitmap bitmap(size);
  const CairoContext cairo = DrawOn(bitmap);
  cairo_scale(cairo.get(), size.width / bounds_.Width(), size.height / bounds_.Height());
  const RsvgRectangle viewport{0, 0, bounds_.Width(), bounds_.Height()};
  const auto* css = reinterpret_cast<const guint8*>(stylesheet_.c_str());

  GError* error = nullptr;
  const GlibPointer<RsvgHandle> svg(rsvg_handle_new_from_file(file_.c_str(), &error));
  if (!error) rsvg_handle_set_stylesheet(svg.get(), css, stylesheet_.size(), &error);
  if (!error) rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error);
  if (error) {
    base::LogError("Cannot draw {}: {}", file_, error->message);
    g_error_free(error);
  }
  return bitmap;
}

}  // namespace ladle::engine
