/*
 * Forwards messages to the engine log while `EnableLog` is set and drops them otherwise. The
 * node's path is added only once a message is due to be written.
 */
#include "framework/qeth_debug.h"

#include <fmt/core.h>

#include "scene/log.h"
#include "scene/node.h"

namespace holdout::Qeth::Util {
namespace {

// A null context leaves the message unchanged; otherwise the path follows in brackets.
std::string WithContext(std::string_view message, const Node* context) {
  return context ? fmt::format("{} ({})", message, context->Path()) : std::string(message);
}

}  // namespace

void Qeth_Debug::Log(std::string_view message, const Node* context) {
  if (EnableLog) holdout::Log::Info(WithContext(message, context));
}

void Qeth_Debug::LogWarning(std::string_view message, const Node* context) {
  if (EnableLog) holdout::Log::Warning(WithContext(message, context));
}

void Qeth_Debug::LogError(std::string_view message, const Node* context) {
  if (EnableLog) holdout::Log::Error(WithContext(message, context));
}

}  // namespace holdout::Qeth::Util
