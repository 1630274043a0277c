// The two built-in text tables and the choice between them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cm {

// Key to text. "#" inside a text is a line break when drawn.
class TextTable {
 public:
  TextTable() = default;
  TextTable(std::string language, std::map<int, std::string> texts)
      : language_(std::move(language)), texts_(std::move(texts)) {}
  // The text of a key; empty for a key the table does not hold.
  const std::string& text(int key) const;
  bool has(int key) const { return texts_.count(key) != 0; }
  const std::string& language() const { return language_; }
  const std::map<int, std::string>& entries() const { return texts_; }

 private:
  std::string language_;
  std::map<int, std::string> texts_;
};

// Reads lines `KEY "TEXT"`; blank lines and lines starting with ';' are skipped.
// Malformed lines are reported through `error` (the built-in tables are
// checked by a test, so the game itself never sees one).
TextTable parse_text_table(std::string language, std::string_view source, std::string* error = nullptr);

TextTable lang_en();
TextTable lang_de();
// The table named lang_ followed by the code, or English for any other code.
TextTable choose_text_table(const std::string& language_code);

}  // namespace cm
