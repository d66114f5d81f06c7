/*
 * Drives the components through each frame and frees what was destroyed. Enlist puts an activated
 * component on the lists of those to start, update and late-update; RunStep starts the pending
 * ones before and after it calls a step. EndFrame destroys the doomed nodes, strikes components
 * that no longer run off the step lists, which hold bare pointers, and only then frees the buried
 * nodes.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/runtime/frame_loop.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

Stage::Stage() {
  // The root has no parent to become active through, so this is set by hand before anything is
  // added below it.
  root_.activeInHierarchy_ = true;
  persistent_ = &root_.AddChild();

  FrameLoop& loop = Service<FrameLoop>();
  host_.Keep(loop.update.Connect([this] { RunStep(updating_, &Component::Update, &Component::updates_); }));
  host_.Keep(loop.late.Connect(
      [this] { RunStep(lateUpdating_, &Component::LateUpdate, &Component::lateUpdates_); }));
  host_.Keep(loop.end.Connect([this] { EndFrame(); }));
  host_.Keep(loop.shutdown.Connect([this] {
    root_.DestroyChildrenNow();
    EndFrame();
  }));
}

Stage::~Stage() = default;

void Stage::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(component);
  if (component.updates_ && !std::exchange(component.listed_, true)) updating_.push_back(&component);
  if (component.lateUpdates_ && !std::exchange(component.lateListed_, true)) {
    lateUpdating_.push_back(&component);
  }
}

// By index, as a start step may activate more.
void Stage::StartPending() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    // Marked as started before OnStart runs, so a second entry for the same component does
    // nothing.
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      Guarded([&] { component->OnStart(); });
    }
  }
  unstarted_.clear();
}

// By index, as a step may enlist more.
void Stage::RunStep(const std::vector<Component*>& listed, void (Component::*step)(),
                    bool Component::*wanted) {
  StartPending();
  for (std::size_t i = 0; i < listed.size(); ++i) {
    Component& component = *listed[i];
    // A new component enlisted during this pass is not started yet, so it is skipped until the
    // next.
    if (component.running_ && component.started_ && component.*wanted) Guarded([&] { (component.*step)(); });
  }
  StartPending();
}

void Stage::EndFrame() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Node* node = doomed_[i].Get()) node->DestroyNow();
  }
  doomed_.clear();
  // A routine's locals may point into its component, so they go first.
  Service<Scheduler>().FreeEnded();
  std::erase_if(updating_, [](Component* component) {
    component->listed_ = component->running_ && component->updates_;
    return !component->listed_;
  });
  std::erase_if(lateUpdating_, [](Component* component) {
    component->lateListed_ = component->running_ && component->lateUpdates_;
    return !component->lateListed_;
  });
  // The list is emptied before the nodes are freed, at the end of this scope.
  const auto buried = std::exchange(buried_, {});
}

Node& StageRoot() { return Service<Stage>().Root(); }

}  // namespace ladle::engine
