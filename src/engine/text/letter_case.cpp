/*
 * Lowers UTF-8 text through GLib, frees its result with g_free, and returns the text unchanged if
 * GLib gives none.
 */
#include "engine/text/letter_case.h"

#include <memory>

#include <glib.h>

namespace ladle::engine {

std::string LowerCase(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<gchar, decltype(&g_free)> lower(
      g_utf8_strdown(text.data(), static_cast<gssize>(text.size())), &g_free);
  return lower ? std::string(lower.get()) : std::string(text);
}

}  // namespace ladle::engine
