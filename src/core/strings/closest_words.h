#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

// The candidates closest to a word that matched none, for "did you mean": by
// the number of single-character edits (a character added, dropped, changed,
// or two neighbours swapped), the case of the letters ignored. A candidate is
// close when it takes at most one edit per three characters of the longer of
// the two, and at least one; of the close ones, those with the fewest edits
// are given, in the candidates' order, one of those that differ in case only.
// None when nothing is close.
std::vector<std::string> closestWords(std::string_view given,
                                      const std::vector<std::string_view>& candidates);

// The same for a list of strings.
std::vector<std::string> closestWords(std::string_view given,
                                      const std::vector<std::string>& candidates);

// Edits between two texts, counted on characters (UTF-8), the case of ASCII
// letters ignored.
std::size_t editDistance(std::string_view a, std::string_view b);

} // namespace rooftop
