#pragma once

#include "preview/text_layout.h"
#include "ui/shared/Background.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class QFileDialog;

namespace Ui {
class TfrmPreview;
}

class QPainter;

namespace glyvern {

class Bitmap;
class FontComparison;
class FontDocument;

// The preview's picture with each line's set and width beside it. It draws only the part
// being painted, so a long text at a large zoom costs what shows on the screen.
class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCanvas(QWidget* parent = nullptr);
    // compared: the font of the layout's compared lines, null when it has none.
    void show(const TextLayout& layout, const TFontSets* fonts, int zoom,
              const Background& background, bool labelSets, const TFontSets* compared = nullptr);
    // Where the picture starts, right of the labels.
    int pictureLeft() const { return margin_; }
    // What stands left of line: its width, after its set when sets are labelled; a compared
    // line's set is marked as the compared file's.
    QString label(const LayoutLine& line) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws the exposed part (device pixels from the picture's corner, which lies at device
    // pixel corner) of the picture, each glyph pixel side device pixels square, checkerboard
    // squares square device pixels.
    void drawPicture(QPainter& painter, const QRect& exposed, const QPoint& corner, int side,
                     int square) const;

    const TextLayout* layout_ = nullptr;
    const TFontSets* fonts_ = nullptr;
    const TFontSets* compared_ = nullptr;
    int zoom_ = 1;
    Background background_;
    bool labelSets_ = false;
    int margin_ = 0;
};

// View > Preview: a text written with the font, following every change to the document, the
// set on show and the background. While the font is compared with another, "All sets" can show
// under each set's line the same text in the other font.
class TfrmPreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreview(FontDocument& document, QWidget* parent = nullptr);
    ~TfrmPreview() override;

    std::unique_ptr<Ui::TfrmPreview> ui;
    PreviewCanvas* Canvas = nullptr;

    void setCurrentSet(int set);
    void setBackground(const Background& background);
    // The comparison of the document with another font, followed until it ends or goes; null
    // while not comparing.
    void setComparison(const FontComparison* comparison);
    int zoom() const;

    // What the preview shows now: the layout, and its whole picture (null for empty text).
    const TextLayout& layout() const { return layout_; }
    QImage picture() const;
    // The picture as the platform's bitmap; throws UnsupportedGraphicError when it is too large.
    void renderPicture(Bitmap& out) const;

    // "Copy image": the picture on the clipboard (offered as PNG by Qt).
    void CopyImageClick();
    // "Save image...": PNG, or BMP for a name ending in .bmp; ".png" added to a name without
    // an extension. Refuses the open font file.
    void SaveImageClick();
    QFileDialog& SaveDialog();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void dropComparison();
    std::vector<int> shownSets() const;
    // The other font when its lines are on show, else null.
    const TFontSets* comparedSets() const;
    QString status() const;
    LayoutOptions options() const;

    FontDocument& document_;
    int currentSet_ = 0;
    Background background_;
    QPointer<const FontComparison> comparison_;
    TextLayout layout_;
    QFileDialog* saveDialog_ = nullptr;
    QString sample_; // the sample text in the language of the moment
};

} // namespace glyvern
