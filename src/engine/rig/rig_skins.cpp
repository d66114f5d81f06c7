/*
 * Works out what each slot wears. Dress lays the chosen skins over the rig's own tints, fills the
 * gaps with the slots' own attachments, and then puts the tints into the sprite names.
 */
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/rig/rig_data.h"

namespace ladle::engine {
namespace {

void PutInTints(std::string& sprite, const Tints& tints) {
  // With "wood" set to "oak", "door_$wood.png" becomes "door_oak.png". The search goes on behind
  // the inserted text, so a '$' within a tint is not expanded and cannot loop.
  for (std::size_t start = sprite.find('$'); start != sprite.npos; start = sprite.find('$', start)) {
    std::size_t end = start + 1;
    while (end < sprite.size() && std::isalnum(static_cast<unsigned char>(sprite[end]))) ++end;
    const auto tint = tints.find(sprite.substr(start + 1, end - start - 1));
    if (tint == tints.end()) throw std::runtime_error(fmt::format("a tint of \"{}\" is not set", sprite));
    sprite.replace(start, end - start, tint->second);
    start += tint->second.size();
  }
}

}  // namespace

void LayOver(RigSkin& under, const RigSkin& over) {
  for (const auto& [name, tint] : over.tints) under.tints[name] = tint;
  for (const auto& [slot, attachment] : over.attachments) under.attachments[slot] = attachment;
}

std::vector<Attachment> Dress(const RigData& rig, const std::vector<std::string>& skins) {
  RigSkin worn{rig.tints};
  for (const std::string& name : skins) {
    const auto skin = rig.skins.find(name);
    if (skin == rig.skins.end()) throw std::runtime_error(fmt::format("there is no skin \"{}\"", name));
    LayOver(worn, skin->second);
  }
  std::vector<Attachment> attachments;
  for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
    // Keeps a skin's attachment where there is one. The result is a copy in slot order, and tints
    // go in only now, so a later skin's tint also reaches an earlier skin's sprites.
    attachments.push_back(worn.attachments.try_emplace(slot, rig.slots[slot].attachment).first->second);
    for (auto& [pose, sprite] : attachments.back().sprites) PutInTints(sprite, worn.tints);
  }
  return attachments;
}

}  // namespace ladle::engine
