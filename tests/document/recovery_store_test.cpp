// The crash-recovery store: points survive as bytes, a killed editor's font comes back byte for
// byte, damaged or cut stores say what is wrong, live runs never see each other's stores, a
// full disk keeps the previous point, and old stores go after one offer.
#include "document/recovery_store.h"

#include "platform/errors.h"
#include "support/font_fixtures.h"
#include "support/system_skips.h"
#include "support/temp_dir.h"
#ifndef _WIN32
#include "support/child_process.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace glyvern {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The pixels come from a generator seeded here, so equal arguments give equal glyphs. Extra takes
// the low byte of the seed, which makes it differ between glyphs too.
TCharacter glyphOf(uint8_t width, uint8_t height, uint32_t seed) {
    std::mt19937 rng(seed);
    TCharacter c;
    c.Width = width;
    c.Height = height;
    c.Extra = static_cast<uint8_t>(seed);
    const std::vector<uint16_t> pixels = test::randomPixels(rng, pixelCount(c));
    c.Pixels.assign(pixels.begin(), pixels.end());
    return c;
}

// originalSize and originalModified are left unset; the store fills them in from the file it
// copies. The third glyph is seeded with the number, so points with different numbers also differ
// in content and cannot be confused.
RecoveryPoint samplePoint(const QString& original, uint64_t number) {
    RecoveryPoint point;
    point.originalPath = original;
    point.written = QDateTime::currentDateTimeUtc();
    point.number = number;
    point.glyphs.push_back({0, 0, glyphOf(3, 2, 1)});
    point.glyphs.push_back({9, 223, glyphOf(0, 0, 2)}); // a glyph with no pixels
    point.glyphs.push_back({4, 33, glyphOf(7, 5, static_cast<uint32_t>(number))});
    point.headers.push_back({2, 0xA5});
    return point;
}

// The font a point makes of the original, put together without the store or GlyphChange.
std::vector<uint8_t> expectedFont(const std::vector<uint8_t>& original, const RecoveryPoint& p) {
    // Assigns straight into the decoded sets, so a fault in RebuildFont or GlyphChange cannot hide
    // by being present on both sides of a comparison.
    TFontSets sets = test::setsFromBytes(original);
    for (const GlyphReplacement& g : p.glyphs)
        sets[g.set]->Characters[g.index] = g.glyph;
    for (const HeaderReplacement& h : p.headers)
        sets[h.set]->Header = h.header;
    return FontFileBytes(sets);
}

// RebuildFont gives the original and the change apart; the change has to be applied before the
// bytes are those of the recovered font.
std::vector<uint8_t> rebuiltBytes(const LeftStore& store) {
    RebuiltFont rebuilt = RebuildFont(store);
    rebuilt.change.apply(rebuilt.original);
    return FontFileBytes(rebuilt.original);
}

// Reads the point straight from the folder, without the listing, so it also works on the store of
// a run that is still alive. A damaged point throws here and fails the test.
RecoveryPoint pointIn(const QString& folder) {
    const std::vector<uint8_t> bytes = test::readBytes((folder + "/point.bin").toStdString());
    return DecodeRecoveryPoint(bytes.data(), bytes.size());
}

