/*
 * Keeps the kinds in a vector indexed by id and works out each lineage once, at registration, so
 * that no later lookup has to walk the parents. A parent must already be registered, while groups
 * are created on demand. Entities are built through the stored factory.
 */
#include "runtime/kinds.h"

#include <algorithm>
#include <atomic>

namespace rt {

// The counter is shared by all registries in the process: a type has the same slot in each, while
// the kind bound to it may differ.
int next_type_slot() {
  static std::atomic<int> next{0};
  return next++;
}

KindId Kinds::add(const std::string& name, Factory make, const std::string& parent,
                  const std::vector<std::string>& groups) {
  if (auto it = by_name_.find(name); it != by_name_.end()) {
    if (kinds_[size_t(it->second)].stand_in) return it->second;  // the test's stand-in stays
    throw std::logic_error("kind registered twice: " + name);
  }
  // Groups first: registering a new group takes an id.
  std::vector<KindId> group_ids;
  for (const std::string& gname : groups) group_ids.push_back(add_group(gname));
  Kind k{name, std::move(make), {}, false};
  const KindId id = KindId(kinds_.size());
  k.lineage.push_back(id);
  if (!parent.empty()) {
    const auto& up = kinds_[size_t(this->id(parent))].lineage;
    k.lineage.insert(k.lineage.end(), up.begin(), up.end());
  }
  // With id 5, a parent lineage of 2, 0 and a group 3, the result is 5, 2, 0, 3; an id already
  // present is not repeated.
  for (KindId gid : group_ids)
    for (KindId x : kinds_[size_t(gid)].lineage)
      if (std::find(k.lineage.begin(), k.lineage.end(), x) == k.lineage.end()) k.lineage.push_back(x);
  kinds_.push_back(std::move(k));
  by_name_[name] = id;
  return id;
}

KindId Kinds::add_group(const std::string& name) {
  if (auto it = by_name_.find(name); it != by_name_.end()) {
    if (kinds_[size_t(it->second)].make) throw std::logic_error("group has the name of a kind: " + name);
    return it->second;
  }
  return add(name, nullptr);
}

KindId Kinds::id(const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) throw std::logic_error("unknown kind: " + name);
  return it->second;
}

KindId Kinds::find(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

const std::string& Kinds::name(KindId id) const {
  static const std::string kNone = "(none)";
  if (id < 0 || id >= int(kinds_.size())) return kNone;
  return kinds_[size_t(id)].name;
}

std::unique_ptr<Entity> Kinds::make(KindId id) const {
  // A group has no factory and gives null, as does an id out of range.
  if (id < 0 || id >= int(kinds_.size()) || !kinds_[size_t(id)].make) return nullptr;
  return kinds_[size_t(id)].make();
}

std::vector<std::string> Kinds::names() const {
  std::vector<std::string> out;
  for (const Kind& k : kinds_) out.push_back(k.name);
  return out;
}

}  // namespace rt
