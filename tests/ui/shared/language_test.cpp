// The editor in each of its languages: every window built in it fits its texts, no two items of
// a menu or a dialog share an access key, open windows follow a change of language, and a
// language that cannot be had gives English.

#include "document/message_text.h"
#include "document/recovery_store.h"
#include "form_fixture.h"
#include "platform/errors.h"
#include "qt_printers.h"
#include "spoken_language.h"
#include "ui/color_edit/LetterEditor.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/Recover.h"
#include "ui/dialogs/RenderFont.h"
#include "ui/dialogs/Transform.h"
#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/glyph_editor/ResizeGlyphDialog.h"
#include "ui/preview/Preview.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/Languages.h"
#include "ui_MainForm.h"
#include "ui_Preview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace glyvern::test {
namespace {

QString describe(const QWidget& w) {
    return QStringLiteral("%1 (%2)").arg(w.objectName(),
                                         QString::fromLatin1(w.metaObject()->className()));
}

// Each shown widget whose text needs more room than it has: labels that do not wrap, buttons,
// check boxes and radio buttons, group box titles and the text a combo box shows.
QStringList clippedTexts(QWidget& window) {
    QStringList clipped;
    const auto check = [&](QWidget& w, const QString& text, int needed) {
        if (needed > w.width())
            clipped << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                           .arg(describe(w), text)
                           .arg(needed)
                           .arg(w.width());
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->width() <= 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() && !label->wordWrap())
                check(*label, label->text(), label->minimumSizeHint().width());
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (!tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                check(*tool, tool->text(), tool->sizeHint().width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().isEmpty())
                check(*button, button->text(), button->sizeHint().width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!box->title().isEmpty()) {
                QFont font = box->font();
                const int title = QFontMetrics(font).horizontalAdvance(box->title());
                check(*box, box->title(), title + 2 * box->fontMetrics().averageCharWidth());
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (!combo->currentText().isEmpty())
                check(*combo, combo->currentText(), combo->minimumSizeHint().width());
        }
    }
    return clipped;
}

// The letter an access key gives in text ("&Datei" gives "d"); nothing without one.
QString accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

// The access keys used twice among texts: "e: &Edit, &Exit".
QStringList sharedKeys(const QStringList& texts) {
    std::map<QString, QStringList> byKey;
    for (const QString& text : texts) {
        const QString key = accessKey(text);
        if (!key.isEmpty())
            byKey[key] << text;
    }
    QStringList shared;
    for (const auto& [key, users] : byKey)
        if (users.size() > 1)
            shared << key + QStringLiteral(": ") + users.join(QStringLiteral(", "));
    return shared;
}

// Every menu under menu, itself included, with the items it shows.
void collectMenus(QMenu& menu, std::vector<QMenu*>& menus) {
    menus.push_back(&menu);
    for (QAction* action : menu.actions())
        if (action->menu())
            collectMenus(*action->menu(), menus);
}

QStringList menuClashes(TfrmMain& form) {
    QStringList clashes;
    QStringList bar;
    std::vector<QMenu*> menus;
    for (QAction* action : form.menuBar()->actions()) {
        bar << action->text();
        if (action->menu())
            collectMenus(*action->menu(), menus);
    }
    collectMenus(*form.PopupMenu, menus);
    for (const QString& clash : sharedKeys(bar))
        clashes << QStringLiteral("menu bar: ") + clash;
    for (QMenu* menu : menus) {
        emit menu->aboutToShow(); // the menus filled as they open
        QStringList items;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isVisible())
                items << action->text();
        for (const QString& clash : sharedKeys(items))
            clashes << menu->title() + QStringLiteral(": ") + clash;
    }
    return clashes;
}

// The access keys of one window's shown labels, buttons and group boxes.
QStringList dialogClashes(QWidget& window) {
    QStringList texts;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
    }
    return sharedKeys(texts);
}

// The menu bar shows each of its menus, none pushed into the overflow.
QStringList hiddenMenus(TfrmMain& form) {
    QStringList hidden;
    QMenuBar* bar = form.menuBar();
    for (QAction* action : bar->actions()) {
        const QRect at = bar->actionGeometry(action);
        if (at.isEmpty() || at.right() >= bar->width())
            hidden << action->text();
    }
    return hidden;
}

// One problem a line, for readable failures.
std::string lines(const QStringList& problems) {
    return problems.join(u'\n').toStdString();
}

void settle(QWidget& window) {
    window.show();
    window.adjustSize();
    QCoreApplication::processEvents();
}

