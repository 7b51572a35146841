// Runs every example of the README's "## Examples" section on the program in
// examples/ that it names, and compares both of its code blocks with the lines
// of the program and of the output file, so the README cannot drift.
//
// An example is a marker comment followed by two fenced code blocks, before
// and after:
//
//   <!-- example: /i primes.bas 2,X; lines 11-16 -->
//   <!-- example: /k primes.bas; input 1-4; output 2-9 -->
//
// The marker names the option, the program and any parameter words, then the
// lines shown (counted from 1): "lines A-B" for the same lines of both files,
// or "input A-B; output C-D" apart. Lines are compared with their tabs
// expanded, without their line ends and trailing blanks; the output's final
// Ctrl-Z is not a line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tool_runner.h"
#include "text/whitespace.h"

namespace tarvelin {
namespace {

using testing::read_file;
using testing::ScratchDir;
using testing::ToolResult;

struct LineRange {
  std::size_t first = 0;  // from 1
  std::size_t last = 0;   // inclusive
};

struct ReadmeExample {
  std::string name;                // of the test: option letter and program
  std::size_t readme_line = 0;     // where the marker stands
  std::vector<std::string> words;  // option, program, parameter words
  LineRange input, output;
  std::string before, after;  // the two code blocks, each line ended by '\n'
  std::string error;          // what is wrong with the example as written
};

std::string readme_path() { return std::string(TARVELIN_SOURCE_DIR) + "/README.md"; }

std::string trimmed(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  return std::string(trim_right(text.substr(begin)));
}

bool parse_range(std::string_view text, LineRange& range) {
  std::istringstream in{std::string(text)};
  char dash = 0;
  return static_cast<bool>(in >> range.first >> dash >> range.last) && dash == '-' &&
         range.first >= 1 && range.first <= range.last && in.peek() == EOF;
}

// Reads "/i primes.bas 2,X; lines 11-16" into the example.
void parse_marker(std::string_view marker_text, ReadmeExample& example) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t semicolon; (semicolon = marker_text.find(';', start)) != std::string_view::npos;
       start = semicolon + 1) {
    parts.push_back(trimmed(marker_text.substr(start, semicolon - start)));
  }
  parts.push_back(trimmed(marker_text.substr(start)));
  std::istringstream words(parts[0]);
  for (std::string word; words >> word;) example.words.push_back(word);
  if (example.words.size() < 2) example.error = "the marker names no option and program";
  bool have_input = false, have_output = false;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string_view part = parts[i];
    auto take = [&](std::string_view key, LineRange& range) {
      if (part.substr(0, key.size()) != key) return false;
      if (!parse_range(trimmed(part.substr(key.size())), range)) {
        example.error = "bad line range in \"" + std::string(part) + "\"";
      }
      return true;
    };
    if (take("lines ", example.input)) {
      example.output = example.input;
      have_input = have_output = true;
    } else if (take("input ", example.input)) {
      have_input = true;
    } else if (take("output ", example.output)) {
      have_output = true;
    } else {
      example.error = "unknown part \"" + std::string(part) + "\"";
    }
  }
  if (example.error.empty() && !(have_input && have_output)) {
    example.error = "the marker names no lines";
  }
}

