// Allocation failures inside the layer become a null result or a status instead of an
// exception reaching the engine.
#pragma once

#include <exception>
#include <utility>

namespace zkplatform {

template <class Make>
auto nullOnFailure(Make&& make) noexcept -> decltype(make()) {
  try {
    return std::forward<Make>(make)();
  } catch (std::exception const&) {
    return nullptr;
  }
}

}  // namespace zkplatform
