#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

// Base of everything that is reference counted. Main thread only.
//
// `make` and `create` hand out a pooled pointer, which stays valid until the end of the frame.
// Whatever keeps an object for longer holds a `Handle`; nothing releases by hand.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

 protected:
  Ref() = default;

 private:
  template <class>
  friend class Handle;

  void retain() { ++_references; }
  void release();

  int _references = 0;
};

// One counted reference. Converts to and from a plain pointer.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object) {
    if (_object) static_cast<Ref*>(_object)->retain();
  }
  Handle(const Handle& other) : Handle(other._object) {}
  Handle(Handle&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  ~Handle() {
    if (_object) static_cast<Ref*>(_object)->release();
  }

  Handle& operator=(Handle other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  operator T*() const { return _object; }

 private:
  T* _object = nullptr;
};

// Keeps an object alive until the end of the frame.
void autorelease(Ref* object);

// Ends the frame for every pooled object. The director calls it after each step.
void drainPool();

// A new pooled object, built by its constructor.
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  autorelease(object);
  return object;
}

// Two-phase creation: a new pooled object, or null when its `init` fails.
template <std::derived_from<Ref> T, class... Args>
T* create(Args&&... args) {
  T* object = make<T>();
  return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
