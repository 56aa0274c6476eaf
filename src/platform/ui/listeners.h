#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace holdout {

/// Callbacks that code attaches to a widget: a click, a new value, the end of an edit.
template <class... Args>
class Listeners {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int Count() const { return static_cast<int>(listeners_.size()); }

  /// Calls every listener in the order added. A listener may add others: they are called next time.
  void Invoke(Args... args) const {
    const std::vector<std::function<void(Args...)>> current = listeners_;
    for (const auto& listener : current) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_{};
};

}  // namespace holdout
