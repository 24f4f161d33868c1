#include "fonts/font_file.h"

#include "platform/byte_source.h"
#include "platform/little_endian.h"
#include "platform/safe_file_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace glyvern {

namespace {

// Reads straight into the glyph's buffer, which is not zeroed first: a read cut short by the
// end of the data zeroes the rest itself.
template <class Source> void readPixels(Source& source, TCharacter& c) {
    const size_t count = pixelCount(c);
    if (count == 0)
        return;
    c.Pixels = unsetWords(count);
    auto* bytes = reinterpret_cast<uint8_t*>(c.Pixels.data());
    const size_t got = source.read(bytes, count * 2);
    if (got < count * 2)
        std::memset(bytes + got, 0, count * 2 - got);
    if constexpr (std::endian::native != std::endian::little) {
        for (size_t i = 0; i < count; ++i)
            c.Pixels[i] = le::get16(bytes + 2 * i);
    }
}

// Each field is its own read: at the end of the data a read delivers nothing and the field
// keeps its zero, exactly as a short file is meant to load.
template <class Source> void readCharacter(Source& source, TCharacter& c) {
    uint8_t head[3] = {};
    const size_t got = source.read(head, sizeof head);
    c.Width = got > 0 ? head[0] : 0;
    c.Height = got > 1 ? head[1] : 0;
    c.Extra = got > 2 ? head[2] : 0;
    readPixels(source, c);
}

template <class Source> void readSet(Source& source, TCharacterSet& set) {
    uint8_t header = 0;
    source.read(&header, 1);
    set.Header = header;
    for (TCharacter& c : set.Characters)
        readCharacter(source, c);
}

// The heads only; the pixel bytes are passed over unread.
void readSetLayout(FileSource& source, TCharacterSet& set) {
    uint8_t header = 0;
    source.read(&header, 1);
    set.Header = header;
    for (TCharacter& c : set.Characters) {
        uint8_t head[3] = {};
        const size_t got = source.read(head, sizeof head);
        c.Width = got > 0 ? head[0] : 0;
        c.Height = got > 1 ? head[1] : 0;
        c.Extra = got > 2 ? head[2] : 0;
        source.skip(pixelCount(c) * 2);
    }
}

// A set's block in the file, from its glyphs' sizes alone; a null set is an empty one.
uint64_t setBlockSize(const TCharacterSet* set) {
    uint64_t size = 1 + 3 * uint64_t{CharacterCount};
    if (set)
        for (const TCharacter& glyph : set->Characters)
            size += 2 * uint64_t{pixelCount(glyph)};
    return size;
}

class MemorySink {
public:
    void write(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    }
    std::vector<uint8_t> out;
};

template <class Sink> void writeWords(Sink& sink, const uint16_t* words, size_t count) {
    if (count == 0)
        return;
    if constexpr (std::endian::native == std::endian::little) {
        sink.write(words, count * 2);
    } else {
        uint8_t chunk[4096];
        while (count > 0) {
            const size_t n = std::min(count, sizeof chunk / 2);
            le::wordsToLE(chunk, words, n);
            sink.write(chunk, n * 2);
            words += n;
            count -= n;
        }
    }
}

template <class Sink> void writeCharacter(Sink& sink, const TCharacter& c) {
    const uint8_t head[3] = {c.Width, c.Height, c.Extra};
    sink.write(head, sizeof head);
    const size_t count = pixelCount(c);
    const size_t held = std::min(count, c.Pixels.size());
    writeWords(sink, c.Pixels.data(), held);
    // A glyph always holds its Width × Height words; should one not, its block still keeps
    // its size so the glyphs after it stay in place.
    static const uint16_t zeros[256] = {};
    for (size_t left = count - held; left > 0;) {
        const size_t n = std::min<size_t>(left, 256);
        writeWords(sink, zeros, n);
        left -= n;
    }
}

template <class Sink> void writeSets(Sink& sink, const TFontSets& sets) {
    static const TCharacterSet empty;
    for (const auto& slot : sets) {
        const TCharacterSet& set = slot ? *slot : empty;
        sink.write(&set.Header, 1);
        for (const TCharacter& c : set.Characters)
            writeCharacter(sink, c);
    }
}

// The file's bytes as blocks in file order, the pixels straight from the glyphs' buffers, for a
// writer that takes them all at once. Little-endian hosts only: the words are written as held.
class FileBlocks {
public:
    explicit FileBlocks(const TFontSets& sets) {
        static const TCharacterSet empty;
        heads_.resize(SetCount * SetHeadBytes);
        blocks_.reserve(SetCount * (1 + 2 * size_t{CharacterCount}));
        for (int s = 0; s < SetCount; ++s) {
            const TCharacterSet& set = sets[s] ? *sets[s] : empty;
            uint8_t* head = heads_.data() + s * SetHeadBytes;
            *head = set.Header;
            add(head++, 1);
            for (const TCharacter& c : set.Characters) {
                head[0] = c.Width;
                head[1] = c.Height;
                head[2] = c.Extra;
                add(head, 3);
                head += 3;
                addPixels(c);
            }
        }
    }
    const WriteBlock* data() const { return blocks_.data(); }
    size_t size() const { return blocks_.size(); }

private:
    static constexpr size_t SetHeadBytes = 1 + 3 * size_t{CharacterCount};

