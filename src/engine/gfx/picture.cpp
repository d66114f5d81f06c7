/*
 * Turns SVG files and emoji into pictures that hold only their measures, an identity and what to
 * draw them from, and rasterises those at the size asked for. An SVG is parsed by two libraries:
 * pugixml reads its measures once, when the picture is made, and librsvg reads the file again for
 * each bitmap, so the file must stay in place. Making an SVG picture throws on a bad file, while
 * drawing one logs the error and still returns a bitmap.
 */
#include "engine/gfx/picture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <pixman.h>
#include <pugixml.hpp>

#include "base/log.h"
#include "base/md5.h"
#include "engine/gfx/cairo_support.h"
#include "engine/gfx/emoji.h"

namespace ladle::engine {
namespace {

constexpr float kEmojiSide = 128;
constexpr float kEmojiOutline = 3;
// A small emoji would drown in the full outline.
constexpr float kEmojiOutlineShare = 0.05f;

// Takes spaces or commas between the numbers, at least one of them, and ignores what follows the
// fourth. A missing attribute reads as empty text and gives false.
bool ReadFourNumbers(pugi::xml_attribute attribute, float& a, float& b, float& c, float& d) {
  return std::sscanf(attribute.value(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &a, &b, &c, &d) == 4;
}

}  // namespace

Picture Picture::FromSvg(std::string file, std::string stylesheet) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
  if (!in.seekg(0) || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error("it cannot be read");
  // Taken before the document is parsed in place, over its bytes.
  std::string identity = base::Md5Hex(bytes);
  if (!stylesheet.empty()) identity += " recoloured " + base::Md5Hex(stylesheet);
  pugi::xml_document document;
  if (const auto result = document.load_buffer_inplace(bytes.data(), bytes.size()); !result)
    throw std::runtime_error(result.description());
  const pugi::xml_node root = document.document_element();
  float left = 0, top = 0, width = 0, height = 0;
  if (!ReadFourNumbers(root.attribute("viewBox"), left, top, width, height) || width <= 0 || height <= 0) {
    throw std::runtime_error("it has no viewBox");
  }

  Picture picture;
  picture.file_ = std::move(file);
  picture.stylesheet_ = std::move(stylesheet);
  picture.identity_ = std::move(identity);
  // SVG counts y downwards and a picture upwards, so the top edge becomes the upper bound: a view
  // box of "0 -10 40 30" gives x from 0 to 40 and y from -20 to 10.
  picture.bounds_ = {{left, -top - height}, {left + width, -top}};
  if (Insets b; ReadFourNumbers(root.attribute("data-slice"), b.left, b.top, b.right, b.bottom)) {
    picture.borders_ = b;
  }
  return picture;
}

Picture Picture::FromEmoji(std::string emoji) {
  constexpr float kHalf = kEmojiSide / 2;
  Picture picture;
  picture.identity_ = "emoji " + emoji;
  picture.emoji_ = std::move(emoji);
  picture.bounds_ = {{-kHalf, -kHalf}, {kHalf, kHalf}};
  return picture;
}

std::string Picture::Edition() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const auto built = std::filesystem::last_write_time(program, error).time_since_epoch().count();
  const auto programBytes = std::filesystem::file_size(program, error);
  FT_Library fonts = nullptr;
  FT_Int major = 0, minor = 0, patch = 0;
  // FreeType tells its version only through an open library; should that fail, the zeros stand.
  if (FT_Init_FreeType(&fonts) == 0) {
    FT_Library_Version(fonts, &major, &minor, &patch);
    FT_Done_FreeType(fonts);
  }
  return fmt::format(
      "program of {} bytes built at {}, librsvg {}.{}.{}, cairo {}, pixman {}, FreeType {}.{}.{}, {}",
      programBytes, built, rsvg_major_version, rsvg_minor_version, rsvg_micro_version, cairo_version_string(),
      pixman_version_string(), major, minor, patch, EmojiEdition());
}

Rect Picture::FittedIn(const Rect& area) const {
  const float scale = std::min(area.Width() / bounds_.Width(), area.Height() / bounds_.Height());
  return Rect::Centered(area.Center(), bounds_.Size() * scale);
}

Bitmap Picture::Rasterise(PixelSize size, float pixelScale, bool* isWhole) const {
  if (!file_.empty()) return RasteriseSvg(size, isWhole);
  // At one screen pixel to a design pixel, a bitmap 128 pixels square gets the full outline of 3,
  // as its share would be 6.4, and one 32 pixels square gets 1.6.
  const float widest = kEmojiOutlineShare * std::min(size.width, size.height);
  return RasteriseEmoji(emoji_, size, std::min(kEmojiOutline * pixelScale, widest));
}

// The parsed document is not kept: it outweighs the bitmap, and is needed again only for another size. The
// file is read whole and parsed from memory, which costs less than reading it as a stream, and a picture
// that is not recoloured is spared the stylesheet's second pass over the document.
Bitmap Picture::RasteriseSvg(PixelSize size, bool* isWhole) const {
  Bitmap bitmap(size);
  const CairoContext cairo = DrawOn(bitmap);
  // The stretching is left to cairo, each axis on its own, and the viewport keeps the picture's
  // own shape: given the bitmap's shape instead, librsvg would by default keep the proportions and
  // leave margins.
  cairo_scale(cairo.get(), size.width / bounds_.Width(), size.height / bounds_.Height());
  const RsvgRectangle viewport{0, 0, bounds_.Width(), bounds_.Height()};
  const auto* css = reinterpret_cast<const guint8*>(stylesheet_.c_str());

  GError* error = nullptr;
  const GlibPointer<RsvgHandle> svg(rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE));
  const GlibPointer<GFile> file(g_file_new_for_path(file_.c_str()));
  // Links within the picture are found beside its file, as when it is read from there.
  rsvg_handle_set_base_gfile(svg.get(), file.get());
  gchar* text = nullptr;
  gsize length = 0;
  if (g_file_get_contents(file_.c_str(), &text, &length, &error)) {
    const GlibPointer<GInputStream> stream(g_memory_input_stream_new_from_data(text, length, g_free));
    rsvg_handle_read_stream_sync(svg.get(), stream.get(), nullptr, &error);
  }
  // Each step runs only while no error is set, as GLib wants an unset error passed in. The
  // stylesheet can be set only once the document is loaded, and must be there before it is drawn.
  if (!error && !stylesheet_.empty()) rsvg_handle_set_stylesheet(svg.get(), css, stylesheet_.size(), &error);
  if (!error) rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error);
  if (error) {
    base::LogError("Cannot draw {}: {}", file_, error->message);
    g_error_free(error);
    // Only ever cleared here, so the caller sets it to true beforehand. The bitmap is returned all
    // the same, blank or drawn in part.
    if (isWhole) *isWhole = false;
  }
  return bitmap;
}

}  // namespace ladle::engine
