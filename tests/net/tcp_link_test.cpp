/*
 * Checks the TCP link against raw sockets on the loopback. The link's handlers only post to a task
 * queue, and the fixture's fields change when the test runs that queue, so a test can wait on them
 * without locks. Connecting, carrying bytes, ticking and closing are covered, with the ways in
 * which a connect fails.
 */
#include "net/tcp_link.h"

#include <gtest/gtest.h>

#include "support/raw_socket.h"
#include "support/task_queue.h"

namespace ladle::net {
namespace {

using test::RawSocket;

struct TcpLinkTest : testing::Test {
  void Connect(const std::string& host, int port, int timeoutMs = test::kPatience.count() * 1000) {
    const Executor post = queue.Executor();
    // Forgets the reason of an earlier connect, or the next AwaitClose would return at once with
    // it.
    closed.reset();
    link->Connect({host, port, timeoutMs, 1},
                  {.resolved = [=, this](auto found) { post([=, this] { address = found; }); },
                   .connected = [=, this] { post([this] { connected = true; }); },
                   .received = [=, this](auto bytes) { post([=, this] { received += bytes; }); },
                   .tick = [=, this] { post([this] { ++ticks; }); },
                   .closed = [=, this](auto reason) { post([=, this] { closed = reason; }); }});
  }

  std::string AwaitClose() {
    queue.RunUntil([&] { return closed.has_value(); });
    return *closed;
  }

  std::string address;
  bool connected = false;
  std::string received;
  int ticks = 0;
  std::optional<std::string> closed;
  test::TaskQueue queue;
  // Declared last so that it is destroyed first, while the queue and the fields that its handlers
  // use still exist.
  std::unique_ptr<TcpLink> link = MakeTcpLink();
};

TEST_F(TcpLinkTest, CarriesBytesBothWaysTicksAndNoticesTheEnd) {
  const RawSocket server = RawSocket::Listening();
  Connect("localhost", server.Port());
  RawSocket peer = server.Accept();
  // More than one tick shows that ticking repeats.
  queue.RunUntil([&] { return connected && ticks > 1; });
  EXPECT_EQ(address, "127.0.0.1");

  // Three writes must arrive as one run of bytes in the order written.
  for (const char* part : {"one ", "two ", "three."}) link->Write(part);
  EXPECT_EQ(peer.ReadThrough("."), "one two three.");
  peer.Write("bye");
  peer.Close();
  AwaitClose();
  EXPECT_EQ(received, "bye");
}

TEST_F(TcpLinkTest, FailsWithoutAHostOrAListener) {
  const RawSocket server = RawSocket::Listening();
  // The port does have a listener, so only the empty host can make this connect fail.
  Connect("", server.Port());
  AwaitClose();
  const RawSocket absent = RawSocket::Bound();
  Connect("127.0.0.1", absent.Port());
  AwaitClose();
  EXPECT_FALSE(connected);
}

TEST_F(TcpLinkTest, BoundsTheConnect) {
  // A listener whose queue is full leaves further connects unanswered.
  const RawSocket server = RawSocket::Listening(0);
  // Takes up the listener's queue, which nobody empties by accepting.
  const RawSocket first = RawSocket::ConnectedTo(server.Port());
  Connect("127.0.0.1", server.Port(), 50);
  // Waiting for either outcome lets an unexpected connect fail the check below instead of leaving
  // the test waiting.
  queue.RunUntil([&] { return closed || connected; });
  EXPECT_EQ(closed, "the connect timed out");
}

}  // namespace
}  // namespace ladle::net
