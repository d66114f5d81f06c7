/*
 * Makes a picture out of its name: a prefix tells an emoji from an SVG file, and what follows the
 * colon after a file's name lists the palette ramps that recolour it, which become a stylesheet.
 * Load runs through the LoadOnce behind Find, and reports a bad file, palette or ramp name by
 * throwing.
 */
#include "engine/gfx/picture_library.h"

#include <stdexcept>

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "engine/runtime/assets.h"
#include "engine/runtime/service.h"

namespace ladle::engine {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr std::array kToneNames{"light", "base", "shade"};

}  // namespace

const Picture* PictureLibrary::Find(std::string_view name) {
  return pictures_.Find("picture", name, [&] { return Load(name); });
}

Picture PictureLibrary::Load(std::string_view name) {
  // Looked for first, as this prefix holds a colon too, which would otherwise be taken for the
  // start of the ramps.
  if (name.starts_with(kEmojiPrefix))
    return Picture::FromEmoji(std::string(name.substr(kEmojiPrefix.size())));
  const std::size_t colon = name.find(':');
  return Picture::FromSvg(Assets().PathOf(fmt::format("art/{}.svg", name.substr(0, colon))),
                          colon == name.npos ? "" : Stylesheet(name.substr(colon + 1)));
}

// The ramps go to the tint slots a, b, c... in turn. An empty name leaves its slot as it was drawn.
std::string PictureLibrary::Stylesheet(std::string_view rampNames) {
  std::string css;
  for (char slot = 'a'; !rampNames.empty(); ++slot) {
    const std::string_view name = rampNames.substr(0, rampNames.find(','));
    // The last name has no comma after it, so one more than its length would run past the end.
    rampNames.remove_prefix(std::min(name.size() + 1, rampNames.size()));
    // The slot still moves on: ",sky" leaves a alone and gives sky to b, as .b-light, .b-base and
    // .b-shade.
    if (name.empty()) continue;
    const Ramp& ramp = FindRamp(name);
    for (std::size_t tone = 0; tone < ramp.size(); ++tone) {
      css += fmt::format(".{0}-{1}{{fill:{2}!important}}.{0}-{1}-line{{stroke:{2}!important}}", slot,
                         kToneNames[tone], ramp[tone]);
    }
  }
  return css;
}

const PictureLibrary::Ramp& PictureLibrary::FindRamp(std::string_view name) {
  // Read at the first recolouring; after a failure the map is still empty, and the next call tries
  // again.
  if (ramps_.empty()) {
    rapidjson::Document palette;
    palette.Parse(Assets().Read("art/palette.json").value_or("").c_str());
    if (!palette.IsObject()) throw std::runtime_error("the palette cannot be read");
    for (const auto& [key, tones] : palette.GetObject()) {
      if (!tones.IsArray() || tones.Size() != kToneNames.size()) continue;
      for (unsigned tone = 0; tone < tones.Size(); ++tone) {
        if (tones[tone].IsString()) ramps_[key.GetString()][tone] = tones[tone].GetString();
      }
    }
  }
  const auto ramp = ramps_.find(name);
  if (ramp == ramps_.end()) throw std::runtime_error(fmt::format("the palette has no {}", name));
  return ramp->second;
}

const Picture* FindPicture(std::string_view name) { return Service<PictureLibrary>().Find(name); }

}  // namespace ladle::engine
