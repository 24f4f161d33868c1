// A portable copy's settings: kept in glyvern.ini beside the program when that file is there,
// and nothing of them in the desktop's usual store.
#include "support/temp_dir.h"
#include "ui/shared/EditorSettings.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

namespace glyvern::test {
namespace {

class PortableSettings : public testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        previous_ = EditorSettings::portableFile();
    }
    void TearDown() override {
        EditorSettings::usePortableFile(previous_.isEmpty() ? QString() : folderOf(previous_));
    }

    static QString folderOf(const QString& file) { return file.left(file.lastIndexOf(u'/')); }

    TempDir dir;
    QString folder = QString::fromStdString(dir.path());
    QString ini = QString::fromStdString(dir.file("glyvern.ini"));
    QString previous_;
};

TEST_F(PortableSettings, UsedOnlyWhenTheFileIsThere) {
    EXPECT_FALSE(EditorSettings::usePortableFile(folder));
    EXPECT_EQ(EditorSettings::portableFile(), QString());

    writeBytes(ini.toStdString(), {});
    EXPECT_TRUE(EditorSettings::usePortableFile(folder));
    EXPECT_EQ(EditorSettings::portableFile(), ini);

    // A folder of that name is no settings file.
    TempDir other;
    std::filesystem::create_directory(other.file("glyvern.ini"));
    EXPECT_FALSE(EditorSettings::usePortableFile(QString::fromStdString(other.path())));
}

TEST_F(PortableSettings, KeepsEverythingInTheFileAndNothingElsewhere) {
    writeBytes(ini.toStdString(), {});
    ASSERT_TRUE(EditorSettings::usePortableFile(folder));
    const QString font = QString::fromStdString(dir.file("fonts.mul"));
    EditorSettings::addRecentFile(font);
    EditorSettings::setLastFontFile(font);
    EditorSettings::setBackground(4, QColor(0x12, 0x34, 0x56));

    EXPECT_EQ(EditorSettings::recentFiles(), QStringList{font});
    const QSettings file(ini, QSettings::IniFormat);
    EXPECT_EQ(file.value("recentFiles").toStringList(), QStringList{font});
    EXPECT_EQ(file.value("dialogs/lastFontFile").toString(), font);
    EXPECT_EQ(file.value("view/customBackground").toString(), "#123456");
    EXPECT_TRUE(QSettings().allKeys().isEmpty());

    // Without the file, the usual store again, which has none of it.
    EditorSettings::usePortableFile(QString());
    EXPECT_EQ(EditorSettings::recentFiles(), QStringList());
}

} // namespace
} // namespace glyvern::test
