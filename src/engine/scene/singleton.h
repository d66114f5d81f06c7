// Gives a component class of which there is one at a time a way to be reached: T::Instance().
#pragma once

#include "engine/runtime/handle.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

// class MapMgr : public Component, public Singleton<MapMgr> {
//   void OnCreate() override { SetInstance(this); }
template <class T>
class Singleton {
 public:
  // Absent before it is set and after it is destroyed.
  static Handle<T> Instance() { return Service<Slot>().instance; }

 protected:
  static void SetInstance(T* instance) { Service<Slot>().instance = instance; }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace ladle::engine
