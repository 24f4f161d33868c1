#pragma once

#include "fonts/code_page.h"
#include "fonts/font_set.h"
#include "render/font_face.h"
#include "render/render_options.h"
#include "render/set_renderer.h"

#include <QDialog>
#include <QImage>

#include <memory>
#include <optional>

class QPushButton;

namespace Ui {
class TfrmRenderFont;
}

namespace glyvern {

// Edit > "Render set from font...": the options of a set drawn from a font, with a live preview
// of the whole set in the grid's 16 × 14 layout and of a sample line. Apply accepts the dialog;
// the caller takes rendered() and makes it one change.
class TfrmRenderFont : public QDialog {
    Q_OBJECT

public:
    // current is the set as it is now, for "Only 0 × 0" and the glyphs the font lacks; page
    // gives the character each code draws.
    TfrmRenderFont(const TCharacterSet& current, CodePage page, QWidget* parent = nullptr);
    ~TfrmRenderFont() override;

    // Names the set that Apply replaces in the title.
    void setTargetSet(int set);

    Ui::TfrmRenderFont* ui;

    render::RenderOptions options() const;
    // The glyphs the options draw, or nothing when the font or the options fail (status says).
    const std::optional<render::RenderedSet>& rendered() const { return rendered_; }
    QString status() const;
    const QImage& previewImage() const { return preview_; }
    const QImage& sampleImage() const { return sample_; }

    // The 16 × 14 preview of set (each cell the widest glyph by the line), unscaled.
    static QImage setPicture(const TCharacterSet& set);
    // text drawn with set's glyphs side by side; characters outside 32..255 are skipped.
    static QImage linePicture(const TCharacterSet& set, const QString& text,
                              CodePage page = CodePage());

private:
    void openFont();
    void offerSizes();
    void update();
    void chooseColour(QPushButton* button, uint16_t& colour);
    void showColour(QPushButton* button, uint16_t colour);
    void browse();

    void restoreOptions();
    void keepOptions() const;

    TCharacterSet current_;
    CodePage page_;
    std::unique_ptr<render::FontFace> face_;
    QString fontError_;
    std::optional<render::RenderedSet> rendered_;
    QImage preview_;
    QImage sample_;
    uint16_t fill_ = 0x7FFF;
    uint16_t outline_ = render::NearBlack;
    uint16_t shadow_ = render::NearBlack;
    uint16_t backdrop_ = 0;
};

} // namespace glyvern
