#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "scene/object.h"
#include "scene/ref.h"

namespace holdout {

/// A multicast event: subscribers join with a callback and leave by naming themselves. A subscriber
/// that was destroyed without leaving is skipped, so a raise never reaches a dead object.
template <class Args>
class EventHandler {
 public:
  using Callback = std::function<void(Object& sender, const Args& args)>;

  void Add(Object& subscriber, Callback callback) {
    entries_.push_back({Ref<Object>(&subscriber), std::move(callback)});
  }
  /// Takes every subscription of `subscriber` off.
  void Remove(const Object& subscriber) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.subscriber.Get() == &subscriber; });
  }
  bool Empty() const {
    for (const Entry& entry : entries_)
      if (entry.subscriber) return false;
    return true;
  }
  /// Calls the subscribers in the order they joined; a handler may join or leave meanwhile.
  void Invoke(Object& sender, const Args& args) const {
    const std::vector<Entry> entries = entries_;
    for (const Entry& entry : entries)
      if (entry.subscriber) entry.callback(sender, args);
  }

 private:
  struct Entry {
    Ref<Object> subscriber;
    Callback callback;
  };
  std::vector<Entry> entries_;
};

}  // namespace holdout
