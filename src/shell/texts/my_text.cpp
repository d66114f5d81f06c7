/*
 * Keeps a label's font and text in step with the language. Load, SetKey and SetT choose where the
 * text comes from, and ApplyLanguage puts it in place, when the label is bound and at each
 * refreshLanguage.
 */
#include "shell/texts/my_text.h"

#include <utility>

#include "core/data/data_mgr.h"
#include "core/settings/game_setting.h"
#include "core/texts/language_mgr.h"

namespace ladle::shell {

void MyText::Load(const engine::Attributes& attributes) {
  Label::Load(attributes);
  if (Text().starts_with("k_")) key_ = Text();
  updateMaterial_ = attributes.Bool("updateMaterial", true);
}

void MyText::CopyFrom(const Component& original, const engine::CloneMap& clones) {
  Label::CopyFrom(original, clones);
  key_ = static_cast<const MyText&>(original).key_;
}

void MyText::Bind() {
  Keep(core::LanguageMgr::refreshLanguage().Connect([this] { ApplyLanguage(); }));
  ApplyLanguage();
}

void MyText::SetKey(std::string key) {
  key_ = std::move(key);
  ApplyLanguage();
}

void MyText::SetT(std::function<void(MyText&)> fill) {
  // ApplyLanguage sets the key's text after calling the function, so a key left here would
  // overwrite what fill wrote.
  key_.clear();
  languageChangeHandle_ = std::move(fill);
  ApplyLanguage();
}

void MyText::PinFont(core::GameLanguage language) {
  // Without this the next ApplyLanguage would bring back the font of the game's language.
  updateMaterial_ = false;
  SetFont(language);
}

void MyText::SetFont(core::GameLanguage language) {
  engine::TextFormat format = Format();
  format.font = core::Settings().GetFont(language);
  SetFormat(format);
}

void MyText::ApplyLanguage() {
  if (updateMaterial_) SetFont(core::DataMgr::gameLanguage());
  if (languageChangeHandle_) languageChangeHandle_(*this);
  // An unknown key is passed over, as GetText would give back the key itself.
  if (!key_.empty() && core::LanguageMgr::HasKey(key_)) SetText(core::LanguageMgr::GetText(key_));
}

}  // namespace ladle::shell
