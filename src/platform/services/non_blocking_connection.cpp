/*
 * Receives CR LF lines from a loopback peer on one background thread and queues them for other
 * threads to take. Connect starts the attempt and then the thread; each chunk passes through
 * Received into the queue before OnData is called, so a handler can take the new lines at once.
 * Writes and the close are posted to that thread, so the socket needs no lock, while the queue has
 * one for its readers. The handler is held by reference and must outlive the connection.
 */
#include "services/non_blocking_connection.h"

#include <fmt/format.h>
#include <asio.hpp>
#include <functional>

#include "scene/log.h"

namespace holdout {

// The socket is built from `io`, so `io` must stay declared before it: made first, destroyed
// after.
struct NonBlockingConnection::Session {
  asio::io_context io;
  asio::ip::tcp::socket socket{io};
  std::vector<char> chunk;
};

NonBlockingConnection::NonBlockingConnection(std::string host, int port, ISystemHandler& handler,
                                             int receiveBufferSize)
    : hostname_(std::move(host)),
      port_(port),
      receiveBufferSize_(receiveBufferSize > 0 ? static_cast<size_t>(receiveBufferSize) : 2048),
      handler_(handler),
      session_(std::make_unique<Session>()) {
  buffer_.reserve(16384);
}

NonBlockingConnection::~NonBlockingConnection() {
  // Stopping makes run() return without waiting for a pending read, which would otherwise hold up
  // the join. The connection must not be destroyed from a handler's callback, as the thread would
  // then join itself.
  session_->io.stop();
  if (thread_.joinable()) thread_.join();
}

bool NonBlockingConnection::Connect() {
  // The thread stays joinable after its loop has ended, so once an attempt has started, another
  // one needs a new object.
  if (thread_.joinable()) return false;
  asio::error_code error;
  const asio::ip::address address = asio::ip::make_address(hostname_, error);
  // Only a companion on this machine may hand the game files to read.
  if (error || !address.is_loopback() || port_ <= 0 || port_ > 65535) {
    Log::Warning(
        fmt::format("replay receiver: {}:{} is not a loopback endpoint; not connecting", hostname_, port_));
    return false;
  }
  Session& s = *session_;
  s.chunk.resize(receiveBufferSize_);
  const asio::ip::tcp::endpoint endpoint(address, static_cast<unsigned short>(port_));
  s.socket.async_connect(endpoint, [this](const asio::error_code& failure) {
    if (failure) {
      handler_.OnException(*this, asio::system_error(failure));
      return;
    }
    connected_ = true;
    handler_.OnConnect(*this);
    // The read loop holds itself only through its pending read, so it goes when the reads stop, also
    // when the connection is torn down with a read still pending.
    auto read = std::make_shared<std::function<void()>>();
    *read = [this, weak = std::weak_ptr<std::function<void()>>(read)] {
      Session& s = *session_;
      s.socket.async_read_some(asio::buffer(s.chunk),
                               [this, self = weak.lock()](const asio::error_code& ended, size_t count) {
                                 if (ended) {
                                   connected_ = false;
                                   handler_.OnDisconnect(*this);
                                   return;
                                 }
                                 Received(std::string_view(session_->chunk.data(), count));
                                 handler_.OnData(*this);
                                 if (self) (*self)();
                               });
    };
    (*read)();
  });
  // Started after async_connect, because run() returns at once when it has no work.
  thread_ = std::thread([this] { session_->io.run(); });
  return true;
}

// Closing ends a pending read with an error, and that path clears `connected_` and calls
// OnDisconnect.
void NonBlockingConnection::Disconnect() {
  asio::post(session_->io, [this] {
    asio::error_code ignored;
    session_->socket.close(ignored);
  });
}

bool NonBlockingConnection::Write(std::string_view message) {
  if (!connected_) return false;
  // Every use of the socket stays on its own thread.
  asio::post(session_->io, [this, bytes = std::string(message)] {
    asio::error_code ignored;
    asio::write(session_->socket, asio::buffer(bytes), ignored);
  });
  return true;
}

// A line may span chunks, so the unfinished tail waits in `buffer_`: "ab\r\n\r\ncd" queues ab,
// skips the empty line and keeps cd.
void NonBlockingConnection::Received(std::string_view bytes) {
  buffer_.append(bytes);
  size_t start = 0;
  std::vector<std::string> lines;
  for (size_t end; (end = buffer_.find(Mark, start)) != std::string::npos; start = end + Mark.size()) {
    // An empty line carries no path; a line that outgrew the limit is dropped whole.
    if (end > start && end - start <= kMostLineBytes && !skippingLong_)
      lines.emplace_back(buffer_, start, end - start);
    skippingLong_ = false;
  }
  buffer_.erase(0, start);
  // What is left has no line end yet. Past the limit its bytes go, and the flag makes the loop
  // above discard the rest of that line when its end arrives.
  if (buffer_.size() > kMostLineBytes) {
    // Keep a trailing CR, which may be the first half of the line's end.
    const bool carriage = buffer_.back() == '\r';
    buffer_.assign(carriage ? "\r" : "");
    skippingLong_ = true;
  }
  if (lines.empty()) return;
  const std::lock_guard lock(queueMutex_);
  for (std::string& line : lines) m_ReceQueue.push_back(std::move(line));
}

std::optional<std::string> NonBlockingConnection::ReadString() {
  const std::lock_guard lock(queueMutex_);
  if (m_ReceQueue.empty()) return std::nullopt;
  std::string line = std::move(m_ReceQueue.front());
  m_ReceQueue.pop_front();
  return line;
}

std::vector<std::string> NonBlockingConnection::ReadStrings() {
  const std::lock_guard lock(queueMutex_);
  std::vector<std::string> lines(std::make_move_iterator(m_ReceQueue.begin()),
                                 std::make_move_iterator(m_ReceQueue.end()));
  // Moving the strings out leaves their emptied places in the queue, so these are removed under
  // the same lock.
  m_ReceQueue.clear();
  return lines;
}

}  // namespace holdout
