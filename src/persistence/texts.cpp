/*
 * Walks the source once, line by line, collecting key and text pairs in a map that is then moved
 * into a TextTable. The language functions run this parser over their embedded text on every call,
 * so no table is kept or shared here.
 */
#include "persistence/texts.h"

#include <cctype>

#include "persistence/embedded_texts.h"

namespace cm {

TextTable parse_text_table(std::string language, std::string_view src, std::string* error) {
  std::map<int, std::string> texts;
  int lineno = 0;
  size_t pos = 0;
  // The test is <= so that an empty source or an empty last line still counts as one line; after
  // the last line pos is size + 1, which ends the loop.
  while (pos <= src.size()) {
    size_t end = src.find('\n', pos);
    if (end == std::string_view::npos) end = src.size();
    std::string_view line = src.substr(pos, end - pos);
    pos = end + 1;
    ++lineno;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t i = 0;
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i == line.size() || line[i] == ';') continue;
    int key = 0;
    size_t digits = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
      key = key * 10 + (line[i] - '0');
      ++i;
      ++digits;
    }
    const size_t open = line.find('"', i);
    // Taking the last quote on the line lets a text hold quotes without escapes: 12 "say "hi""
    // gives say "hi". With a single quote close equals open, and the line is malformed.
    const size_t close = line.rfind('"');
    if (digits == 0 || open == std::string_view::npos || close == open) {
      if (error && error->empty()) *error = language + " line " + std::to_string(lineno) + ": expected KEY \"TEXT\"";
      continue;
    }
    // Only the first problem is kept, and only if the caller's string starts empty. A repeated key
    // still replaces the earlier text.
    if (texts.count(key) && error && error->empty())
      *error = language + " line " + std::to_string(lineno) + ": key " + std::to_string(key) + " twice";
    texts[key] = std::string(line.substr(open + 1, close - open - 1));
  }
  return TextTable(std::move(language), std::move(texts));
}

TextTable lang_en() { return parse_text_table("en", embedded_text_en()); }
TextTable lang_de() { return parse_text_table("de", embedded_text_de()); }

TextTable choose_text_table(const std::string& code) {
  if (code == "de") return lang_de();
  return lang_en();
}

}  // namespace cm
