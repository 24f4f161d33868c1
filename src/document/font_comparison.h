#pragma once

#include "document/font_document.h"
#include "fonts/font_file.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <utility>

namespace glyvern {

// What differs between a document and another font: which glyphs (size, third byte or any
// pixel word) and which header bytes. The other font is another window's document, followed
// live, or a file read for the comparison and kept here. The marks follow every change, undo
// and load of either side.
class FontComparison : public QObject {
    Q_OBJECT
public:
    // Compares mine with another window's document; the comparison ends (ended is sent) when
    // that document goes.
    FontComparison(const FontDocument& mine, const FontDocument& other, QObject* parent = nullptr);
    // Compares mine with the font file at path, read now: the reader's exception passes.
    FontComparison(const FontDocument& mine, const QString& path, QObject* parent = nullptr);
    ~FontComparison() override;

    // The other font's sets, and the name it goes by (its file).
    const TFontSets& otherSets() const;
    const TCharacter& otherGlyph(int set, int index) const;
    QString otherFileName() const;
    // Whether the other font is another window's document rather than a file read for this.
    bool followsDocument() const { return !owned_; }

    bool glyphDiffers(int set, int index) const;
    bool headerDiffers(int set) const { return headers_[static_cast<size_t>(set)]; }
    // A set differs in its header byte or in any glyph.
    bool setDiffers(int set) const;
    int differentGlyphs() const;
    int differentSets() const;
    // The next differing glyph after (set, index) in code order across sets, or before it when
    // forward is false, wrapping round; nothing when no glyph differs.
    std::optional<std::pair<int, int>> nextDifference(int set, int index, bool forward) const;

signals:
    // The marks of glyph index of set may have changed; -1 for every glyph of the set; set -1
    // for every set.
    void marksChanged(int set, int index);
    // The other document is gone.
    void ended();

private:
    void follow(const FontDocument& document);
    void compareAll();
    void compareSet(int set);
    void compareGlyph(int set, int index);
    void compareHeader(int set);
    void mark(int set, int index);
    void markHeader(int set);

    const FontDocument& mine_;
    QPointer<const FontDocument> other_;
    std::unique_ptr<FontDocument> owned_;
    std::array<std::bitset<CharacterCount>, SetCount> glyphs_{};
    std::array<bool, SetCount> headers_{};
};

} // namespace glyvern
