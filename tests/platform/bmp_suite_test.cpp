#include "platform/bitmap.h"
#include "platform/errors.h"

#include "alloc_counter.h"
#include "bmp_suite.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::SuiteFile;

enum class Outcome { Loads, Invalid, StreamRead, Unsupported };

const char* outcomeName(Outcome o) {
    switch (o) {
    case Outcome::Loads:
        return "a picture";
    case Outcome::Invalid:
        return "Bitmap image is not valid";
    case Outcome::StreamRead:
        return "Stream read error";
    default:
        return "an unsupported-picture message";
    }
}

// What this reader gives for a suite file, from the inventory's outcome.
Outcome expectedOutcome(const SuiteFile& f) {
    // The inventory reads pixels right after a whole colour table; this file's offset field
    // (1062, plausible) ends its absurd 305402420-entry table after 252 entries, so it loads.
    if (f.name == "b/badpalettesize.bmp")
        return Outcome::Loads;
    // Its shortfall is counted from after a whole table; from its offset every pixel is there.
    if (f.name == "q/pal8os2sp.bmp")
        return Outcome::Loads;
    const std::string& o = f.outcome;
    if (o.rfind("reject", 0) == 0 || o.find("HUGE") != std::string::npos)
        return Outcome::Unsupported;
    if (o.find("invalid bitmap") != std::string::npos)
        return Outcome::Invalid;
    // An uncompressed file too short for its pixels is refused before they are allocated.
    if (o.rfind("READ ERROR", 0) == 0 || o.find("SHORT data") != std::string::npos)
        return Outcome::StreamRead;
    return Outcome::Loads; // decodes as standard, GAP, RLE
}

// Loads f and checks its outcome, and that the reader never held more than the pixel cap.
void checkFile(const SuiteFile& f) {
    SCOPED_TRACE(f.name + " (" + f.outcome + ")");
    const Outcome expected = expectedOutcome(f);
    test::AllocationWatch watch;
    Outcome got = Outcome::Loads;
    std::string message;
    try {
        Bitmap b;
        b.loadFromFile(f.path);
        EXPECT_FALSE(b.empty());
        b.setPixelFormat(PixelFormat::Pf15Bit);
    } catch (const InvalidGraphicError& e) {
        got = Outcome::Invalid;
        message = e.what();
    } catch (const StreamReadError& e) {
        got = Outcome::StreamRead;
        message = e.what();
    } catch (const UnsupportedGraphicError& e) {
        got = Outcome::Unsupported;
        message = e.what();
    }
    EXPECT_EQ(outcomeName(got), std::string(outcomeName(expected))) << message;
    EXPECT_LE(watch.peakGrowth(), Bitmap::MaxPixelBytes + (size_t{1} << 20));
}

class BmpSuite : public testing::TestWithParam<const char*> {};

TEST_P(BmpSuite, EveryFileGivesItsOutcomeWithinTheMemoryCap) {
    if (test::bmpSuiteDir().empty())
        GTEST_SKIP() << "BMP Suite not found at " GLYVERN_BMPSUITE_DIR;
    const std::vector<SuiteFile> files = test::bmpSuiteFiles(GetParam());
    ASSERT_FALSE(files.empty());
    for (const SuiteFile& f : files)
        checkFile(f);
}

INSTANTIATE_TEST_SUITE_P(Folders, BmpSuite, testing::Values("g", "q", "b", "x"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace glyvern
