// References to objects and components that read as empty once their target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// One life of one entity. The counters outlive every application, so a stale ticket is always safe to ask.
struct Ticket {
  const std::uint64_t* counter = nullptr;
  std::uint64_t generation = 0;

  bool valid() const { return counter != nullptr && *counter == generation; }
  bool operator==(const Ticket&) const = default;
};

// What a handle can point to: an object or a component.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  const Ticket& ticket() const { return ticket_; }
  bool alive() const { return ticket_.valid(); }

 protected:
  // Empties every handle to this entity.
  void Expire();

 private:
  Ticket ticket_;
};

[[noreturn]] void ThrowEmptyHandle();

// T is an entity, or an interface that one implements. It may be incomplete where a handle is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* entity)
      : target_(entity), ticket_(entity ? entity->ticket() : Ticket{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : target_(other.get()), ticket_(other.ticket()) {}
  Handle(T* target, const Ticket& ticket) : target_(target), ticket_(ticket) {}

  T* get() const { return ticket_.valid() ? target_ : nullptr; }
  explicit operator bool() const { return ticket_.valid(); }
  // Going through an empty handle throws; the frame loop logs that and carries on.
  T* operator->() const {
    if (!ticket_.valid()) ThrowEmptyHandle();
    return target_;
  }
  T& operator*() const { return *operator->(); }

  const Ticket& ticket() const { return ticket_; }
  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  Ticket ticket_;
};

}  // namespace engine
