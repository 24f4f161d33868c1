// Qt's own BMP reader as an independent oracle: every picture both readers take must give the
// same colours, channel by channel, once Qt's 8-bit channels are dropped to 5 bits. The copy
// handed to Qt works around the limits of Qt 6.4's reader (see qtReadableCopy).

#include "platform/bitmap.h"
#include "platform/errors.h"

#include "bmp_suite.h"
#include "bmp_variants.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <bit>

namespace glyvern {
namespace {

uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
           static_cast<uint32_t>(b[at + 3]) << 24;
}

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t get16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at] | b[at + 1] << 8);
}

// Inserts count bytes of value at position at, moving the pixel offset and file size fields
// along so the file means what it meant before.
void insertBytes(std::vector<uint8_t>& file, size_t at, size_t count) {
    file.insert(file.begin() + static_cast<ptrdiff_t>(at), count, 0);
    if (get32(file, 10) >= at)
        put32(file, 10, get32(file, 10) + static_cast<uint32_t>(count));
    put32(file, 2, get32(file, 2) + static_cast<uint32_t>(count));
}

void eraseBytes(std::vector<uint8_t>& file, size_t at, size_t count) {
    file.erase(file.begin() + static_cast<ptrdiff_t>(at),
               file.begin() + static_cast<ptrdiff_t>(at + count));
    if (get32(file, 10) >= at + count)
        put32(file, 10, get32(file, 10) - static_cast<uint32_t>(count));
    put32(file, 2, get32(file, 2) - static_cast<uint32_t>(count));
}

// The same picture in a form Qt 6.4's reader takes and reads as meant. Each change works
// around one limit of that reader and keeps the picture's meaning:
// - a bit-field channel is scaled by 256 / (max + 1) in integers, 0 for channels wider than
//   8 bits, which come out black; this reader keeps their top 8 bits, so such masks are cut
//   to their top 8 bits (masks sit at bytes 54 to 65, after a 40-byte header or inside a
//   larger one);
// - info headers of sizes other than 40, 64, 108 and 124 bytes are refused: a shorter one is
//   padded with zeros to the 108-byte header, which has its masks in the same place;
// - colour tables of more than 256 entries are refused: entries past 256 cannot be indexed
//   at 8 bits per pixel, so they are left out;
// - the pixel offset of an OS/2 file is ignored and 2^depth entries are always read, so a
//   table cut short by the offset shifts the pixels: it is filled up with black entries, which
//   is what the missing entries are.
std::vector<uint8_t> qtReadableCopy(std::vector<uint8_t> file) {
    if (file.size() < 30 || file[0] != 'B' || file[1] != 'M')
        return file;
    const uint32_t header = get32(file, 14);
    if (header == 12) {
        const uint32_t bitCount = get16(file, 24);
        const uint32_t offset = get32(file, 10);
        if (bitCount <= 8) {
            const size_t tableEnd = 26 + 3 * (size_t{1} << bitCount);
            if (offset >= 26 && offset < tableEnd && offset <= file.size())
                insertBytes(file, offset, tableEnd - offset);
        }
        return file;
    }
    if (header < 40 || file.size() < 54)
        return file;
    const uint32_t bitCount = get16(file, 28);
    const uint32_t compression = get32(file, 30);
    if (compression == 3 && file.size() >= 66) {
        for (size_t at = 54; at < 66; at += 4) {
            const uint32_t mask = get32(file, at);
            if (mask == 0)
                continue;
            const int shift = std::countr_zero(mask);
            const int width = std::bit_width(mask >> shift);
            if (width > 8) {
                const uint32_t top8 = ((mask >> shift) >> (width - 8)) << (width - 8);
                put32(file, at, top8 << shift);
            }
        }
    }
    uint32_t size = header;
    if (header != 40 && header != 64 && header < 108 && file.size() >= 14 + header) {
        insertBytes(file, 14 + header, 108 - header);
        size = 108;
        put32(file, 14, size);
    }
    const uint32_t coloursUsed = get32(file, 46);
    if (bitCount <= 8 && coloursUsed > 256) {
        const size_t tableStart = 14 + size + (size == 40 && compression == 3 ? 12 : 0);
        const size_t extra = size_t{coloursUsed - 256} * 4;
        if (tableStart + 256 * 4 + extra <= file.size()) {
            eraseBytes(file, tableStart + 256 * 4, extra);
            put32(file, 46, 256);
        }
    }
    return file;
}

