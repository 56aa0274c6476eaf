/*
 * Sends GET requests in the background and throws the bodies of the answers away. Get builds the
 * URL and sets up the handle on the caller's thread, then passes the handle to a detached thread
 * that performs the request, frees the handle and calls `done`. Nothing joins that thread, so
 * whatever `done` touches must outlive the request.
 */
#include "services/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>
#include <system_error>
#include <thread>

#include "scene/log.h"

namespace holdout {
namespace {

/// A stalled collection server must not keep a request alive for long.
constexpr long kTimeoutSeconds = 10;

// Claims the whole block as consumed: a smaller count would make curl abort, and with no callback
// it would print the body.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

std::string Escaped(CURL* curl, const std::string& text) {
  char* escaped = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

}  // namespace

bool HttpClient::Get(std::string url, const Query& query, std::function<void()> done) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) {
    Log::Warning("HTTP: no request could be made");
    return false;
  }
  // The first separator is a fixed '?', so `url` must come without a query. The pairs a, "1 2" and
  // b, "3" append ?a=1%202&b=3.
  char separator = '?';
  for (const auto& [name, value] : query) {
    url += fmt::format("{}{}={}", separator, Escaped(curl, name), Escaped(curl, value));
    separator = '&';
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  try {
    // The handle keeps its own copy of the URL, so the thread owns all it touches.
    std::thread([curl, done = std::move(done)] {
      curl_easy_perform(curl);
      curl_easy_cleanup(curl);
      if (done) done();
    }).detach();
  } catch (const std::system_error& error) {
    // No thread took the handle over, so it is freed here; `done` does not run.
    curl_easy_cleanup(curl);
    Log::Warning(fmt::format("HTTP: the request could not start: {}", error.what()));
    return false;
  }
  return true;
}

}  // namespace holdout
