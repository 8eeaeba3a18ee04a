/*
 * Sends pointer events through the UI and checks who receives them. A test builds boxes under the
 * fixture's canvas, injects pointer actions and runs a frame; the event system then finds the
 * object under the pointer and delivers to a handler on it or on a parent. PointerLog components
 * write into one shared list, so its contents show receivers, order and deltas at once. Boxes are
 * given in canvas units, pointer positions in pixels.
 */
#include "host/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/pointer_event.h"
#include "host/ui/text.h"
#include "host/ui/ui_event_system.h"
#include "host/ui/ui_fixture.h"

namespace host {
namespace {

using test::UiFixture;

// Writes every pointer event it receives into a shared log.
class PointerLog : public Component {
  HOST_COMPONENT(PointerLog)
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEvent& e) override { Add("down", e); }
  void OnPointerDrag(const PointerEvent& e) override { Add("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Add("up", e); }
  void OnPointerClick(const PointerEvent& e) override { Add("click", e); }

 private:
  // Gives lines such as "Button drag 650,370 d10,10 p640": position, change since the previous
  // pointer event, x of the press. int() cuts fractions towards zero.
  void Add(const char* what, const PointerEvent& e) {
    log->push_back(object().name + " " + what + " " + std::to_string(int(e.position.x)) + "," +
                   std::to_string(int(e.position.y)) + " d" + std::to_string(int(e.delta.x)) + "," +
                   std::to_string(int(e.delta.y)) + " p" + std::to_string(int(e.pressPosition.x)));
  }
};

// Answers only drags.
class DragOnly : public Component {
  HOST_COMPONENT(DragOnly)
 public:
  int drags = 0;
  void OnPointerDrag(const PointerEvent&) override { ++drags; }
};

class EventSystemTest : public UiFixture {
 protected:
  PointerLog* Listen(SceneObject* o) {
    auto* l = o->AddComponent<PointerLog>();
    l->log = &log;
    return l;
  }
  EventSystem* events = host.scene().CreateObject("EventSystem")->AddComponent<EventSystem>();
  std::vector<std::string> log;
};

// Canvas centre is the screen's (640, 360); 1 canvas unit = 2/3 pixel.
TEST_F(EventSystemTest, HitIsTheTopMostRaycastTarget) {
  // In pixels along y = 360, Back spans x 440 to 840, Front 540 to 740, Child 640 to 840 and
  // Overlay 340 to 940. So 780 meets Child over Back, 490 Back, and 390 just Overlay, which gives
  // null.
  SceneObject* back = Box("Back", nullptr, {0, 0}, {600, 600});
  SceneObject* front = Box("Front", nullptr, {0, 0}, {300, 300});
  SceneObject* child = Box("Child", back, {150, 0}, {300, 300});  // drawn after Back, before Front
  SceneObject* overlay = Box("Overlay", nullptr, {0, 0}, {900, 900});
  overlay->GetComponent<Image>()->raycastTarget = false;  // drawn on top, but lets the pointer through

  EXPECT_EQ(events->HitTest({640, 360}), front);
  EXPECT_EQ(events->HitTest({640 + 140, 360}), child);
  EXPECT_EQ(events->HitTest({640 - 150, 360}), back);
  EXPECT_EQ(events->HitTest({640 - 250, 360}), nullptr);

  front->SetActive(false);
  // 650 instead of 640, which is exactly Child's left edge.
  EXPECT_EQ(events->HitTest({650, 360}), child);

  // A later canvas with a higher sorting order covers the first one.
  auto* top = host.scene().CreateObject("TopCanvas")->AddComponent<Canvas>();
  SceneObject* popup = Box("Popup", &top->object(), {0, 0}, {100, 100});
  EXPECT_EQ(events->HitTest({650, 360}), popup);
  top->sortingOrder = -1;
  EXPECT_EQ(events->HitTest({650, 360}), child);
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAndStayWithThePress) {
  // Button covers x 540 to 740, and Other starts near 907. The object hit is Label; as it has no
  // handler, the event goes up to Button.
  SceneObject* button = Box("Button", nullptr, {0, 0}, {300, 150});
  SceneObject* label = Box("Label", button, {0, 0}, {300, 150});  // on top, has no handlers
  label->AddComponent<Text>();
  Listen(button);
  SceneObject* other = Box("Other", nullptr, {500, 0}, {200, 200});
  Listen(other);

  Tap(PointerAction::Down, {640, 360});
  Tap(PointerAction::Move, {650, 370});
  Tap(PointerAction::Move, {800, 370});  // off the button: the drag stays with it
  Tap(PointerAction::Up, {800, 370});
  EXPECT_EQ(log, (std::vector<std::string>{"Button down 640,360 d0,0 p640", "Button drag 650,370 d10,10 p640",
                                           "Button drag 800,370 d150,0 p640", "Button up 800,370 d0,0 p640"}))
      << "no click: the pointer came up off the button";

  log.clear();
  // Both events wait for the same frame and are handled in order. No move lies between them, so
  // there is no drag and the 5 pixels appear in the up event.
  Input::InjectPointer(PointerAction::Down, 620, 350);
  Input::InjectPointer(PointerAction::Up, 625, 350);  // a tap within one frame
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Button down 620,350 d0,0 p620", "Button up 625,350 d5,0 p620",
                                           "Button click 625,350 d5,0 p620"}));

