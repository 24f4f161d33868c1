#pragma once

#include "fonts/font_file.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"
#include "ui/main_window/MainForm.h"
#include "ui_MainForm.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern::test {

// The enabled states the file commands' table speaks of.
struct CommandState {
    bool save;
    bool saveAs;
    bool modified;
    friend bool operator==(const CommandState&, const CommandState&) = default;
};

inline void PrintTo(const CommandState& s, std::ostream* os) {
    *os << "{miSave " << (s.save ? "on" : "off") << ", miSaveAs " << (s.saveAs ? "on" : "off")
        << ", Modified " << (s.modified ? "true" : "false") << "}";
}

inline CommandState commandState(const TfrmMain& form) {
    return {form.ui->miSave->isEnabled(), form.ui->miSaveAs->isEnabled(), form.Modified};
}

// A main window with a folder of font files beside it.
class MainFormTest : public testing::Test {
protected:
    // Each window starts from nothing remembered, whatever a test before it chose.
    struct ClearedSettings {
        ClearedSettings() { QSettings().clear(); }
    } clearedSettings;
    TempDir dir;
    TfrmMain form;

    // Writes a font file of random sets made from seed and returns its path.
    QString writeFont(const std::string& name, uint32_t seed) {
        const std::string path = dir.file(name);
        writeBytes(path, randomFontFile(seed, 6));
        return QString::fromStdString(path);
    }

    static std::vector<uint8_t> bytesOf(const QString& path) {
        return readBytes(path.toStdString());
    }

    // File > Load... with path typed into the dialog.
    void load(const QString& path) {
        ModalScript script;
        script.chooseFile(path);
        form.ui->miLoad->trigger();
    }

    // A glyph import as the user makes it: Load BMP of a small picture made from seed into
    // glyph 33 of the current set, through the real dialog answer and the document.
    void import(uint32_t seed = 5) {
        ASSERT_TRUE(form.Loaded);
        std::vector<uint32_t> rgb(4 * 3);
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] =
                ((seed * 2654435761u + static_cast<uint32_t>(i) * 40503u) & 0xF8F8F8u) | 0x080808u;
        const std::string picture = dir.file("import-" + std::to_string(seed) + ".bmp");
        writeBytes(picture, bmp24(4, 3, rgb));
        const QPoint selection = form.ui->FontGrid->selection();
        form.ui->FontGrid->setSelection(33 % 16, 33 / 16);
        {
            ModalScript script;
            script.chooseFile(QString::fromStdString(picture));
            form.ui->LoadBMP->trigger();
        }
        form.ui->FontGrid->setSelection(selection.x(), selection.y());
    }

    // The file the window's sets would make.
    std::vector<uint8_t> windowBytes() const { return FontFileBytes(form.Sets); }
};

} // namespace glyvern::test
