// The two text tables and the language choice.
#include "persistence/texts.h"

#include <gtest/gtest.h>

namespace cm {
namespace {

TEST(TextTables, BothTablesHoldTheSameKeysAndParseCleanly) {
  const TextTable en = lang_en(), de = lang_de();
  ASSERT_FALSE(en.entries().empty());
  for (const auto& [key, text] : en.entries()) {
    EXPECT_TRUE(de.has(key)) << "German lacks key " << key;
    EXPECT_FALSE(text.empty()) << "empty English text " << key;
  }
  // With the loop above this makes the key sets equal, since a key in only one table fails one of
  // the two loops. Only English texts are checked for being empty.
  for (const auto& [key, text] : de.entries()) EXPECT_TRUE(en.has(key)) << "English lacks key " << key;
  EXPECT_FALSE(en.has(2)) << "key 2 does not exist";
}

TEST(TextTables, LanguageChoiceFallsBackToEnglish) {
  struct Case {
    const char* code;
    const char* lang;
    const char* play;
  };
  // The code must match exactly: an unknown, an empty and an upper-case code all give the English
  // table.
  for (const Case& c : {Case{"de", "de", "Spielen"}, Case{"en", "en", "Play"}, Case{"fr", "en", "Play"},
                        Case{"", "en", "Play"}, Case{"DE", "en", "Play"}}) {
    const TextTable t = choose_text_table(c.code);
    EXPECT_EQ(t.language(), c.lang) << c.code;
    EXPECT_EQ(t.text(3), c.play) << c.code;
  }
}

TEST(TextTables, PiecesKeepTheirBlanksAndUmlautsSurvive) {
  const TextTable en = lang_en(), de = lang_de();
  // The caller appends the number directly, so text 1 must end in its own blank; texts 11 and 12
  // bring the blanks around "30" likewise.
  EXPECT_EQ(en.text(1) + "12", "LEVEL 12");
  EXPECT_EQ(en.text(11) + "30" + en.text(12), "Buy 30 additional seconds now");
  EXPECT_EQ(en.text(35), "Continue#playing");
  EXPECT_NE(de.text(20).find("Münzen"), std::string::npos);
  EXPECT_NE(de.text(902).find("ü"), std::string::npos);
}

TEST(TextTables, ParserReportsBadLines) {
  std::string error;
  const TextTable t = parse_text_table("xx", "; comment\n3 \"Play\"\n\n7 Restart\n8 \"a \"quoted\" word\"\n", &error);
  EXPECT_EQ(t.text(3), "Play");
  EXPECT_FALSE(t.has(7));
  EXPECT_EQ(t.text(8), "a \"quoted\" word");
  EXPECT_EQ(error, "xx line 4: expected KEY \"TEXT\"");
}

}  // namespace
}  // namespace cm
