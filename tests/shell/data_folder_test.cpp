// Where the game looks for its data: the override, a build tree, an
// installed prefix (moved or where it was configured for).
#include "shell/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace cm {
namespace {

namespace fs = std::filesystem;

// Builds a throwaway folder tree for each search and removes it again when the object goes out of
// scope. Its root comes from mkdtemp, which writes the unique name into the buffer it is given,
// and prefix/bin plays the folder of the executable. The data method then makes folders with or
// without the manifest, which is what decides whether a folder counts. The tests run
// find_data_folder on such trees and compare the folder it picks and the list of those it tried.
struct Tree {
  fs::path root;
  Tree() {
    std::string t = (fs::temp_directory_path() / "cm-data-XXXXXX").string();
    root = mkdtemp(t.data());
    fs::create_directories(root / "prefix/bin");
  }
  ~Tree() { fs::remove_all(root); }
  // A data folder as artgen leaves it; without the manifest, as a build
  // stopped half-way through the art leaves it.
  void data(const std::string& rel, bool manifest = true) const {
    fs::create_directories(root / rel / "art");
    if (manifest) std::ofstream(root / rel / "art/art.manifest") << "# NAME FRAMES\n";
  }
};

// Each case gets a fresh tree, so folders from one cannot satisfy another. The share folder is
// given relative to the executable: prefix/bin with ../share/cindermoor leads to
// prefix/share/cindermoor.
TEST(DataFolder, FirstFolderWithDataWins) {
  struct Case {
    const char* what;
    const char* env;                       // CINDERMOOR_ASSETS, relative to the tree; null: unset
    std::vector<const char*> data;         // folders that hold data
    std::vector<const char*> no_manifest;  // folders that exist without the manifest
    const char* want;                      // relative to the tree; "" for none
  };
  const Case cases[] = {
      {"the override beats a build tree", "mine", {"prefix/bin/data", "mine"}, {}, "mine"},
      {"the override is taken as it stands, data or not", "missing", {"prefix/bin/data"}, {}, "missing"},
      {"an empty override is no override", "", {"prefix/bin/data"}, {}, "prefix/bin/data"},
      {"a build tree: data beside the executable",
       nullptr,
       {"prefix/bin/data", "prefix/share/cindermoor"},
       {},
       "prefix/bin/data"},
      {"an installed game: only the share folder has data",
       nullptr,
       {"prefix/share/cindermoor"},
       {},
       "prefix/share/cindermoor"},
      {"a half-built data folder beside the executable does not count",
       nullptr,
       {"prefix/share/cindermoor"},
       {"prefix/bin/data"},
       "prefix/share/cindermoor"},
      {"the configured prefix, when the executable was copied elsewhere",
       nullptr,
       {"configured/cindermoor"},
       {},
       "configured/cindermoor"},
      {"no data anywhere", nullptr, {}, {"prefix/bin/data"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tree t;
    for (const char* d : c.data) t.data(d);
    for (const char* d : c.no_manifest) t.data(d, false);
    // Kept in a named string because the call below takes a pointer into it.
    const std::string env = c.env ? (t.root / c.env).string() : "";
    // Three states have to reach the search: null for unset, an empty string as it is, and
    // otherwise a full path inside the tree. Joining an empty override to the root would turn it
    // into the root itself, and the empty case would no longer be tested.
    const DataFolderSearch s = find_data_folder(c.env ? (*c.env ? env.c_str() : "") : nullptr, t.root / "prefix/bin",
                                                "../share/cindermoor", t.root / "configured/cindermoor");
    EXPECT_EQ(s.folder, *c.want ? (t.root / c.want).string() : "");
  }
}

// With nothing to find, the search goes through all its places: beside the executable, the share
// folder, then the configured prefix. An override that is unset does not appear in the list.
TEST(DataFolder, SaysEveryFolderItTriedInOrder) {
  Tree t;
  const DataFolderSearch s =
      find_data_folder(nullptr, t.root / "prefix/bin", "../share/cindermoor", t.root / "configured/cindermoor");
  EXPECT_EQ(s.folder, "");
  const std::vector<std::string> want = {(t.root / "prefix/bin/data").string(),
                                         (t.root / "prefix/share/cindermoor").string(),
                                         (t.root / "configured/cindermoor").string()};
  EXPECT_EQ(s.tried, want) << "the relative share folder is normalised, not left with its ..";
}

TEST(DataFolder, WithoutTheExecutablesFolderOnlyTheConfiguredPrefix) {
  Tree t;
  t.data("configured/cindermoor");
  // An empty executable folder rules out both places that are derived from it, so a single one is
  // tried.
  const DataFolderSearch s = find_data_folder(nullptr, "", "../share/cindermoor", t.root / "configured/cindermoor");
  EXPECT_EQ(s.folder, (t.root / "configured/cindermoor").string()) << "never a folder relative to the working one";
  EXPECT_EQ(s.tried.size(), 1u);
}

}  // namespace
}  // namespace cm
