/*
 * Turns Unicode text into a code page's codes, normalising it first so that composed and
 * decomposed input give the same result. Text passes through three steps whose order matters:
 * every character is split fully, runs of marks are sorted by combining class, and marks are
 * joined back to their letters. The joining step relies on the sorted order to tell which marks
 * are blocked. A composed character that the page lacks is split once more, and subsets of its
 * marks are tried until the page can write the letter and the leftover marks separately. The
 * lookups are binary searches, so the tables behind them must stay sorted.
 */
#include "fonts/text_codes.h"

#include "fonts/code_page_tables.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>
#include <utility>

namespace glyvern {

namespace {

// Needs Decompositions in ascending order of character. Null means that c does not decompose.
const Decomposition* decompositionOf(char32_t c) {
    const auto* end = std::end(Decompositions);
    const auto* it =
        std::lower_bound(std::begin(Decompositions), end, c,
                         [](const Decomposition& d, char32_t v) { return d.character < v; });
    return it != end && it->character == c ? it : nullptr;
}

// Runs must be disjoint and ascending: the search finds the first run ending at or after c, which
// may still begin beyond c, hence the check of first. A character in no run gets class 0 and is
// handled as a letter.
int combiningClass(char32_t c) {
    const auto* end = std::end(CombiningRuns);
    const auto* it = std::lower_bound(std::begin(CombiningRuns), end, c,
                                      [](const CombiningRun& r, char32_t v) { return r.last < v; });
    return it != end && it->first <= c ? it->combiningClass : 0;
}

// The pairs that compose, sorted by their two characters.
struct Pair {
    char32_t first, second, composite;
};

const std::vector<Pair>& pairs() {
    // Built on the first call and shared from then on; initialising a function's static is
    // thread-safe. The sort order must match the comparison in composite().
    static const std::vector<Pair> all = [] {
        std::vector<Pair> p;
        for (const Decomposition& d : Decompositions)
            if (d.composes)
                p.push_back({d.first, d.second, d.character});
        std::sort(p.begin(), p.end(), [](const Pair& a, const Pair& b) {
            return std::pair(a.first, a.second) < std::pair(b.first, b.second);
        });
        return p;
    }();
    return all;
}

std::optional<char32_t> composite(char32_t first, char32_t second) {
    const std::vector<Pair>& p = pairs();
    const auto it = std::lower_bound(p.begin(), p.end(), std::pair(first, second),
                                     [](const Pair& a, const std::pair<char32_t, char32_t>& v) {
                                         return std::pair(a.first, a.second) < v;
                                     });
    if (it == p.end() || it->first != first || it->second != second)
        return std::nullopt;
    return it->composite;
}

// Recursive because either half of a decomposition may itself decompose. A second of 0 marks a
// character that maps to a single other one, so nothing is appended for it.
void decompose(char32_t c, std::u32string& out) {
    if (const Decomposition* d = decompositionOf(c)) {
        decompose(d->first, out);
        if (d->second != 0)
            decompose(d->second, out);
        return;
    }
    out.push_back(c);
}

// Each run of marks in order of combining class, keeping the order of marks of one class.
void orderMarks(std::u32string& text) {
    for (size_t i = 0; i < text.size();) {
        if (combiningClass(text[i]) == 0) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && combiningClass(text[end]) != 0)
            ++end;
        // The sort must be stable: marks of one class interact, so their typed order carries
        // meaning. Classes 230, 220, 230 become 220, 230, 230, with the two 230s still in their
        // original order.
        std::stable_sort(
            text.begin() + static_cast<std::ptrdiff_t>(i),
            text.begin() + static_cast<std::ptrdiff_t>(end),
            [](char32_t a, char32_t b) { return combiningClass(a) < combiningClass(b); });
        i = end;
    }
}

// Unicode's canonical composition of decomposed, ordered text: a mark joins the last letter
// before it unless a mark of the same or a higher class stands between them.
std::u32string compose(const std::u32string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::optional<size_t> starter;
    int previousClass = -1; // of the last character kept after the starter; -1 for none
    for (const char32_t c : text) {
        const int k = combiningClass(c);
        // After a kept mark of class 220, one of class 230 may still join the letter, but a second
        // 220 may not. A class 0 character is blocked by any kept mark, yet can join a starter
        // directly before it.
        const bool blocked = previousClass != -1 && (previousClass == 0 || previousClass >= k);
        if (starter && !blocked) {
            if (const auto joined = composite(out[*starter], c)) {
                // The composite replaces the starter in place, so later marks are tried against
                // the new letter. previousClass stays as it was, because a mark that has joined no
                // longer stands between anything.
                out[*starter] = *joined;
                continue;
            }
        }
        if (k == 0) {
            starter = out.size();
            previousClass = -1;
        } else {
            previousClass = k;
        }
        out.push_back(c);
    }
    return out;
}

// The codes of c written as a letter, with as many of its marks as page has a letter for,
// followed by its other marks: the most composed way, trying the larger sets of marks first.
std::optional<std::vector<uint8_t>> codesApart(char32_t c, CodePage page) {
    std::u32string parts;
    decompose(c, parts);
    // Takes a letter with one to four marks, which bounds the search below to 16 subsets. A
    // sequence that begins with a mark has no letter to put first.
    if (parts.size() < 2 || parts.size() > 5 || combiningClass(parts[0]) != 0)
        return std::nullopt;
    const std::u32string marks = parts.substr(1);
    const unsigned all = (1u << marks.size()) - 1;
    std::vector<unsigned> choices;
    // Each bit of chosen says whether that mark goes into the letter. The test for 0 sits inside
    // the loop because an unsigned counter would wrap round instead of ending it.
    for (unsigned chosen = all;; --chosen) {
        choices.push_back(chosen);
        if (chosen == 0)
            break;
    }
    // With three marks the order becomes 7, 6, 5, 3, 4, 2, 1, 0: more marks first, and the higher
    // mask first among equals.
    std::stable_sort(choices.begin(), choices.end(),
                     [](unsigned a, unsigned b) { return std::popcount(a) > std::popcount(b); });
    for (const unsigned chosen : choices) {
        std::u32string letter(1, parts[0]);
        // The first element is held for the letter, whose code is known only after the marks have
        // been sorted out; the codes of separate marks are appended behind it.
        std::vector<uint8_t> codes(1);
        bool fits = true;
        for (size_t m = 0; m < marks.size(); ++m) {
            if (chosen & (1u << m)) {
                letter.push_back(marks[m]);
            } else if (const auto code = page.code(marks[m])) {
                codes.push_back(*code);
            } else {
                fits = false;
            }
        }
        const std::u32string joined = compose(letter);
        // A size of 1 means that every chosen mark merged into the letter. If one stayed loose,
        // the subset is rejected.
        const auto code = joined.size() == 1 ? page.code(joined[0]) : std::nullopt;
        if (fits && code) {
            codes[0] = *code;
            return codes;
        }
    }
    return std::nullopt;
}

} // namespace

std::u32string composeCanonically(std::u32string_view text) {
    std::u32string decomposed;
    decomposed.reserve(text.size());
    for (const char32_t c : text)
        decompose(c, decomposed);
    orderMarks(decomposed);
    return compose(decomposed);
}

std::vector<TextCode> encodeText(std::u32string_view text, CodePage page) {
    std::vector<TextCode> out;
    out.reserve(text.size());
    for (const char32_t c : composeCanonically(text)) {
        if (const auto code = page.code(c)) {
            out.push_back({c, *code});
        } else if (const auto codes = codesApart(c, page)) {
            // Every code carries the whole composed character, so the result can hold more entries
            // than the text has characters.
            for (const uint8_t k : *codes)
                out.push_back({c, k});
        } else {
            out.push_back({c, -1});
        }
    }
    return out;
}

} // namespace glyvern
