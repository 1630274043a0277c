#include "runtime/kinds.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

KindId Kinds::add(const std::string& name, Factory make, const std::string& parent,
                  const std::vector<std::string>& groups) {
  if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;  // registered twice: keep the first
  // Groups first: registering a new group takes an id.
  std::vector<KindId> group_ids;
  for (const std::string& gname : groups) {
    KindId gid = this->id(gname);
    group_ids.push_back(gid < 0 ? add_group(gname) : gid);
  }
  Kind k{name, std::move(make), {}};
  const KindId id = KindId(kinds_.size());
  k.lineage.push_back(id);
  if (!parent.empty()) {
    const KindId p = this->id(parent);
    if (p < 0) throw std::logic_error("kind " + name + ": unknown parent " + parent);
    const auto& up = kinds_[size_t(p)].lineage;
    k.lineage.insert(k.lineage.end(), up.begin(), up.end());
  }
  for (KindId gid : group_ids)
    for (KindId x : kinds_[size_t(gid)].lineage)
      if (std::find(k.lineage.begin(), k.lineage.end(), x) == k.lineage.end()) k.lineage.push_back(x);
  kinds_.push_back(std::move(k));
  by_name_[name] = id;
  return id;
}

KindId Kinds::id(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? -1 : it->second;
}

const std::string& Kinds::name(KindId id) const {
  static const std::string kNone = "(none)";
  if (id < 0 || id >= int(kinds_.size())) return kNone;
  return kinds_[size_t(id)].name;
}

std::unique_ptr<Entity> Kinds::make(KindId id) const {
  if (id < 0 || id >= int(kinds_.size()) || !kinds_[size_t(id)].make) return nullptr;
  return kinds_[size_t(id)].make();
}

Kinds& kinds() {
  static Kinds k;
  return k;
}

}  // namespace rt
