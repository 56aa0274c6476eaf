#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace holdout {

/// Requests whose answer nobody waits for: each runs on a thread of its own and the caller goes on
/// at once.
class HttpClient {
 public:
  using Query = std::vector<std::pair<std::string, std::string>>;

  /// Starts a GET of `url` with the query's values percent-encoded after it. `done` runs on the
  /// request's thread when it has ended, whatever the outcome. False, after logging why, when the
  /// request could not be started.
  static bool Get(std::string url, const Query& query, std::function<void()> done = {});
};

}  // namespace holdout
