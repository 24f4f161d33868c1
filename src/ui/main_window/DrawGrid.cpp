/*
 * Draws a grid of equal cells and turns mouse and keyboard input into a focus cell and, when
 * several cells may be selected, a set of selected ones. Input handlers map points to cells
 * through toClient and cellAt, then change state through setSelected and moveFocus, which compare
 * with what is stored, repaint what differs and emit. Painting reads the same state back and
 * offers each dirty cell to drawCell handlers through canvas(). A press leaves flags that decide
 * what the following moves and the release mean. Cells are laid out in client coordinates, while
 * Qt's events and update use widget coordinates.
 */
#include "ui/main_window/DrawGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace glyvern {

DrawGrid::DrawGrid(QWidget* parent) : QFrame(parent) {
    // The classic 2-pixel sunken edge: its width does not depend on the widget style.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Focus by click as well as by Tab, so the keys work right after a press on a cell.
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel of the client area is painted, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The grid has no context menu of its own; owners react to mouseDown instead.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// At least one column and one row must remain: the clamps use columns_ - 1 and rows_ - 1 as upper
// bounds, which may not fall below 0, and cellOf divides by columns_.
void DrawGrid::setColumnCount(int columns) {
    columns_ = std::max(columns, 1);
    layoutChanged();
}

void DrawGrid::setRowCount(int rows) {
    rows_ = std::max(rows, 1);
    layoutChanged();
}

// Zero is allowed, so cellAt has to guard its division by the cell plus line size.
void DrawGrid::setCellWidth(int width) {
    cellWidth_ = std::max(width, 0);
    layoutChanged();
}

void DrawGrid::setCellHeight(int height) {
    cellHeight_ = std::max(height, 0);
    layoutChanged();
}

void DrawGrid::setGridLineWidth(int width) {
    lineWidth_ = std::max(width, 0);
    layoutChanged();
}

void DrawGrid::setLineColor(const QColor& color) {
    lineColor_ = color;
    update();
}

// Common end of the layout setters. The focus cell is clamped first: with the columns cut from 5
// to 3, a focus at column 4 moves to column 2. The signal goes out last, so a handler reads the
// clamped cell and the new layout together.
void DrawGrid::layoutChanged() {
    const QPoint clamped(std::clamp(selection_.x(), 0, columns_ - 1),
                         std::clamp(selection_.y(), 0, rows_ - 1));
    const bool moved = clamped != selection_;
    selection_ = clamped;
    if (multi_) {
        selected_.resize(static_cast<size_t>(columns_ * rows_));
        // Shrinking can cut off selected entries, so the cached count is taken afresh.
        selectedCount_ = static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
    }
    // The size hint depends on the counts and sizes, so a parent layout has to ask for it again.
    updateGeometry();
    update();
    if (moved)
        emit selectionChanged(selection_.x(), selection_.y());
}

// The step from cell to cell is cell plus line, so with the default 64 by 24 cells and 1-pixel
// lines, cell (2, 1) starts at (130, 25). The arguments are not clamped.
QRect DrawGrid::cellRect(int column, int row) const {
    return QRect(column * (cellWidth_ + lineWidth_), row * (cellHeight_ + lineWidth_), cellWidth_,
                 cellHeight_);
}

// With a step of 65, x = 64 lies on the line and still gives column 0, x = 65 gives column 1, and
// x = 1000 in a grid of 5 columns is clamped from 15 to 4.
QPoint DrawGrid::cellAt(const QPoint& clientPoint) const {
    // Division toward zero, as the classic grid's mouse mapping does; clamping then takes care
    // of every point left of or above the client area.
    const int column = clientPoint.x() / std::max(cellWidth_ + lineWidth_, 1);
    const int row = clientPoint.y() / std::max(cellHeight_ + lineWidth_, 1);
    return QPoint(std::clamp(column, 0, columns_ - 1), std::clamp(row, 0, rows_ - 1));
}

// QWidget::update takes widget coordinates, so the cell is shifted by the border here; painting
// uses cellRect with a translated painter instead.
QRect DrawGrid::widgetRect(int column, int row) const {
    return cellRect(column, row).translated(contentsRect().topLeft());
}

QPoint DrawGrid::toClient(const QPointF& widgetPoint) const {
    return widgetPoint.toPoint() - contentsRect().topLeft();
}

// The anchor and the set change before the focus, so a selectedCellsChanged handler still reads
// the old focus cell. Selecting the current cell again emits no selectionChanged, yet still
// reduces a larger set to that cell.
void DrawGrid::setSelection(int column, int row) {
    const QPoint cell(std::clamp(column, 0, columns_ - 1), std::clamp(row, 0, rows_ - 1));
    if (multi_) {
        std::vector<bool> only(static_cast<size_t>(columns_ * rows_));
        only[static_cast<size_t>(indexOf(cell))] = true;
        anchor_ = indexOf(cell);
        setSelected(std::move(only));
    }
    moveFocus(cell);
}

// Repaints both the cell left and the cell entered, since each changes its look. The set and
// anchor_ stay untouched, which the Shift selections rely on. Nothing is clamped here, so the cell
// must already lie in the grid.
void DrawGrid::moveFocus(const QPoint& cell) {
    if (cell == selection_)
        return;
    invalidateCell(selection_.x(), selection_.y());
    selection_ = cell;
    invalidateCell(cell.x(), cell.y());
    emit selectionChanged(cell.x(), cell.y());
}

// Starts afresh from the focus cell whichever way it is switched, even when the value stays the
// same: an earlier set is dropped, and no signal is emitted.
void DrawGrid::setMultiSelection(bool on) {
    multi_ = on;
    selected_.assign(static_cast<size_t>(columns_ * rows_), false);
    if (on)
        selected_[static_cast<size_t>(indexOf(selection_))] = true;
    selectedCount_ = on ? 1 : 0;
    anchor_ = indexOf(selection_);
    update();
}

std::vector<int> DrawGrid::selectedCells() const {
    if (!multi_)
        return {indexOf(selection_)};
    std::vector<int> cells;
    for (size_t i = 0; i < selected_.size(); ++i) {
        if (selected_[i])
            cells.push_back(static_cast<int>(i));
    }
    return cells;
}

// An index outside the grid counts as not selected.
bool DrawGrid::isSelected(int index) const {
    if (!multi_)
        return index == indexOf(selection_);
    return index >= 0 && static_cast<size_t>(index) < selected_.size() &&
           selected_[static_cast<size_t>(index)];
}

// Repaints the cells whose state changed, and tells.
void DrawGrid::setSelected(std::vector<bool> selected) {
    // Guarantees one entry per cell, whatever size the caller passed.
    selected.resize(static_cast<size_t>(columns_ * rows_));
    if (selected == selected_)
        return;
    // The old set is needed for the comparison, so it is replaced after the loop; update only
    // schedules the paint, which then reads the new set.
    for (size_t i = 0; i < selected.size(); ++i) {
        if (i >= selected_.size() || selected[i] != selected_[i])
            invalidateCell(cellOf(static_cast<int>(i)).x(), cellOf(static_cast<int>(i)).y());
    }
    selected_ = std::move(selected);
    selectedCount_ = static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
    emit selectedCellsChanged();
}

// Replaces the set rather than adding to it. Indexes outside the grid are skipped, duplicates have
// no further effect and an empty list clears the set; the focus cell and the anchor stay.
void DrawGrid::selectCells(const std::vector<int>& cells) {
    if (!multi_)
        return;
    std::vector<bool> selected(static_cast<size_t>(columns_ * rows_));
    for (const int index : cells) {
        if (index >= 0 && static_cast<size_t>(index) < selected.size())
            selected[static_cast<size_t>(index)] = true;
    }
    setSelected(std::move(selected));
}

// The ends may come in either order and are clamped to the grid. The run follows reading order and
// is not a rectangle: with 5 columns, from 6 to 3 selects cells 3 and 4 at the end of the first
// row and 5 and 6 at the start of the second.
void DrawGrid::selectRun(int from, int to) {
    if (!multi_)
        return;
    std::vector<bool> selected(static_cast<size_t>(columns_ * rows_));
    const int last = static_cast<int>(selected.size()) - 1;
    for (int i = std::clamp(std::min(from, to), 0, last);
         i <= std::clamp(std::max(from, to), 0, last); ++i)
        selected[static_cast<size_t>(i)] = true;
    setSelected(std::move(selected));
}

void DrawGrid::selectAll() {
    if (multi_)
        setSelected(std::vector<bool>(static_cast<size_t>(columns_ * rows_), true));
}

void DrawGrid::invalidateCell(int column, int row) {
    update(widgetRect(column, row));
}

// There is one line fewer than cells in each direction: the default grid is 5 × 64 + 4 × 1 = 324
// pixels wide before the border.
QSize DrawGrid::sizeHint() const {
    const int border = 2 * frameWidth();
    return QSize(columns_ * cellWidth_ + (columns_ - 1) * lineWidth_ + border,
                 rows_ * cellHeight_ + (rows_ - 1) * lineWidth_ + border);
}

void DrawGrid::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the border

    const QRect client = contentsRect();
    QPainter painter(this);
    // Handlers may draw past their cell, so the clip keeps them off the border.
    painter.setClipRect(client, Qt::IntersectClip);
    painter.translate(client.topLeft());
    const QRegion dirty = event->region().translated(-client.topLeft());

    // Lines are the background of the grid's extent (each cell followed by its line); past
    // the extent, if the widget is larger than its cells, lies the window colour.
    const QRect extent(0, 0, columns_ * (cellWidth_ + lineWidth_),
                       rows_ * (cellHeight_ + lineWidth_));
    // Qt confines painting to the region of the event, so these fills leave alone the cells that
    // need no repaint.
    painter.fillRect(QRect(QPoint(0, 0), client.size()), palette().color(QPalette::Base));
    // The extent counts a line after the last cell too: 325 pixels across by default against the
    // hint's 324, the extra one being clipped away at the hinted size.
    painter.fillRect(extent, lineColor_);

    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (dirty.intersects(cellRect(column, row)))
                paintCell(painter, column, row);
        }
    }
}

