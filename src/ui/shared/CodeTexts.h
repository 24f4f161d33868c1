#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace glyvern {

// The texts a window sets in code rather than in its .ui (menus built in code, captions that
// carry a count): each setter runs once when added and again whenever the language changes,
// after the .ui's own texts, so that nothing stays in the language the window was built in.
class CodeTexts {
public:
    void add(std::function<void()> set) {
        set();
        sets_.push_back(std::move(set));
    }
    void refresh() const {
        for (const auto& set : sets_)
            set();
    }

private:
    std::vector<std::function<void()>> sets_;
};

} // namespace glyvern
