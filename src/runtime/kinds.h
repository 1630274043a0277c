// Registry of entity kinds: name to id, factory, parent kind and groups. A
// query for a kind or a group also finds every entity of the kinds below it.
// Groups are kinds without a factory ("every floor piece"); a kind may belong
// to several, so one query covers a whole set of kinds.
//
// Each world owns its registry. It fails loudly: a name registered twice and
// a lookup of an unknown name are errors (std::logic_error naming it), so a
// typo in code stops start-up instead of quietly matching nothing. `find`
// is the lenient lookup for names that come from data (level rows, --trace).
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/entity.h"

namespace rt {

// A small number per C++ type, handed out on first use: lets the registry
// answer "which kind is T" without hashing T's name on every query.
int next_type_slot();
template <class T>
int type_slot() {
  static const int slot = next_type_slot();
  return slot;
}

class Kinds {
 public:
  using Factory = std::function<std::unique_ptr<Entity>()>;

  // Registers T under T::kName; `parent` (a registered kind) is optional.
  template <class T>
  KindId add(const std::string& parent = "", const std::vector<std::string>& groups = {}) {
    const KindId id = add(
        T::kName, [] { return std::make_unique<T>(); }, parent, groups);
    bind_type(type_slot<T>(), id);
    return id;
  }
  KindId add(const std::string& name, Factory make, const std::string& parent = "",
             const std::vector<std::string>& groups = {});
  // A group: a kind nothing is created of, that others join. Registering a
  // group again (several kinds may announce it) is allowed.
  KindId add_group(const std::string& name);
  // A test's stand-in for a kind of the game, registered before the game's
  // kinds: the game's own registration of that name is then skipped.
  template <class T>
  KindId add_stand_in(const std::string& parent = "", const std::vector<std::string>& groups = {}) {
    const KindId id = add<T>(parent, groups);
    kinds_[size_t(id)].stand_in = true;
    return id;
  }

  // The id of a registered name; throws std::logic_error for any other.
  KindId id(const std::string& name) const;
  // The id, or -1 for a name nothing registered (names from data).
  KindId find(const std::string& name) const;
  bool has(const std::string& name) const { return find(name) >= 0; }
  // The kind T was registered as (T itself, or the stand-in of its name).
  template <class T>
  KindId id_of() const {
    const int slot = type_slot<T>();
    if (size_t(slot) < by_type_.size() && by_type_[size_t(slot)] >= 0) return by_type_[size_t(slot)];
    const KindId k = id(T::kName);
    bind_type(slot, k);
    return k;
  }
  const std::string& name(KindId id) const;
  std::unique_ptr<Entity> make(KindId id) const;
  // The kind itself, its ancestors (nearest first) and their groups.
  const std::vector<KindId>& lineage(KindId id) const { return kinds_[size_t(id)].lineage; }
  bool is_group(KindId id) const { return !kinds_[size_t(id)].make; }
  int size() const { return int(kinds_.size()); }
  std::vector<std::string> names() const;

 private:
  struct Kind {
    std::string name;
    Factory make;
    std::vector<KindId> lineage;
    bool stand_in = false;
  };
  void bind_type(int slot, KindId id) const {
    if (by_type_.size() <= size_t(slot)) by_type_.resize(size_t(slot) + 1, -1);
    by_type_[size_t(slot)] = id;
  }
  std::vector<Kind> kinds_;
  std::unordered_map<std::string, KindId> by_name_;
  mutable std::vector<KindId> by_type_;  // type_slot -> kind, filled lazily
};

}  // namespace rt
