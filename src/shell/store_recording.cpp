#include "shell/store_recording.h"

namespace cm {

namespace {
// Store lines quote a value with blanks; a quote inside one cannot be read
// back, so it becomes an apostrophe.
std::string quoted(std::string v) {
  for (char& c : v)
    if (c == '"') c = '\'';
  return "\"" + v + "\"";
}
}  // namespace

RecordedStore::RecordedStore(rt::Store& inner, std::function<uint64_t()> frame,
                             std::function<bool(uint64_t, const std::string&)> write)
    : inner_(inner), frame_(std::move(frame)), write_(std::move(write)) {
  inner_.deliver = [this](rt::StoreEvent ev) { forward(std::move(ev)); };
}

void RecordedStore::note_status(uint64_t frame) {
  const rt::StoreStatus s = inner_.status();
  if (s == written_) return;
  if (write_(frame, std::string("store status ") + rt::store_status_name(s))) written_ = s;
}

// A call made while frame F steps changes what frame F + 1 sees first.
void RecordedStore::activate(const std::vector<std::string>& products) {
  inner_.activate(products);
  note_status(frame_() + 1);
}

void RecordedStore::request_purchase(const std::string& product, const std::string& extra) {
  inner_.request_purchase(product, extra);
  note_status(frame_() + 1);
}

void RecordedStore::request_consumption(const std::string& product) {
  inner_.request_consumption(product);
  note_status(frame_() + 1);
}

void RecordedStore::pump() {
  inner_.pump();
  note_status(frame_());
}

void RecordedStore::forward(rt::StoreEvent ev) {
  const uint64_t f = frame_();
  note_status(f);
  std::string line = "store event " + ev.type;
  if (ev.type == rt::store_event::product_details) {
    const int index = rt::store_event_int(ev, "index");
    const auto d = inner_.product_details(index);
    line += " index=" + std::to_string(index) + " price=" + quoted(d ? d->price : "");
    if (d && !d->product.empty()) line += " product=" + quoted(d->product);
  } else if (ev.type == rt::store_event::purchase) {
    const int index = rt::store_event_int(ev, "index");
    const auto d = inner_.purchase_details(index);
    line += " index=" + std::to_string(index);
    // The sandbox describes every purchase it reports; one a store could not
    // describe would replay as a failed one.
    line += std::string(" status=") + rt::purchase_status_name(d ? d->status : rt::PurchaseStatus::failed);
    line += " product=" + quoted(d ? d->product : "");
  } else if (ev.type == rt::store_event::consumption) {
    line += " product=" + quoted(rt::store_event_text(ev, "product"));
    line += " consumed=" + std::to_string(rt::store_event_int(ev, "consumed", 0));
  }
  write_(f, line);
  send(std::move(ev));
}

}  // namespace cm