  log.clear();
  Tap(PointerAction::Down, {640, 360});
  Tap(PointerAction::Up, {640 + 333, 360});  // up over another handler: it hears nothing
  EXPECT_EQ(log, (std::vector<std::string>{"Button down 640,360 d0,0 p640", "Button up 973,360 d333,0 p640"}));
}

TEST_F(EventSystemTest, EachKindOfEventFindsItsOwnHandler) {
  // Area spans about x 507 to 773 and Knob 607 to 673, so 740 is on Area alone. The search for a
  // handler goes to parents, not into children, so Knob stays silent, and the drag reaches
  // DragOnly though nothing took the press.
  SceneObject* area = Box("Area", nullptr, {0, 0}, {400, 400});
  auto* dragger = area->AddComponent<DragOnly>();
  SceneObject* knob = Box("Knob", area, {0, 0}, {100, 100});
  Listen(knob);
  auto* inner = knob->GetComponent<PointerLog>();

  Tap(PointerAction::Down, {640 + 100, 360});  // on the area, off the knob: nothing answers down
  Tap(PointerAction::Move, {640 + 110, 360});
  Tap(PointerAction::Up, {640 + 110, 360});
  EXPECT_EQ(dragger->drags, 1);
  EXPECT_TRUE(log.empty());

  // A handler switched off, or deactivated mid-press, hears nothing more.
  Tap(PointerAction::Down, {640, 360});
  // Disabled between down and up, so neither an up nor a click line may follow.
  inner->SetEnabled(false);
  Tap(PointerAction::Up, {640, 360});
  EXPECT_EQ(log, (std::vector<std::string>{"Knob down 640,360 d0,0 p640"}));
}

TEST_F(EventSystemTest, PointerOverUiOnlyOverRaycastTargets) {
  Box("Button", nullptr, {-500, -300}, {200, 100});
  // Backdrop fills the screen and is created after Button, so both checks have to look through it.
  SceneObject* picture = Box("Backdrop", nullptr, {0, 0}, {1920, 1080});
  picture->GetComponent<Image>()->raycastTarget = false;

  Tap(PointerAction::Move, {640 - 500 * 2.0f / 3, 360 - 300 * 2.0f / 3});
  EXPECT_TRUE(events->IsPointerOverUiObject());
  Tap(PointerAction::Move, {640, 360});
  EXPECT_FALSE(events->IsPointerOverUiObject());
}

}  // namespace
}  // namespace host