TEST(RecoveryPointBytes, RoundTripAndEveryCutOrDamagedByteIsRefused) {
    // The path holds letters outside ASCII, so an encoding that drops them or counts characters
    // for bytes would not give it back.
    RecoveryPoint point = samplePoint(QStringLiteral("/fonts/Schrift–ä/Fonts.mul"), 77);
    // This size and the time below need more than 32 bits, so a field cut to four bytes would come
    // back changed.
    point.originalSize = 0x1'2345'6789;
    point.originalModified = 1'700'000'000'123;
    const std::vector<uint8_t> bytes = EncodeRecoveryPoint(point);

    const RecoveryPoint back = DecodeRecoveryPoint(bytes.data(), bytes.size());
    EXPECT_EQ(back.originalPath, point.originalPath);
    EXPECT_EQ(back.originalSize, point.originalSize);
    EXPECT_EQ(back.originalModified, point.originalModified);
    EXPECT_EQ(back.written.toMSecsSinceEpoch(), point.written.toMSecsSinceEpoch());
    EXPECT_EQ(back.number, 77u);
    ASSERT_EQ(back.glyphs.size(), point.glyphs.size());
    for (size_t i = 0; i < back.glyphs.size(); ++i) {
        EXPECT_EQ(back.glyphs[i].set, point.glyphs[i].set);
        EXPECT_EQ(back.glyphs[i].index, point.glyphs[i].index);
        EXPECT_EQ(back.glyphs[i].glyph.Width, point.glyphs[i].glyph.Width);
        EXPECT_EQ(back.glyphs[i].glyph.Height, point.glyphs[i].glyph.Height);
        EXPECT_EQ(back.glyphs[i].glyph.Extra, point.glyphs[i].glyph.Extra);
        EXPECT_EQ(back.glyphs[i].glyph.Pixels, point.glyphs[i].glyph.Pixels);
    }
    ASSERT_EQ(back.headers.size(), 1u);
    EXPECT_EQ(back.headers[0].set, 2);
    EXPECT_EQ(back.headers[0].header, 0xA5);

    // Each proper prefix is tried, from no bytes at all to all but the last one. The decoder must
    // throw an Error in each case instead of reading past the end.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_THROW(DecodeRecoveryPoint(bytes.data(), cut), Error) << "cut at " << cut;
    // Bytes past the end, counted as English counts them.
    for (const auto& [more, message] :
         {std::pair{1, "1 byte follows its end"}, std::pair{2, "2 bytes follow its end"}}) {
        std::vector<uint8_t> longer = bytes;
        longer.resize(bytes.size() + more);
        try {
            DecodeRecoveryPoint(longer.data(), longer.size());
            ADD_FAILURE() << "decoded with " << more << " more";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // One bit is flipped in one byte at a time, across the whole encoding. Whether a field's own
    // check or the check sum notices does not matter here, as long as an Error comes.
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::vector<uint8_t> damaged = bytes;
        damaged[at] ^= 0x40;
        EXPECT_THROW(DecodeRecoveryPoint(damaged.data(), damaged.size()), Error) << "byte " << at;
    }
}

TEST(RecoveryPointBytes, CountsLargerThanTheBytesAreRefusedBeforeAnyAllocation) {
    std::vector<uint8_t> bytes = EncodeRecoveryPoint(samplePoint(QStringLiteral("f"), 1));
    // The glyph count sits after magic, version, path length, "f" and four 8-byte fields.
    const size_t at = 8 + 4 + 4 + 1 + 32;
    // Four bytes of 0xFF read as 4294967295. The check sum no longer fits either, so the exact
    // message expected below shows that the count is refused before the sum is looked at, and
    // before room for that many glyphs is asked for.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = 0xFF;
    try {
        DecodeRecoveryPoint(bytes.data(), bytes.size());
        FAIL() << "decoded";
    } catch (const Error& e) {
        // The count read, then the bytes after both counts.
        const size_t left = bytes.size() - (at + 4 + 4);
        EXPECT_EQ(std::string(e.what()),
                  "4294967295 glyphs cannot fit in the " + std::to_string(left) + " bytes left");
    }
}

struct StoreTest : testing::Test {
    static void SetUpTestSuite() {
        // QProcess and QLockFile want an application object.
        if (QCoreApplication::instance() == nullptr) {
            // QCoreApplication holds a reference to argc and uses argv for as long as it exists,
            // so both must outlive this function; hence static.
            static int argc = 1;
            static char name[] = "glyvern_document_tests";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
    }

    // The order of these members matters: the paths below are made from the folder, and the
    // constructor's body writes fontBytes to font once both are ready.
    test::TempDir dir;
    const std::vector<uint8_t> fontBytes = test::randomFontFile(5, 8);
    const QString font = qs(dir.file("f.mul"));
    const QString root = qs(dir.file("recovery"));
    int left = 0;

    StoreTest() { test::writeBytes(font.toStdString(), fontBytes); }

    // A store as a run that died leaves it: written by a store of a run of its own, then moved
    // into a run folder that no one holds.
    QString leaveStore(const RecoveryPoint& point) {
        // This run works under a folder other than root, so while it is alive it puts nothing of
        // its own where the tests search.
        RecoveryRun run(qs(dir.file("making")));
        auto store = run.newStore();
        store->write(point);
        // The write has to be finished before its error can be read and before the folder is moved
        // away from under the store.
        store->flush();
        EXPECT_EQ(store->lastError(), QString());
        // The counter gives each store a run folder of its own. The first is run-left-1, a name
        // that several tests rely on.
        const QString runFolder = root + "/run-left-" + QString::number(++left);
        EXPECT_TRUE(QDir().mkpath(runFolder));
        const QString folder = runFolder + "/store-1";
        EXPECT_TRUE(QDir().rename(store->folder(), folder));
        return folder;
    }
};

// The whole way in one test: a store is found, described, rebuilt and discarded. The cases after
// it each change one thing along this way.
TEST_F(StoreTest, ALeftStoreIsListedAndRebuildsThePointsFont) {
    const RecoveryPoint point = samplePoint(font, 3);
    const QString folder = leaveStore(point);
    EXPECT_EQ(test::readBytes((folder + "/original.mul").toStdString()), fontBytes);

    const std::vector<LeftStore> stores = FindLeftStores(root);
    ASSERT_EQ(stores.size(), 1u);
    const LeftStore& s = stores[0];
    EXPECT_EQ(s.folder, folder);
    EXPECT_EQ(s.originalPath, font);
    EXPECT_EQ(s.written.toMSecsSinceEpoch(), point.written.toMSecsSinceEpoch());
    EXPECT_EQ(s.glyphs, 3);
    EXPECT_EQ(s.headers, 1);
    EXPECT_EQ(s.number, 3u);
    EXPECT_FALSE(s.originalChanged);
    EXPECT_FALSE(s.old);
    EXPECT_EQ(s.problem, QString());
    EXPECT_EQ(rebuiltBytes(s), expectedFont(fontBytes, point));
    // Finding and rebuilding must leave the user's file alone; the recovered font exists in memory
    // until someone saves it.
    EXPECT_EQ(test::readBytes(font.toStdString()), fontBytes);

    DiscardStore(s);
    EXPECT_FALSE(QDir(folder).exists());
    // The store was the last one in its run folder, so the run folder goes with it.
    EXPECT_FALSE(QDir(root + "/run-left-1").exists());
    EXPECT_TRUE(FindLeftStores(root).empty());
}

TEST_F(StoreTest, DiscardingOneOfTwoStoresKeepsTheirRun) {
    const QString a = leaveStore(samplePoint(font, 1));
    const QString b = leaveStore(samplePoint(font, 2));
    const QString run = root + "/run-left-1";
    // Puts the second store beside the first, as when one run had two documents open. Discarding
    // either must not take the folder that still holds the other.
    ASSERT_TRUE(QDir().rename(b, run + "/store-2"));
    std::vector<LeftStore> stores = FindLeftStores(root);
    ASSERT_EQ(stores.size(), 2u);
    DiscardStore(stores[0]);
    EXPECT_TRUE(QDir(run).exists());
    stores = FindLeftStores(root);
    ASSERT_EQ(stores.size(), 1u);
    DiscardStore(stores[0]);
    EXPECT_FALSE(QDir(run).exists());
}

struct OriginalCase {
    const char* name;
    std::function<void(const std::string&)> change;
};

TEST_F(StoreTest, AnOriginalChangedOrGoneIsToldAndTheCopyStillRebuilds) {
    const OriginalCase cases[] = {
        {"longer",
         [](const std::string& path) {
             std::vector<uint8_t> bytes = test::readBytes(path);
             bytes.push_back(1);
             test::writeBytes(path, bytes);
         }},
        {"same size, other time",
         [](const std::string& path) {
             // The length stays the same here, so the modification time alone can tell that the
             // file was touched.
             QFile file(qs(path));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5), Qt::UTC),
                                          QFileDevice::FileModificationTime));
         }},
        {"removed", [](const std::string& path) { ASSERT_TRUE(QFile::remove(qs(path))); }},
    };
    for (const OriginalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case changed or removed the font. It is put back before the new store is
        // made, so that the store records this file's size and time and the change comes after.
        test::writeBytes(font.toStdString(), fontBytes);
        const RecoveryPoint point = samplePoint(font, 1);
        leaveStore(point);
        c.change(font.toStdString());
        const std::vector<LeftStore> stores = FindLeftStores(root);
        ASSERT_EQ(stores.size(), 1u);
        EXPECT_TRUE(stores[0].originalChanged);
        EXPECT_EQ(stores[0].problem, QString());
        // The rebuilding works from the store's own copy, so it gives the same font even when the
        // original is longer, newer or gone.
        EXPECT_EQ(rebuiltBytes(stores[0]), expectedFont(fontBytes, point));
        DiscardStore(stores[0]);
    }
}

