// An editor's session in miniature for the recovery tests: loads a font into a document, makes
// seeded random edits, undos, redos and saves, and keeps a recovery point of what changed since
// the last load or save as a window would. Before each point it writes the font's bytes as they
// should come back into <side>/expected-<number>.mul, and after the point is on disk it prints
// "point <number>". A save is marked first in <side>/saved with the number of the last point.
// With "finish" it ends normally after the operations; with "wait" it then
// blocks on its standard input until it is killed.
//
// recovery_child <root> <font> <side folder> <seed> <operations> finish|wait
#include "document/font_document.h"
#include "document/recovery_store.h"
#include "platform/safe_file_writer.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace glyvern {
namespace {

TCharacter randomGlyph(std::mt19937& rng) {
    std::uniform_int_distribution<int> side(0, 9);
    TCharacter c;
    c.Width = static_cast<uint8_t>(side(rng));
    c.Height = static_cast<uint8_t>(side(rng));
    if (c.Width == 0 || c.Height == 0)
        c.Width = c.Height = 0;
    c.Extra = static_cast<uint8_t>(rng());
    c.Pixels.resize(pixelCount(c));
    for (uint16_t& w : c.Pixels)
        w = static_cast<uint16_t>(rng());
    return c;
}

// The glyphs and headers changed since the last load or save, as the document's signals tell.
struct Changed {
    std::set<std::pair<int, int>> glyphs;
    std::set<int> headers;

    void follow(FontDocument& document) {
        QObject::connect(&document, &FontDocument::glyphChanged, [this](int set, int index) {
            glyphs.insert({set, index});
        });
        QObject::connect(&document, &FontDocument::setChanged, [this](int set) {
            for (int i = 0; i < CharacterCount; ++i)
                glyphs.insert({set, i});
        });
        QObject::connect(&document, &FontDocument::headerChanged,
                         [this](int set) { headers.insert(set); });
    }
    bool empty() const { return glyphs.empty() && headers.empty(); }
    void clear() {
        glyphs.clear();
        headers.clear();
    }
};

RecoveryPoint pointOf(const FontDocument& document, const Changed& changed, uint64_t number) {
    RecoveryPoint point;
    point.originalPath = document.fileName();
    point.written = QDateTime::currentDateTimeUtc();
    point.number = number;
    for (const auto& [set, index] : changed.glyphs)
        point.glyphs.push_back(
            {static_cast<uint8_t>(set), static_cast<uint8_t>(index), document.glyph(set, index)});
    for (int set : changed.headers)
        point.headers.push_back({static_cast<uint8_t>(set), document.sets()[set]->Header});
    return point;
}

void edit(FontDocument& document, std::mt19937& rng) {
    std::uniform_int_distribution<int> anySet(0, SetCount - 1);
    std::uniform_int_distribution<int> anyIndex(0, CharacterCount - 1);
    GlyphChange change;
    switch (rng() % 8) {
    case 0: // the whole set
        for (int i = 0, set = anySet(rng); i < CharacterCount; ++i)
            change.replace(set, i, randomGlyph(rng));
        break;
    case 1:
        change.replaceHeader(anySet(rng), static_cast<uint8_t>(rng()));
        break;
    default:
        for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n)
            change.replace(anySet(rng), anyIndex(rng), randomGlyph(rng));
        break;
    }
    document.change(std::move(change), QStringLiteral("edit"));
}

// Saves are marked in <side>/saved with the number of the last point before them: after one,
// the store may hold nothing.
void operate(FontDocument& document, RecoveryStore& store, Changed& changed, std::mt19937& rng,
             const std::string& side, uint64_t number) {
    const unsigned choice = rng() % 40;
    if (choice == 0) {
        const std::string mark = std::to_string(number);
        writeFileSafely(side + "/saved", reinterpret_cast<const uint8_t*>(mark.data()),
                        mark.size());
        document.save();
        changed.clear();
        store.remove();
    } else if (choice < 6 && document.undoStack().canUndo()) {
        document.undoStack().undo();
    } else if (choice < 10 && document.undoStack().canRedo()) {
        document.undoStack().redo();
    } else {
        edit(document, rng);
    }
}

int run(const QStringList& args) {
    const QString root = args[1];
    const QString font = args[2];
    const std::string side = args[3].toStdString();
    std::mt19937 rng(args[4].toUInt());
    const int operations = args[5].toInt();
    const bool finish = args[6] == QStringLiteral("finish");

    RecoveryRun run(root);
    auto store = run.newStore();
    FontDocument document;
    document.load(font);
    Changed changed;
    changed.follow(document);
    uint64_t number = 0;
    for (int op = 0; op < operations; ++op) {
        operate(document, *store, changed, rng, side, number);
        if (changed.empty() || rng() % 3 != 0)
            continue;
        ++number;
        const std::vector<uint8_t> expected = FontFileBytes(document.sets());
        writeFileSafely(side + "/expected-" + std::to_string(number) + ".mul", expected.data(),
                        expected.size());
        store->write(pointOf(document, changed, number));
        store->flush();
        if (!store->lastError().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(store->lastError()));
            return 2;
        }
        // The store now holds this point: the one before it is no longer needed.
        QFile::remove(
            QString::fromStdString(side + "/expected-" + std::to_string(number - 1) + ".mul"));
        std::printf("point %llu\n", static_cast<unsigned long long>(number));
        std::fflush(stdout);
    }
    std::printf("done\n");
    std::fflush(stdout);
    if (!finish)
        static_cast<void>(std::getchar()); // until killed
    return 0;
}

} // namespace
} // namespace glyvern

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 7) {
        std::fprintf(stderr, "usage: recovery_child root font side seed operations finish|wait\n");
        return 1;
    }
    try {
        return glyvern::run(app.arguments());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
