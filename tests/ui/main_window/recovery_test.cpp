// Unsaved work kept for after a crash, as the windows keep it: the store a change starts, what a
// save, a No to the save question and a normal close remove, the session's end writing at once,
// and a store left by a run that died coming back through the recovery dialog as a modified
// window that undoes to the original.
#include "document/document_recovery.h"
#include "document/recovery_store.h"
#include "fonts/font_file.h"
#include "support/font_fixtures.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"
#include "ui/dialogs/Recover.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/MainForm.h"
#include "ui/shared/EditorSettings.h"
#include "ui_MainForm.h"
#include "ui_Recover.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace glyvern::test {
namespace {

class RecoveryTest : public testing::Test {
protected:
    struct ClearedSettings {
        ClearedSettings() { QSettings().clear(); }
    } clearedSettings;
    TempDir dir;
    QString root = QString::fromStdString(dir.file("recovery"));
    std::unique_ptr<RecoveryRun> run = std::make_unique<RecoveryRun>(root);
    FontWindows windows;
    TfrmMain* form = nullptr;
    std::vector<uint8_t> original = randomFontFile(11, 5);
    QString font = QString::fromStdString(dir.file("Fonts.mul"));

    void SetUp() override {
        writeBytes(font.toStdString(), original);
        windows.setRecoveryRun(run.get());
        form = windows.newWindow();
        form->openFile(font);
    }

    void deleteGlyph(int index) {
        form->ui->FontGrid->setSelection(index % GridColumns, index / GridColumns);
        form->ui->miDelete->trigger();
    }

    // The folders of stores under root, of every run.
    std::vector<std::string> storeFolders() const {
        std::vector<std::string> found;
        if (!std::filesystem::exists(root.toStdString()))
            return found;
        for (const auto& runFolder : std::filesystem::directory_iterator(root.toStdString())) {
            if (!runFolder.is_directory())
                continue;
            for (const auto& store : std::filesystem::directory_iterator(runFolder.path())) {
                if (store.is_directory())
                    found.push_back(store.path().string());
            }
        }
        return found;
    }
};

TEST_F(RecoveryTest, AChangeStartsAStoreAndASaveOrUndoingBackRemovesIt) {
    ASSERT_TRUE(form->Recovery);
    EXPECT_FALSE(form->Recovery->store());
    deleteGlyph(33);
    ASSERT_TRUE(form->Recovery->store());
    form->Recovery->writeNow();
    EXPECT_EQ(storeFolders().size(), 1u);
    EXPECT_EQ(readBytes(storeFolders()[0] + "/original.mul"), original);
    EXPECT_EQ(form->Recovery->point().glyphs.size(), 1u);

    form->Document.undoStack().undo(); // back to what was loaded
    EXPECT_FALSE(form->Recovery->store());
    EXPECT_TRUE(storeFolders().empty());

    deleteGlyph(34);
    form->Recovery->writeNow();
    EXPECT_EQ(storeFolders().size(), 1u);
    form->ui->miSave->trigger();
    EXPECT_TRUE(storeFolders().empty());
}

TEST_F(RecoveryTest, TheSessionsEndWritesAtOnceAndANoToTheQuestionThenRemovesIt) {
    deleteGlyph(33);
    {
        ModalScript script;
        script.press("Cancel");
        EXPECT_FALSE(windows.mayEndSession());
    }
    ASSERT_EQ(storeFolders().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(storeFolders()[0] + "/point.bin"));
    {
        ModalScript script;
        script.press("&No");
        EXPECT_TRUE(windows.closeAll());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(storeFolders().empty());
}

TEST_F(RecoveryTest, TurnedOffNothingIsKeptAndTheChoiceIsRemembered) {
    form->miKeepRecovery->setChecked(false);
    EXPECT_FALSE(EditorSettings::recoveryEnabled());
    deleteGlyph(33);
    EXPECT_FALSE(form->Recovery->store());
    EXPECT_TRUE(storeFolders().empty());
    TfrmMain* second = windows.newWindow();
    EXPECT_FALSE(second->Recovery->enabled());
    form->miKeepRecovery->setChecked(true);
    EXPECT_TRUE(form->Recovery->store()); // the unsaved change is kept from now on
}

TEST_F(RecoveryTest, AStoreLeftByARunThatDiedComesBackModifiedAndUndoesToTheOriginal) {
    // A run that died: its store written, its lock gone with it (the folder moved aside so
    // that this run's own lock does not cover it).
    deleteGlyph(33);
    deleteGlyph(40);
    const std::vector<uint8_t> edited = FontFileBytes(form->Sets);
    form->Recovery->writeNow();
    const std::string store = storeFolders().at(0);
    const std::string dead = dir.file("recovery/run-dead");
    std::filesystem::create_directories(dead);
    std::filesystem::rename(store, dead + "/store");

    FontWindows later;
    TfrmMain* first = later.newWindow();
    {
        ModalScript script;
        script.answer([](QDialog& dialog) {
            auto* recover = qobject_cast<TfrmRecover*>(&dialog);
            EXPECT_TRUE(recover);
            if (!recover)
                return int(QDialog::Rejected);
            EXPECT_EQ(recover->ui->Stores->topLevelItemCount(), 1);
            // Enter takes the default button, Recover.
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->isDefault())
                    button->click();
            }
            return dialog.result();
        });
        later.offerRecovery(first, root);
    }
    EXPECT_EQ(first->FileName, font);
    EXPECT_TRUE(first->Modified);
    EXPECT_EQ(FontFileBytes(first->Sets), edited);
    EXPECT_EQ(first->Document.undoStack().undoText(), "Recovered changes");
    EXPECT_FALSE(std::filesystem::exists(dead + "/store")); // kept in this run's store now
    first->Document.undoStack().undo();
    EXPECT_EQ(FontFileBytes(first->Sets), original);
    EXPECT_EQ(readBytes(font.toStdString()), original); // the file itself untouched
}

} // namespace
} // namespace glyvern::test
