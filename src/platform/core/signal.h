#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/faults.h"
#include "platform/core/object.h"

namespace kerflop {

/// An event that anyone can listen to. Listeners are called in the order in which they connected; one that throws is
/// reported and the rest still hear. They may connect, clear or emit while being called.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens for as long as `owner` is alive.
  void Connect(const Object& owner, Listener listener) { Add({owner, true, std::move(listener)}); }

  /// Listens for as long as the signal lives.
  void Connect(Listener listener) { Add({{}, false, std::move(listener)}); }

  void Clear() { connections.reset(); }

  void Emit(Args... args) const {
    const auto current = connections;
    if (!current) return;
    for (const Connection& connection : *current) {
      if (connection.owned && !IsAlive(connection.owner)) continue;
      Guarded(connection.owner.Get(), [&] { connection.listener(args...); });
    }
  }

 private:
  struct Connection {
    Ref<const Object> owner;
    bool owned;
    Listener listener;
  };

  // The list is replaced, never changed, so an emission under way keeps the one that it began with.
  void Add(Connection added) {
    auto list = connections ? *connections : std::vector<Connection>();
    std::erase_if(list, [](const Connection& connection) { return connection.owned && !connection.owner; });
    list.push_back(std::move(added));
    connections = std::make_shared<const std::vector<Connection>>(std::move(list));
  }

  std::shared_ptr<const std::vector<Connection>> connections;
};

}  // namespace kerflop
