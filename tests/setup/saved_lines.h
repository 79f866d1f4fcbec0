// Comparing a text file's lines before and after a save: the lines expected to change, and every
// other line exactly as it was. Test support only.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace savedlines {

// The lines of a text whose lines each end in LF.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Expects after to hold before's lines, but for the lines changed (numbered from 1) which read as
// given there.
inline void expectOnlyChanged(const std::string& before, const std::string& after,
                              const std::map<std::size_t, std::string>& changed) {
  const std::vector<std::string> old = linesOf(before), now = linesOf(after);
  ASSERT_EQ(now.size(), old.size());
  for (std::size_t number = 1; number <= old.size(); ++number) {
    auto expected = changed.find(number);
    EXPECT_EQ(now[number - 1], expected == changed.end() ? old[number - 1] : expected->second)
        << "line " << number;
  }
}

}  // namespace savedlines
