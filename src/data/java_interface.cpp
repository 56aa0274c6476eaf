/*
 * Turns a message into a single line of JSON, logs it and passes it to the current host bridge,
 * whose answer goes back to the caller.
 */
#include "data/java_interface.h"

#include <nlohmann/json.hpp>

#include "scene/log.h"
#include "services/host_bridge.h"

namespace holdout {

std::string JavaDataBase::ToJson() const {
  nlohmann::ordered_json message = nlohmann::ordered_json::object();
  for (const auto& [name, value] : OwnFields())
    std::visit([&, key = std::string(name)](const auto& v) { message[key] = v; }, value);
  // Written last, so it replaces an own field of the same name.
  message["className"] = className;
  // Bytes that are not UTF-8 become U+FFFD instead of stopping the message.
  return message.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

std::string JavaInterface::CallJavaMethed(const JavaDataBase& data) {
  const std::string message = data.ToJson();
  Log::Info(message);
  return HostBridge::Current().Call(message);
}

}  // namespace holdout
