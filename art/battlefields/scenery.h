// A landscape, painted by the steps of a script: hills, strewn props and haze.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/family.h"
#include "curve.h"
#include "script.h"

namespace quorin::art {

// What a picture shows of a scenery.
struct View {
  Size size;        // In the scenery's own pixels.
  double top = 0;   // The scenery's row at the picture's top edge.
  double zoom = 1;  // Less than 1 saves pixels where all is soft.
};

class Scenery {
 public:
  // The picture's path also seeds the dice, so no two pictures are strewn alike.
  Scenery(std::string path, View view) : path_(std::move(path)), view_(view), dice_(path_) {}

  Dice& dice() { return dice_; }

  // Gives a script `$name` to draw, and `name` to scatter on or in. Curves of one name add up.
  void add_curve(const std::string& name, const Curve& curve, Ends ends);

  // Keeps whatever asks for room out of an ellipse that reaches this far to the left and right.
  void keep_clear(Point centre, double reach) { clearings_.push_back({centre, reach}); }
  void keep_clear(const Curve& curve, double reach);

  void paint(Family& family, const std::vector<Step>& steps);

 private:
  struct Clearing {
    Point centre;
    double reach;
  };

  struct Prop {
    int drawing;
    Point foot;
    double size;
  };

  void take(const Step& step);
  void draw(const Step& step, Params more = {});
  void ridge(const Step& step);
  void curve(const Step& step);
  void haze(const Step& step);
  void put(const Step& step);
  void scatter(const Step& step);

  int define(const std::string& part, const Step& step);
  Point throw_foot(const Step& step, double across);
  bool fits(const Step& step, const Prop& prop) const;
  void plant(const Step& step, const Prop& prop);
  void draw_props();

  std::string path_;
  View view_;
  Dice dice_;
  Params params_;
  std::map<std::string, Curve> curves_;
  std::vector<Clearing> clearings_;
  std::vector<Prop> props_;  // Planted, and waiting to be drawn from the back to the front.
  int definition_count_ = 0;
  std::string definitions_;
  std::string markup_;
};

}  // namespace quorin::art
