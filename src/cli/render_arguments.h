#pragma once

#include "render/render_options.h"

#include <map>
#include <stdexcept>
#include <string>

namespace glyvern::cli {

// A render option the tool cannot use: a usage mistake, exit status 2.
class RenderArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options of `render` (--size, --fill, --outline N:COLOUR, --shadow X,Y:COLOUR,
// --smooth BACKDROP, --chars all|missing|FROM-TO, --face, --width, --line-height, --baseline)
// over the defaults, checked as the window checks them. Throws RenderArgumentError.
render::RenderOptions renderOptionsFrom(const std::string& font,
                                        const std::map<std::string, std::string>& options);

} // namespace glyvern::cli
