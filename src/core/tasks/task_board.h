// One list of tasks with the table that it is drawn from: the daily, the weekly or the challenge list.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "core/analytics/ork_mgr.h"
#include "core/records/beans.h"
#include "core/tables/keyed_rows.h"
#include "core/tables/table_loader.h"
#include "core/tasks/bean_task.h"
#include "core/tasks/stored_list.h"
#include "core/tasks/task_draw.h"
#include "core/tasks/task_progress.h"
#include "core/texts/language_mgr.h"

namespace ladle::core {

// Pairs the stored records with the table's rows. A record holds only id, kind, progress and
// status; the target, text and reward are looked up in the row by id. Load comes first, and when
// it returns false the caller must draw.
template <class Row>
class TaskBoard {
 public:
  // Load and Save both use this key, so under a changed key the stored list is not found and Load
  // returns false.
  TaskBoard(std::string key, std::string analyticsName)
      : key_(std::move(key)), analyticsName_(std::move(analyticsName)) {}

  // False when no stored list fits the table, so that one must be drawn.
  bool Load(const char* table) {
    rows_ = KeyedRows<Row>(LoadDatas<Row>(table), &Row::Group);
    tasks_ = LoadList<BeanTask>(key_);
    bool fits = !tasks_.empty();
    for (const BeanTask& task : tasks_) {
      // One unknown id makes the whole list unfit, but the loop goes on so that each of them is
      // reported.
      if (Find(task.id)) continue;
      ReportUnknown(key_, "task", task.id);
      fits = false;
    }
    return fits;
  }

  void Save() const { SaveAttribute(key_, tasks_); }

  // A header, then as many tasks as it counts.
  void DrawUnderHeader() {
    tasks_.clear();
    // Without a header row in the table the list stays empty.
    if (const Row* header = DrawTask(rows_.All(), &Row::TaskType, TaskType::Header)) {
      tasks_.push_back({header->Group, TaskType::Header});
      // A header value of 5 gives at most six records, the header and five tasks, and fewer if the
      // table has fewer kinds.
      Draw(header->TaskValue);
    }
  }

  void DrawEveryKind() {
    tasks_.clear();
    // There are never more kinds than rows, so the row count is a limit that cannot cut the draw
    // short: 12 rows of 5 kinds give 5 tasks.
    Draw(rows_.Count());
  }

  void Advance(TaskType kind, int value, bool isEqual) {
    for (BeanTask& task : tasks_) {
      const Row* row = Find(task.id);
      // Completed and claimed tasks are passed over, so their progress stands still and the event
      // below is sent once per task.
      if (!row || row->TaskType != kind || task.status != TaskStatus::Running) continue;
      task.progress = AdvancedProgress(task.progress, value, isEqual, row->TaskValue);
      // With a target of 10, a progress of 9 keeps the task running and 10 completes it.
      if (task.progress < row->TaskValue) continue;
      task.status = TaskStatus::Completed;
      const std::string text = LanguageMgr::GetText(GameLanguage::ChineseSimplified, row->TaskInfo);
      OrkMgr::Event_task_event(analyticsName_, row->Group, base::Format(text, row->TaskValue),
                               static_cast<int>(kind), static_cast<int>(row->RewardType));
    }
  }

  std::vector<BeanTask>& Tasks() { return tasks_; }
  const Row* Find(int taskId) const { return rows_.Find(taskId); }

  int ClaimedCount() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const BeanTask& task) {
      // The header is left out, or its own claim would raise the count.
      return task.type != TaskType::Header && task.status == TaskStatus::Claimed;
    }));
  }

 private:
  void Draw(int count) {
    // Only id and kind are copied; progress 0 and the running status come from the record's
    // defaults.
    for (const Row* row : DrawTasks(rows_.All(), &Row::TaskType, count))
      tasks_.push_back({row->Group, row->TaskType});
  }

  std::string key_;
  std::string analyticsName_;
  KeyedRows<Row> rows_{{}, &Row::Group};
  std::vector<BeanTask> tasks_;
};

}  // namespace ladle::core