std::vector<ReadmeExample> readme_examples() {
  std::vector<ReadmeExample> examples;
  std::istringstream readme(read_file(readme_path()));
  constexpr std::string_view kOpen = "<!-- example:";
  constexpr std::string_view kClose = "-->";
  ReadmeExample* current = nullptr;
  std::string* block = nullptr;  // the code block being read
  int blocks_seen = 0;
  std::size_t number = 0;
  for (std::string line; std::getline(readme, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (block != nullptr) {
      if (line.rfind("```", 0) == 0) {
        block = nullptr;
      } else {
        *block += line + "\n";
      }
      continue;
    }
    if (line.rfind(kOpen, 0) == 0) {
      if (current != nullptr && blocks_seen < 2) current->error = "fewer than two code blocks";
      examples.emplace_back();
      current = &examples.back();
      current->readme_line = number;
      blocks_seen = 0;
      std::string_view marker_text(line);
      marker_text.remove_prefix(kOpen.size());
      if (marker_text.size() < kClose.size() ||
          marker_text.substr(marker_text.size() - kClose.size()) != kClose) {
        current->error = "the marker does not end with -->";
        continue;
      }
      parse_marker(marker_text.substr(0, marker_text.size() - kClose.size()), *current);
      continue;
    }
    if (current != nullptr && blocks_seen < 2 && line.rfind("```", 0) == 0) {
      block = blocks_seen++ == 0 ? &current->before : &current->after;
    }
  }
  if (current != nullptr && blocks_seen < 2) current->error = "fewer than two code blocks";
  for (std::size_t i = 0; i < examples.size(); ++i) {
    // The option's letters and the program's stem: a_structured_1, i_primes_4.
    ReadmeExample& example = examples[i];
    for (std::size_t w = 0; w < example.words.size() && w < 2; ++w) {
      std::string_view word = example.words[w];
      word = word.substr(0, word.find('.'));
      for (char c : word) {
        if (is_letter(c) || is_digit(c)) example.name += c;
      }
      example.name += '_';
    }
    example.name += std::to_string(i + 1);
  }
  return examples;
}

// The lines of a program or output file as the README shows them.
std::string shown_lines(std::string_view text, LineRange range, std::string& error) {
  if (!text.empty() && text.back() == kCtrlZ) text.remove_suffix(1);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  if (range.last > lines.size()) {
    error = "the file has only " + std::to_string(lines.size()) + " lines";
    return {};
  }
  std::string shown, expanded;
  for (std::size_t i = range.first; i <= range.last; ++i) {
    detab_line(lines[i - 1], expanded);
    shown += trim_right(expanded);
    shown += '\n';
  }
  return shown;
}

void PrintTo(const ReadmeExample& example, std::ostream* out) { *out << example.name; }

class ReadmeExampleTest : public ::testing::TestWithParam<ReadmeExample> {};

TEST_P(ReadmeExampleTest, ShowsWhatTheToolWrites) {
  const ReadmeExample& example = GetParam();
  std::string where = "README.md line " + std::to_string(example.readme_line) + ": ";
  ASSERT_TRUE(example.error.empty()) << where << example.error;

  const std::string& program_name = example.words[1];
  std::string program = read_file(std::string(TARVELIN_SOURCE_DIR) + "/examples/" + program_name);
  ScratchDir dir;
  dir.write(program_name, program);
  std::vector<std::string> args = {example.words[0], program_name, "README.OUT"};
  args.insert(args.end(), example.words.begin() + 2, example.words.end());
  ToolResult result = dir.run(args);
  ASSERT_EQ(result.status, 0) << where << result.combined;

  std::string error;
  std::string before = shown_lines(program, example.input, error);
  ASSERT_TRUE(error.empty()) << where << "examples/" << program_name << ": " << error;
  EXPECT_EQ(example.before, before)
      << where << "the first block is not those lines of examples/" << program_name;
  std::string after = shown_lines(dir.read("README.OUT"), example.output, error);
  ASSERT_TRUE(error.empty()) << where << "the output: " << error;
  EXPECT_EQ(example.after, after) << where << "the second block is not what the tool writes";
}

std::string example_name(const ::testing::TestParamInfo<ReadmeExample>& info) {
  return info.param.name;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReadmeExampleTest);
INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExampleTest, ::testing::ValuesIn(readme_examples()),
                         example_name);

// Every job has an example.
TEST(ReadmeExamples, CoverEveryOption) {
  std::vector<ReadmeExample> examples = readme_examples();
  ASSERT_FALSE(examples.empty()) << "README.md has no examples";
  std::string missing;
  for (char letter : std::string_view("ADIKLRSVX")) {
    bool shown = false;
    for (const ReadmeExample& example : examples) {
      if (!example.words.empty() && to_upper(example.words[0].back()) == letter) shown = true;
    }
    if (!shown) missing += std::string(" /") + static_cast<char>(letter - 'A' + 'a');
  }
  EXPECT_EQ(missing, "") << "options without a README example";
}

}  // namespace
}  // namespace tarvelin
