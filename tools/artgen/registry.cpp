#include "registry.h"

#include <utility>

namespace artgen {

std::vector<ArtDef>& registry() {
  // Function-local so registration order across files does not matter.
  static std::vector<ArtDef> defs;
  return defs;
}

RegisterArt::RegisterArt(ArtDef def) { registry().push_back(std::move(def)); }

}  // namespace artgen
