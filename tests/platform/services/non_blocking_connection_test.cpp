#include "services/non_blocking_connection.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace holdout {
namespace {

using namespace std::chrono_literals;

/// Counts the connection's events; waits, bounded, for the ones a test expects.
class Handler final : public ISystemHandler {
 public:
  bool OnConnect(NonBlockingConnection&) override { return Note(connects); }
  bool OnData(NonBlockingConnection& conn) override {
    for (std::string& line : conn.ReadStrings()) {
      const std::lock_guard lock(mutex);
      lines.push_back(std::move(line));
    }
    return Note(chunks);
  }
  bool OnDisconnect(NonBlockingConnection&) override { return Note(ends); }
  bool OnException(NonBlockingConnection&, const std::exception&) override { return Note(ends); }

  template <class Condition>
  bool WaitFor(Condition condition) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 5s, condition);
  }

  std::mutex mutex;
  std::condition_variable changed;
  int connects = 0, chunks = 0, ends = 0;
  std::vector<std::string> lines;

 private:
  bool Note(int& counter) {
    {
      const std::lock_guard lock(mutex);
      ++counter;
    }
    changed.notify_all();
    return true;
  }
};

/// A service on loopback that takes one connection.
class Service {
 public:
  Service() : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}
  int Port() const { return acceptor_.local_endpoint().port(); }
  void Accept() { acceptor_.accept(peer_); }
  void Send(const std::string& bytes) { asio::write(peer_, asio::buffer(bytes)); }
  std::string Receive(size_t count) {
    std::string bytes(count, '\0');
    asio::read(peer_, asio::buffer(bytes));
    return bytes;
  }
  void Close() { peer_.close(); }

 private:
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::socket peer_{io_};
};

// Lines arrive whole, however the bytes are cut: a line split over chunks once its end has come, two
// lines of one chunk together, empty lines never, and what follows an empty line still.
TEST(NonBlockingConnection, FramesLinesAcrossChunks) {
  Service service;
  Handler handler;
  NonBlockingConnection conn("127.0.0.1", service.Port(), handler);
  ASSERT_TRUE(conn.Connect());
  service.Accept();
  ASSERT_TRUE(handler.WaitFor([&] { return handler.connects == 1; }));
  EXPECT_TRUE(conn.Write("Game Video Finished"));
  EXPECT_EQ(service.Receive(19), "Game Video Finished");

  for (const std::string piece : {"/tmp/re", "play.json\r", "\n/a\r\n\r\n/b\r\n"}) {
    const int before = handler.chunks;
    service.Send(piece);
    ASSERT_TRUE(handler.WaitFor([&] { return handler.chunks > before; }));
  }
  const std::lock_guard lock(handler.mutex);
  EXPECT_EQ(handler.lines, (std::vector<std::string>{"/tmp/replay.json", "/a", "/b"}));
}

// A peer that never ends its line is not allowed to grow the buffer without bound: the long line is
// dropped and the next one is read.
TEST(NonBlockingConnection, DropsALineBeyondTheLimit) {
  Service service;
  Handler handler;
  NonBlockingConnection conn("127.0.0.1", service.Port(), handler);
  ASSERT_TRUE(conn.Connect());
  service.Accept();
  service.Send(std::string(NonBlockingConnection::kMostLineBytes + 10, 'x'));
  service.Send("tail\r\n/next\r\n");
  ASSERT_TRUE(handler.WaitFor([&] { return !handler.lines.empty(); }));
  const std::lock_guard lock(handler.mutex);
  EXPECT_EQ(handler.lines, (std::vector<std::string>{"/next"}));
}

// Only loopback is spoken to; no service, or one that goes away, ends the connection quietly, and a
// write then sends nothing. Destroying the connection ends its thread.
TEST(NonBlockingConnection, EndsQuietly) {
  Handler refused;
  EXPECT_FALSE(NonBlockingConnection("10.0.0.1", 8088, refused).Connect());
  EXPECT_FALSE(NonBlockingConnection("localhost", 8088, refused).Connect());

  int freePort = 0;
  { freePort = Service().Port(); }
  Handler nobody;
  NonBlockingConnection lonely("127.0.0.1", freePort, nobody);
  ASSERT_TRUE(lonely.Connect());
  ASSERT_TRUE(nobody.WaitFor([&] { return nobody.ends == 1; }));
  EXPECT_FALSE(lonely.Write("x"));

  Service service;
  Handler closed;
  NonBlockingConnection conn("127.0.0.1", service.Port(), closed);
  ASSERT_TRUE(conn.Connect());
  service.Accept();
  ASSERT_TRUE(closed.WaitFor([&] { return closed.connects == 1; }));
  service.Close();
  ASSERT_TRUE(closed.WaitFor([&] { return closed.ends == 1; }));
  EXPECT_FALSE(conn.Connected());
}

}  // namespace
}  // namespace holdout
