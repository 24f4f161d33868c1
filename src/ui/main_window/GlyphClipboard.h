#pragma once

#include "fonts/font_set.h"

#include <QImage>
#include <QString>

#include <vector>

class QMimeData;

namespace glyvern {

// The MIME type of a glyph exactly as the font holds it (see EncodeGlyphClip), so that a copy
// pasted into this or another Glyvern is exact.
inline constexpr char GlyphMimeType[] = "application/x-glyvern-glyph";

// The MIME type of a whole set, its header byte and its 224 glyphs (see EncodeSetClip).
inline constexpr char SetMimeType[] = "application/x-glyvern-set";

// glyph as a picture for other programs: word 0 fully transparent, every other word opaque in
// its colour. A glyph without pixels gives a null image.
QImage glyphPicture(const TCharacter& glyph);

// What a copy of glyph puts on the clipboard or in a drag: the exact glyph and its picture.
QMimeData* glyphMimeData(const TCharacter& glyph);

// Whether mime holds something Paste can use: a glyph of our own type or any image.
bool canPasteGlyph(const QMimeData* mime);

// The glyph that pasting mime over old makes: our own type as it is, else the image reduced as
// Load BMP reduces a picture, with alpha below 128 becoming word 0. Throws Error when mime
// holds neither, and UnsupportedGraphicError with Load BMP's message for an image wider or
// taller than 255 pixels.
TCharacter pastedGlyph(const QMimeData& mime, const TCharacter& old);
TCharacter glyphFromPicture(const QImage& picture, const TCharacter& old);

// The MIME type of a run of glyphs, in order (see EncodeGlyphRunClip).
inline constexpr char GlyphRunMimeType[] = "application/x-glyvern-glyphs";

// What a copy of several glyphs puts on the clipboard or in a drag: the glyphs exactly, and
// one picture of them side by side, tops level, nothing between them.
QMimeData* glyphRunMimeData(const std::vector<TCharacter>& glyphs);
// The glyphs pasting mime gives: a run as it is, else the one glyph pastedGlyph gives over
// old. Throws as pastedGlyph, and Error for a damaged run.
std::vector<TCharacter> pastedGlyphs(const QMimeData& mime, const TCharacter& old);

// What Copy set puts on the clipboard: the set exactly.
QMimeData* setMimeData(const TCharacterSet& set);
// Whether mime holds a set of our own type (damaged or not).
bool canPasteSet(const QMimeData* mime);
// The set mime holds; throws Error, naming what is wrong, when it holds none or a damaged one.
TCharacterSet pastedSet(const QMimeData* mime);

} // namespace glyvern
