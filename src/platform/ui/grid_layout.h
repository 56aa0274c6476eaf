#pragma once

#include "scene/component.h"
#include "scene/enum_names.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace holdout {

template <class C>
class Schema;
template <class R>
class RecordSchema;

/// Space kept free inside the grid's rectangle, in interface units.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  static void Describe(RecordSchema<Padding>& schema);
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

template <>
struct EnumNames<GridCorner> {
  static constexpr EnumName<GridCorner> kNames[] = {{"UpperLeft", GridCorner::UpperLeft},
                                                    {"UpperRight", GridCorner::UpperRight},
                                                    {"LowerLeft", GridCorner::LowerLeft},
                                                    {"LowerRight", GridCorner::LowerRight}};
};
enum class GridAxis { Horizontal, Vertical };

template <>
struct EnumNames<GridAxis> {
  static constexpr EnumName<GridAxis> kNames[] = {{"Horizontal", GridAxis::Horizontal},
                                                  {"Vertical", GridAxis::Vertical}};
};
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridConstraint> {
  static constexpr EnumName<GridConstraint> kNames[] = {
      {"Flexible", GridConstraint::Flexible},
      {"FixedColumnCount", GridConstraint::FixedColumnCount},
      {"FixedRowCount", GridConstraint::FixedRowCount}};
};

/// Places the shown children of its node in a grid of equal cells, filled from a corner along one
/// axis; the grid as a whole sits in the node's rectangle as its alignment says.
class GridLayout : public Component, public LayoutController {
 public:
  static void Describe(Schema<GridLayout>& schema);

  Vec2 CellSize() const { return cellSize_; }
  /// Takes effect at once: the children move before this returns.
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint, int count);
  void SetStartCorner(GridCorner corner) { startCorner_ = corner; }
  void SetStartAxis(GridAxis axis) { startAxis_ = axis; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }
  void SetPadding(Padding padding) { padding_ = padding; }

  void ArrangeChildren() override;

 protected:
  void Start() override { ArrangeChildren(); }

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Padding padding_{};
  GridCorner startCorner_ = GridCorner::UpperLeft;
  GridAxis startAxis_ = GridAxis::Horizontal;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace holdout
