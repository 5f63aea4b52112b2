/*
 * Runs a script's steps and gathers one picture's markup. Planted props wait in a list, so that
 * they can be drawn from back to front; steps that lay something over the picture flush that list
 * first. Curves and clearings, from the caller or from earlier steps, decide where scattered props
 * may stand. The gathered text still holds includes and formulas, which are left for the family's
 * picture to expand with the parameters.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "baker/formula.h"

namespace quorin::art {
namespace {

// We look at the ground from the side, so a circle on it is half as high as it is wide.
constexpr double foreshortening = 0.5;

// A strip whose twelve throws all fail stays empty, so a crowded scene may get fewer props than
// its count.
constexpr int throws_a_prop = 12;

std::string part_named(const std::string& subject) {
  return "battlefields/props/" + subject;
}

}  // namespace

void Scenery::add_curve(const std::string& name, const Curve& curve, Ends ends) {
  // The text grows along with the points, so `$name` draws every curve of that name and a scatter
  // step sees them all.
  params_[name].text += path_data(curve, ends);
  curves_[name].insert(curves_[name].end(), curve.begin(), curve.end());
}

void Scenery::keep_clear(const Curve& curve, double reach) {
  for (const Point point : curve) keep_clear(point, reach);
}

void Scenery::paint(Family& family, const std::vector<Step>& steps) {
  // Steps run in the script's order, since each may depend on curves, clearings and dice throws
  // from those before.
  for (const Step& step : steps) take(step);
  draw_props();
  params_["w"] = view_.size.width;
  // The picture's bottom row in the scenery's pixels, not its height: a top of 240 and a height of
  // 480 give 720.
  params_["h"] = view_.top + view_.size.height;
  const auto zoomed = [&](int length) { return static_cast<int>(std::lround(length * view_.zoom)); };
  // The translation works before the scaling, so it is in the scenery's pixels and brings row
  // `top` to the upper edge.
  family.picture(path_, {zoomed(view_.size.width), zoomed(view_.size.height)},
                 fmt::format(R"svg(<defs>{}</defs><g transform="scale({}) translate(0 {})">{}</g>)svg",
                             definitions_, view_.zoom, -view_.top, markup_),
                 params_);
}

void Scenery::take(const Step& step) {
  // insert keeps what is there, so a value set earlier, or a curve of that name, wins.
  if (step.verb == "set") params_.insert(step.values.begin(), step.values.end());
  else if (step.verb == "draw") draw(step);
  else if (step.verb == "ridge") ridge(step);
  else if (step.verb == "curve") curve(step);
  else if (step.verb == "haze") haze(step);
  else if (step.verb == "put") put(step);
  else if (step.verb == "scatter") scatter(step);
  else if (step.verb == "settle") draw_props();
  else throw std::runtime_error(fmt::format("{}: a scenery cannot \"{}\"", path_, step.verb));
}

void Scenery::draw(const Step& step, Params more) {
  // Props planted so far lie behind what is drawn now.
  draw_props();
  // Values in `more` win over the step's own of the same name.
  more.insert(step.values.begin(), step.values.end());
  markup_ += include(part_named(step.subject), more);
}

void Scenery::ridge(const Step& step) {
  const double span = step.number("span");
  const Range rows = step.range("y");
  Curve bends;
  // Starts one span left of the picture and ends at least one span right of it, so bends shifted
  // by up to a quarter span still cover both edges. The span must be above 0 for the loop to end.
  for (double x = -span; x < view_.size.width + 2 * span; x += span) {
    const Range half = bends.size() % 2 ? Range{0, 0.4} : Range{0.6, 1};  // Tops and dips take turns.
    bends.push_back({dice_.around(x, span / 4), rows.at(dice_.within(half))});
  }
  Curve outline = smooth(bends, Ends::open);
  // Replaces the crest of an earlier ridge, and is taken before the lower corners are added, so
  // props can stand on the skyline alone.
  curves_["crest"] = outline;
  // Ten pixels lower than the picture, which keeps the closing edge out of sight.
  const double below_picture = view_.top + view_.size.height + 10;
  outline.push_back({bends.back().x, below_picture});
  outline.push_back({bends.front().x, below_picture});
  draw(step, {{"d", path_data(outline, Ends::joined)}});
}

void Scenery::curve(const Step& step) {
  const std::vector<std::string> numbers = split(step.text("through"), ',');
  Curve points;
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    // The checked at() throws when a last x has no y.
    points.push_back({to_number(numbers[i]), to_number(numbers.at(i + 1))});
  }
  const Ends ends = step.number("joined") != 0 ? Ends::joined : Ends::open;
  Curve line = smooth(points, ends);
  // Roughened before room is kept, so the clearing follows the line as it is drawn.
  if (const double reach = step.number("rough"); reach != 0) line = roughen(line, ends, reach, dice_);
  if (const double room = step.number("room"); room != 0) keep_clear(line, room);
  add_curve(step.subject, line, ends);
}

void Scenery::haze(const Step& step) {
  draw_props();
  const std::string id = fmt::format("haze{}", ++definition_count_);
  definitions_ += include(part_named("air#haze"), {{"name", id}, {"share", step.number("share")}});
  // Wraps everything drawn so far, so each later haze covers the earlier layers again and the
  // furthest become the palest or most veiled.
  markup_ = fmt::format(R"svg(<g filter="url(#{})">{}</g>)svg", id, markup_);
}

void Scenery::put(const Step& step) {
  // Skips the test of fits, so a prop put by hand stands where the script says, yet still claims
  // room against later ones.
  plant(step, {define(step.subject, step), {step.number("x"), step.number("y")}, step.number("size", 1)});
}

void Scenery::scatter(const Step& step) {
  std::vector<int> drawings;
  for (const std::string& part : split(step.subject, ',')) drawings.push_back(define(part, step));

  // Each prop has a strip of its own, which spreads them more evenly than chance would.
  const double count = step.number("count");
  for (int strip = 0; strip < count; ++strip) {
    for (int throws = 0; throws < throws_a_prop; ++throws) {
      // With a count of 10, strip 3 and a share of 0.5 give 0.35. With `even` each prop aims at
      // the middle of its strip, and new throws change only its drawing, row and size.
      const double across = (strip + (step.number("even") != 0 ? 0.5 : dice_.share())) / count;
      const Prop prop{drawings[dice_.below(drawings.size())], throw_foot(step, across),
                      dice_.within(step.range("size", {1, 1}))};
      if (!fits(step, prop)) continue;
      plant(step, prop);
      break;
    }
  }
}

// A prop is expanded once, however often it stands in the picture.
int Scenery::define(const std::string& part, const Step& step) {
  // The step's values go to the part as parameters, so the same part is defined anew for each step
  // that uses it.
  definitions_ +=
      fmt::format(R"(<g id="prop{}">{}</g>)", ++definition_count_, include(part_named(part), step.values));
  return definition_count_;
}

Point Scenery::throw_foot(const Step& step, double across) {
  // With `on`, y is an offset from the curve; without it, a row of the scenery.
  const double y = dice_.within(step.range("y"));
  if (step.text("on").empty()) return {step.range("x", {0, 1.0 * view_.size.width}).at(across), y};
  const Curve& curve = curves_.at(step.text("on"));
  const Point point = curve[static_cast<std::size_t>(across * static_cast<double>(curve.size()))];
  return {point.x, point.y + y};
}

bool Scenery::fits(const Step& step, const Prop& prop) const {
  // The foot must lie within every curve named by `in`. An unknown name throws.
  for (const std::string& name : split(step.text("in"), ',')) {
    if (!encloses(curves_.at(name), prop.foot)) return false;
  }
  if (!step.text("off").empty() && encloses(curves_.at(step.text("off")), prop.foot)) return false;

  const double room = step.number("room") * prop.size;
  // A prop counts as an upright line from foot to head, and the distance is taken from its point
  // nearest in height to the clearing. With a head at 510, a foot at 540 and a centre at 500, the
  // gap of 10 rows counts as 20 because of the foreshortening.
  const double head = prop.foot.y - step.number("tall") * prop.size;
  // A prop without room ignores all clearings.
  return room == 0 || std::ranges::none_of(clearings_, [&](const Clearing& clearing) {
           const double dx = clearing.centre.x - prop.foot.x;
           const double dy =
               (clearing.centre.y - std::clamp(clearing.centre.y, head, prop.foot.y)) / foreshortening;
           return dx * dx + dy * dy < (clearing.reach + room) * (clearing.reach + room);
         });
}

void Scenery::plant(const Step& step, const Prop& prop) {
  props_.push_back(prop);
  const double room = step.number("room") * prop.size;
  if (room == 0) return;
  keep_clear(prop.foot, room);
  // A second clearing, further up the picture, keeps later props from standing right behind this
  // one.
  if (const double up = step.number("backdrop") * prop.size; up != 0)
    keep_clear({prop.foot.x, prop.foot.y - up}, room);
}

void Scenery::draw_props() {
  // Feet lower in the picture are nearer and are drawn later, over the others. Props on the same
  // row keep the order of planting.
  std::ranges::stable_sort(props_, {}, [](const Prop& prop) { return prop.foot.y; });
  for (const auto& [drawing, foot, size] : props_) {
    markup_ +=
        fmt::format(R"svg(<use href="#prop{}" transform="translate({:.1f} {:.1f}) scale({:.2f})"/>)svg",
                    drawing, foot.x, foot.y, size);
  }
  props_.clear();
}

}  // namespace quorin::art
