#pragma once

#include <QFlags>
#include <QFrame>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;

namespace glyvern {

// An owner-drawn grid of equal cells with a single selected cell, in the manner of the classic
// desktop draw grid: a sunken border around a client area that holds exactly the cells and the
// lines between them, no scroll bars, no header cells.
//
// Painting: the client area is first filled in the line colour; then, for every cell in the
// region being painted, in reading order, the grid fills the cell in the window colour (the
// highlight colour for the selected cell while the grid lacks the focus), emits drawCell with
// canvas() set to the painter, and draws the focus rectangle when the cell is the selected one
// and the grid has the focus. No cell is clipped to its own rectangle, so what a handler draws
// past its cell stays until a later cell covers it.
//
// Input: a left-button press selects the cell under the pointer and a left-button drag moves
// the selection with the pointer; arrows, Home, End, Page Up and Page Down move it from the
// keyboard (with Ctrl, Home and End go to the first and the last cell). Every press of any
// button also emits mouseDown in client coordinates, after the grid's own handling; the Menu
// key and Shift+F10 emit menuKey. The grid has no context menu of its own.
class DrawGrid : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int cellWidth READ cellWidth WRITE setCellWidth)
    Q_PROPERTY(int cellHeight READ cellHeight WRITE setCellHeight)
    Q_PROPERTY(int gridLineWidth READ gridLineWidth WRITE setGridLineWidth)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)

public:
    enum DrawStateFlag {
        Selected = 0x1,    // the cell is the selected cell
        Focused = 0x2,     // the cell is the selected cell and the grid has the focus
        InSelection = 0x4, // with several cells selectable: the cell is one of those selected
    };
    Q_DECLARE_FLAGS(DrawState, DrawStateFlag)

    explicit DrawGrid(QWidget* parent = nullptr);

    // Layout, settable from a form description. Columns and rows are at least 1; sizes and the
    // line width at least 0. The selection is pulled back inside the grid when it shrinks.
    void setColumnCount(int columns);
    void setRowCount(int rows);
    void setCellWidth(int width);
    void setCellHeight(int height);
    void setGridLineWidth(int width);
    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int gridLineWidth() const { return lineWidth_; }
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& color);

    // The client area: the widget less its border, the origin of every client coordinate.
    QRect clientRect() const { return contentsRect(); }
    // The rectangle of a cell in client coordinates, right and bottom edges exclusive.
    QRect cellRect(int column, int row) const;
    // The cell a client point falls in, counting each line with the cell before it; points
    // outside the client area give the nearest cell, so the result is always a valid cell.
    QPoint cellAt(const QPoint& clientPoint) const;

    // The selected cell; x is the column, y the row.
    int column() const { return selection_.x(); }
    int row() const { return selection_.y(); }
    QPoint selection() const { return selection_; }
    // Selects a cell, clamping it into the grid, and repaints what changed. With several cells
    // selectable it becomes the only one selected, and the anchor of runs.
    void setSelection(int column, int row);

    // Several selected cells, off at first. Cells are numbered in reading order (row × columns
    // + column). With it on, the selected cell above is the focus cell, which need not be among
    // those selected: Shift+click and Shift with the movement keys select the run from the
    // anchor to the focus cell, Ctrl+click adds or removes a cell (moving the focus and the
    // anchor there), Ctrl+A selects every cell, and a drag that starts on a cell not selected
    // selects the run it sweeps; a press on a selected cell keeps the selection until the
    // release (for a drag of them all).
    void setMultiSelection(bool on);
    bool multiSelection() const { return multi_; }
    // The selected cells in reading order: the selected cell alone while several are not
    // selectable.
    std::vector<int> selectedCells() const;
    bool isSelected(int index) const;
    // How many cells are selected (1 while several are not selectable), without listing them:
    // for the paint of every cell.
    int selectedCount() const { return multi_ ? selectedCount_ : 1; }
    // Moves the focus cell, leaving the selected cells as they are.
    void moveFocusTo(int column, int row) { moveFocus(cellOf(column + row * columns_)); }
    void selectCells(const std::vector<int>& cells);
    void selectRun(int from, int to);
    void selectAll();

    // The painter of the cell being drawn; valid only while drawCell is being emitted.
    QPainter* canvas() const { return canvas_; }

    // Repaints one cell.
    void invalidateCell(int column, int row);

    // With drags on, a left press on the cell already selected, then a move of the drag
    // distance, emits dragRequested instead of moving the selection. Off at first.
    void setDragEnabled(bool enabled);
    // The cell framed in the highlight colour as the target of a drop; (-1, -1) for none.
    void setDropTarget(const QPoint& cell);
    QPoint dropTarget() const { return dropTarget_; }

    // The size of the client area that holds exactly the cells and the lines between them,
    // plus the border.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The grid is painting cell (column, row) at rect, in client coordinates; draw through
    // canvas(). Emitted after the default fill, before the focus rectangle.
    void drawCell(int column, int row, const QRect& rect, glyvern::DrawGrid::DrawState state);
    // A mouse button went down at client point (x, y); the point may lie outside the client
    // area while the grid holds the mouse capture.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The selection moved to another cell.
    void selectionChanged(int column, int row);
    // The set of selected cells changed (with several selectable).
    void selectedCellsChanged();
    // The user asked from the keyboard for the selected cell's menu: the Menu key or
    // Shift+F10.
    void menuKey();
    // The user began to drag the selected cell (see setDragEnabled).
    void dragRequested(int column, int row);
    // A left double-click on cell (column, row), which the first click selected.
    void doubleClicked(int column, int row);
    // Enter or Return on the selected cell.
    void enterKey();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPoint toClient(const QPointF& widgetPoint) const;
    QRect widgetRect(int column, int row) const;
    void paintCell(QPainter& painter, int column, int row);
    void layoutChanged();
    void drawFocusRect(QPainter& painter, const QRect& rect);
    int indexOf(const QPoint& cell) const { return cell.y() * columns_ + cell.x(); }
    QPoint cellOf(int index) const { return QPoint(index % columns_, index / columns_); }
    void moveFocus(const QPoint& cell);
    void setSelected(std::vector<bool> selected);
    void pressWithModifiers(const QPoint& cell, Qt::KeyboardModifiers modifiers);

    int columns_ = 5;
    int rows_ = 5;
    int cellWidth_ = 64;
    int cellHeight_ = 24;
    int lineWidth_ = 1;
    QColor lineColor_{0xC0, 0xC0, 0xC0};
    QPoint selection_{0, 0};
    bool dragging_ = false;
    bool dragEnabled_ = false;
    bool pressedOnSelection_ = false;
    QPoint pressPoint_;
    QPoint dropTarget_{-1, -1};
    QPainter* canvas_ = nullptr;
    bool multi_ = false;
    std::vector<bool> selected_; // by cell index, with multi_
    int selectedCount_ = 0;
    int anchor_ = 0;
    bool sweeping_ = false; // a drag from a cell not selected selects the run it sweeps
    int sweepFrom_ = 0;
};

} // namespace glyvern

Q_DECLARE_OPERATORS_FOR_FLAGS(glyvern::DrawGrid::DrawState)
