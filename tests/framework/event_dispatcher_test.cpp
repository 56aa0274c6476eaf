#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/c_event_dispatcher.h"

namespace holdout {
namespace {

class EventDispatcher : public ::testing::Test {
 protected:
  ~EventDispatcher() override { hub.RemoveAll(); }

  CEventDispatcher& hub = CEventDispatcher::GetInstance();
  std::vector<std::string> calls;
  CEventListenerDelegate first = [this](CBaseEvent&) { calls.push_back("first"); };
  CEventListenerDelegate second = [this](CBaseEvent&) { calls.push_back("second"); };
};

// Listeners are called in the order they joined, once for each time they joined; removing takes off
// only the last joining, and a listener that never joined changes nothing.
TEST_F(EventDispatcher, CallsInJoiningOrderAndRemovesTheLastJoining) {
  hub.AddEventListener(CEventType::GAME_WIN, first);
  hub.AddEventListener(CEventType::GAME_WIN, second);
  hub.AddEventListener(CEventType::GAME_WIN, first);
  hub.RemoveEventListener(CEventType::GAME_WIN, [](CBaseEvent&) {});
  CBaseEvent win(CEventType::GAME_WIN, nullptr);
  hub.DispatchEvent(win);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));

  calls.clear();
  hub.RemoveEventListener(CEventType::GAME_WIN, first);
  hub.DispatchEvent(win);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  calls.clear();
  hub.RemoveEventListener(CEventType::GAME_WIN, first);
  hub.RemoveEventListener(CEventType::GAME_WIN, second);
  hub.DispatchEvent(win);
  CBaseEvent over(CEventType::GAME_OVER, nullptr);
  hub.DispatchEvent(over);
  EXPECT_TRUE(calls.empty());
}

// A failing listener stops the dispatch; the error that leaves it names the event and nests the cause.
TEST_F(EventDispatcher, AFailingListenerStopsTheDispatchWithAWrappedError) {
  hub.AddEventListener(CEventType::GAME_WIN, [](CBaseEvent&) { throw std::runtime_error("boom"); });
  hub.AddEventListener(CEventType::GAME_WIN, second);
  CBaseEvent win(CEventType::GAME_WIN, nullptr);
  try {
    hub.DispatchEvent(win);
    FAIL() << "the error was swallowed";
  } catch (const CEventDispatchError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Error dispatching eventGAME_WIN:boom ", 0), 0u)
        << error.what();
    EXPECT_THROW(std::rethrow_if_nested(error), std::runtime_error);
  }
  EXPECT_TRUE(calls.empty());
}

// A clone shares its arguments table; an event made without one still has an empty one.
TEST_F(EventDispatcher, AClonedEventSharesItsArguments) {
  CBaseEvent data(CEventType::GAME_DATA, nullptr);
  ASSERT_NE(data.Params(), nullptr);
  const CBaseEvent copy = data.Clone();
  (*data.Params())["coins"] = 5;
  EXPECT_EQ(std::any_cast<int>(copy.Params()->at("coins")), 5);
  EXPECT_EQ(copy.Type(), CEventType::GAME_DATA);
  EXPECT_NE(copy.ToString().find("GAME_DATA"), std::string::npos);
}

}  // namespace
}  // namespace holdout
