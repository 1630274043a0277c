// The payment notice over HTTPS: one GET per notice, started at once and moved
// on by poll() without ever blocking a frame. The server's certificate is
// verified; the answer is read only as far as telling what became of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/payment_notice.h"

namespace rt {

struct HttpsNoticeSettings {
  std::string host;     // a host name or address, optionally ":port"
  std::string path;     // starts with "/"
  std::string secret;   // shared with the server; signs every query
  std::string ca_file;  // empty: the system's certificate store
  long connect_timeout_ms = 10000;
  long timeout_ms = 20000;  // the whole transfer
  // Beyond this many transfers under way a notice is dropped, not queued.
  size_t max_running = 8;
};

// A host the URL cannot be bent by: letters, digits, dots and hyphens, an
// optional port.
bool valid_notice_host(const std::string& host);

// The query of a notice: every key and value escaped, in the order given, and
// last `hash`, the MD5 of the secret followed by the values (unescaped)
// joined without separators. Empty when MD5 is not available.
std::string signed_query(const QueryFields& fields, const std::string& secret);

class HttpsPaymentNotice : public PaymentNotice {
 public:
  explicit HttpsPaymentNotice(HttpsNoticeSettings settings);
  // Drops what is still under way without waiting for it (not even for a
  // name lookup in flight).
  ~HttpsPaymentNotice() override;
  HttpsPaymentNotice(const HttpsPaymentNotice&) = delete;
  HttpsPaymentNotice& operator=(const HttpsPaymentNotice&) = delete;

  // 0 without a secret or a valid host, or with too many still under way.
  uint64_t send(const QueryFields& fields) override;
  void poll() override;

  // Whether notices can be sent at all with these settings.
  bool enabled() const;
  size_t running() const;

  // What became of a finished transfer: curl's result code (0 is a complete
  // exchange) and the server's HTTP status (0 when none came).
  struct Finished {
    uint64_t id = 0;
    int result = 0;
    long http_status = 0;
    std::string error;
  };
  // The transfers finished since the last call.
  std::vector<Finished> take_finished();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
