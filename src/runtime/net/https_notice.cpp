/*
 * Sends signed GET requests over HTTPS without waiting for the answer, using one libcurl multi
 * handle. send builds the query, starts a transfer and returns its id; poll then has to be called
 * repeatedly, as it alone drives the transfers. Finished ones become results that take_finished
 * hands over. With incomplete or invalid settings there is no multi handle, and sending and
 * polling do nothing.
 */
#include "runtime/net/https_notice.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <mutex>

#include "runtime/net/md5.h"

namespace rt {
namespace {

void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string escaped(const std::string& s) {
  char* e = curl_easy_escape(nullptr, s.data(), int(s.size()));
  if (!e) return {};
  std::string out(e);
  curl_free(e);
  return out;
}

// The answer is not wanted: taken and dropped.
size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

}  // namespace

// Accepts a name with an optional port. The name may hold letters, digits, dots and hyphens, so a
// slash or question mark fails; a second colon lands in the port and fails there.
bool valid_notice_host(const std::string& host) {
  const size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (name.empty() || name.size() > 253 || name.front() == '-' || name.front() == '.') return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
  if (colon == std::string::npos) return true;
  const std::string port = host.substr(colon + 1);
  // Five digits at most keep stol in range; 99999 passes here and fails the range check below.
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const long p = std::stol(port);
  return p >= 1 && p <= 65535;
}

// The hash covers the secret followed by the raw values in field order, without the keys, so
// reordering fields changes it. Escaping applies to the query only: for id 7 and name "a b" the
// signed text ends in "7a b", while the query starts with id=7&name=a%20b&.
std::string signed_query(const QueryFields& fields, const std::string& secret) {
  std::string signed_text = secret, query;
  for (const auto& [key, value] : fields) {
    signed_text += value;
    query += escaped(key) + "=" + escaped(value) + "&";
  }
  const std::string hash = md5_hex(signed_text);
  if (hash.empty()) return {};
  return query + "hash=" + hash;
}

struct HttpsPaymentNotice::Impl {
  HttpsNoticeSettings s;
  CURLM* multi = nullptr;
  std::map<CURL*, uint64_t> transfers;
  std::vector<Finished> finished;
  uint64_t next_id = 1;

  void collect() {
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* e = m->easy_handle;
      Finished f;
      // Id and result are read before drop, which erases the map entry and invalidates the message
      // m.
      f.id = transfers[e];
      f.result = int(m->data.result);
      curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &f.http_status);
      f.error = curl_easy_strerror(m->data.result);
      // Nobody may ever ask: only the latest are kept.
      if (finished.size() >= 32) finished.erase(finished.begin());
      finished.push_back(std::move(f));
      drop(e);
    }
  }

  void drop(CURL* e) {
    // A handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi, e);
    curl_easy_cleanup(e);
    transfers.erase(e);
  }
};

HttpsPaymentNotice::HttpsPaymentNotice(HttpsNoticeSettings settings) : impl_(std::make_unique<Impl>()) {
  impl_->s = std::move(settings);
  if (!enabled()) return;
  global_init();
  impl_->multi = curl_multi_init();
}

HttpsPaymentNotice::~HttpsPaymentNotice() {
  if (!impl_->multi) return;
  while (!impl_->transfers.empty()) impl_->drop(impl_->transfers.begin()->first);
  curl_multi_cleanup(impl_->multi);
}

bool HttpsPaymentNotice::enabled() const {
  return !impl_->s.secret.empty() && valid_notice_host(impl_->s.host) && !impl_->s.path.empty() &&
         impl_->s.path.front() == '/';
}

size_t HttpsPaymentNotice::running() const { return impl_->transfers.size(); }

uint64_t HttpsPaymentNotice::send(const QueryFields& fields) {
  Impl& m = *impl_;
  // Zero means not started; real ids begin at 1.
  if (!m.multi || m.transfers.size() >= m.s.max_running) return 0;
  const std::string query = signed_query(fields, m.s.secret);
  if (query.empty()) return 0;
  CURL* e = curl_easy_init();
  if (!e) return 0;
  const std::string url = "https://" + m.s.host + m.s.path + "?" + query;
  // libcurl copies the string, so url may go out of scope while the transfer runs.
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!m.s.ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, m.s.ca_file.c_str());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, m.s.connect_timeout_ms);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, m.s.timeout_ms);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Leaving must not wait for a name lookup that hangs.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  // Without a callback libcurl would write the answer to standard output.
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, discard);
  if (curl_multi_add_handle(m.multi, e) != CURLM_OK) {
    curl_easy_cleanup(e);
    return 0;
  }
  const uint64_t id = m.next_id++;
  m.transfers[e] = id;
  // Gets the transfer going now; if it fails at once, its result is already waiting when send
  // returns.
  poll();
  return id;
}

void HttpsPaymentNotice::poll() {
  Impl& m = *impl_;
  if (!m.multi || m.transfers.empty()) return;
  int still = 0;
  curl_multi_perform(m.multi, &still);
  m.collect();
}

std::vector<HttpsPaymentNotice::Finished> HttpsPaymentNotice::take_finished() {
  std::vector<Finished> out;
  out.swap(impl_->finished);
  return out;
}

}  // namespace rt
