#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace kerflop {

template <class T>
class Ref;

/// Anything that a `Ref` can watch: nodes, components, and whatever else needs listeners to end with it.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Names the object in error reports.
  virtual std::string Path() const;

  /// True from the moment that its destruction is asked for.
  virtual bool IsDoomed() const { return false; }

 protected:
  /// Turns every `Ref` to this object false, ahead of the destructor.
  void Expire();

 private:
  template <class T>
  friend class Ref;

  /// A counter that outlives the object and moves on when it expires.
  std::uint32_t* generation;
  std::uint32_t birth;
};

/// The plain name of a type, without its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowDeadReference();

/// A handle that knows when its object is gone: it is false from then on, and following it throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : object(&target), generation(target.Object::generation), birth(target.Object::birth) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return object && *generation == birth; }

  /// The object, or null when there is none. Do not keep the pointer beyond the frame.
  T* Get() const { return *this ? object : nullptr; }

  T& operator*() const {
    if (!*this) ThrowDeadReference();
    return *object;
  }
  T* operator->() const { return &**this; }

  /// All empty and dead handles are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* object = nullptr;
  const std::uint32_t* generation = nullptr;
  std::uint32_t birth = 0;
};

/// True while the object exists and nobody has asked for its destruction.
template <class T>
bool IsAlive(const Ref<T>& ref) {
  return ref && !ref->IsDoomed();
}

}  // namespace kerflop
