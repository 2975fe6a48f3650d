// Components that place an object's children, or size the object to what it holds.
//
//   <Row spacing="8" padding="10" align="left"/>      children side by side; <Column .../> from the top down
//   <Column fill="true" share="true"/>                fill: children take the whole breadth; share: equal lengths
//   <Grid columns="3" cell="200 40" spacing="8 4"/>   without a cell, the room is divided into `columns` by `rows`
//   <ContentFitter width="true" height="true"/>       takes the size that the object's group or Label asks for
//   <LayoutElement minWidth="800" ignore="false"/>    the least size for a fitter; ignore: the parent's group skips it
//
// Groups take their active children that have a Rect, and set their anchors. Otherwise children keep their own sizes.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/edges.h"
#include "engine/text/text_style.h"

namespace engine {

class UiRect;

class LayoutGroup : public Component {
 public:
  void Bind(Binder& bind) override;

  virtual void Arrange() = 0;
  virtual Vec2 PreferredSize() const = 0;

 protected:
  std::vector<UiRect*> Members() const;
  // The room within the padding, measured from the object's bottom-left corner.
  Rect Room() const;
  static void Put(UiRect& member, const Rect& place);

  Edges padding_;
  Vec2 spacing_{0};
  Alignment align_;
};

class Stack : public LayoutGroup {
 public:
  void Bind(Binder& bind) override;
  void Arrange() override;
  Vec2 PreferredSize() const override;

 protected:
  explicit Stack(int axis) : axis_(axis) {}

 private:
  int axis_;
  bool fill_ = false;
  bool share_ = false;
};

class Row final : public Stack {
 public:
  Row() : Stack(0) {}
};

class Column final : public Stack {
 public:
  Column() : Stack(1) {}
};

class Grid final : public LayoutGroup {
 public:
  void Bind(Binder& bind) override;
  void Arrange() override;
  Vec2 PreferredSize() const override;

 private:
  Vec2 Shape(std::size_t members) const;

  int columns_ = 1;
  int rows_ = 0;  // the least number
  Vec2 cell_{0};
};

class LayoutElement final : public Component {
 public:
  void Bind(Binder& bind) override;

  float minWidth() const { return minSize_.x; }
  void SetMinWidth(float width);
  Vec2 minSize() const { return minSize_; }
  bool ignored() const { return ignore_; }

 private:
  Vec2 minSize_{0};
  bool ignore_ = false;
};

class ContentFitter final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Fit();

 private:
  bool width_ = false;
  bool height_ = false;
};

}  // namespace engine