struct DamageCase {
    std::string name;
    std::function<void(const QString& folder)> damage;
    QString problem; // how the problem starts
};

TEST_F(StoreTest, ADamagedStoreIsListedWithItsProblemAndRebuildsNothing) {
    const QString folder = leaveStore(samplePoint(font, 1));
    const std::vector<uint8_t> point = test::readBytes((folder + "/point.bin").toStdString());
    const std::vector<uint8_t> copy = test::readBytes((folder + "/original.mul").toStdString());
    const auto writePoint = [](const QString& f, std::vector<uint8_t> bytes) {
        test::writeBytes((f + "/point.bin").toStdString(), bytes);
    };
    std::vector<DamageCase> cases;
    // Cut 0 leaves an empty point.bin. That counts as a damaged point and is listed with its
    // problem, unlike a store with no point.bin at all, which is removed without a word.
    for (size_t cut = 0; cut < point.size(); ++cut)
        cases.push_back({"point cut at " + std::to_string(cut),
                         [&, cut](const QString& f) {
                             // The cut is captured by value because the lambda runs long after
                             // this loop has moved on; the point's bytes outlive the cases and are
                             // taken by reference.
                             writePoint(f, {point.begin(), point.begin() + cut});
                         },
                         "its recovery data is damaged ("});
    // A byte of the check sum itself: the fields all read, only the sum tells (a byte
    // elsewhere may land in a count, which is refused by its own check first).
    cases.push_back({"point byte changed",
                     [&](const QString& f) {
                         std::vector<uint8_t> bytes = point;
                         bytes.back() ^= 1;
                         writePoint(f, bytes);
                     },
                     "its recovery data is damaged (its check sum does not match its bytes)"});
    cases.push_back({"copy missing", [](const QString& f) { QFile::remove(f + "/original.mul"); },
                     "its copy of the original font file is missing"});
    cases.push_back(
        {"copy cut",
         [&](const QString& f) {
             test::writeBytes((f + "/original.mul").toStdString(), {copy.begin(), copy.end() - 1});
         },
         "its copy of the original font file is incomplete"});
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are restored first, so each case sees its own damage and nothing left over
        // from the one before.
        writePoint(folder, point);
        test::writeBytes((folder + "/original.mul").toStdString(), copy);
        c.damage(folder);
        const std::vector<LeftStore> stores = FindLeftStores(root);
        ASSERT_EQ(stores.size(), 1u);
        EXPECT_TRUE(stores[0].problem.startsWith(c.problem)) << stores[0].problem.toStdString();
        // A store with a problem is still listed so that the user can be told, but asking for its
        // font must throw and not return a font that is partly right.
        EXPECT_THROW(RebuildFont(stores[0]), Error);
    }
}

