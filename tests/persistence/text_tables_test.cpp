// Both text tables: the same 161 keys, matching pieces, and texts that fit
// where they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "../shell/game_harness.h"
#include "core/game_entity.h"
#include "persistence/embedded_texts.h"
#include "persistence/texts.h"

namespace cm {
namespace {

std::set<int> expected_keys() {
  std::set<int> keys{1};
  auto range = [&](int lo, int hi) {
    for (int k = lo; k <= hi; ++k) keys.insert(k);
  };
  range(3, 36);
  range(800, 810);
  range(901, 908);
  range(1001, 1100);
  range(2000, 2006);
  return keys;
}

std::set<int> keys_of(const TextTable& t) {
  std::set<int> keys;
  for (const auto& [k, v] : t.entries()) keys.insert(k);
  return keys;
}

int count(const std::string& s, char c) { return int(std::count(s.begin(), s.end(), c)); }

// Only ASCII and the German letters the fonts are checked for.
bool plain_or_german(const std::string& s) {
  static const std::set<std::string> german = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7f) {
      ++i;
    } else if (i + 1 < s.size() && german.count(s.substr(i, 2))) {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

TEST(TextTableContent, BothTablesHoldExactlyThe161Keys) {
  ASSERT_EQ(expected_keys().size(), 161u);
  for (const auto& [name, source] : {std::pair{"en", embedded_text_en()}, std::pair{"de", embedded_text_de()}}) {
    std::string error;
    const TextTable t = parse_text_table(name, source, &error);
    EXPECT_EQ(error, "") << name;
    EXPECT_EQ(keys_of(t), expected_keys()) << name;
    for (const auto& [key, text] : t.entries()) {
      EXPECT_FALSE(text.empty()) << name << " " << key;
      EXPECT_TRUE(plain_or_german(text)) << name << " " << key << ": " << text;
    }
  }
}

TEST(TextTableContent, GermanMatchesTheEnglishShape) {
  const TextTable en = lang_en(), de = lang_de();
  for (const auto& [key, e] : en.entries()) {
    const std::string& d = de.text(key);
    // Pieces joined with numbers or the store name keep their blanks.
    EXPECT_EQ(e.front() == ' ', d.front() == ' ') << key << ": \"" << d << "\"";
    EXPECT_EQ(e.back() == ' ', d.back() == ' ') << key << ": \"" << d << "\"";
    if (key <= 36) {
      EXPECT_EQ(count(e, '#'), count(d, '#')) << key << ": the layout expects these lines";
    }
  }
  for (const TextTable* t : {&en, &de}) {
    for (int key = 801; key <= 810; ++key) {
      const int lines = count(t->text(key), '#') + 1;
      EXPECT_TRUE(lines == 2 || lines == 3) << t->language() << " lesson " << key;
    }
    for (int level = 1; level <= 100; ++level) {
      const std::string& title = t->text(1000 + level);
      EXPECT_LE(count(title, '#'), 1) << t->language() << " " << level;
      if (level > 60) {
        EXPECT_EQ(title, "Level " + std::to_string(level));
      } else {
        EXPECT_NE(title, "Level " + std::to_string(level)) << "a playable level has a real title";
      }
    }
    EXPECT_EQ(t->text(800), "Tutorial");
  }
  // Everything is translated, but for the words German shares.
  const std::set<int> shared = {1, 4, 24, 800};
  for (const auto& [key, e] : en.entries()) {
    if (key <= 1060 && !shared.count(key)) {
      EXPECT_NE(de.text(key), e) << key << " is not translated";
    }
  }
  EXPECT_NE(de.text(1008).find("ß"), std::string::npos);
  EXPECT_NE(de.text(806).find("Brücke"), std::string::npos);
}

// The room a text has on its art, in units, measured from the pictures.
struct Spot {
  const char* art;
  int key;
  rt::FontId font;
  double w, h;  // the area the text must stay inside
};

TEST(TextTableContent, TextsFitWhereTheyAreDrawn) {
  for (const char* lang : {"en", "de"}) {
    rt::DisplayInfo display;
    display.language = lang;
    test::GameRun run(display);
    ASSERT_TRUE(run.loaded);
    rt::Painter& p = *run.world.painter;
    const Spot spots[] = {
        // The parchment of the quit panel inside its wooden frame; the text
        // is centred 95 units below the panel's top, 67 below the parchment's.
        {"spr_quit_confirm", 33, font_medium, 390, 120},
        // Captions inside the gold rim of each button's face.
        {"spr_startgame", 3, font_large, 260, 91},
        {"spr_quit_confirm_yes", 34, font_medium, 210, 69},
        {"spr_quit_confirm_no", 35, font_medium, 210, 69},
    };
    for (const Spot& s : spots) {
      const rt::Art* art = run.world.art(s.art);
      ASSERT_NE(art, nullptr) << s.art;
      ASSERT_LT(s.w, art->w) << s.art;
      const std::string& text = run.g.text(s.key);
      const rt::Vec2 size = p.text_size(text, s.font);
      EXPECT_GT(size.x, 0) << lang << " " << s.key;
      std::cout << "[ " << lang << " " << s.key << " on " << s.art << ": " << size.x << " x " << size.y << " of " << s.w
                << " x " << s.h << " ]\n";
      EXPECT_LE(size.x, s.w) << lang << " " << s.key << " \"" << text << "\" is too wide for " << s.art;
      EXPECT_LE(size.y, s.h) << lang << " " << s.key << " \"" << text << "\" is too tall for " << s.art;
    }
  }
}

}  // namespace
}  // namespace cm
