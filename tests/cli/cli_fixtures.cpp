#include "cli_fixtures.h"

#include "cli/cli.h"
#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/errors.h"

namespace glyvern::test {

std::string failureText(const std::string& message) {
    return "glyvern-cli: " + withFullStop(message) + "\n";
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

} // namespace glyvern::test