void DrawGrid::paintCell(QPainter& painter, int column, int row) {
    DrawState state;
    if (QPoint(column, row) == selection_) {
        state |= Selected;
        if (hasFocus())
            state |= Focused;
    }
    // InSelection is only passed on: the fill below ignores it, so a handler has to draw whatever
    // should show it.
    if (multi_ && isSelected(indexOf(QPoint(column, row))))
        state |= InSelection;
    const QRect rect = cellRect(column, row);

    // Each cell starts from the grid's own font and colours, whatever the last handler set.
    painter.save();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const bool highlighted = (state & Selected) && !(state & Focused);
    const QColor fill = palette().color(highlighted ? QPalette::Highlight : QPalette::Base);
    painter.setBrush(fill);
    painter.fillRect(rect, fill);

    canvas_ = &painter;
    // Reset the canvas even when a handler throws, so canvas() never outlives the paint.
    struct CanvasReset {
        QPainter*& canvas;
        ~CanvasReset() { canvas = nullptr; }
    } reset{canvas_};
    emit drawCell(column, row, rect, state);
    // Drops the pen, brush or transform the handler left, so the frames below are drawn in client
    // coordinates again.
    painter.restore();

    if (state & Focused)
        drawFocusRect(painter, rect);
    // The value for no target, (-1, -1), matches no painted cell.
    if (QPoint(column, row) == dropTarget_) {
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // The 2-pixel stroke is centred one pixel inside the edge: in a 64-pixel cell it covers 0
        // to 2 and 62 to 64 across, so it stays within the cell.
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
        painter.restore();
    }
}

