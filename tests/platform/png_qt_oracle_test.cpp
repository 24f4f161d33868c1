// Qt's own PNG reader as an independent oracle: every PngSuite picture must give the same
// words once Qt's pixels are reduced to 5-5-5 by the same rules (alpha below 128 is word 0).

#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/rgb555.h"

#include "png_fixtures.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

namespace glyvern {
namespace {

uint16_t qtWord(QRgb pixel) {
    return qAlpha(pixel) < 128 ? 0 : wordFromRgb(pixel & 0x00FFFFFF);
}

// Qt 6.4 garbles 16-bit truecolour pictures with a tRNS colour (its README says so).
bool qtGarbles(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.find("n2c16") != std::string::npos && name.find("ftb") != std::string::npos;
}

int transparentCount(const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            count += b.scanLine15(y)[x] == 0 ? 1 : 0;
    return count;
}

void expectSameAsQt(const std::string& path) {
    SCOPED_TRACE(path);
    Bitmap ours;
    try {
        ours.loadFromFile(path);
    } catch (const Error& e) {
        FAIL() << e.what();
    }
    if (qtGarbles(path)) {
        // by the PNG rules: an exact 16-bit match with the tRNS colour is transparent
        EXPECT_EQ(transparentCount(ours), 453);
        return;
    }
    const QImage qt = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(qt.isNull());
    ASSERT_EQ(ours.width(), qt.width());
    ASSERT_EQ(ours.height(), qt.height());
    int differ = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const uint16_t want = qtWord(qt.pixel(x, y));
            if (ours.scanLine15(y)[x] != want && differ++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << ours.scanLine15(y)[x]
                              << " against Qt's " << want;
        }
    EXPECT_EQ(differ, 0);
}

TEST(PngQtOracle, EverySuitePictureMatchesQtsReader) {
    if (test::pngSuiteDir().empty())
        GTEST_SKIP() << "PngSuite not found at " GLYVERN_PNGSUITE_DIR;
    int files = 0;
    for (const char* folder : {"suite", "suite/interlaced"})
        for (const std::string& path : test::pngSuiteFiles(folder)) {
            expectSameAsQt(path);
            ++files;
        }
    EXPECT_GT(files, 50);
}

} // namespace
} // namespace glyvern