    // Blocks that follow each other in memory (the heads of glyphs without pixels) are one.
    void add(const void* data, size_t size) {
        if (size == 0)
            return;
        if (!blocks_.empty()) {
            WriteBlock& last = blocks_.back();
            if (static_cast<const uint8_t*>(last.data) + last.size == data) {
                last.size += size;
                return;
            }
        }
        blocks_.push_back({data, size});
    }

    // A glyph always holds its Width × Height words; should one not, its block still keeps
    // its size so the glyphs after it stay in place.
    void addPixels(const TCharacter& c) {
        static const uint16_t zeros[16384] = {};
        const size_t count = pixelCount(c);
        const size_t held = std::min(count, c.Pixels.size());
        add(c.Pixels.data(), held * 2);
        for (size_t left = count - held; left > 0;) {
            const size_t n = std::min(left, std::size(zeros));
            blocks_.push_back({zeros, n * 2});
            left -= n;
        }
    }

    std::vector<uint8_t> heads_; // every set's leading byte and glyph heads, in file order
    std::vector<WriteBlock> blocks_;
};

// Templated on the source so that a file, the common case, is read without a virtual call
// per field.
template <class Source> void readSets(Source& source, TFontSets& sets) {
    TFontSets fresh;
    for (auto& slot : fresh) {
        slot = std::make_unique<TCharacterSet>();
        readSet(source, *slot);
    }
    sets = std::move(fresh);
}

} // namespace

void ReadFontData(ByteSource& source, TFontSets& sets) {
    readSets(source, sets);
}

FontFileExtent ReadFontFile(const std::string& path, TFontSets& sets) {
    FileSource source(path);
    {
        // The glyphs' buffers from one block the size of the file, filled by reads straight
        // into them.
        const PixelFill fill(source.size());
        readSets(source, sets);
    }
    return MeasureFontFile(sets, source.size());
}

FontFileExtent ReadFontLayout(const std::string& path, TFontSets& sets, int pixelSet,
                              uint64_t& fileSize) {
    FileSource source(path);
    TFontSets fresh;
    {
        const PixelFill fill(pixelSet >= 0 ? source.size() : 0);
        for (int s = 0; s < SetCount; ++s) {
            fresh[s] = std::make_unique<TCharacterSet>();
            if (s == pixelSet)
                readSet(source, *fresh[s]);
            else
                readSetLayout(source, *fresh[s]);
        }
    }
    fileSize = source.size();
    sets = std::move(fresh);
    return MeasureFontFile(sets, fileSize);
}

void WriteFontFile(const std::string& path, const TFontSets& sets) {
    SafeFileWriter writer(path);
    if constexpr (std::endian::native == std::endian::little) {
        const FileBlocks blocks(sets);
        writer.write(blocks.data(), blocks.size());
    } else {
        writeSets(writer, sets);
    }
    writer.commit();
}

std::vector<uint8_t> FontFileBytes(const TFontSets& sets) {
    MemorySink sink;
    writeSets(sink, sets);
    return std::move(sink.out);
}

uint64_t FontFileSize(const TFontSets& sets) {
    uint64_t size = 0;
    for (const auto& set : sets)
        size += setBlockSize(set.get());
    return size;
}

FontFileExtent MeasureFontFile(const TFontSets& sets, uint64_t fileSize) {
    FontFileExtent extent;
    extent.fileSize = fileSize;
    for (const auto& set : sets) {
        extent.setsSize += setBlockSize(set.get());
        extent.wholeSets += extent.setsSize <= fileSize ? 1 : 0;
    }
    return extent;
}

} // namespace glyvern
