// The order of a drag's events, on plain squares.
#include "screens/battle/scripted_duel.h"

namespace quorin::test {
namespace {

using battle::DragEvent;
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
      // The name is copied into the callback because it runs long after add_target has returned;
      // the event points at a string literal, which lasts as long as the program.
      return [&heard, name, event](const DragEvent&) { heard += name + event + " "; };
    };
    // Acceptance is given from inside the enter callback, and anew at each entry. Without it the
    // target hears nothing more until the end of the drag: b gets no "=" at 360 and no "<" at 550.
    const auto enter = [&manager, accepts, note](const DragEvent& event) {
      note(">")(event);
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

  // At 100 the finger is on the edge of a and enters it, 150 is a move within it, and 350 leaves a
  // and enters b. At 550 there is only c, which is of another type. 200 is the other edge of a, so
  // a is entered a second time and takes the drop.
  EXPECT_EQ(drag({100, 150, 350, 360, 550, 200}, Phase::ended), "a+ b+ a> a= a< b> a> a! a- b- ");
  EXPECT_EQ(proxy->x(), 200);
  // A cancelled drag drops nothing, even over a target that has accepted, yet both targets of the
  // type still hear the end.
  EXPECT_EQ(drag({150}, Phase::cancelled), "a+ b+ a> a- b- ");
  EXPECT_EQ(drag({350}, Phase::ended), "a+ b+ b> a- b- ");
  // Without an accepted drop the proxy goes back to its origin; after the first drag it stayed at
  // 200.
  EXPECT_EQ(proxy->position(), origin->position());
}

TEST(DragManager, ATargetOfSeveralPartsIsHitOnTheNamedOneAndReadsWhatIsCarried) {
  World world;
  Phone phone(world);
  phone.wait_for_start_screen();
  Group& scene = phone.runtime().stage.scene();
  battle::DragManager manager;
  std::string dropped;

  manager.register_({.drag_type = DragType::magic,
                     .dragEnter = [&](const DragEvent&) { manager.acceptDragDrop(); },
                     .dragDrop =
                         [&](const DragEvent& event) {
                           // The cast throws unless the data is exactly an int, as carry passes
                           // it.
                           dropped += std::to_string(std::any_cast<int>(event.data)) + event.format;
                         },
                     .parts = {{"display", scene.add_rect({100, 0, 100, 100}, Color::white)},
                               {"lid", scene.add_rect({300, 0, 100, 100}, Color::white)}}});
  const auto coin = scene.add_rect({0, 0, 50, 50}, Color::white);
  const auto carry = [&](int amount, double x) {
    manager.doDrag({.proxy = coin, .drag_type = DragType::magic, .format = " gold ", .data = amount}, {});
    for (const Phase phase : {Phase::moved, Phase::ended})
      coin->deliver({.phase = phase, .position = {x, 50}});
  };

  carry(1, 150);
  carry(2, 350);
  manager.setDisplayProperty("lid");
  carry(3, 150);
  carry(4, 350);
  // The part called display is the one hit until another is named: 1 lands and 2 misses on the
  // lid, then 3 misses and 4 lands.
  EXPECT_EQ(dropped, "1 gold 4 gold ");
}

}  // namespace
}  // namespace quorin::test
