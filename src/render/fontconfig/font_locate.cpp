// Font names as fontconfig patterns, the way every program on this system names fonts.
#include "render/font_face.h"

#include "platform/errors.h"
#include "render/font_names.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace glyvern::render {

namespace {

// Owns a pattern, so that each throw in locateFont still destroys the ones it has made.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The string belongs to the pattern, so it is copied out and outlives it. A missing object, an n
// past the last value or a value of another type gives an empty string.
std::string patternString(FcPattern* p, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, n, &value) != FcResultMatch || value == nullptr)
        return {};
    return reinterpret_cast<const char*>(value);
}

// A font can list several family names, so each is compared until fontconfig has no value at n. A
// font listed under two names is found by either.
bool hasFamily(FcPattern* match, const std::string& family) {
    for (int n = 0;; ++n) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, n, &value) != FcResultMatch)
            return false;
        if (lowerCase(reinterpret_cast<const char*>(value)) == lowerCase(family))
            return true;
    }
}

// A failed load is kept too: the static is set once, so later calls throw again without another
// try.
FcConfig* config() {
    // Loaded once; the process keeps it, as every fontconfig user does.
    static FcConfig* const loaded = FcInitLoadConfigAndFonts();
    if (loaded == nullptr)
        throw Error(
            Message(QT_TRANSLATE_NOOP("Messages", "fontconfig cannot load its configuration")));
    return loaded;
}

} // namespace

// A file name bypasses fontconfig and keeps faceIndex as given; anything else is parsed as a
// pattern.
FontLocation locateFont(const std::string& name, int faceIndex) {
    if (looksLikeFontFile(name))
        return {name, faceIndex};
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!pattern)
        throw Error(
            Message(QT_TRANSLATE_NOOP("Messages", "fontconfig cannot read the font name \"%1\""))
                .arg(name));
    FcConfig* const fc = config();
    // Both substitutions must come before FcFontMatch, which expects a completed pattern. They
    // change it in place, so it no longer tells what was asked for.
    FcConfigSubstitute(fc, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(fc, pattern.get(), &result));
    const std::string file = match ? patternString(match.get(), FC_FILE) : std::string();
    if (!match || result != FcResultMatch || file.empty())
        throw Error(Message(QT_TRANSLATE_NOOP("Messages", "No font matches \"%1\"")).arg(name));
    // The family asked for, before substitution added its fallbacks.
    const Pattern asked(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    const std::string family = patternString(asked.get(), FC_FAMILY);
    // FcFontMatch returns the nearest font even when the family is absent, so a substitute is
    // refused here. A name without a family, such as ":bold", takes whatever matched.
    if (!family.empty() && !hasFamily(match.get(), family))
        throw Error(
            Message(QT_TRANSLATE_NOOP("Messages", "No font of the family \"%1\" is installed; "
                                                  "fontconfig matched %2 %3 (%4) instead"))
                .arg(family)
                .arg(patternString(match.get(), FC_FAMILY))
                .arg(patternString(match.get(), FC_STYLE))
                .arg(file));
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // With a match at index 2, a faceIndex of 0 gives 2 and a faceIndex of 1 gives 1.
    return {file, faceIndex != 0 ? faceIndex : index};
}

} // namespace glyvern::render
