// The clock of someone who works for a limited time, with the badge over their head: a bar while the time
// runs, and a mark to tap when they can be hired.
#pragma once

#include "floor/names.h"

namespace ladle::engine {
class Image;
}

namespace ladle::floor {

class Shift : public engine::Component {
 public:
  virtual bool IsOnDuty() const = 0;
  // Runs in every frame that the worker stands at their place off duty, and may send them home.
  virtual void Rest() = 0;

 protected:
  virtual float ShareLeft() const = 0;
  virtual bool IsForHire() const = 0;
  virtual void ClickShowHire() = 0;

  // In a puff of smoke.
  void Vanish();

  void Bind() override;
  void OnEnable() override { Update(); }
  void Update() override;

 private:
  Node* goProgressBack_ = nullptr;
  engine::Image* iProgress_ = nullptr;
  Node* goMark_ = nullptr;
};

// The invited helper's.
class HelperStateCtr : public Shift {
 public:
  bool IsOnDuty() const override;
  void Rest() override;

 protected:
  float ShareLeft() const override;
  bool IsForHire() const override;
  void ClickShowHire() override;
};

// A special worker's. Attribute: offersInvite (only one of them carries the mark).
class SpWorkerStateCtr : public Shift {
 public:
  bool IsOnDuty() const override;
  void Rest() override;

 protected:
  float ShareLeft() const override;
  bool IsForHire() const override;
  void ClickShowHire() override;
  void Load(const Attributes& attributes) override { offersInvite_ = attributes.Bool("offersInvite"); }

 private:
  bool offersInvite_ = false;
};

// Whether the special workers belong on the floor: while they work, or can be invited.
bool AreSpecialWorkersDue();

}  // namespace ladle::floor
