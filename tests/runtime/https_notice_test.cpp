// The payment notice over HTTPS, against servers the tests start themselves:
// a local HTTPS server with a certificate made here, a port nobody listens
// on, and one that takes connections and never says a word.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "runtime/net/https_notice.h"
#include "runtime/net/md5.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sends payment notices to servers on the local machine and checks what arrives, what is refused
// and how long the calls take. LocalHttpsServer makes a certificate, starts a Python server as a
// child process and reads its request log; RawPort supplies a port that refuses or stays silent.
// send starts a transfer and returns its id, or 0 when it starts none; results come out through
// poll followed by take_finished, which finish repeats in a loop. The tests declare the directory
// before the server, so the server is stopped before its files are removed.
struct TempDir {
  fs::path p;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "cm-https-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, so it needs a writable string and not a
    // literal.
    p = mkdtemp(t.data());
  }
  ~TempDir() { fs::remove_all(p); }
};

std::string slurp(const fs::path& f) {
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fields the game gives, in the order it gives them.
const QueryFields kFields = {{"user", "1"},   {"game", "71"},   {"land", "DE"},
                             {"server", "1"}, {"payart", "71"}, {"packid", "cindermoor220"}};
const std::string kSecret = "Ab3dEf6hIj9k";

// A self-signed certificate for 127.0.0.1, and the server that shows it.
class LocalHttpsServer {
 public:
  // A failure is recorded in error_ instead of thrown, so a test must check error() before it uses
  // host(), which would otherwise carry port 0.
  explicit LocalHttpsServer(const fs::path& dir) : dir_(dir) {
    // -nodes leaves the key without a passphrase, so the server can load it unattended. The
    // subjectAltName entry carries the address that a client compares with the host it asked for.
    const std::string cmd = std::string(CINDERMOOR_OPENSSL) +
                            " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                            (dir / "key.pem").string() + " -out " + cert().string() + " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0 || !fs::exists(cert())) {
      error_ = "openssl could not make a certificate: " + cmd;
      return;
    }
    const std::string script = std::string(CINDERMOOR_SOURCE_DIR) + "/tests/runtime/https_server.py";
    // The strings are built before the fork, so the child has nothing left to do but exec, and the
    // pointers it passes stay valid.
    const std::string key = (dir / "key.pem").string(), c = cert().string(), port = (dir / "port").string(),
                      log = log_file().string();
    pid_ = fork();
    if (pid_ == 0) {
      // execl returns only when it fails. The closing null needs the cast because variadic
      // arguments are not converted to a pointer type.
      execl(CINDERMOOR_PYTHON3, CINDERMOOR_PYTHON3, script.c_str(), c.c_str(), key.c_str(), port.c_str(), log.c_str(),
            static_cast<char*>(nullptr));
      // _exit skips the exit handlers and stream buffers the child has copied from the test
      // process; a plain exit would run and flush them a second time.
      _exit(127);
    }
    // The port file is the sign that the server is ready. 200 rounds of 25 ms give it about 5
    // seconds.
    for (int i = 0; i < 200 && !fs::exists(dir / "port"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (!fs::exists(dir / "port")) {
      error_ = "the HTTPS server did not start (" CINDERMOOR_PYTHON3 " " + script + ")";
      return;
    }
    port_ = std::stoi(slurp(dir / "port"));
  }
  ~LocalHttpsServer() {
    // pid_ stays -1 when no child was started, and kill with -1 would signal every process the
    // user may signal.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Waiting reaps the child and makes sure it is gone before the directory is deleted.
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& error() const { return error_; }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  fs::path cert() const { return dir_ / "cert.pem"; }
  fs::path log_file() const { return dir_ / "requests.log"; }
  std::string requests() const { return slurp(log_file()); }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string error_;
};

// Polls the way frames do until the transfer ends; fails after `limit`.
HttpsPaymentNotice::Finished finish(HttpsPaymentNotice& n, std::chrono::seconds limit = std::chrono::seconds(15)) {
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    n.poll();
    std::vector<HttpsPaymentNotice::Finished> done = n.take_finished();
    // Only the first result is handed back and others from the same round are dropped, so a caller
    // should have a single transfer under way.
    if (!done.empty()) return done.front();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ADD_FAILURE() << "the transfer never ended";
  return {};
}

// A listening socket on 127.0.0.1; `hold` keeps it open (connections are
// taken by the kernel and never answered), otherwise it is closed again and
// its port refuses connections.
struct RawPort {
  int fd = -1, port = 0;
  explicit RawPort(bool hold) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which lets the kernel pick a free one; getsockname
    // then tells which it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    if (hold) {
      // The kernel completes connections up to the backlog by itself. Since accept is never
      // called, the client connects but its TLS greeting gets no reply.
      listen(fd, 16);
    } else {
      close(fd);
      // Resetting fd keeps the destructor from closing a number that may belong to another file by
      // then.
      fd = -1;
    }
  }
  ~RawPort() {
    if (fd >= 0) close(fd);
  }
};

HttpsNoticeSettings settings_for(const std::string& host, const std::string& ca_file = "") {
  HttpsNoticeSettings s;
  s.host = host;
  s.path = "/mobile/mobilepay.php";
  s.secret = kSecret;
  s.ca_file = ca_file;
  return s;
}

TEST(Md5, KnownVectors) {
  EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5_hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(md5_hex("ünd ß"), "ff0beda402ccf43644e980d2ad5d3a89") << "UTF-8 bytes as they are";
}

TEST(PaymentQuery, KeysInOrderSignedWithTheSecretAndEscaped) {
  // The secret comes first, then the bare values in field order, without names or separators.
  const std::string hash = md5_hex(kSecret + "1" + "71" + "DE" + "1" + "71" + "cindermoor220");
  EXPECT_EQ(signed_query(kFields, kSecret),
            "user=1&game=71&land=DE&server=1&payart=71&packid=cindermoor220&hash=" + hash);
  // Plain letters and digits go as they are; anything else cannot bend the
  // query, while the hash signs the values themselves.
  const QueryFields odd = {{"land", "D&E=1"}, {"packid", "a b/#?"}};
  // The hash is taken over the raw values, with & and = still in them, while the query carries
  // them as %26 and %3D.
  EXPECT_EQ(signed_query(odd, "s"), "land=D%26E%3D1&packid=a%20b%2F%23%3F&hash=" + md5_hex("sD&E=1a b/#?"));
}

TEST(PaymentNotice, HostsThatCouldBendTheUrlAreRefused) {
  struct Case {
    const char* host;
    bool ok;
  };
  for (const Case& c : {Case{"pay.example.org", true}, Case{"127.0.0.1:8443", true}, Case{"a-b.c:1", true},
                        Case{"", false}, Case{"evil.org/x?", false}, Case{"user@evil.org", false},
                        Case{"a.org:0", false}, Case{"a.org:70000", false}, Case{"a.org:", false},
                        Case{"a.org:80:90", false}, Case{"-a.org", false}, Case{"a b.org", false}}) {
    EXPECT_EQ(valid_notice_host(c.host), c.ok) << c.host;
    // The secret is set in every row, so enabled() depends on the host alone.
    HttpsPaymentNotice n(settings_for(c.host));
    EXPECT_EQ(n.enabled(), c.ok) << c.host;
  }
}

TEST(PaymentNotice, WithoutSecretOrHostNothingIsSent) {
  for (HttpsNoticeSettings s : {settings_for(""), settings_for("127.0.0.1:9")}) {
    // Each round lacks one thing: the first has no host, the second has a usable host but loses
    // its secret.
    if (!s.host.empty()) s.secret.clear();
    HttpsPaymentNotice n(s);
    EXPECT_EQ(n.send(kFields), 0u) << s.host;
    n.poll();
    EXPECT_EQ(n.running(), 0u);
    EXPECT_TRUE(n.take_finished().empty());
  }
}

TEST(PaymentNotice, ReachesTheServerWithTheExactPathAndQuery) {
  TempDir d;
  LocalHttpsServer server(d.p);
  ASSERT_TRUE(server.error().empty()) << server.error();
  HttpsPaymentNotice n(settings_for(server.host(), server.cert().string()));
  const uint64_t id = n.send(kFields);
  ASSERT_NE(id, 0u);
  const HttpsPaymentNotice::Finished f = finish(n);
  EXPECT_EQ(f.id, id);
  EXPECT_EQ(f.result, 0) << f.error;
  EXPECT_EQ(f.http_status, 200);
  // The hashed values run together: 1, 71, DE, 1 and 71 become 171DE171, followed by the pack id.
  EXPECT_EQ(server.requests(), "/mobile/mobilepay.php?user=1&game=71&land=DE&server=1&payart=71&packid=cindermoor220"
                               "&hash=" + md5_hex(kSecret + "171DE171cindermoor220") + "\n");
  EXPECT_EQ(n.running(), 0u) << "a finished transfer is let go";
  // Each notice is its own request, sent once.
  const uint64_t second = n.send(kFields);
  EXPECT_GT(second, id);
  EXPECT_EQ(finish(n).result, 0);
  const std::string both = server.requests();
  // The log holds one line per request, so two line ends mean that neither notice was sent twice.
  EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 2) << both;
}

