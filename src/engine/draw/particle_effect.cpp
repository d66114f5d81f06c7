/*
 * Reads a particle effect from XML into a list of emitters, one for each Emitter element under the
 * root. Missing attributes get defaults, while faults that would leave an emitter unusable are
 * thrown as exceptions and end the whole reading.
 */
#include "engine/draw/particle_effect.h"

#include <stdexcept>

#include <pugixml.hpp>

#include "engine/gfx/picture_library.h"

namespace ladle::engine {
namespace {

// "a..b", or one number.
Spread ReadSpread(pugi::xml_attribute attribute, const char* fallback = "0") {
  const std::string_view text = attribute.as_string(fallback);
  // "5..10" gives 5 and 10. Without dots, both ends take the whole text, so "5" gives 5 and 5.
  const std::size_t dots = text.find("..");
  return {ReadNumber(text.substr(0, dots)), ReadNumber(dots == text.npos ? text : text.substr(dots + 2))};
}

std::vector<const Picture*> ReadPictures(pugi::xml_attribute names) {
  std::vector<const Picture*> pictures;
  for (const std::string& name : SplitWords(names.value())) {
    // Unknown names are skipped as long as one picture is found. Spawn picks from this list, so it
    // must not be empty.
    if (const Picture* picture = FindPicture(name)) pictures.push_back(picture);
  }
  if (pictures.empty()) throw std::runtime_error("an emitter has no sprites");
  return pictures;
}

std::vector<Color> ReadColors(pugi::xml_attribute codes) {
  std::vector<Color> colors;
  for (const std::string& code : SplitWords(codes.value())) {
    const auto color = Color::Parse(code);
    if (!color) throw std::runtime_error(code + " is no colour");
    colors.push_back(*color);
  }
  // White leaves a picture's colours as they are, and gives Spawn something to pick.
  return colors.empty() ? std::vector{kWhite} : colors;
}

Emitter ReadEmitter(pugi::xml_node node) {
  const auto number = [node](const char* name, float fallback = 0) {
    return node.attribute(name).as_float(fallback);
  };
  const std::vector<std::string> area = SplitWords(node.attribute("area").value());
  // Particles divides by the duration of a looping emitter. The negation turns away NaN as well as
  // zero and less.
  if (!(number("duration", 1) > 0)) throw std::runtime_error("an emitter has no duration");
  // A single number for the area serves both axes: "40" means 40 each way from the centre.
  return {.pictures = ReadPictures(node.attribute("sprites")),
          .colors = ReadColors(node.attribute("colors")),
          .burst = node.attribute("burst").as_int(),
          .rate = number("rate"),
          .duration = number("duration", 1),
          .delay = number("delay"),
          .loop = node.attribute("loop").as_bool(),
          .area = area.empty() ? Vec2{} : Vec2{ReadNumber(area.front()), ReadNumber(area.back())},
          .life = ReadSpread(node.attribute("life"), "1"),
          .angle = ReadSpread(node.attribute("angle"), "0..360"),
          .speed = ReadSpread(node.attribute("speed")),
          .rotation = ReadSpread(node.attribute("rotate")),
          .spin = ReadSpread(node.attribute("spin")),
          .size = ReadSpread(node.attribute("size"), "1"),
          .gravity = number("gravity"),
          .drag = number("drag"),
          .alignToVelocity = node.attribute("align").as_bool(),
          .scaleOverLife = {node.attribute("scale").as_string("1"), "linear"},
          .alphaOverLife = {node.attribute("alpha").as_string("1"), "linear"}};
}

}  // namespace

ParticleEffect ReadParticleEffect(const std::string& xml) {
  pugi::xml_document document;
  if (const auto result = document.load_string(xml.c_str()); !result)
    throw std::runtime_error(result.description());
  ParticleEffect effect;
  // Elements of other names are passed over, so a file without emitters gives an empty effect, not
  // an error.
  for (const pugi::xml_node node : document.document_element().children("Emitter"))
    effect.push_back(ReadEmitter(node));
  return effect;
}

}  // namespace ladle::engine
