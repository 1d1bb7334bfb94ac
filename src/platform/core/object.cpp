/*
 * Backs `Ref` with counters that live longer than the objects. An object borrows a counter and
 * keeps its value as `birth`; expiry moves the counter on, which makes the handles that copied the
 * old value false.
 */
#include "platform/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kerflop {
namespace {

/// The counters that objects borrow. They belong to the process, so a `Ref` can even outlive its launch.
class Generations {
 public:
  static Generations& Get() {
    static Generations generations;
    return generations;
  }

  std::uint32_t* Borrow() {
    if (unused.empty()) return &counters.emplace_back();
    std::uint32_t* counter = unused.back();
    unused.pop_back();
    return counter;
  }

  void Return(std::uint32_t* counter) { unused.push_back(counter); }

 private:
  // A deque, because adding at its end leaves the addresses of earlier counters valid.
  std::deque<std::uint32_t> counters;
  std::vector<std::uint32_t*> unused;
};

}  // namespace

Object::Object() : generation(Generations::Get().Borrow()), birth(*generation) {}

Object::~Object() {
  // Must come before the return: the next borrower takes the counter's value as its own birth,
  // which must differ from this one.
  Expire();
  Generations::Get().Return(generation);
}

// Set from `birth`, not incremented, so expiring early and again in the destructor is harmless: a
// birth of 4 gives 5 both times.
void Object::Expire() { *generation = birth + 1; }

std::string Object::Path() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Looks backwards from the first `<`, so that scopes inside template arguments do not count:
  // `a::B<c::D>` becomes `B<c::D>`.
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowDeadReference() { throw std::logic_error("followed a reference to an object that is missing or destroyed"); }

}  // namespace kerflop