TEST(PaymentNotice, ACertificateThatDoesNotVerifyIsRefused) {
  TempDir d;
  LocalHttpsServer server(d.p);
  ASSERT_TRUE(server.error().empty()) << server.error();
  // Self-signed and not in the system's store.
  HttpsPaymentNotice plain(settings_for(server.host()));
  ASSERT_NE(plain.send(kFields), 0u);
  const HttpsPaymentNotice::Finished refused = finish(plain);
  EXPECT_NE(refused.result, 0);
  // The handshake fails before any HTTP reply exists, so the status stays 0.
  EXPECT_EQ(refused.http_status, 0);
  // Trusted, but for another name than the one asked for.
  HttpsPaymentNotice other_name(settings_for("localhost:" + server.host().substr(10), server.cert().string()));
  ASSERT_NE(other_name.send(kFields), 0u);
  EXPECT_NE(finish(other_name).result, 0);
  EXPECT_EQ(server.requests(), "") << "no query reached the server";
  // With the certificate given as the trusted one it goes through.
  HttpsPaymentNotice trusted(settings_for(server.host(), server.cert().string()));
  ASSERT_NE(trusted.send(kFields), 0u);
  EXPECT_EQ(finish(trusted).result, 0);
  EXPECT_NE(server.requests(), "");
}

