#pragma once

#include "fonts/code_page.h"
#include "fonts/font_set.h"
#include "recolour/palette.h"
#include "recolour/recolour.h"
#include "ui/shared/Background.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace glyvern {

// The sample text of Color Edit in the set's glyphs, before and after, at 1× and 2×, over the
// grid's background. Glyphs stand on a common bottom line, each as wide as it is.
class RecolourPreview : public QWidget {
public:
    explicit RecolourPreview(QWidget* parent = nullptr);

    // Only the glyphs among those in scope are recoloured after; no set shows nothing.
    void setSample(const TCharacterSet* set, const QString& text, CodePage page,
                   const RecolourTable& table, const GlyphSelection& inScope);
    // What shows around the glyphs and where they leave word 0; white at first.
    void setBackground(const Background& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBackground(QPainter& painter) const;

    static constexpr int Margin = 4;
    static constexpr int Gap = 6;
    std::vector<QImage> before_;
    std::vector<QImage> after_;
    int width_ = 0;
    int height_ = 0;
    Background background_;
};

} // namespace glyvern