TEST_F(StoreTest, APointCutWhileBeingReplacedLeavesThePreviousOneWhole) {
    const RecoveryPoint first = samplePoint(font, 1);
    const QString folder = leaveStore(first);
    // What a kill during the safe writer's write of the next point leaves beside the first.
    const std::vector<uint8_t> next = EncodeRecoveryPoint(samplePoint(font, 2));
    // The half-written next point lies under a temporary name, and point.bin is still the first
    // one. The number 1 expected below shows that the stray file is neither read nor taken for
    // damage.
    test::writeBytes((folder + "/.glyvern-AbC123").toStdString(),
                     {next.begin(), next.begin() + static_cast<long>(next.size() / 2)});
    const std::vector<LeftStore> stores = FindLeftStores(root);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].problem, QString());
    EXPECT_EQ(stores[0].number, 1u);
    EXPECT_EQ(rebuiltBytes(stores[0]), expectedFont(fontBytes, first));
}

TEST_F(StoreTest, AStoreWithoutAPointHoldsNothingAndIsRemoved) {
    const QString folder = leaveStore(samplePoint(font, 1));
    QFile::remove(folder + "/point.bin");
    // The listing itself does the clearing: a store without a point is left out of the result, and
    // its folder and the emptied run folder are removed from disk.
    EXPECT_TRUE(FindLeftStores(root).empty());
    EXPECT_FALSE(QDir(root + "/run-left-1").exists());
}

