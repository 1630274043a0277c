// A text table: key to text, in one language.
#pragma once

#include <map>
#include <string>

namespace cm {

// Key to text. "#" inside a text is a line break when drawn.
class TextTable {
 public:
  TextTable() = default;
  TextTable(std::string language, std::map<int, std::string> texts)
      : language_(std::move(language)), texts_(std::move(texts)) {}
  // The text of a key; empty for a key the table does not hold.
  const std::string& text(int key) const {
    static const std::string kEmpty;
    auto it = texts_.find(key);
    return it == texts_.end() ? kEmpty : it->second;
  }
  bool has(int key) const { return texts_.count(key) != 0; }
  const std::string& language() const { return language_; }
  const std::map<int, std::string>& entries() const { return texts_; }

 private:
  std::string language_;
  std::map<int, std::string> texts_;
};

}  // namespace cm