class LanguageTest : public MainFormTest, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        load(writeFont("Fonts.mul", 7));
        ASSERT_TRUE(form.Loaded);
        form.show();
        QCoreApplication::processEvents();
    }

    void expectFits(QWidget& window, const char* name) {
        settle(window);
        EXPECT_EQ(lines(clippedTexts(window)), "") << name;
        EXPECT_EQ(lines(dialogClashes(window)), "") << name;
    }
};

// Each window as it is built in the language, and the main window as it retranslates itself.
TEST_P(LanguageTest, EveryWindowFitsItsTexts) {
    const QSize englishSize = form.size();
    const SpokenLanguage language(GetParam());
    ASSERT_EQ(currentLanguage(), GetParam());
    EXPECT_EQ(form.size(), englishSize) << "the main window keeps its size";
    expectFits(form, "main window");
    EXPECT_EQ(lines(hiddenMenus(form)), "");
    EXPECT_EQ(lines(menuClashes(form)), "");

    form.ui->FontGrid->setSelection(1, 2);
    form.EditGlyph->trigger();
    ASSERT_TRUE(form.frmGlyphEditor);
    expectFits(*form.frmGlyphEditor, "Glyph Editor");
    form.miPreview->trigger();
    ASSERT_TRUE(form.frmPreview);
    expectFits(*form.frmPreview, "Preview");

    TfrmLetterEditor colours;
    colours.edit(form.Document, 0, {1, 2, 3});
    expectFits(colours, "Color Edit");
    TfrmAbout about;
    expectFits(about, "About");
    TfrmRenderFont render(*form.Sets[0], CodePage());
    expectFits(render, "Render set from font");
    TfrmResizeGlyph resize;
    expectFits(resize, "Resize Glyph");
    LeftStore store;
    store.originalPath = QString::fromStdString(dir.file("Fonts.mul"));
    store.written = QDateTime::currentDateTimeUtc();
    store.glyphs = 3;
    store.headers = 1;
    store.originalChanged = true;
    TfrmRecover recover({store});
    expectFits(recover, "Recover");
    using Kind = GlyphOperation::Kind;
    for (const Kind kind : {Kind::Shift, Kind::Pad, Kind::SameHeight, Kind::Outline, Kind::Shadow,
                            Kind::Italic, Kind::Scale}) {
        TfrmTransform transform({form.Document.glyph(0, 33)}, {65}, kind, 2, Background());
        expectFits(transform, "Transform");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         testing::Values(QStringLiteral("en"), QStringLiteral("de"),
                                         QStringLiteral("es"), QStringLiteral("fr"),
                                         QStringLiteral("pl"), QStringLiteral("pt_BR"),
                                         QStringLiteral("ru")),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// Changing the language retranslates what is open: the .ui texts, the menus built in code, the
// texts that carry a state, and Qt's own.
TEST_F(MainFormTest, OpenWindowsFollowTheLanguage) {
    load(writeFont("Fonts.mul", 7));
    form.miPreview->trigger();
    form.ui->FontGrid->setSelection(1, 2);
    form.EditGlyph->trigger();
    const QString other = writeFont("Other.mul", 8);
    form.compareWithFile(other);
    const auto texts = [&] {
        return QStringList{form.ui->miFile->title(),
                           form.ViewMenu->title(),
                           form.LanguageMenu->title(),
                           form.CompareLine->text(),
                           form.frmPreview->ui->CopyImage->text(),
                           form.frmGlyphEditor->windowTitle()};
    };
    const QStringList english = texts();
    EXPECT_EQ(english[0], QStringLiteral("&File"));
    {
        const SpokenLanguage german(QStringLiteral("de"));
        const QStringList translated = texts();
        for (int i = 0; i < english.size(); ++i)
            EXPECT_NE(translated[i], english[i]) << english[i].toStdString();
        EXPECT_EQ(translated[0], QCoreApplication::translate("TfrmMain", "&File"));
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"))
            << "Qt's own texts in German too";
    }
    EXPECT_EQ(texts(), english);
}

// English counts read as English does: "1 glyph", "2 glyphs".
TEST_F(MainFormTest, EnglishCountsHaveTheirSingular) {
    load(writeFont("Fonts.mul", 7));
    EXPECT_EQ(TfrmMain::tr("%n glyphs from %1", nullptr, 1).arg(QStringLiteral("'A'")),
              QStringLiteral("1 glyph from 'A'"));
    EXPECT_EQ(TfrmMain::tr("%n glyphs from %1", nullptr, 3).arg(QStringLiteral("'A'")),
              QStringLiteral("3 glyphs from 'A'"));
}

// A library message counts in the language's forms, and so does a count inside it: Russian has
// three, chosen by the number's last digits.
TEST(Languages, CountsInMessagesTakeTheLanguagesForms) {
    RecoveryPoint point;
    point.originalPath = QStringLiteral("f");
    const std::vector<uint8_t> bytes = EncodeRecoveryPoint(point);
    // After magic, version, the path's length, "f" and four 8-byte fields: the glyph count.
    constexpr size_t GlyphCount = 8 + 4 + 4 + 1 + 32;
    // The point's head with a glyph count no bytes can hold, then its header count and left
    // bytes more.
    const auto countless = [&](size_t left) {
        std::vector<uint8_t> cut(GlyphCount + 8 + left, 0);
        std::copy_n(bytes.begin(), GlyphCount, cut.begin());
        std::fill_n(cut.begin() + GlyphCount, 4, 0xFF);
        return cut;
    };
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    const struct {
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {countless(2), "4294967295 глифов не помещаются в оставшиеся данные (2 байта)"},
        {countless(5), "4294967295 глифов не помещаются в оставшиеся данные (5 байт)"},
        {longer, "после конца данных идёт лишний 1 байт"},
    };
    const SpokenLanguage russian(QStringLiteral("ru"));
    for (const auto& c : cases) {
        try {
            DecodeRecoveryPoint(c.bytes.data(), c.bytes.size());
            ADD_FAILURE() << "decoded: " << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(messageText(e.message()), QString::fromUtf8(c.message));
        }
    }
}

// View > Language: the seven by their own names, the choice remembered and in force at once.
TEST_F(MainFormTest, LanguageMenuChoosesAndRemembers) {
    QStringList names;
    for (QAction* item : form.LanguageMenu->actions())
        names << item->text();
    EXPECT_EQ(names, (QStringList{"English", "Deutsch", "Español", "Français", "Polski",
                                  "Português (Brasil)", "Русский"}));
    QAction* polish = form.findChild<QAction*>(QStringLiteral("miLanguage_pl"));
    ASSERT_TRUE(polish);
    polish->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(currentLanguage(), QStringLiteral("pl"));
    EXPECT_EQ(EditorSettings::language(), QStringLiteral("pl"));
    EXPECT_EQ(startLanguage(), QStringLiteral("pl"));
    EXPECT_NE(form.ui->miFile->title(), QStringLiteral("&File"));
    emit form.LanguageMenu->aboutToShow();
    EXPECT_TRUE(polish->isChecked());
    form.findChild<QAction*>(QStringLiteral("miLanguage_en"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(form.ui->miFile->title(), QStringLiteral("&File"));
}

// What the system's locale gives: its language where there is a translation, English
// otherwise, Portuguese only as spoken in Brazil (where Qt places a "pt" without a country).
TEST(Languages, SystemLocaleChoosesTheLanguage) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"de", "de"},       {"fr_CA", "fr"}, {"es_MX", "es"},
        {"pl_PL", "pl"}, {"ru_RU", "ru"}, {"pt_BR", "pt_BR"}, {"pt_PT", "en"}, {"pt", "pt_BR"},
        {"en_GB", "en"}, {"ja_JP", "en"}, {"C", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageForLocale(QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.language))
            << c.locale;
}

// A setting naming no language of ours, and a translation that cannot be read, give English.
TEST_F(MainFormTest, BadLanguageGivesEnglish) {
    EditorSettings::setLanguage(QStringLiteral("xx_YY"));
    EXPECT_EQ(startLanguage(), QStringLiteral("en"));
    EXPECT_EQ(useLanguage(QStringLiteral("xx_YY")), QStringLiteral("en"));

    // A damaged copy of the German translation where the program looks for it.
    QFile good(QStringLiteral(":/i18n/glyvern_de.qm"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    bytes.truncate(bytes.size() / 2);
    for (qsizetype i = 16; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    {
        QFile damaged(QString::fromStdString(dir.file("glyvern_de.qm")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
    }
    setTranslationFolder(QString::fromStdString(dir.file("")));
    const QString spoken = useLanguage(QStringLiteral("de"));
    setTranslationFolder(QStringLiteral(":/i18n"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(spoken, QStringLiteral("en"));
    EXPECT_EQ(form.ui->miFile->title(), QStringLiteral("&File"));
    useLanguage(QStringLiteral("en"));
}

} // namespace
} // namespace glyvern::test
