// A label that follows the game's language. In templates it is `Label`, and a `text` that begins
// with "k_" is its key.
#pragma once

#include <functional>
#include <string>

#include "core/codes/game_language.h"
#include "engine/draw/label.h"

namespace ladle::shell {

// Attribute: updateMaterial, false to keep the default font in every language.
class MyText : public engine::Label {
 public:
  // A key that has no text leaves the label as it is.
  void SetKey(std::string key);

  // For a text made in code: `fill` runs now and again at each change of language, in place of any key.
  void SetT(std::function<void(MyText&)> fill);

  // Keeps to one language's font from now on, as for the name of that language.
  void PinFont(core::GameLanguage language);

 protected:
  void Load(const engine::Attributes& attributes) override;
  void CopyFrom(const Component& original, const engine::CloneMap& clones) override;
  void Bind() override;

 private:
  void ApplyLanguage();
  void SetFont(core::GameLanguage language);

  std::string key_;
  bool updateMaterial_ = true;
  std::function<void(MyText&)> languageChangeHandle_;
};

}  // namespace ladle::shell