struct AgeCase {
    int days;
    bool offered;
    bool old;
    bool listedAgain;
};

TEST_F(StoreTest, AStoreOlderThanThirtyDaysIsOfferedOnceThenRemoved) {
    // An old store goes after it has been offered, a store just as old but not yet offered stays,
    // and a young one stays although it was offered. Age and offer are both needed before anything
    // is removed.
    const AgeCase cases[] = {
        {31, true, true, false},
        {31, false, true, true},
        {29, true, false, true},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " days, offered " << c.offered);
        RecoveryPoint point = samplePoint(font, 1);
        // The age is counted from the time written inside the point; the files themselves were
        // made a moment ago.
        point.written = QDateTime::currentDateTimeUtc().addDays(-c.days);
        const QString folder = leaveStore(point);
        const std::vector<LeftStore> stores = FindLeftStores(root);
        ASSERT_EQ(stores.size(), 1u);
        EXPECT_EQ(stores[0].old, c.old);
        // The first listing alone does not count as an offer. Without this mark the 31-day store
        // is still there at the second listing.
        if (c.offered)
            MarkOffered(stores);
        const std::vector<LeftStore> again = FindLeftStores(root);
        EXPECT_EQ(again.size(), c.listedAgain ? 1u : 0u);
        EXPECT_EQ(QDir(folder).exists(), c.listedAgain);
        // Clears what is left, so that the next case again finds exactly one store.
        for (const LeftStore& s : again)
            DiscardStore(s);
    }
}

