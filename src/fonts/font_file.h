#pragma once

#include "fonts/font_set.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace glyvern {

class ByteSource;

constexpr int SetCount = 10; // font sets per file

// The main window's ten set slots; a null slot has no set.
using TFontSets = std::array<std::unique_ptr<TCharacterSet>, SetCount>;

// Layout of the font file (all values little-endian, no signature, no count):
//   10 × set block   = Header (1 byte), then 224 glyph blocks for codes 32..255
//   glyph block      = Width (1), Height (1), Extra (1), Width × Height pixel words (2 each),
//                      rows from the top, nothing between rows or blocks.
// Bytes after set 9 are ignored.

// How much of its ten sets a font file holds. The layout has no signature and any bytes read as
// sets, so a file that ends before its first set is whole (a picture or a text renamed .mul)
// is taken for no font file at all, and one that ends later for a font file cut short.
struct FontFileExtent {
    uint64_t fileSize = 0; // the bytes the file holds
    uint64_t setsSize = 0; // what its ten sets need by the glyph sizes it holds, a glyph past
                           // its end counted as 0 × 0: the size a save of it writes
    int wholeSets = 0;     // the sets, from set 0 on, that the file holds to their last byte

    bool complete() const { return wholeSets == SetCount; }
    bool isFontFile() const { return wholeSets > 0; }
    uint64_t missingBytes() const { return setsSize > fileSize ? setsSize - fileSize : 0; }
    uint64_t trailingBytes() const { return fileSize > setsSize ? fileSize - setsSize : 0; }
};

// The extent of a file of fileSize bytes, from the sets read from it (by ReadFontFile,
// ReadFontLayout, or ReadFontData from its bytes).
FontFileExtent MeasureFontFile(const TFontSets& sets, uint64_t fileSize);

// Fills every slot of sets with a new set read from path, and returns how much of them the
// file held. A file shorter than its layout is not an error: whatever lies beyond the end stays
// zero (a glyph cut inside its pixels keeps its size, the missing pixels are 0). Throws
// FileOpenError when the file cannot be opened and FileReadError when the system fails a read;
// sets is then left as it was.
FontFileExtent ReadFontFile(const std::string& path, TFontSets& sets);

// The same from any byte source; on an exception sets is left as it was.
void ReadFontData(ByteSource& source, TFontSets& sets);

// What a summary or a single set needs, from a file of any size in little memory: every set's
// Header and glyph heads (Width, Height, Extra), the pixels of set pixelSet only (of none when
// it is -1). The other glyphs keep their sizes but hold no pixels: their bytes are passed over
// unread. fileSize gets the file's size; the result is as ReadFontFile's. Throws as
// ReadFontFile; sets is then left as it was.
FontFileExtent ReadFontLayout(const std::string& path, TFontSets& sets, int pixelSet,
                              uint64_t& fileSize);

// Writes the ten sets to path, replacing an existing file only when the whole file has been
// written and flushed. Throws FileCreateError or FileWriteError; the old file is then
// untouched. A null slot is written as an empty set.
void WriteFontFile(const std::string& path, const TFontSets& sets);

// The size of the file WriteFontFile writes for sets, from the glyphs' sizes alone (so also
// for sets ReadFontLayout read without pixels): what a file with these heads must hold.
uint64_t FontFileSize(const TFontSets& sets);

// The file's bytes in memory, exactly as WriteFontFile writes them.
std::vector<uint8_t> FontFileBytes(const TFontSets& sets);

} // namespace glyvern
