#include "engine/gfx/picture.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "base/log.h"
#include "engine/gfx/cairo_support.h"
#include "engine/gfx/emoji.h"
#include "engine/gfx/kept_few.h"

namespace ladle::engine {
namespace {

constexpr float kEmojiSide = 128;
constexpr float kEmojiOutline = 3;
// A small emoji would drown in the full outline.
constexpr float kEmojiOutlineShare = 0.05f;

using SvgDocument = GlibPointer<RsvgHandle>;

// The documents parsed last, for the next size of the same picture. A parsed document weighs some 60 kB,
// more than most bitmaps drawn from it, so few are kept.
KeptFew<std::uint64_t, SvgDocument>& KeptDocuments() {
  constexpr std::size_t kKept = 32;
  static KeptFew<std::uint64_t, SvgDocument> documents(kKept);
  return documents;
}

// With the stylesheet applied. The file is read whole and parsed from memory, which costs less than reading
// it as a stream, and a picture that is not recoloured is spared the stylesheet's second pass over it.
SvgDocument Parse(const std::string& path, const std::string& stylesheet, GError** error) {
  SvgDocument svg(rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE));
  const GlibPointer<GFile> file(g_file_new_for_path(path.c_str()));
  // Links within the picture are found beside its file, as when it is read from there.
  rsvg_handle_set_base_gfile(svg.get(), file.get());
  gchar* text = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &text, &length, error)) return svg;
  const GlibPointer<GInputStream> stream(g_memory_input_stream_new_from_data(text, length, g_free));
  if (!rsvg_handle_read_stream_sync(svg.get(), stream.get(), nullptr, error) || stylesheet.empty())
    return svg;
  rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(stylesheet.c_str()),
                             stylesheet.size(), error);
  return svg;
}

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
  static std::atomic<std::uint64_t> documents = 0;
  picture.file_ = std::move(file);
  picture.stylesheet_ = std::move(stylesheet);
  picture.documentNumber_ = ++documents;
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

Bitmap Picture::RasteriseSvg(PixelSize size) const {
  Bitmap bitmap(size);
  const CairoContext cairo = DrawOn(bitmap);
  cairo_scale(cairo.get(), size.width / bounds_.Width(), size.height / bounds_.Height());
  const RsvgRectangle viewport{0, 0, bounds_.Width(), bounds_.Height()};

  std::optional<SvgDocument> svg = KeptDocuments().Take(documentNumber_);
  GError* error = nullptr;
  if (!svg) svg = Parse(file_, stylesheet_, &error);
  if (!error) rsvg_handle_render_document(svg->get(), cairo.get(), &viewport, &error);
  if (error) {
    base::LogError("Cannot draw {}: {}", file_, error->message);
    g_error_free(error);
  } else {
    KeptDocuments().Put(documentNumber_, std::move(*svg));
  }
  return bitmap;
}

}  // namespace ladle::engine
