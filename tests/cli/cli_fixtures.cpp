#include "cli_fixtures.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"

#include <cstdlib>

namespace glyvern::test {

std::string failureText(const std::string& message) {
    return "glyvern-cli: " + withFullStop(message) + "\n";
}

void expectOutcome(const ProgramResult& r, int status, const std::string& message) {
    EXPECT_EQ(r.status, status) << r.err;
    if (status == 0) {
        EXPECT_EQ(r.out, message);
        EXPECT_EQ(r.err, "");
        return;
    }
    EXPECT_EQ(r.out, "");
    const std::string first = r.err.substr(0, r.err.find('\n') + 1);
    if (!message.empty() && message.back() == ' ') // the system's reason follows
        EXPECT_EQ(first.rfind("glyvern-cli: " + message, 0), 0u) << first;
    else
        EXPECT_EQ(first, failureText(message));
    EXPECT_EQ(r.err.find("usage:") != std::string::npos, status == 2);
}

std::vector<uint8_t> editorExport(const TFontSets& sets, int set, int code) {
    Bitmap bitmap;
    CharacterToBitmap(*sets[set], static_cast<uint8_t>(code - FirstCharCode), bitmap);
    return bitmap.saveToBytes();
}

void editorImport(TFontSets& sets, int set, int code, const std::vector<uint8_t>& picture) {
    Bitmap bitmap;
    bitmap.loadFromBytes(picture.data(), picture.size());
    SetCharacterFromBitmap(*sets[set], bitmap, static_cast<uint8_t>(code - FirstCharCode));
}

std::string editorImportMessage(const std::vector<uint8_t>& picture) {
    TCharacterSet set;
    try {
        Bitmap bitmap;
        bitmap.loadFromBytes(picture.data(), picture.size());
        SetCharacterFromBitmap(set, bitmap, 0);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

std::vector<uint8_t> faultFontBytes() {
    return randomFontFile(7, 20);
}

std::vector<uint8_t> faultPictureBytes() {
    return bmp24(3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFFFFFF, 0x123456});
}

std::vector<uint8_t> faultImportedBytes() {
    TFontSets sets = setsFromBytes(faultFontBytes());
    editorImport(sets, 0, 65, faultPictureBytes());
    return FontFileBytes(sets);
}

std::string expandFolder(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, dir);
    return text;
}

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
#endif
}

void setVariables(const LocaleVariables::Values& values) {
    setVariable("LC_ALL", values.all);
    setVariable("LC_CTYPE", values.ctype);
    setVariable("LANG", values.lang);
}

} // namespace

LocaleVariables::LocaleVariables(const Values& values)
    : saved_{variable("LC_ALL"), variable("LC_CTYPE"), variable("LANG")} {
    setVariables(values);
}

LocaleVariables::~LocaleVariables() {
    setVariables(saved_);
}

} // namespace glyvern::test