TEST_F(StoreTest, AStoreIsRemovedAndBeginsAgainWithANewCopy) {
    RecoveryRun run(root);
    auto store = run.newStore();
    store->write(samplePoint(font, 1));
    store->flush();
    ASSERT_EQ(store->lastError(), QString());
    // samplePoint left the size unset, so this value was put there by the store from the file it
    // copied.
    EXPECT_EQ(pointIn(store->folder()).originalSize, fontBytes.size());

    // What a session does after a save: the store's folder goes, yet the store object stays usable
    // for later points.
    store->remove();
    store->flush();
    EXPECT_FALSE(QDir(store->folder()).exists());

    const std::vector<uint8_t> saved = test::randomFontFile(6, 7);
    test::writeBytes(font.toStdString(), saved);
    // The font on disk is now the saved one, so the store needs a new copy before its next point.
    // Rebuilding from the old copy would put the new glyphs into the font as it was before the
    // save.
    store->copyOriginal(font);
    store->write(samplePoint(font, 2));
    store->flush();
    ASSERT_EQ(store->lastError(), QString());
    EXPECT_EQ(test::readBytes((store->folder() + "/original.mul").toStdString()), saved);
    const RecoveryPoint point = pointIn(store->folder());
    EXPECT_EQ(point.number, 2u);
    EXPECT_EQ(point.originalSize, saved.size());
    // Size and time both belong to the new file, so a later listing will not report the original
    // as changed.
    EXPECT_EQ(point.originalModified, QFileInfo(font).lastModified().toMSecsSinceEpoch());
}

struct StoreErrorCase {
    const char* name;
    std::function<void(RecoveryPoint&, const std::string& dir)> prepare;
    QString error; // how lastError() starts
};

TEST_F(StoreTest, AFailedCopyOrAPointOfAnotherFileIsReportedAndWritesNoPoint) {
    const StoreErrorCase cases[] = {
        {"no original",
         [](RecoveryPoint& p, const std::string& d) { p.originalPath = qs(d + "/none.mul"); },
         "Cannot copy "},
        {"original changed after loading",
         [](RecoveryPoint& p, const std::string&) {
             // The point claims a size and time that the file on disk does not have. Its glyphs
             // belong to another state of the file, so keeping them with a copy of the present one
             // would rebuild a font that never existed.
             p.originalSize = 10;
             p.originalModified = 12345;
         },
         "Cannot keep a recovery point of "},
    };
    RecoveryRun run(root);
    for (const StoreErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = run.newStore();
        RecoveryPoint point = samplePoint(font, 1);
        c.prepare(point, dir.path());
        store->write(point);
        store->flush();
        EXPECT_TRUE(store->lastError().startsWith(c.error)) << store->lastError().toStdString();
        // No point may be left without a matching copy, because a listing would otherwise offer
        // something that cannot be rebuilt.
        EXPECT_FALSE(QFile::exists(store->folder() + "/point.bin"));
        // A later good point clears the error.
        store->write(samplePoint(font, 2));
        store->flush();
        EXPECT_EQ(store->lastError(), QString());
        EXPECT_EQ(pointIn(store->folder()).number, 2u);
    }
    EXPECT_EQ(test::readBytes(font.toStdString()), fontBytes);
}

#ifndef _WIN32
// What a store under a file-size limit reports, and what it leaves in its folder.
struct LimitedStore {
    std::string error;
    std::vector<std::string> entries;
};

