// Weak references to things whose lifetime somebody else decides.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace ladle::engine {

// Anything that a Handle can refer to.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  bool IsAlive() const { return *self_ != nullptr; }

 protected:
  // From now on every handle to this object reads as absent.
  void Expire() { *self_ = nullptr; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<Object*> self_ = std::make_shared<Object*>(this);
};

// Reads as absent once its object is destroyed. Following an absent handle throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : slot_(object ? static_cast<const Object*>(object)->self_ : nullptr) {}
  Handle(T& object) : Handle(&object) {}
  template <class U>
  requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  T* Get() const { return slot_ ? static_cast<T*>(*slot_) : nullptr; }
  T* operator->() const;
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return slot_ && *slot_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<Object*> slot_;
};

[[noreturn]] void ThrowAbsentHandle();

template <class T>
T* Handle<T>::operator->() const {
  if (!*this) ThrowAbsentHandle();
  return static_cast<T*>(*slot_);
}

}  // namespace ladle::engine