TEST(PaymentNotice, AServerThatIsDownChangesNothing) {
  RawPort down(false);
  HttpsPaymentNotice n(settings_for("127.0.0.1:" + std::to_string(down.port)));
  const uint64_t id = n.send(kFields);
  EXPECT_NE(id, 0u) << "sent: that it fails is only seen later";
  const HttpsPaymentNotice::Finished f = finish(n);
  EXPECT_EQ(f.id, id);
  EXPECT_NE(f.result, 0);
  EXPECT_EQ(n.running(), 0u);
}

TEST(PaymentNotice, AServerThatNeverAnswersNeitherBlocksNorPilesUp) {
  RawPort silent(true);
  HttpsNoticeSettings s = settings_for("127.0.0.1:" + std::to_string(silent.port));
  // The timeout lies above the 2500 ms allowed below for the sends and polls, so a call that
  // waited out a transfer would break that limit. The ten frames themselves sleep only about 200
  // ms.
  s.timeout_ms = 3000;
  s.max_running = 3;
  auto n = std::make_unique<HttpsPaymentNotice>(s);
  const auto begun = Clock::now();
  for (int i = 0; i < 3; ++i) EXPECT_NE(n->send(kFields), 0u);
  EXPECT_EQ(n->send(kFields), 0u) << "beyond the limit a notice is dropped, not queued";
  EXPECT_EQ(n->running(), 3u);
  // Frames go on: every poll returns with the transfers still waiting.
  for (int frame = 0; frame < 10; ++frame) {
    n->poll();
    EXPECT_TRUE(n->take_finished().empty()) << "frame " << frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(n->running(), 3u);
  EXPECT_LT(Clock::now() - begun, std::chrono::milliseconds(2500)) << "the sends and polls did not wait";
  // The timeout ends them all.
  int ended = 0;
  // The 15 second limit turns a transfer that never ends into a failed count instead of a hanging
  // test.
  while (ended < 3 && Clock::now() - begun < std::chrono::seconds(15)) {
    n->poll();
    // Several transfers can end in the same poll, so every result is counted here, unlike in
    // finish().
    for (const HttpsPaymentNotice::Finished& f : n->take_finished()) {
      EXPECT_NE(f.result, 0);
      ++ended;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(n->running(), 0u);
  // Leaving with transfers under way does not wait for them.
  s.timeout_ms = 60000;
  // With a timeout of 60 seconds, a destructor that waited for its transfer would overrun the 5
  // seconds allowed below.
  n = std::make_unique<HttpsPaymentNotice>(s);
  ASSERT_NE(n->send(kFields), 0u);
  // One poll gets the transfer going, so the object is destroyed with work in progress.
  n->poll();
  const auto leaving = Clock::now();
  n.reset();
  EXPECT_LT(Clock::now() - leaving, std::chrono::seconds(5));
}

}  // namespace
}  // namespace rt
