// The commands that move glyphs between a font file and BMP pictures, through the same bitmap
// operations as the editor's glyph menu.
#include "cli/commands.h"

#include "cli/staged_files.h"
#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "platform/bmp_codec.h"
#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/png_codec.h"
#include "platform/utf8_path.h"

#include <cctype>
#include <filesystem>
#include <ostream>
#include <vector>

namespace glyvern::cli {

namespace {

namespace fs = std::filesystem;

// Codes 32 to 255 become 0 to 223, which fits the byte; a code outside that range must not reach
// here.
uint8_t glyphIndex(int code) {
    return static_cast<uint8_t>(code - FirstCharCode);
}

// Adds a slash only when the folder does not end in one, so "pics" and "pics/" both give
// "pics/065.bmp".
std::string inFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string sizeText(const TCharacter& c) {
    return std::to_string(c.Width) + "x" + std::to_string(c.Height);
}

// Creates folder and any missing parents; remembers which it made so that a failed export can
// take them away again.
class CreatedFolders {
public:
    explicit CreatedFolders(const std::string& folder) {
        std::error_code ec;
        // Walks up from the folder to the nearest ancestor that exists, noting each missing one
        // before anything is created. For a/b/c where only a exists, it notes a/b/c and then a/b.
        for (fs::path p = pathFromUtf8(folder).lexically_normal(); !p.empty() && !fs::exists(p, ec);
             p = p.parent_path()) {
            made_.push_back(p);
            // A root is its own parent, so without this stop a root that does not exist would loop
            // forever.
            if (p == p.parent_path())
                break;
        }
        fs::create_directories(pathFromUtf8(folder), ec);
        // Creation can report no error although the path is not a directory, so that is tested too
        // and given its own reason.
        if (ec || !fs::is_directory(pathFromUtf8(folder))) {
            const std::error_code error =
                ec ? ec : std::make_error_code(std::errc::not_a_directory);
            // A constructor that throws never gets its destructor run, so the folders already made
            // are removed here.
            removeMade();
            throw Error("Cannot create folder " + folder + ": " + error.message());
        }
    }
    ~CreatedFolders() {
        if (!kept_)
            removeMade();
    }
    CreatedFolders(const CreatedFolders&) = delete;
    CreatedFolders& operator=(const CreatedFolders&) = delete;
    // Call this only when the export has succeeded; until then the destructor takes the new
    // folders away.
    void keep() { kept_ = true; }

private:
    // Innermost first; a folder that is not empty stays.
    void removeMade() {
        for (const fs::path& p : made_) {
            // The overload with an error code does not throw on a failed removal, which matters
            // because the destructor runs this, possibly while another exception is on its way.
            std::error_code ignored;
            fs::remove(p, ignored);
        }
        made_.clear();
    }

