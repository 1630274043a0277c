/*
 * Turns the words after `store` in a tap script into a StoreLine, plays such a line on a scripted
 * store, and prints the calls that store received as JSON. parse_store_line splits an event's
 * KEY=VALUE words with fields, then checks them against the keys the named event takes. The
 * StoreLine carries all that apply_store_line needs, so parsing touches no store.
 * print_store_calls stands apart from both and takes the store's call list.
 */
#include "shell/store_script.h"

#include <charconv>
#include <map>
#include <ostream>
#include <sstream>

#include "shell/json_text.h"

namespace cm {

namespace {

// key=value words; a value may be quoted to hold blanks.
bool fields(const std::string& text, size_t at, std::map<std::string, std::string>& out, std::string& why) {
  // Each round reads one pair and leaves i just past it: ` index=2 price="4,99 €"` gives 2 for
  // index and 4,99 € for price, without the quotes. Running out of text is the success exit, so no
  // pairs at all is fine.
  size_t i = at;
  while (true) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    if (i >= text.size()) return true;
    const size_t eq = text.find('=', i);
    const size_t blank = text.find_first_of(" \t", i);
    // The = has to come before the next blank; without this test `now index=1` would give a key
    // called `now index`.
    if (eq == std::string::npos || (blank != std::string::npos && blank < eq)) {
      why = "expected KEY=VALUE, got '" + text.substr(i, blank == std::string::npos ? std::string::npos : blank - i) +
            "'";
      return false;
    }
    const std::string key = text.substr(i, eq - i);
    i = eq + 1;
    std::string value;
    if (i < text.size() && text[i] == '"') {
      const size_t close = text.find('"', i + 1);
      if (close == std::string::npos) {
        why = "the value of " + key + " has no closing quote";
        return false;
      }
      value = text.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      const size_t end = text.find_first_of(" \t\r", i);
      value = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? text.size() : end;
    }
    if (out.count(key)) {
      why = key + " given twice";
      return false;
    }
    out[key] = value;
  }
}

// The whole string has to be one int from 0 up: `3x` stops before the end, `-1` parses but fails
// the last test, and an empty or too large value fails as well. v may be overwritten even when
// this returns false.
bool number(const std::string& s, int& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= 0;
}

}  // namespace

// On false, out may be partly filled, since index() stores into it before later keys are checked.
// kind is set only after a line has passed its checks.
bool parse_store_line(const std::string& rest, StoreLine& out, std::string& why) {
  std::istringstream in(rest);
  std::string what, name;
  in >> what >> name;
  if (what == "status") {
    const auto s = rt::parse_store_status(name);
    std::string extra;
    if (!s) {
      why = "store status wants not_initialised, unavailable, loading, available, processing or restoring";
      return false;
    }
    if (in >> extra) {
      why = "unexpected '" + extra + "'";
      return false;
    }
    out.kind = StoreLine::Kind::status;
    out.status = *s;
    return true;
  }
  if (what != "event") {
    why = "store wants status or event";
    return false;
  }
  std::map<std::string, std::string> f;
  // tellg gives -1 when reading name ran into the end of the text, as with `event loaded`; fields
  // then starts at the end and finds nothing. For `event purchase index=0` it gives 14, the blank
  // after the name.
  const std::streampos pos = in.tellg();
  if (!fields(rest, pos == std::streampos(-1) ? rest.size() : size_t(pos), f, why)) return false;
  // Called before need in each branch, so a misspelt key is reported as one the event does not
  // take, not as a missing one.
  auto allow = [&](std::initializer_list<const char*> keys) {
    for (const auto& [k, v] : f) {
      bool known = false;
      for (const char* a : keys) known = known || k == a;
      if (!known) {
        why = "store event " + name + " takes no " + k;
        return false;
      }
    }
    return true;
  };
  // Asks only whether the key was given, so an empty price="" passes.
  auto need = [&](const char* key) {
    if (f.count(key)) return true;
    why = "store event " + name + " needs " + key + "=";
    return false;
  };
  auto index = [&] {
    if (!need("index")) return false;
    if (!number(f["index"], out.index)) {
      why = "index wants a whole number from 0";
      return false;
    }
    return true;
  };
  if (name == "loaded" || name == "restore") {
    if (!allow({})) return false;
    out.kind = name == "loaded" ? StoreLine::Kind::loaded : StoreLine::Kind::restore;
    return true;
  }
  if (name == "product_details") {
    if (!allow({"index", "price", "product"}) || !index() || !need("price")) return false;
    out.kind = StoreLine::Kind::product_details;
    out.price = f["price"];
    // product is optional here: looking up a missing key in the map yields an empty string, which
    // replaces whatever out.product held.
    out.product = f["product"];
    return true;
  }
  if (name == "purchase") {
    if (!allow({"index", "status", "product"}) || !index() || !need("status") || !need("product")) return false;
    const auto s = rt::parse_purchase_status(f["status"]);
    if (!s) {
      why = "purchase status wants purchased, failed, cancelled, refunded or available";
      return false;
    }
    out.kind = StoreLine::Kind::purchase;
    out.purchase = *s;
    out.product = f["product"];
    return true;
  }
  if (name == "consumption") {
    if (!allow({"product", "consumed"}) || !need("product") || !need("consumed")) return false;
    if (f["consumed"] != "0" && f["consumed"] != "1") {
      why = "consumed wants 1 or 0";
      return false;
    }
    out.kind = StoreLine::Kind::consumption;
    out.product = f["product"];
    out.consumed = f["consumed"] == "1";
    return true;
  }
  why = "unknown store event '" + name + "' (loaded, product_details, purchase, consumption, restore)";
  return false;
}

