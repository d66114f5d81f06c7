// Ownership of Cairo's and GLib's objects. For the engine's own sources only.
#pragma once

#include <memory>

#include <cairo.h>
#include <glib-object.h>

#include "engine/gfx/bitmap.h"

namespace ladle::engine {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T>
using GlibPointer = std::unique_ptr<T, FreeWith<g_object_unref>>;

using CairoContext = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;

// A context that draws straight into the bitmap's pixels.
inline CairoContext DrawOn(Bitmap& bitmap) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.size.width,
      bitmap.size.height, bitmap.Pitch());
  CairoContext cairo(cairo_create(surface));
  cairo_surface_destroy(surface);
  return cairo;
}

}  // namespace ladle::engine
