// What the payment notice costs a frame: sending one, and polling while a
// transfer waits on a server that takes the connection and never answers.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/net/https_notice.h"

namespace {

// Measures the caller's cost of a payment notice against a loopback listener that never accepts or
// answers. The kernel completes connections from the listen queue, so a transfer can connect and
// then only wait.
struct SilentServer {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  SilentServer() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    // Binding with port 0 lets the system choose a free port, so its number has to be read back
    // before settings() can use it.
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    listen(fd, 128);
  }
  ~SilentServer() { close(fd); }
};

rt::HttpsNoticeSettings settings(int port) {
  rt::HttpsNoticeSettings s;
  s.host = "127.0.0.1:" + std::to_string(port);
  s.path = "/mobile/mobilepay.php";
  s.secret = "Ab3dEf6hIj9k";
  return s;
}

const rt::QueryFields kFields = {{"user", "1"},   {"game", "71"},   {"land", "DE"},
                                 {"server", "1"}, {"payart", "71"}, {"packid", "cindermoor220"}};

void BM_PaymentNoticeSend(benchmark::State& state) {
  SilentServer server;
  for (auto _ : state) {
    // Built inside the loop, so each timing covers construction, send and destruction.
    rt::HttpsPaymentNotice n(settings(server.port));
    benchmark::DoNotOptimize(n.send(kFields));
  }
}
BENCHMARK(BM_PaymentNoticeSend);

void BM_PaymentNoticePollWhileWaiting(benchmark::State& state) {
  SilentServer server;
  rt::HttpsNoticeSettings s = settings(server.port);
  // Ten minutes, so the waiting transfers don't time out while poll is timed; the running counter
  // shows how many remain.
  s.timeout_ms = 600000;
  rt::HttpsPaymentNotice n(s);
  for (int i = 0; i < state.range(0); ++i) n.send(kFields);
  for (auto _ : state) n.poll();
  state.counters["running"] = double(n.running());
}
BENCHMARK(BM_PaymentNoticePollWhileWaiting)->Arg(1)->Arg(8);

}  // namespace