// Writes the points one after another with a store that may not make any file longer than the
// limit. The store lives inside the callback, so it is closed before the folder is listed.
LimitedStore writeUnderLimit(long limit, const QString& folder,
                             const std::vector<RecoveryPoint>& points) {
    LimitedStore result;
    result.error = test::runWithFileSizeLimit(limit, [&] {
        RecoveryStore store(folder);
        std::string error;
        for (const RecoveryPoint& p : points) {
            store.write(p);
            store.flush();
            // Overwritten at each turn, so the error returned is the one left after the last
            // point.
            error = store.lastError().toStdString();
        }
        return error;
    });
    // Hidden files are listed too, so a temporary file beginning with a dot would show up if a
    // failed write left one behind. QDir sorts by name, which fixes the order the test compares
    // with.
    for (const QString& name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        result.entries.push_back(name.toStdString());
    return result;
}
#endif

TEST_F(StoreTest, AFullDiskKeepsThePreviousPointWhole) {
    SKIP_ON_WINDOWS("file-size limits");
#ifndef _WIN32
    const RecoveryPoint small = samplePoint(font, 1);
    RecoveryPoint large = samplePoint(font, 2);
    for (int i = 0; i < 40; ++i)
        large.glyphs.push_back({1, static_cast<uint8_t>(i), glyphOf(100, 100, 7)});
    const long limit = static_cast<long>(fontBytes.size()) + 100000; // under the large point

    const QString folder = qs(dir.file("limited"));
    const LimitedStore full = writeUnderLimit(limit, folder, {small, large});
    // This is the system's text for EFBIG, the error of a write that would pass the file-size
    // limit. It stands in for a disk that fills up partway through the file.
    EXPECT_NE(full.error.find("File too large"), std::string::npos) << full.error;
    EXPECT_EQ(full.entries, (std::vector<std::string>{"original.mul", "point.bin"}));
    EXPECT_EQ(pointIn(folder).number, 1u);

    const QString other = qs(dir.file("no-room-for-the-copy"));
    // With room for half the font the copy already fails. The folder must then be empty: no cut
    // copy, and no point that would depend on it.
    const LimitedStore noCopy =
        writeUnderLimit(static_cast<long>(fontBytes.size() / 2), other, {small});
    EXPECT_NE(noCopy.error.find("File too large"), std::string::npos) << noCopy.error;
    EXPECT_TRUE(noCopy.entries.empty());
    EXPECT_EQ(test::readBytes(font.toStdString()), fontBytes);
#endif
}

// The seeded session in recovery_child, read line by line.
class Child {
public:
    Child(const QString& root, const QString& font, const QString& side, uint32_t seed,
          int operations, const char* end) {
        // The child's errors go straight to the test's own error output, which leaves its standard
        // output for line() to read.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(GLYVERN_RECOVERY_CHILD),
                       {root, font, side, QString::number(seed), QString::number(operations),
                        QString::fromLatin1(end)});
    }
    // A failed ASSERT leaves the test early while the child still waits on its input. Killing it
    // here keeps it from outliving the test.
    ~Child() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(-1);
        }
    }
    // The next line, or nothing when the child ended.
    std::optional<QString> line() {
        // Waits for a complete line, without a time limit. waitForReadyRead() returns false once
        // the process has ended, and that ends the loop.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(-1))
                return std::nullopt;
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // Reads until "point <at>" or later.
    bool reachPoint(uint64_t at) {
        // The number follows the six characters of "point ", so "point 12" gives 12. Lines are
        // read until the number is reached or the child's output ends.
        while (const std::optional<QString> text = line())
            if (text->startsWith(QStringLiteral("point ")) && text->mid(6).toULongLong() >= at)
                return true;
        return false;
    }
    void kill() {
        process_.kill();
        process_.waitForFinished(-1); // reaped: its lock is then a dead process's
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// After a kill following point `at`: the one store left brings back its point's font exactly,
// or there is none because a save came after that point.
void checkRecovered(const QString& root, const QString& font, const test::TempDir& side,
                    uint64_t at) {
    const std::vector<LeftStore> stores = FindLeftStores(root);
    ASSERT_LE(stores.size(), 1u);
    if (stores.empty()) {
        // An empty listing is right only after a save, which removes the store; without the mark
        // of one, a lost store would pass unnoticed.
        ASSERT_TRUE(test::fileExists(side.file("saved")));
        const std::vector<uint8_t> mark = test::readBytes(side.file("saved"));
        // The mark holds the number of the last point before the save. Had the child reported
        // point 40 and the mark said 38, the save came before point 40 and its store should still
        // be here.
        EXPECT_GE(std::stoull(std::string(mark.begin(), mark.end())), at);
        return;
    }
    const LeftStore& s = stores[0];
    ASSERT_EQ(s.problem, QString());
    EXPECT_EQ(s.originalPath, font);
    // The child goes on working between printing the line and being killed, so a later point than
    // the one waited for may be on disk.
    EXPECT_GE(s.number, at);
    const std::string expected = side.file("expected-" + std::to_string(s.number) + ".mul");
    // The child writes the expected font before the point and deletes the previous one after the
    // new point is stored. Wherever the kill falls, the file for the stored point is there.
    ASSERT_TRUE(test::fileExists(expected));
    EXPECT_EQ(rebuiltBytes(s), test::readBytes(expected));
    DiscardStore(s);
}

TEST_F(StoreTest, AKilledSessionsFontComesBackByteForByte) {
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Each seed gives a fixed number from 1 to 250, so the kills fall at different depths of
        // the session and a failing seed can be run again.
        const uint64_t at = 1 + std::mt19937(seed)() % 250;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", killed after point " << at);
        test::TempDir side;
        // The child saves into this file, so every session starts from the original bytes again.
        test::writeBytes(font.toStdString(), fontBytes);
        Child child(root, font, qs(side.path()), seed, 3000, "wait");
        ASSERT_TRUE(child.reachPoint(at)) << "ended first";
        // The child is still alive and holds its run, so its store must stay unlisted; the same
        // store is found a moment later, once the child is dead.
        EXPECT_TRUE(FindLeftStores(root).empty()) << "a live session's store was listed";
        child.kill();
        checkRecovered(root, font, side, at);
        // After the discard, or the save that left no store, nothing of the dead run may remain in
        // the recovery folder.
        EXPECT_TRUE(QDir(root).isEmpty());
    }
}