    std::vector<fs::path> made_;
    bool kept_ = false;
};

// Replaces glyph index from a picture; the picture's faults name it, unless the message does.
void importPicture(TCharacterSet& set, uint8_t index, const std::string& picture) {
    try {
        Bitmap bitmap;
        LoadGlyphPicture(picture, bitmap);
        SetCharacterFromBitmap(set, bitmap, index);
    } catch (const FileOpenError&) {
        // Rethrown with its type intact, so that failureMessage can still find the system's
        // reason. These handlers must stay ahead of the one for Error, because the first that
        // matches is taken.
        throw;
    } catch (const FileReadError&) {
        throw;
    } catch (const Error& e) {
        throw Error(picture + ": " + e.what());
    }
}

// Refuses a picture that is not of the format the command line names.
void checkPictureFormat(const std::string& picture, PictureFormat format) {
    std::vector<uint8_t> head(8);
    FileSource source(picture);
    // Shrinks to the bytes actually read, so a file shorter than 8 bytes is tested by its real
    // length.
    head.resize(source.read(head.data(), head.size()));
    const bool png = hasPngSignature(head.data(), head.size());
    // Fails both ways: a PNG signature when BMP was asked for, or none when PNG was. Content that
    // is neither passes as BMP here and is left for the loading step to judge.
    if (png != (format == PictureFormat::Png))
        throw Error(picture + " is not a " + (format == PictureFormat::Png ? "PNG" : "BMP") +
                    " picture");
}

} // namespace

PictureFormat pictureFormat(const std::string& path, std::optional<PictureFormat> format) {
    if (format)
        return *format;
    std::string extension = fs::path(path).extension().string();
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension == ".png" ? PictureFormat::Png : PictureFormat::Bmp;
}

void exportCommand(FontFiles& fonts, const std::string& fontFile, int set, int code,
                   const std::string& picture, std::optional<PictureFormat> format,
                   std::ostream& out) {
    // Only the one set's pixels: the others' are passed over, so any file fits in little memory.
    const TFontSets sets = fonts.readLayout(fontFile, set);
    Bitmap bitmap;
    CharacterToBitmap(*sets[set], glyphIndex(code), bitmap);
    // Saved even when the glyph has no pixels, which the message below then tells. The message
    // comes after the save, so a failure reports nothing as written.
    bitmap.saveToFile(picture, pictureFormat(picture, format));
    const TCharacter& c = sets[set]->Characters[glyphIndex(code)];
    out << "wrote " << picture << ": glyph " << code << " of set " << set << ", ";
    if (bitmap.empty())
        out << sizeText(c) << ", no pixels, so an empty file\n";
    else
        out << sizeText(c) << "\n";
}

void importCommand(FontFiles& fonts, const std::string& fontFile, int set, int code,
                   const std::string& picture, std::optional<PictureFormat> format,
                   const std::optional<std::string>& output, std::ostream& out) {
    // All the pixels are needed here, unlike in an export, because the save writes every set back.
    TFontSets sets = fonts.read(fontFile);
    // Tested before the glyph is replaced. Up to the write below, all changes are in memory, so a
    // refused picture leaves the font file untouched.
    if (format)
        checkPictureFormat(picture, *format);
    importPicture(*sets[set], glyphIndex(code), picture);
    const std::string target = output.value_or(fontFile);
    fonts.write(target, sets);
    out << "replaced glyph " << code << " of set " << set << " with " << picture << " ("
        << sizeText(sets[set]->Characters[glyphIndex(code)]) << "); wrote " << target << "\n";
}

void exportSetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                      const std::string& folder, std::ostream& out) {
    const TFontSets sets = fonts.readLayout(fontFile, set);
    // Declared before files, so on a throw it is destroyed after it. That order matters because
    // only empty folders can be removed.
    CreatedFolders folders(folder);
    // Each picture goes straight to its staged file, so only one is in memory at a time; no
    // target is replaced before every one of them is on disk.
    StagedFiles files;
    int empty = 0;
    for (int i = 0; i < CharacterCount; ++i) {
        Bitmap bitmap;
        CharacterToBitmap(*sets[set], static_cast<uint8_t>(i), bitmap);
        empty += bitmap.empty() ? 1 : 0;
        // The callback holds a reference to this pass's bitmap, so it must be run before the pass
        // ends.
        files.addWritten(
            inFolder(folder, pictureName(i + FirstCharCode)), [&bitmap](SafeFileWriter& w) {
                encodeBmp(bitmap, [&w](const uint8_t* data, size_t size) { w.write(data, size); });
            });
    }
    files.commit();
    // Comes after the commit, so that if the commit throws, the destructor still tries to remove
    // the new folders.
    folders.keep();
    out << "wrote " << CharacterCount << " pictures of set " << set << " to " << folder << " ("
        << pictureName(FirstCharCode) << " to " << pictureName(FirstCharCode + CharacterCount - 1)
        << ")";
    if (empty > 0)
        out << "; " << empty << " glyphs without pixels are empty files";
    out << "\n";
}

void importSetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                      const std::string& folder, const std::optional<std::string>& output,
                      std::ostream& out) {
    TFontSets sets = fonts.read(fontFile);
    std::error_code ec;
    // Without this check a missing folder would look like one that holds no pictures, and the
    // command would end as if all were well.
    const fs::file_status status = fs::status(pathFromUtf8(folder), ec);
    if (ec)
        throw Error("Cannot open folder " + folder + ": " + ec.message());
    if (!fs::is_directory(status))
        throw Error("Cannot open folder " + folder + ": " +
                    std::make_error_code(std::errc::not_a_directory).message());

    int replaced = 0;
    for (int i = 0; i < CharacterCount; ++i) {
        const std::string picture = inFolder(folder, pictureName(i + FirstCharCode));
        // Looks at the entry itself and does not follow links, so a link to a missing file is not
        // skipped but goes on to be loaded. Only a name that does not exist leaves its glyph as it
        // was.
        if (fs::symlink_status(pathFromUtf8(picture), ec).type() == fs::file_type::not_found)
            continue;
        // Changes the sets in memory only, so a throw at the tenth picture also discards the nine
        // replaced before it.
        importPicture(*sets[set], static_cast<uint8_t>(i), picture);
        ++replaced;
    }
    const std::string target = output.value_or(fontFile);
    // With an output named, the font is written there even when nothing was replaced; only a save
    // in place is left out.
    if (replaced == 0 && !output) {
        out << "no pictures named " << pictureName(FirstCharCode) << " to "
            << pictureName(FirstCharCode + CharacterCount - 1) << " in " << folder << "; "
            << fontFile << " left as it was\n";
        return;
    }
    fonts.write(target, sets);
    out << "replaced " << replaced << (replaced == 1 ? " glyph" : " glyphs") << " of set " << set
        << " from " << folder << "; wrote " << target << "\n";
}

} // namespace glyvern::cli
