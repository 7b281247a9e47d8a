/*
 * Splits a script line into words, turns words into bare text or numbers, and replaces the
 * variables mentioned in them. Splitting comes first and leaves quotes and mentions untouched, so
 * a value that contains spaces never becomes several words. Both expansions find their mentions
 * through next_mention, each search starting where the last mention ended.
 */
#include "playtest/words.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "playtest/lookup.h"

namespace playtest {
namespace {

struct Mention {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string name;
  std::optional<std::size_t> index;
};

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)); }
bool is_in_name(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::optional<Mention> next_mention(const std::string& word, std::size_t from) {
  Mention mention{.begin = word.find('$', from)};
  if (mention.begin == word.npos) return {};
  // At the end of the word, operator[] yields a null character, which is not part of a name, so
  // the loop stops there.
  for (mention.end = mention.begin + 1; is_in_name(word[mention.end]); ++mention.end) {
    mention.name += word[mention.end];
  }
  if (const auto close = word.find(']', mention.end); word[mention.end] == '[') {
    const double index = to_number(word.substr(mention.end + 1, close - mention.end - 1));
    if (close == word.npos || index < 0) throw Failure(fmt::format("'{}' has a bad index", word));
    mention.index = static_cast<std::size_t>(index);
    mention.end = close + 1;
  }
  return mention;
}

}  // namespace

std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  bool is_quoted = false;
  bool is_escaped = false;
  bool is_between_words = true;
  for (const char c : line) {
    if (is_space(c) && !is_quoted) {
      is_between_words = true;
      continue;
    }
    if (is_between_words) {
      if (c == '#') break;
      words.emplace_back();
      is_between_words = false;
    }
    words.back() += c;
    if (c == '"' && !is_escaped) is_quoted = !is_quoted;
    // A backslash that is itself escaped escapes nothing, so a quote after two backslashes still
    // opens or closes.
    is_escaped = c == '\\' && !is_escaped;
  }
  if (is_quoted) throw Failure("a quote is not closed");
  return words;
}

// Drops quotes anywhere in the word, not just at its ends: a"b c"d becomes ab cd.
std::string unquoted(std::string_view word) {
  std::string bare(word);
  std::erase(bare, '"');
  return bare;
}

double to_number(const std::string& word) {
  constexpr double kLargest = 1e9;
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number, so "12px" fails. from_chars accepts "nan" and "inf"; the
  // negated comparison rejects both, since a comparison with NaN is false.
  if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) <= kLargest)) {
    throw Failure(fmt::format("'{}' is not a number", word));
  }
  return value;
}

const std::string& Variables::get(const std::string& name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) throw Failure(fmt::format("nothing has been read into '{}'", name));
  return found->second;
}

// With "417" in `a`, "x$a[2]y" becomes "x7y". Inserted values are not searched again, so a '$'
// inside one stays as it is.
std::string Variables::expand(const std::string& word) const {
  std::string expanded;
  std::size_t done = 0;
  while (const std::optional<Mention> mention = next_mention(word, done)) {
    const std::string& value = get(mention->name);
    if (mention->index && *mention->index >= value.size()) {
      throw Failure(fmt::format("{} is only '{}'", mention->name, value));
    }
    expanded += word.substr(done, mention->begin - done);
    expanded += mention->index ? value.substr(*mention->index, 1) : value;
    done = mention->end;
  }
  return expanded + word.substr(done);
}

// With "a/b" in `dir` and "12" in `code`, "$dir/key$code" gives "a/b/key1" and "a/b/key2". Only
// the first such variable is spread out; later ones are inserted whole. If its value is empty, the
// result has no words at all.
std::vector<std::string> Variables::expand_each(const std::string& word) const {
  const auto is_code = [&](const Mention& mention) {
    return !mention.index && get(mention.name).find('/') == std::string::npos;
  };
  std::optional<Mention> whole = next_mention(word, 0);
  while (whole && !is_code(*whole)) whole = next_mention(word, whole->end);
  if (!whole) return {expand(word)};

  std::vector<std::string> words;
  for (const char character : get(whole->name)) {
    words.push_back(expand(word.substr(0, whole->begin)) + character +
                    expand(word.substr(whole->end)));
  }
  return words;
}

}  // namespace playtest
