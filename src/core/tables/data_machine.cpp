/*
 * Loads one restaurant's machines, indexed by group, and adds up their level and star caps once.
 * Names come from the row's language columns, after both Chinese settings become the traditional
 * one.
 */
#include "core/tables/data_machine.h"

#include "core/data/data_mgr.h"
#include "core/tables/localised.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Machine;

DataMachine::DataMachine(int cityId, int sceneId)
    : machines_(LoadDatas<Machine>(cityId, sceneId), &Machine::Group) {
  for (const Machine& row : machines()) {
    totalLv_ += row.MaxLv;
    totalStar_ += row.StarMax;
  }
}

const Machine& DataMachine::Row(int group) const { return Required(GetMachine(group)); }

std::string DataMachine::GetMachineName(int group) const {
  return GetMachineName(group, DataMgr::gameLanguage());
}

std::string DataMachine::GetMachineName(int group, GameLanguage language) const {
  // Machine names are shown in traditional script to every reader of Chinese.
  if (language == GameLanguage::Chinese || language == GameLanguage::ChineseSimplified) {
    language = GameLanguage::ChineseTraditional;
  }
  const Machine& row = Row(group);
  // The column is picked by position, so this list must keep the order of LanguageColumns; a
  // swapped pair would show one language's text for another.
  return Localised({row.Name, row.NameCn, row.NameTw, row.NameFr, row.NameDe, row.NameEs, row.NamePt,
                    row.NameIt, row.NameRu, row.NameJa, row.NameKo},
                   language);
}

}  // namespace ladle::core