void apply_store_line(rt::ScriptedStore& store, const StoreLine& l) {
  using K = StoreLine::Kind;
  switch (l.kind) {
    case K::none: break;
    case K::status: store.set_status(l.status); break;
    case K::loaded: store.script_loaded(); break;
    case K::product_details: store.script_product(l.index, l.price, l.product); break;
    case K::purchase: store.script_purchase(l.index, l.purchase, l.product); break;
    case K::consumption: store.script_consumption(l.product, l.consumed); break;
    case K::restore: store.script_restore(); break;
  }
}

void print_store_calls(rt::ScriptedStore& store, bool trace, std::ostream& out) {
  // Taken before the trace test, so calls made while tracing is off are dropped here and do not
  // turn up in a later traced print.
  const std::vector<rt::StoreCall> calls = store.take_calls();
  if (!trace) return;
  using K = rt::StoreCall::Kind;
  for (const rt::StoreCall& c : calls) {
    out << "{\"f\":" << c.frame << ",\"platform\":\"store\",\"call\":\"" << rt::store_call_name(c.kind) << "\"";
    switch (c.kind) {
      case K::activate: {
        out << ",\"products\":[";
        for (size_t i = 0; i < c.products.size(); ++i) out << (i ? "," : "") << json_string(c.products[i]);
        out << "]";
        break;
      }
      case K::purchase: out << ",\"product\":" << json_string(c.product) << ",\"extra\":" << json_string(c.extra); break;
      case K::product_details:
        out << ",\"index\":" << c.index << ",\"found\":" << (c.found ? "true" : "false");
        if (c.found) out << ",\"price\":" << json_string(c.price);
        break;
      case K::purchase_details:
        out << ",\"index\":" << c.index << ",\"found\":" << (c.found ? "true" : "false");
        if (c.found) out << ",\"status\":" << json_string(c.status) << ",\"product\":" << json_string(c.product);
        break;
      case K::consume: out << ",\"product\":" << json_string(c.product); break;
      case K::event: {
        out << ",\"event\":" << json_string(c.event.type);
        // The event's own fields sit at the top level beside f and call. Their values pass through
        // json_string, so numbers are written as strings too.
        for (const auto& [k, v] : c.event.fields) out << "," << json_string(k) << ":" << json_string(v);
        break;
      }
    }
    out << "}\n";
  }
}

}  // namespace cm
