/*
 * Computes a grid from the node's size and writes anchors, size and position into the child
 * rectangles. ArrangeChildren does the work in one pass: count the cells, settle columns and rows,
 * align the block, then place the cells. The setters defined here run it at once, while those in
 * the header only store their value until the next arrangement.
 */
#include "ui/grid_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "scene/node.h"
#include "scene/schema.h"

namespace holdout {

void Padding::Describe(RecordSchema<Padding>& schema) {
  schema.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Field("cellSize", &GridLayout::cellSize_)
      .Field("spacing", &GridLayout::spacing_)
      .Field("padding", &GridLayout::padding_)
      .Field("startCorner", &GridLayout::startCorner_)
      .Field("startAxis", &GridLayout::startAxis_)
      .Field("childAlignment", &GridLayout::childAlignment_)
      .Field("constraint", &GridLayout::constraint_)
      .Field("constraintCount", &GridLayout::constraintCount_);
}

void GridLayout::SetCellSize(Vec2 size) {
  cellSize_ = size;
  ArrangeChildren();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  ArrangeChildren();
}

void GridLayout::SetConstraint(GridConstraint constraint, int count) {
  constraint_ = constraint;
  constraintCount_ = std::max(1, count);
  ArrangeChildren();
}

void GridLayout::ArrangeChildren() {
  const RectTransform* own = GetNode().GetComponent<RectTransform>();
  if (!own) return;
  std::vector<RectTransform*> cells;
  // Inactive children take no cell, so the ones after them close up.
  for (Node* child : GetNode().Children())
    if (child->ActiveSelf())
      if (auto* rect = child->GetComponent<RectTransform>()) cells.push_back(rect);
  const int count = static_cast<int>(cells.size());
  if (count == 0) return;

  const Vec2 size = own->Size();
  const Vec2 paddingTotal{padding_.left + padding_.right, padding_.top + padding_.bottom};
  // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a
  // cell that just fits.
  const auto fitting = [&](int axis) {
    const float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0) return INT_MAX;
    return std::max(
        1, static_cast<int>(std::floor((size[axis] - paddingTotal[axis] + spacing_[axis] + 0.001f) / step)));
  };
  // Rounds up: 7 cells in 3 columns take (7 + 3 - 1) / 3 = 3 rows.
  const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  // A count set through Describe does not pass SetConstraint, so it is held to at least 1 here as
  // well, before it divides.
  const int fixed = std::max(1, constraintCount_);
  int columns = fitting(0), rows = fitting(1);
  if (constraint_ == GridConstraint::FixedColumnCount) {
    columns = fixed;
    rows = ceilDiv(count, fixed);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    rows = fixed;
    columns = ceilDiv(count, fixed);
  }

  const bool horizontalFirst = startAxis_ == GridAxis::Horizontal;
  const int perLine = std::max(1, horizontalFirst ? columns : rows);
  // Columns and rows without cells are left out of the block, so alignment acts on what is shown:
  // two cells where five would fit are centred as a pair.
  const int shownColumns =
      horizontalFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, ceilDiv(count, perLine));
  const int shownRows =
      horizontalFirst ? std::clamp(rows, 1, ceilDiv(count, perLine)) : std::clamp(rows, 1, count);
  const Vec2 required{shownColumns * cellSize_.x + (shownColumns - 1) * spacing_.x,
                      shownRows * cellSize_.y + (shownRows - 1) * spacing_.y};
  // Where the block of cells starts, from the top-left, as the alignment places it.
  // The alignments run left to right in three rows, top to bottom.
  const int place = static_cast<int>(childAlignment_);
  // A value of 5 gives column 2 and row 1, so the factors are 1 and 0.5: flush right, halfway
  // down.
  const int alignColumn = place % 3;
  const int alignRow = place / 3;
  const Vec2 alignment{static_cast<float>(alignColumn) * 0.5f, static_cast<float>(alignRow) * 0.5f};
  const Vec2 start{padding_.left + (size.x - paddingTotal.x - required.x) * alignment.x,
                   padding_.top + (size.y - paddingTotal.y - required.y) * alignment.y};
  const bool fromRight = startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
  const bool fromBottom = startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;

  for (int i = 0; i < count; ++i) {
    int column = horizontalFirst ? i % perLine : i / perLine;
    int row = horizontalFirst ? i / perLine : i % perLine;
    // Mirrors the index within the shown block: with three columns, the first cell goes to column
    // 2.
    if (fromRight) column = shownColumns - 1 - column;
    if (fromBottom) row = shownRows - 1 - row;
    const float left = start.x + (cellSize_.x + spacing_.x) * column;
    const float down = start.y + (cellSize_.y + spacing_.y) * row;
    RectTransform& cell = *cells[i];
    const Vec2 pivot = cell.Pivot();
    // Both anchors sit on the parent's top-left corner, and y runs up, so the way down is negated.
    // The position is that of the pivot: a 100 by 100 cell at left 110, down 0 with a centred
    // pivot gets (160, -50).
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetSizeDelta(cellSize_);
    cell.SetAnchoredPosition({left + cellSize_.x * pivot.x, -down - cellSize_.y * (1 - pivot.y)});
  }
}

}  // namespace holdout
