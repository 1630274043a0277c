// Registry of entity kinds: name to id, factory and parent kind. A query for a
// kind also finds every entity of the kinds below it.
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
  KindId add(const std::string& parent = "") {
    return add(T::kName, [] { return std::make_unique<T>(); }, parent);
  }
  KindId add(const std::string& name, Factory make, const std::string& parent = "");

  KindId id(const std::string& name) const;  // -1 when unknown
  const std::string& name(KindId id) const;
  std::unique_ptr<Entity> make(KindId id) const;
  // The kind itself and all its ancestors, nearest first.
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
