// Registry of entity kinds: name to id, factory, parent kind and groups. A
// query for a kind or a group also finds every entity of the kinds below it.
// Groups are kinds without a factory ("every floor piece"); a kind may belong
// to several, so one query covers a whole set of kinds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/entity.h"

namespace rt {

class Kinds {
 public:
  using Factory = std::function<std::unique_ptr<Entity>()>;

  // Registers T under T::kName; `parent` (a registered kind) is optional.
  template <class T>
  KindId add(const std::string& parent = "", const std::vector<std::string>& groups = {}) {
    return add(
        T::kName, [] { return std::make_unique<T>(); }, parent, groups);
  }
  KindId add(const std::string& name, Factory make, const std::string& parent = "",
             const std::vector<std::string>& groups = {});
  // A group: a kind nothing is created of, that others join.
  KindId add_group(const std::string& name) { return add(name, nullptr); }

  KindId id(const std::string& name) const;  // -1 when unknown
  const std::string& name(KindId id) const;
  std::unique_ptr<Entity> make(KindId id) const;
  // The kind itself, its ancestors (nearest first) and their groups.
  const std::vector<KindId>& lineage(KindId id) const { return kinds_[size_t(id)].lineage; }
  int size() const { return int(kinds_.size()); }

 private:
  struct Kind {
    std::string name;
    Factory make;
    std::vector<KindId> lineage;
  };
  std::vector<Kind> kinds_;
  std::unordered_map<std::string, KindId> by_name_;
};

// The one registry of the process: kinds are code, not data.
Kinds& kinds();

template <class T>
KindId kind_id() {
  static const KindId id = kinds().id(T::kName);
  return id;
}

}  // namespace rt