TEST_F(StoreTest, ASessionThatEndsNormallyLeavesNoStore) {
    test::TempDir side;
    Child child(root, font, qs(side.path()), 9, 400, "finish");
    std::optional<QString> last;
    // Reads to the end of the output, keeping the last line. It must be "done", which the child
    // prints after its operations and before its run is closed.
    while (const std::optional<QString> text = child.line())
        last = text;
    child.process().waitForFinished(-1);
    ASSERT_EQ(child.process().state(), QProcess::NotRunning);
    EXPECT_EQ(child.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process().exitCode(), 0);
    EXPECT_EQ(last, QStringLiteral("done"));
    // Unlike after a kill, the ending run cleans up after itself, before any listing has had a
    // chance to do it.
    EXPECT_TRUE(QDir(root).isEmpty());
    EXPECT_TRUE(FindLeftStores(root).empty());
}

TEST_F(StoreTest, RunsSideBySideNeverListEachOthersStoresButADeadOnesAre) {
    // Two runs in this process and one in a child share a root, so stores must be kept apart both
    // within a process and between processes.
    RecoveryRun here(root);
    auto mine = here.newStore();
    mine->write(samplePoint(font, 1));
    mine->flush();
    auto alsoHere = std::make_unique<RecoveryRun>(root);
    auto theirs = alsoHere->newStore();
    theirs->write(samplePoint(font, 1));
    theirs->flush();

    test::TempDir side;
    Child child(root, font, qs(side.path()), 11, 3000, "wait");
    ASSERT_TRUE(child.reachPoint(5));
    EXPECT_TRUE(FindLeftStores(root).empty());
    child.kill();
    // Expects at most one store, so a store of either live run listed beside the dead one would
    // fail the check.
    checkRecovered(root, font, side, 5); // the dead session's store, and no other
    EXPECT_TRUE(FindLeftStores(root).empty());
    EXPECT_TRUE(QFile::exists(mine->folder() + "/point.bin"));
    EXPECT_TRUE(QFile::exists(theirs->folder() + "/point.bin"));

    // A normal end takes the run's folder; the other run keeps its own.
    const QString ended = alsoHere->folder();
    // The store is closed before the run that made it, the order in which local variables would go
    // as well.
    theirs.reset();
    alsoHere.reset();
    EXPECT_FALSE(QDir(ended).exists());
    // Ending one run must not reach into the folder of another that is still open.
    EXPECT_TRUE(QFile::exists(mine->folder() + "/point.bin"));
}

} // namespace
} // namespace glyvern
