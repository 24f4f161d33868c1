#pragma once

#include "fonts/font_file.h"
#include "support/font_fixtures.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"
#include "ui/MainForm.h"
#include "ui_MainForm.h"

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

    // What a glyph import does to the window (the glyph menu's Load BMP): one glyph changed,
    // Modified set and Save enabled.
    void import(uint32_t seed = 5) {
        ASSERT_TRUE(form.Loaded);
        fillGlyph(*form.Sets[form.CurrentSet], 33, 4, 3, 0, seed);
        form.Modified = true;
        form.ui->miSave->setEnabled(true);
    }

    // The file the window's sets would make.
    std::vector<uint8_t> windowBytes() const { return FontFileBytes(form.Sets); }
};

} // namespace glyvern::test