void DrawGrid::drawFocusRect(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty())
        return;
    // A dotted frame on the cell's edge pixels, every other pixel of a checkerboard inverted,
    // so it shows on whatever colour the handler painted.
    QPolygon dots;
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        // Inverting a pixel twice would restore it, so no point may be added twice: a cell one
        // pixel high has a single edge row, and the loop for the sides leaves out the corner rows.
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // White has every colour bit set, so the XOR inverts the pixel.
    painter.setPen(QPen(Qt::white, 0));
    painter.drawPoints(dots);
    painter.restore();
}

// Decides what the gesture will be and leaves that to the move and release handlers in dragging_,
// pressedOnSelection_ and sweeping_. A press with Shift or Ctrl in multi-selection is complete at
// once, so the moves after it are ignored.
void DrawGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint point = toClient(event->position());
    if (event->button() == Qt::LeftButton) {
        const QPoint cell = cellAt(point);
        const Qt::KeyboardModifiers modifiers =
            event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        pressPoint_ = point;
        dragging_ = true;
        sweeping_ = false;
        if (multi_ && modifiers) {
            pressedOnSelection_ = false;
            dragging_ = false;
            pressWithModifiers(cell, modifiers);
        } else if (multi_) {
            pressedOnSelection_ = dragEnabled_ && isSelected(indexOf(cell));
            if (pressedOnSelection_) {
                moveFocus(cell); // the selection stays for a drag of all of it
            } else {
                setSelection(cell.x(), cell.y());
                sweeping_ = true;
                sweepFrom_ = indexOf(cell);
            }
        } else {
            // Compared before setSelection runs; afterwards the pressed cell would always be the
            // selected one.
            pressedOnSelection_ = dragEnabled_ && cell == selection_;
            setSelection(cell.x(), cell.y());
        }
    }
    emit mouseDown(event->button(), event->modifiers(), point.x(), point.y());
}

