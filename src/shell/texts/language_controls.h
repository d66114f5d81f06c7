// Components that bind their node to the game's language.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace ladle::shell {

// Gives its node's label the text of a key; a key that has none shows itself. Attribute: key.
class LanguageTextControl : public engine::Component {
 protected:
  void Load(const engine::Attributes& attributes) override { key_ = attributes.Text("key"); }
  void OnCreate() override;

 private:
  void Refresh() const;

  std::string key_;
};

// Shows only the child whose index is the language's number.
class LanguageChildControl : public engine::Component {
 protected:
  void OnStart() override;

 private:
  void Refresh() const;
};

}  // namespace ladle::shell
