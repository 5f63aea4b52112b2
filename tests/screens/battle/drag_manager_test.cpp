// The order of a drag's events, on plain squares.
#include "screens/battle/scripted_duel.h"

namespace quorin::test {
namespace {

using battle::DragType;

TEST(DragManager, OnlyTargetsOfTheDragsTypeHearOfItAndOnlyThoseThatAcceptTakeADrop) {
  World world;
  Phone phone(world);
  phone.wait_for_start_screen();
  Group& scene = phone.runtime().stage.scene();
  battle::DragManager manager;
  std::string heard;

  const auto add_target = [&](const std::string& name, double x, DragType type, bool accepts) {
    const auto note = [&heard, name](const char* event) {
      return [&heard, name, event] { heard += name + event + " "; };
    };
    const auto enter = [&manager, accepts, note] {
      note(">")();
      if (accepts) manager.acceptDragDrop();
    };
    manager.register_({scene.add_rect({x, 0, 100, 100}, Color::transparent), type, 0, note("+"), enter,
                       note("="), note("!"), note("<"), note("-")});
  };
  add_target("a", 100, DragType::magic, true);
  add_target("b", 300, DragType::magic, false);
  add_target("c", 500, DragType::op_magic, true);

  const auto origin = scene.add_rect({0, 0, 50, 50}, Color::white);
  const auto proxy = scene.add_rect({0, 0, 50, 50}, Color::white);
  origin->on_touch([&](const Touch& touch) {
    manager.doDrag({origin, proxy, DragType::magic, true}, touch);
    return true;
  });
  const auto drag = [&](const std::vector<double>& stops, Phase end) {
    heard.clear();
    phone.finger(Phase::began, {25, 25});
    for (const double x : stops) phone.finger(Phase::moved, {x, 50});
    phone.finger(end, {stops.back(), 50});
    world.run(400);
    return heard;
  };

  EXPECT_EQ(drag({100, 150, 350, 360, 550, 200}, Phase::ended), "a+ b+ a> a= a< b> a> a! a- b- ");
  EXPECT_EQ(proxy->x(), 200);
  EXPECT_EQ(drag({150}, Phase::cancelled), "a+ b+ a> a- b- ");
  EXPECT_EQ(drag({350}, Phase::ended), "a+ b+ b> a- b- ");
  EXPECT_EQ(proxy->position(), origin->position());
}

}  // namespace
}  // namespace quorin::test