// Qt warns on every index past a colour table, which some pictures here hold on purpose.
const QtMessageHandler previousHandler = qInstallMessageHandler(
    [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("QImage::")))
            return;
        if (previousHandler)
            previousHandler(type, context, message);
    });

QImage readWithQt(const std::vector<uint8_t>& file) {
    const std::vector<uint8_t> bytes = qtReadableCopy(file);
    QImage image;
    image.loadFromData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qsizetype>(bytes.size())),
                       "BMP");
    return image;
}

// Compares our picture, converted to 15-bit, with Qt's; reports the first few differences.
void expectSameAsQt(Bitmap& ours, const QImage& qt) {
    ASSERT_EQ(ours.width(), qt.width());
    ASSERT_EQ(ours.height(), qt.height());
    ours.setPixelFormat(PixelFormat::Pf15Bit);
    int differences = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const uint16_t w = ours.scanLine15(y)[x];
            const QRgb q = qt.pixel(x, y);
            const int ours5[3] = {(w >> 10) & 31, (w >> 5) & 31, w & 31};
            const int qt5[3] = {qRed(q) >> 3, qGreen(q) >> 3, qBlue(q) >> 3};
            for (int c = 0; c < 3; ++c)
                if (ours5[c] != qt5[c] && ++differences <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " channel "
                                  << "RGB"[c] << ": ours " << ours5[c] << ", Qt " << qt5[c];
        }
    EXPECT_EQ(differences, 0);
}

class QtOracleVariants : public testing::TestWithParam<test::BmpVariant> {};

TEST_P(QtOracleVariants, MatchesQtsReader) {
    const test::BmpVariant& v = GetParam();
    if (!v.qtDiffers.empty())
        GTEST_SKIP() << v.qtDiffers;
    const QImage qt = readWithQt(v.file);
    if (qt.isNull())
        GTEST_SKIP() << "Qt's reader does not take this picture";
    Bitmap ours;
    ours.loadFromBytes(v.file.data(), v.file.size());
    expectSameAsQt(ours, qt);
}

INSTANTIATE_TEST_SUITE_P(Variants, QtOracleVariants, testing::ValuesIn(test::bmpVariants()),
                         [](const testing::TestParamInfo<test::BmpVariant>& info) {
                             return info.param.name;
                         });

// Both readers must take the file, and agree.
void expectSuiteFileMatches(const test::SuiteFile& f) {
    SCOPED_TRACE(f.name + " (" + f.outcome + ")");
    const std::vector<uint8_t> file = test::readBytes(f.path);
    const QImage qt = readWithQt(file);
    ASSERT_FALSE(qt.isNull()) << "Qt's reader refuses it";
    Bitmap ours;
    try {
        ours.loadFromBytes(file.data(), file.size());
    } catch (const Error& e) {
        FAIL() << e.what();
    }
    expectSameAsQt(ours, qt);
}

TEST(QtOracleSuite, EveryGoodFileMatches) {
    if (test::bmpSuiteDir().empty())
        GTEST_SKIP() << "BMP Suite not found at " GLYVERN_BMPSUITE_DIR;
    const auto files = test::bmpSuiteFiles("g");
    ASSERT_FALSE(files.empty());
    for (const test::SuiteFile& f : files)
        expectSuiteFileMatches(f);
}

// The questionable files that decode as standard, and the two whose pixel offset leaves a gap
// after the colour table or cuts it short: read from the offset, they match too.
TEST(QtOracleSuite, EveryStandardQuestionableFileMatches) {
    if (test::bmpSuiteDir().empty())
        GTEST_SKIP() << "BMP Suite not found at " GLYVERN_BMPSUITE_DIR;
    int compared = 0;
    for (const test::SuiteFile& f : test::bmpSuiteFiles("q")) {
        if (f.outcome.find("decodes as standard") == std::string::npos &&
            f.outcome.rfind("GAP", 0) != 0)
            continue;
        expectSuiteFileMatches(f);
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

} // namespace
} // namespace glyvern
