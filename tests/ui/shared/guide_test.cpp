// Where the user guide is looked for, and what the user is told when it cannot be shown.

#include "support/modal_script.h"
#include "ui/shared/Guide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace glyvern::test {
namespace {

// Follows the search for a guide page from the list of candidate folders to the page chosen, and
// to the message shown when there is no guide or nothing to open it with. guideFolders works out
// the places from the program's folder, findGuidePage picks a file among them, and openGuidePage
// does the rest. The page tests build their folders in a temporary directory that goes away with
// the fixture, and script the OK press before opening, since the message box waits for it.
TEST(GuideFolders, AreBesideTheProgramThenInstalledThenInTheBuildTree) {
    EXPECT_EQ(guideFolders(QStringLiteral("/opt/glyvern/bin")),
              (QStringList{QStringLiteral("/opt/glyvern/bin/guide"),
                           QStringLiteral("/opt/glyvern/share/doc/glyvern/guide"),
                           QStringLiteral("/opt/docs/guide")}));
}

class GuidePageTest : public testing::Test {
protected:
    // A folder under the temporary one, holding the named pages.
    QString folder(const QString& name, const QStringList& pages) {
        const QString path = QDir(root.path()).filePath(name);
        QDir().mkpath(path);
        for (const QString& page : pages) {
            // Opening for writing creates the file, and the destructor closes it at the end of
            // each round. The pages stay empty, as the search goes by their names.
            QFile file(QDir(path).filePath(page + QStringLiteral(".html")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return path;
    }

    QTemporaryDir root;
};

TEST_F(GuidePageTest, IsTakenFromTheFirstFolderWithTheContentsPage) {
    // This folder has the wanted page but no index.html, so it is passed over although it comes
    // first in the list.
    const QString stray = folder(QStringLiteral("stray"), {QStringLiteral("preview")});
    const QString guide =
        folder(QStringLiteral("guide"), {QStringLiteral("index"), QStringLiteral("preview")});
    const QString later = folder(QStringLiteral("later"), {QStringLiteral("index")});

    EXPECT_EQ(findGuidePage({stray, guide, later}, QStringLiteral("preview")),
              QDir(guide).filePath(QStringLiteral("preview.html")));
    // A page the guide lacks falls back to its contents rather than to another copy.
    EXPECT_EQ(findGuidePage({stray, guide, later}, QStringLiteral("colours")),
              QDir(guide).filePath(QStringLiteral("index.html")));
    // With no contents page in either folder, one of which does not exist, the result is an empty
    // string.
    EXPECT_EQ(findGuidePage({stray, QDir(root.path()).filePath(QStringLiteral("none"))},
                            QStringLiteral("index")),
              QString());
}

TEST_F(GuidePageTest, AMissingGuideIsReportedWithEveryFolderLookedIn) {
    // Neither folder is created, so the search fails in both and the message has to name both.
    const QStringList folders{QDir(root.path()).filePath(QStringLiteral("a/guide")),
                              QDir(root.path()).filePath(QStringLiteral("b/guide"))};
    ModalScript script;
    script.press(QStringLiteral("OK"));

    openGuidePage(nullptr, folders, QStringLiteral("index"));

    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].title, QStringLiteral("Glyvern"));
    EXPECT_TRUE(script.seen()[0].text.startsWith(
        QStringLiteral("The user guide is not installed with this copy of Glyvern.")))
        << script.seen()[0].text.toStdString();
    for (const QString& place : folders)
        EXPECT_TRUE(script.seen()[0].text.contains(QDir::toNativeSeparators(place)))
            << place.toStdString();
}

// The offscreen platform has no way to open a document, like a system without a browser.
TEST_F(GuidePageTest, WithoutABrowserTheUserIsToldWhichFileToOpen) {
    const QString guide =
        folder(QStringLiteral("guide"), {QStringLiteral("index"), QStringLiteral("preview")});
    ModalScript script;
    script.press(QStringLiteral("OK"));

    openGuidePage(nullptr, {guide}, QStringLiteral("preview"));

    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_TRUE(script.seen()[0].text.startsWith(QStringLiteral("No web browser could be started")))
        << script.seen()[0].text.toStdString();
    // The text must end in the file of the page asked for, not in the contents page or the folder,
    // so the user can open it by hand.
    EXPECT_TRUE(script.seen()[0].text.endsWith(
        QDir::toNativeSeparators(QDir(guide).filePath(QStringLiteral("preview.html")))));
}

} // namespace
} // namespace glyvern::test
