#pragma once

#include "preview/text_layout.h"
#include "ui/Background.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QFileDialog;

namespace Ui {
class TfrmPreview;
}

class QPainter;

namespace glyvern {

class Bitmap;
class FontDocument;

// The preview's picture with each line's set and width beside it. It draws only the part
// being painted, so a long text at a large zoom costs what shows on the screen.
class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCanvas(QWidget* parent = nullptr);
    void show(const TextLayout& layout, const TFontSets* fonts, int zoom,
              const Background& background, bool labelSets);
    // Where the picture starts, right of the labels.
    int pictureLeft() const { return margin_; }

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
    int zoom_ = 1;
    Background background_;
    bool labelSets_ = false;
    int margin_ = 0;
};

// View > Preview: a text written with the font, following every change to the document, the
// set on show and the background.
class TfrmPreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreview(FontDocument& document, QWidget* parent = nullptr);
    ~TfrmPreview() override;

    std::unique_ptr<Ui::TfrmPreview> ui;
    PreviewCanvas* Canvas = nullptr;

    void setCurrentSet(int set);
    void setBackground(const Background& background);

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

private:
    void refresh();
    std::vector<int> shownSets() const;
    LayoutOptions options() const;

    FontDocument& document_;
    int currentSet_ = 0;
    Background background_;
    TextLayout layout_;
    QFileDialog* saveDialog_ = nullptr;
};

} // namespace glyvern