// Shift wins when both keys are held, and it keeps the anchor, so further Shift+clicks pivot on
// the same cell. Ctrl toggles the cell and may leave the set empty; the focus moves there even
// when the cell was just removed.
void DrawGrid::pressWithModifiers(const QPoint& cell, Qt::KeyboardModifiers modifiers) {
    const int index = indexOf(cell);
    if (modifiers & Qt::ShiftModifier) {
        selectRun(anchor_, index);
    } else {
        std::vector<bool> selected = selected_;
        selected[static_cast<size_t>(index)] = !selected[static_cast<size_t>(index)];
        anchor_ = index;
        setSelected(std::move(selected));
    }
    moveFocus(cell);
}

void DrawGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = toClient(event->position());
    if (pressedOnSelection_ &&
        (point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the signal, so moves that arrive while a handler runs cannot request a
        // second drag, and the release does not reduce the selection to one cell.
        dragging_ = false;
        pressedOnSelection_ = false;
        emit dragRequested(selection_.x(), selection_.y());
        return;
    }
    const QPoint cell = cellAt(point);
    if (sweeping_) {
        // The set is rebuilt from the starting cell on each move, so moving back shrinks the run:
        // from 6 to 12 and back to 8 leaves 6 to 8.
        selectRun(sweepFrom_, indexOf(cell));
        moveFocus(cell);
        return;
    }
    if (multi_ && pressedOnSelection_)
        return; // not yet a drag: the selection waits for the release
    setSelection(cell.x(), cell.y());
}

void DrawGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button leaves a left-button drag in progress.
    if (event->button() == Qt::LeftButton) {
        // A click on a selected cell that did not become a drag selects that cell alone.
        if (multi_ && pressedOnSelection_)
            setSelection(selection_.x(), selection_.y());
        dragging_ = false;
        pressedOnSelection_ = false;
        sweeping_ = false;
    }
}

void DrawGrid::setDragEnabled(bool enabled) {
    dragEnabled_ = enabled;
}

void DrawGrid::setDropTarget(const QPoint& cell) {
    if (cell == dropTarget_)
        return;
    const QPoint old = dropTarget_;
    dropTarget_ = cell;
    if (old.x() >= 0)
        invalidateCell(old.x(), old.y());
    if (cell.x() >= 0)
        invalidateCell(cell.x(), cell.y());
}

void DrawGrid::keyPressEvent(QKeyEvent* event) {
    // Enter on the keypad arrives with KeypadModifier, which must not count as a modifier here.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        event->accept();
        emit menuKey();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit enterKey();
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // With a single selection this key reaches the default case below and goes to the base class.
    if (multi_ && event->matches(QKeySequence::SelectAll)) {
        event->accept();
        selectAll();
        return;
    }
    // The target may leave the grid until it is clamped below, so an arrow key at the edge stays
    // put and does not wrap. In 5 rows, Page Down from row 1 gives 6, which becomes 4.
    int column = selection_.x();
    int row = selection_.y();
    // Every row and column is on show, so a page is the whole grid.
    switch (event->key()) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        column = 0;
        if (ctrl)
            row = 0;
        break;
    case Qt::Key_End:
        column = columns_ - 1;
        if (ctrl)
            row = rows_ - 1;
        break;
    case Qt::Key_PageUp:
        (ctrl ? column : row) -= ctrl ? columns_ : rows_;
        break;
    case Qt::Key_PageDown:
        (ctrl ? column : row) += ctrl ? columns_ : rows_;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    // The run is measured from the anchor, not from the previous focus: with 5 columns and the
    // anchor at 6, Shift+Down from cell 6 selects 6 to 11, and Shift+Up then brings it back to 6
    // alone.
    if (multi_ && (modifiers & Qt::ShiftModifier)) {
        const QPoint cell(std::clamp(column, 0, columns_ - 1), std::clamp(row, 0, rows_ - 1));
        selectRun(anchor_, indexOf(cell));
        moveFocus(cell);
        return;
    }
    setSelection(column, row);
}

void DrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The default QWidget handler calls mousePressEvent, so a quick second press of another button
    // still emits mouseDown.
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint client = toClient(event->position());
    // The point is relative to the client area's corner, so the rectangle is moved to the origin
    // too. Double-clicks on the border stop here, as cellAt would clamp them to an edge cell.
    if (!clientRect().translated(-clientRect().topLeft()).contains(client))
        return;
    const QPoint cell = cellAt(client);
    setSelection(cell.x(), cell.y()); // the first click did already, unless it was elsewhere
    emit doubleClicked(cell.x(), cell.y());
    event->accept();
}

// Focus changes the look of the selected cell: highlight fill without it, dotted frame with it.
void DrawGrid::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    invalidateCell(selection_.x(), selection_.y());
}

void DrawGrid::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    invalidateCell(selection_.x(), selection_.y());
}

} // namespace glyvern
