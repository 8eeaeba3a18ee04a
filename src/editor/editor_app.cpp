/*
 * Runs a level editor as a system inside the game's own host: the level is held as a JSON
 * document, shown as live scene objects, and edited with keys and pointer. Input turns presses
 * into commands, and Do applies them to the document through the history and asks for a rebuild.
 * AfterFrame then shows the changed document anew, so the live objects follow the document and not
 * the other way round. Drawing and hit tests share the same rectangle methods, which keeps what is
 * seen and what is clicked in step. EditorSession owns the game session, drives the frames and
 * calls AfterFrame between them.
 */
#include "editor/editor_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

#include "editor/command_history.h"
#include "editor/edits.h"
#include "editor/editor_scene.h"
#include "editor/inspector_model.h"
#include "editor/palette.h"
#include "editor/panel_painter.h"
#include "editor/win_probe.h"
#include "game/session.h"
#include "host/content/checker.h"
#include "host/content/component_registry.h"
#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/system.h"
#include "host/input/input.h"
#include "host/render/camera.h"
#include "host/render/mesh.h"
#include "host/render/vector_art.h"
#include "host/services/durable_file.h"

namespace fs = std::filesystem;
using host::Input;
using host::Key;
using host::Vec2;

namespace editor {

namespace {

// Sizes in screen pixels. Screen y grows upwards here: the top bar lies between the screen's
// height less kTopBar and the screen's height.
constexpr float kRowHeight = 20;
constexpr float kTopBar = 30;
constexpr float kLeftWidth = 250;
constexpr float kRightWidth = 340;

// Place and Fence change what a click in the view does; Play hands the whole frame to the level,
// with the editor's input and drawing switched off.
enum class Mode { Select, Place, Fence, Play };

// One line of the inspector, flattened from its model.
struct InspectorLine {
  // Only Header and Field lines stand for an editable value. RowOf gives null for the other kinds.
  enum class Kind { Title, Problem, Header, ComponentTitle, Field, AddComponent } kind;
  int component = -1;  // index into the model's components
  int field = -1;      // index into the header or the component's fields
  std::string text;
};

// A choice list opened under a row: enum names, references, templates, component types.
struct Popup {
  std::vector<std::string> choices;
  // Called once with the chosen text, in a later frame than the one that opened the list, so it
  // must hold its own copies of what it needs.
  std::function<void(const std::string&)> pick;
  // The list's top left corner; the rows hang down from it.
  Vec2 at;
  int scroll = 0, rows = 0;  // the first choice shown, and how many fit
  bool open = false;
};

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 are where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Paths come back relative to root with forward slashes and sorted, since directory order varies
// between systems. A missing folder sets ec and gives an empty list. A file named just like the
// ending, with nothing before it, is left out.
std::vector<std::string> FilesUnder(const fs::path& root, const std::string& sub, const std::string& ending) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root / sub, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file() && name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
      out.push_back(fs::relative(it->path(), root).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Rounds to the nearest multiple of step: 1.3 with a step of 0.5 is 2.6 steps, rounded to 3, so
// 1.5.
float Snap(float v, float step) { return std::round(v / step) * step; }
Point2 ToPoint(Vec2 v) { return {v.x, v.y}; }
// Wraps a bare number in a Float row so that single cells of a vector or colour read just as
// ValueText prints a whole field.
std::string NumberText(const Json& v) {
  FieldRow r;
  r.kind = FieldKind::Float;
  r.value = v;
  return ValueText(r);
}

}  // namespace

// Commands change the document at once but the live scene only in AfterFrame. Until then the scene
// objects, lines_ and model_ still show the state before the command.
class EditorApp : public host::HostSystem {
 public:
  EditorApp(game::GameSession& session, SceneDocument doc, std::string sceneName, std::string sceneFile, bool isNew)
      : session_(session),
        host_(session.host()),
        content_(session.content()),
        doc_(std::move(doc)),
        scene_(host_, content_),
        sceneName_(std::move(sceneName)),
        sceneFile_(std::move(sceneFile)),
        isNew_(isNew) {
    palette_ = ListPalette(content_.root());
    // Asks for the first build of the scene. It happens in the first AfterFrame, which
    // EditorSession calls at the end of its constructor, after the painter is set.
    rebuild_ = true;
    status_ = isNew_ ? "A new level: place a pen, the dog and the flock from the palette." : "Editing " + sceneFile_;
  }

  // Between frames: the document shown anew after a change, or the level started for play.
  void AfterFrame() {
    // Polled in each call, rebuild or not, so that the autopilot's results keep coming in while
    // nothing is edited.
    if (probe_.started()) probe_.Poll();
    if (!rebuild_) return;
    rebuild_ = false;
    if (mode_ == Mode::Play) {
      // Play builds its objects from the document as it stands, saved or not, and leaves the
      // document alone. Going back to editing is therefore just another rebuild.
      host_.scene().DestroyAllButSurvivors(true);
      host::Problems problems;
      // The text round trip turns the document's own Json type into the plain nlohmann::json that
      // is handed to BuildSceneObjects.
      nlohmann::json plain = nlohmann::json::parse(doc_.json().dump());
      auto roots = content_.BuildSceneObjects(host_, plain, sceneFile_, problems);
      host_.scene().BringIn(roots);
      return;
    }
    scene_.Show(doc_);
    if (!host::Camera::MainOf(host_)) {
      // A template has no camera of its own: the editor brings one.
      host::SceneObject* cam = host_.scene().CreateObject("Editor camera");
      // The tag goes on before the camera component is attached, and MainOf is asked for the
      // camera again further down.
      cam->tag = "MainCamera";
      cam->transform().SetLocalPosition({0, 0, -20});
      auto* c = dynamic_cast<host::Camera*>(cam->Attach(host::ComponentRegistry::Instance().Create("Camera")));
      if (c) c->focalLength = 20;
    }
    // Done for the first build only, so later rebuilds keep the pan and zoom the designer has
    // chosen.
    if (!cameraSet_) {
      if (host::Camera* cam = host::Camera::MainOf(host_)) {
        host::Vec3 p = cam->object().transform().position();
        // Starts 1.6 times as far back as the level's own camera, so one at -20 is viewed from
        // -32. A camera nearer than 1 m to the field, or on its other side, counts as -20.
        camX_ = p.x, camY_ = p.y, camZ_ = (p.z < -1 ? p.z : -20) * 1.6f;
        // The field sits in the middle of the view between the panels, not of the screen.
        ApplyCamera();
        // ToWorld reads the live camera, so the camera had to be placed first. On a screen 1280
        // wide the view's middle is at 595 and the screen's at 640: the camera moves right by what
        // those 45 pixels span in the world, and the field shifts left into the view.
        Vec2 s = ScreenSize();
        Rect view = ViewRect();
        Vec2 a = ToWorld({s.x / 2, s.y / 2}), b = ToWorld({(view.lo.x + view.hi.x) / 2, (view.lo.y + view.hi.y) / 2});
        camX_ -= b.x - a.x;
        camY_ -= b.y - a.y;
      }
      cameraSet_ = true;
    }
    ApplyCamera();
    RefreshInspector();
  }

  void Input() override {
    if (mode_ == Mode::Play) {
      // Leaving play changes only the mode and asks for a rebuild; AfterFrame replaces the played
      // objects with those of the untouched document.
      if (Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::F5)) {
        mode_ = Mode::Select;
        rebuild_ = true;
        status_ = "Back to editing: the level is as it was before play.";
      }
      return;
    }
    // The tree's entries are listed afresh before keys and pointer are read, because a command in
    // the previous frame may have changed the pointers they hold.
    Layout();
    HandleKeys();
    HandlePointer();
  }

  void Animate() override {
    // Panning and zooming by key change only camX_, camY_ and camZ_; this carries them to the
    // camera. In play the level's camera is left to the level.
    if (mode_ != Mode::Play) ApplyCamera();
  }

  void Draw() override {
    if (mode_ == Mode::Play || !painter_) return;
    host::Painter& p = *painter_;
    // Drawn from back to front: the overlay may run under the panels, and an open list must cover
    // everything.
    DrawWorldOverlay(p);
    DrawTopBar(p);
    DrawPalette(p);
    DrawTree(p);
    DrawInspector(p);
    if (popup_.open) DrawPopup(p);
  }

  // The painter is borrowed, not owned. While it is null Draw does nothing.
  void SetPainter(host::Painter* p) { painter_ = p; }
  void SetBinary(fs::path binary) { binary_ = std::move(binary); }

 private:
  // ---- the view ----
  Vec2 ScreenSize() const { return Input::ScreenSize(); }
  // The field's part of the screen, between the side panels and below the top bar. Presses outside
  // it and outside the panels are ignored.
  Rect ViewRect() const {
    Vec2 s = ScreenSize();
    return {{kLeftWidth, 0}, {s.x - kRightWidth, s.y - kTopBar}};
  }
  Rect PaletteRect() const {
    Vec2 s = ScreenSize();
    // The palette takes the upper 55 per cent of the left column and the tree the lower 45.
    // TreeRect works out the same split, and the two must agree or the panels would overlap.
    float split = (s.y - kTopBar) * 0.45f;
    return {{0, split}, {kLeftWidth, s.y - kTopBar}};
  }
  Rect TreeRect() const {
    Vec2 s = ScreenSize();
    float split = (s.y - kTopBar) * 0.45f;
    return {{0, 0}, {kLeftWidth, split}};
  }
  Rect InspectorRect() const {
    Vec2 s = ScreenSize();
    return {{s.x - kRightWidth, 0}, {s.x, s.y - kTopBar}};
  }

  void ApplyCamera() {
    if (host::Camera* cam = host::Camera::MainOf(host_)) cam->object().transform().SetPosition({camX_, camY_, camZ_});
  }
  Vec2 ToWorld(Vec2 screen) const {
    host::Camera* cam = host::Camera::MainOf(host_);
    if (!cam) return screen;
    // Picks the point on the plane z = 0, where positions are edited. Without a camera the input
    // comes back unchanged, here and in ToScreen.
    host::Vec3 w = cam->ScreenToWorld(screen, 0);
    return {w.x, w.y};
  }
  Vec2 ToScreen(Vec2 world) const {
    host::Camera* cam = host::Camera::MainOf(host_);
    if (!cam) return world;
    host::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  Vec2 Snapped(Vec2 w) const { return grid_ ? Vec2{Snap(w.x, gridStep_), Snap(w.y, gridStep_)} : w; }

  // ---- changes ----
  void Do(Command c) {
    if (c.Empty()) return;
    // Copied out before the command is moved into the history.
    std::string label = c.label;
    if (history_.Do(doc_, std::move(c))) {
      rebuild_ = true;
      confirmSave_ = false;
      status_ = label;
    }
  }

  void RefreshInspector() {
    lines_.clear();
    // The inspector shows exactly one object. With none or several selected both the lines and the
    // model are emptied, so no line can point into an old model.
    if (selection_.size() != 1) {
      model_ = {};
      return;
    }
    model_ = Inspect(doc_, content_, scene_.problems(), selection_[0]);
    lines_.push_back({InspectorLine::Kind::Title, -1, -1, selection_[0]});
    for (const std::string& p : model_.objectProblems) lines_.push_back({InspectorLine::Kind::Problem, -1, -1, p});
    for (std::size_t i = 0; i < model_.header.size(); ++i) {
      // Header and Field lines carry indices and no text. The value is looked up in the model when
      // drawn or pressed, and a problem gets a line of its own right below.
      lines_.push_back({InspectorLine::Kind::Header, -1, static_cast<int>(i), {}});
      if (!model_.header[i].problem.empty()) lines_.push_back({InspectorLine::Kind::Problem, -1, -1, model_.header[i].problem});
    }
    for (std::size_t c = 0; c < model_.components.size(); ++c) {
      lines_.push_back({InspectorLine::Kind::ComponentTitle, static_cast<int>(c), -1, model_.components[c].type});
      const auto& fields = model_.components[c].fields;
      for (std::size_t f = 0; f < fields.size(); ++f) {
        lines_.push_back({InspectorLine::Kind::Field, static_cast<int>(c), static_cast<int>(f), {}});
        if (!fields[f].problem.empty()) lines_.push_back({InspectorLine::Kind::Problem, -1, -1, fields[f].problem});
      }
    }
    // An object made from a template gets no line for adding components.
    if (!doc_.At(selection_[0]) || !doc_.At(selection_[0])->contains("template"))
      lines_.push_back({InspectorLine::Kind::AddComponent, -1, -1, "+ Add component"});
  }

  const FieldRow* RowOf(const InspectorLine& l) const {
    // The pointer leads into model_, so it holds only until RefreshInspector fills the model
    // again.
    if (l.kind == InspectorLine::Kind::Header) return &model_.header[l.field];
    if (l.kind == InspectorLine::Kind::Field) return &model_.components[l.component].fields[l.field];
    return nullptr;
  }

  // Writes a value to the row a line shows.
  void SetRow(const InspectorLine& l, std::optional<Json> value) {
    if (l.kind == InspectorLine::Kind::Header) {
      // An absent value is passed on as it is; the editor uses it to take a field out of the
      // document, as when a text is emptied.
      Do(SetHeader(doc_, model_.object, model_.header[l.field].name, std::move(value)));
    } else if (l.kind == InspectorLine::Kind::Field) {
      const ComponentRows& c = model_.components[l.component];
      Do(SetField(doc_, c.place, c.fields[l.field].name, std::move(value)));
    }
  }

  // ---- layout shared by input and drawing ----
  int CellCount(const FieldRow& r) const {
    // Drawing and pressing both divide a row by this count, so a new kind of field needs its
    // number of cells here to be clickable where it is drawn.
    switch (r.kind) {
      case FieldKind::Vec2: return 2;
      case FieldKind::Vec3: return 3;
      case FieldKind::Color: return 4;
      case FieldKind::List:
      case FieldKind::Calls: return 3;  // the count, "+" and "-"
      default: return 1;
    }
  }
  Rect LineRect(int i) const {
    // The line at inspectorScroll_ sits at the top. Lines scrolled past get a place above the
    // panel, so callers have to test whether a line is visible.
    Rect r = InspectorRect();
    float top = r.hi.y - 6 - static_cast<float>(i - inspectorScroll_) * kRowHeight;
    return {{r.lo.x + 4, top - kRowHeight + 1}, {r.hi.x - 4, top}};
  }
  Rect CellRect(int line, int cell, int cells) const {
    Rect r = LineRect(line);
    // The name takes the left 42 per cent of the row and the cells share the rest, each 2 pixels
    // short so that a gap shows between neighbours.
    float x0 = r.lo.x + r.Width() * 0.42f;
    float w = (r.hi.x - x0) / static_cast<float>(cells);
    return {{x0 + w * static_cast<float>(cell), r.lo.y}, {x0 + w * static_cast<float>(cell + 1) - 2, r.hi.y}};
  }
  Rect PaletteRow(int i) const {
    Rect r = PaletteRect();
    // The 26 pixels keep the first row clear of the panel's heading, which is 24 high. A row
    // scrolled past by one ends 6 below the panel's top, inside the heading, and is neither drawn
    // nor clickable.
    float top = r.hi.y - 26 - static_cast<float>(i - paletteScroll_) * kRowHeight;
    return {{r.lo.x + 4, top - kRowHeight + 1}, {r.hi.x - 4, top}};
  }
  Rect TreeRow(int i) const {
    Rect r = TreeRect();
    float top = r.hi.y - 26 - static_cast<float>(i - treeScroll_) * kRowHeight;
    return {{r.lo.x + 4, top - kRowHeight + 1}, {r.hi.x - 4, top}};
  }
  bool PopupVisible(int i) const { return i >= popup_.scroll && i < popup_.scroll + popup_.rows; }
  Rect PopupRow(int i) const {
    // Only meaningful for visible choices: the first one shown hangs directly below popup_.at, the
    // next a row lower.
    float k = static_cast<float>(i - popup_.scroll);
    return {{popup_.at.x, popup_.at.y - (k + 1) * kRowHeight}, {popup_.at.x + 240, popup_.at.y - k * kRowHeight}};
  }
  void Layout() { entries_ = ListObjects(doc_.json()); }

  // ---- keys ----
  void HandleKeys() {
    const bool ctrl = Input::KeyHeld(Key::Ctrl), shift = Input::KeyHeld(Key::Shift);
    // Typing takes the whole keyboard, or a typed letter such as R or G would also rotate the
    // selection or switch the grid.
    if (typing_) {
      HandleTyping();
      return;
    }
    if (popup_.open) {
      // The furthest scroll that still fills the list: 50 choices with 34 rows stop at 16. A list
      // that fits whole gives 0 and does not scroll.
      int last = std::max(0, static_cast<int>(popup_.choices.size()) - popup_.rows);
      if (Input::KeyPressed(Key::WheelDown) || Input::KeyPressed(Key::Down)) popup_.scroll = std::min(last, popup_.scroll + 3);
      if (Input::KeyPressed(Key::WheelUp) || Input::KeyPressed(Key::Up)) popup_.scroll = std::max(0, popup_.scroll - 3);
      if (Input::KeyPressed(Key::Escape)) popup_.open = false;
      return;
    }
    if (Input::KeyPressed(Key::Escape)) {
      if (popup_.open) popup_.open = false;
      else if (mode_ == Mode::Fence) fencePosts_.clear(), fenceGaps_.clear(), mode_ = Mode::Select;
      else if (mode_ == Mode::Place) mode_ = Mode::Select;
      else selection_.clear(), RefreshInspector();
      status_ = "";
    }
    if (ctrl && Input::KeyPressed(Key::Z)) {
      // An undo changes the document without going through Do, so the rebuild is asked for here.
      if (history_.Undo(doc_)) rebuild_ = true, status_ = history_.LastLabel();
    }
    if (ctrl && Input::KeyPressed(Key::Y)) {
      if (history_.Redo(doc_)) rebuild_ = true, status_ = history_.LastLabel();
    }
    if (ctrl && Input::KeyPressed(Key::S)) Save();
    if (ctrl && Input::KeyPressed(Key::D) && !selection_.empty()) {
      // The copies land two grid steps to the right and two down, 1 m each way, so they do not
      // hide the originals.
      Command c = Duplicate(doc_, selection_, {gridStep_ * 2, -gridStep_ * 2});
      std::vector<std::string> copies;
      // Read before the command is moved away: each change's pointer names the place of a new
      // copy, and these become the selection.
      for (auto& ch : c.changes) copies.push_back(ch.pointer);
      Do(std::move(c));
      selection_ = copies;
    }
    if (Input::KeyPressed(Key::Delete) && !selection_.empty()) {
      Do(Delete(doc_, selection_));
      // The selection holds JSON pointers, and after a delete they would name nothing, or the
      // objects that moved up into the freed places.
      selection_.clear();
    }
    if (Input::KeyPressed(Key::R) && !selection_.empty()) Do(RotateBy(doc_, selection_, shift ? -15.0f : 15.0f));
    if (shift && !selection_.empty() && (Input::KeyPressed(Key::Plus) || Input::KeyPressed(Key::Minus)))
      Do(ScaleBy(doc_, selection_, Input::KeyPressed(Key::Plus) ? 1.1f : 1 / 1.1f));
    // Each press takes 15 per cent off the distance, so -20 becomes -17, and minus divides by the
    // same factor to return. The limits of -3 and -400 keep the camera in front of the field. With
    // shift held plus and minus scale the selection instead.
    if (!shift && (Input::KeyPressed(Key::Plus) || Input::KeyPressed(Key::WheelUp))) camZ_ = std::min(-3.0f, camZ_ * 0.85f);
    if (!shift && (Input::KeyPressed(Key::Minus) || Input::KeyPressed(Key::WheelDown))) camZ_ = std::max(-400.0f, camZ_ / 0.85f);
    if (Input::KeyPressed(Key::G)) grid_ = !grid_, status_ = grid_ ? "Grid on: positions snap to half metres" : "Grid off";
    // F starts a fence line afresh; Enter lays it and goes back to selecting.
    if (Input::KeyPressed(Key::F)) {
      mode_ = Mode::Fence;
      fencePosts_.clear();
      fenceGaps_.clear();
      gapNext_ = false;
      status_ = "Fence: click post to post; shift-click (or Space, then click) leaves a gap; Enter lays it";
    }
    // The first post has no span leading to it, so a gap can be asked for only once a post stands.
    if (mode_ == Mode::Fence && Input::KeyPressed(Key::Space) && !fencePosts_.empty()) {
      gapNext_ = !gapNext_;
      status_ = gapNext_ ? "The span to the next post stays open" : "The span to the next post is fenced";
    }
    if (mode_ == Mode::Fence && Input::KeyPressed(Key::Enter)) {
      LayFenceNow();
      mode_ = Mode::Select;
    }
    if (Input::KeyPressed(Key::F5)) StartPlay();
    if (Input::KeyPressed(Key::F6)) StartProbe();
    // Ctrl is left out because S and D are also panning keys: Ctrl+S or Ctrl+D would shift the
    // view.
    if (!ctrl) {
      // Panning speed follows the zoom, so a key press moves the view by the same share.
      float step = -camZ_ * 0.02f;
      Vec2 dir{};
      if (Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::A)) dir.x -= 1;
      if (Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::D)) dir.x += 1;
      if (Input::KeyHeld(Key::Up) || Input::KeyHeld(Key::W)) dir.y += 1;
      if (Input::KeyHeld(Key::Down) || Input::KeyHeld(Key::S)) dir.y -= 1;
      camX_ += dir.x * step;
      camY_ += dir.y * step;
    }
  }

  void HandleTyping() {
    // Only what a number needs. In a script without typed text these keys serve number fields,
    // while free text takes typed text alone.
    static const std::pair<Key, char> keys[] = {
        {Key::Digit0, '0'}, {Key::Digit1, '1'}, {Key::Digit2, '2'}, {Key::Digit3, '3'}, {Key::Digit4, '4'},
        {Key::Digit5, '5'}, {Key::Digit6, '6'}, {Key::Digit7, '7'}, {Key::Digit8, '8'}, {Key::Digit9, '9'},
        {Key::Period, '.'}, {Key::Minus, '-'}};
    // The keyboard's typed text when there is some (a window); the number keys otherwise, so
    // that scripts can type numbers too. A key is never read twice.
    std::string text = Input::TypedText();
    if (!text.empty()) typed_ += text;
    else if (!typingText_)
      for (auto [k, c] : keys)
        if (Input::KeyPressed(k)) typed_ += c;
    if (Input::KeyPressed(Key::Backspace) && !typed_.empty()) {
      // Whole characters: UTF-8 continuation bytes go with the byte that leads them.
      while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0x80) typed_.pop_back();
      if (!typed_.empty()) typed_.pop_back();
    }
    if (Input::KeyPressed(Key::Escape)) typing_ = false;
    if (Input::KeyPressed(Key::Enter) && typingText_) {
      // An emptied text becomes an absent value, not an empty string.
      typing_ = false;
      // The line number is checked again because lines_ may have been rebuilt since typing began.
      if (editLine_ >= 0 && editLine_ < static_cast<int>(lines_.size())) SetRow(lines_[editLine_], typed_.empty() ? std::optional<Json>() : Json(typed_));
      return;
    }
    if (Input::KeyPressed(Key::Enter)) {
      typing_ = false;
      char* end = nullptr;
      // The whole text must be a number: for 1.5.2 strtod stops at the second point, end is not at
      // the text's end, and the field keeps its value.
      double v = std::strtod(typed_.c_str(), &end);
      if (!typed_.empty() && end && *end == '\0') CommitNumber(editLine_, editCell_, v);
      else status_ = "'" + typed_ + "' is not a number";
    }
  }

  void CommitNumber(int line, int cell, double v) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return;
    const InspectorLine& l = lines_[line];
    const FieldRow* r = RowOf(l);
    if (!r) return;
    // Works on a copy and writes the whole value back, so one cell of a vector is one undo step. A
    // short array is filled up with zeros first: [4] with 7 for cell 2 becomes [4, 0, 7].
    Json value = r->value;
    // Whole-number fields take the nearest whole number, halves away from zero, so 2.5 is stored
    // as 3.
    if (r->kind == FieldKind::Int) value = static_cast<int>(std::lround(v));
    else if (value.is_array()) {
      while (static_cast<int>(value.size()) <= cell) value.push_back(0);
      value[cell] = v;
    } else value = v;
    if (r->contract.hasMin && v < r->contract.min) status_ = r->name + " must be at least " + Json(r->contract.min).dump() + ": kept, and shown as a problem";
    SetRow(l, value);
  }

  // ---- the pointer ----
  void HandlePointer() {
    Vec2 p = Input::PointerPosition();
    // Panning is kept apart from the left button's drags: while it lasts the method returns early,
    // and neither Press nor Hold nor Release runs.
    if (Input::KeyPressed(Key::MouseMiddle)) drag_ = Drag::Pan, dragStart_ = p, camStart_ = {camX_, camY_};
    if (drag_ == Drag::Pan) {
      // Both points go through the same camera, so their difference does not depend on where the
      // camera has got to. Measuring from the start of the drag each time keeps errors from adding
      // up.
      Vec2 a = ToWorld(dragStart_), b = ToWorld(p);
      camX_ = camStart_.x - (b.x - a.x);
      camY_ = camStart_.y - (b.y - a.y);
      if (!Input::KeyHeld(Key::MouseMiddle)) drag_ = Drag::None;
      return;
    }
    if (Input::PointerPressedThisFrame()) Press(p);
    else if (Input::PointerHeld()) Hold(p);
    // Not an else: a quick click may be pressed and released within one frame, and then both must
    // run.
    if (Input::PointerReleasedThisFrame()) Release(p);
  }

  void Press(Vec2 p) {
    dragStart_ = p;
    // Cleared on each press and set by Hold once the pointer has gone more than 3 pixels. Release
    // uses it to tell a click from a drag.
    moved_ = false;
    // An open list takes the press first, wherever it falls, because it may cover the panels and
    // the view. A press beside it only closes it.
    if (popup_.open) {
      for (std::size_t i = 0; i < popup_.choices.size(); ++i)
        if (PopupVisible(static_cast<int>(i)))
        if (PopupRow(static_cast<int>(i)).Contains(p)) {
          // Taken out first: a pick may open the next list in its place.
          auto pick = std::move(popup_.pick);
          std::string choice = popup_.choices[i];
          popup_.open = false;
          pick(choice);
          return;
        }
      popup_.open = false;
      return;
    }
    if (PaletteRect().Contains(p)) return PressPalette(p);
    if (TreeRect().Contains(p)) return PressTree(p);
    if (InspectorRect().Contains(p)) return PressInspector(p);
    if (!ViewRect().Contains(p)) return;
    Vec2 w = ToWorld(p);
    if (mode_ == Mode::Place) {
      Place(Snapped(w));
      return;
    }
    if (mode_ == Mode::Fence) {
      // Both lists grow together, one flag a post, saying whether the span that ends at this post
      // is open. The flag goes in first, while fencePosts_ still lacks the new post, so the first
      // post gets false.
      fenceGaps_.push_back((Input::KeyHeld(Key::Shift) || gapNext_) && !fencePosts_.empty());
      gapNext_ = false;
      fencePosts_.push_back(Snapped(w));
      return;
    }
    // Tested before picking, since an object may lie under the handle at the selection's corner.
    if (!selection_.empty() && ScaleHandle().Contains(p)) {
      drag_ = Drag::Scale;
      return;
    }
    std::string hit = scene_.PickAt(w);
    const bool shift = Input::KeyHeld(Key::Shift);
    if (hit.empty()) {
      if (!shift) selection_.clear();
      // Starts from empty ground. Shift keeps what is selected, and Release adds what the box
      // holds.
      drag_ = Drag::Box;
    } else if (shift) {
      // Shift toggles the object and starts no drag, so a selection can be put together without
      // moving it.
      auto it = std::find(selection_.begin(), selection_.end(), hit);
      if (it == selection_.end()) selection_.push_back(hit);
      else selection_.erase(it);
    } else {
      // Pressing an object that is already selected keeps the whole selection, or a group could
      // not be dragged.
      if (std::find(selection_.begin(), selection_.end(), hit) == selection_.end()) selection_ = {hit};
      drag_ = Drag::Move;
      moveStart_.clear();
      // Kept in the selection's order: Hold and Release pair moveStart_[i] with selection_[i].
      for (const std::string& s : selection_) moveStart_.push_back(scene_.WorldPosition(s));
    }
    RefreshInspector();
  }

  void Hold(Vec2 p) {
    if (std::hypot(p.x - dragStart_.x, p.y - dragStart_.y) > 3) moved_ = true;
    if (drag_ == Drag::Move && moved_) {
      // Moves only the live objects, as a preview. The document stays as it was until Release, so
      // a whole drag is one undo step.
      Vec2 a = ToWorld(dragStart_), b = ToWorld(p);
      for (std::size_t i = 0; i < selection_.size(); ++i)
        if (host::SceneObject* o = scene_.ObjectAt(selection_[i])) {
          // Each object is snapped by itself from where it started: with a half-metre grid, one at
          // 0.2 dragged by 1 m goes to 1.2 and snaps to 1.0.
          Vec2 to = Snapped({moveStart_[i].x + b.x - a.x, moveStart_[i].y + b.y - a.y});
          o->transform().SetPosition({to.x, to.y, o->transform().position().z});
        }
    }
    if (drag_ == Drag::Number && moved_) {
      // Dragging along a number: a tenth a pixel, whole steps for whole numbers.
      const FieldRow* r = editLine_ >= 0 && editLine_ < static_cast<int>(lines_.size()) ? RowOf(lines_[editLine_]) : nullptr;
      if (r) {
        // Pixels to value: 10 pixels are 2 for a whole number and 0.5 for any other. The change is
        // rounded to hundredths, so no long fractions appear.
        double per = r->kind == FieldKind::Int ? 0.2 : 0.05;
        dragValue_ = numberStart_ + std::round((p.x - dragStart_.x) * per * 100) / 100;
      }
    }
  }

  void Release(Vec2 p) {
    // The drag is over before its result is applied, whichever branch follows.
    Drag was = drag_;
    drag_ = Drag::None;
    if (was == Drag::Move && moved_) {
      std::vector<Point2> to;
      Vec2 a = ToWorld(dragStart_), b = ToWorld(p);
      for (std::size_t i = 0; i < selection_.size(); ++i) {
        Vec2 world = Snapped({moveStart_[i].x + b.x - a.x, moveStart_[i].y + b.y - a.y});
        // The document is given positions in the object's own terms, so the snapped world position
        // is converted before MoveTo writes it.
        Vec2 own = scene_.WorldToOwn(selection_[i], world);
        to.push_back({own.x, own.y});
      }
      Do(MoveTo(doc_, selection_, to));
    } else if (was == Drag::Box) {
      Vec2 a = ToWorld(dragStart_), b = ToWorld(p);
      if (moved_) {
        // The drag may run in any direction, so the corners are sorted first.
        WorldBox box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        for (const std::string& s : scene_.PickIn(box))
          if (std::find(selection_.begin(), selection_.end(), s) == selection_.end()) selection_.push_back(s);
        RefreshInspector();
      }
    } else if (was == Drag::Scale && moved_) {
      Vec2 c = SelectionCentre();
      Vec2 a = ToWorld(dragStart_), b = ToWorld(p);
      // The factor is how far the pointer ended from the selection's centre against where it
      // began: from 2 m to 3 m scales by 1.5. Distances under a millimetre are refused, as they
      // would divide by almost nothing or shrink the objects to almost nothing.
      float d0 = std::hypot(a.x - c.x, a.y - c.y), d1 = std::hypot(b.x - c.x, b.y - c.y);
      if (d0 > 1e-3f && d1 > 1e-3f) Do(ScaleBy(doc_, selection_, d1 / d0));
    } else if (was == Drag::Palette) {
      // A drag from the palette places one copy where it is let go. A plain click lets go over the
      // palette, places nothing here and leaves Place mode on for clicks in the field.
      if (ViewRect().Contains(p)) Place(Snapped(ToWorld(p)));
    } else if (was == Drag::TreeRow && moved_) {
      ReleaseTree(p);
    } else if (was == Drag::Number) {
      // A drag commits the value it reached; a click without movement opens the same cell for
      // typing.
      if (moved_) CommitNumber(editLine_, editCell_, dragValue_);
      else typing_ = true, typingText_ = false, typed_.clear(), status_ = "Type a number, then Enter";
    }
  }

  Vec2 SelectionCentre() const {
    WorldBox all = SelectionBox();
    return {(all.lo.x + all.hi.x) / 2, (all.lo.y + all.hi.y) / 2};
  }
  WorldBox SelectionBox() const {
    // Starts inside out, so the first object's box replaces it whole. With nothing selected it
    // stays that way, which is why ScaleHandle asks for a selection first.
    WorldBox all{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const std::string& s : selection_) {
      WorldBox b = scene_.BoxOf(s);
      all.lo.x = std::min(all.lo.x, b.lo.x), all.lo.y = std::min(all.lo.y, b.lo.y);
      all.hi.x = std::max(all.hi.x, b.hi.x), all.hi.y = std::max(all.hi.y, b.hi.y);
    }
    return all;
  }
  Rect ScaleHandle() const {
    if (selection_.empty()) return {};
    Vec2 corner = ToScreen(SelectionBox().hi);
    // A 12 pixel square on the box's upper right corner, the same size at any zoom.
    return {{corner.x - 6, corner.y - 6}, {corner.x + 6, corner.y + 6}};
  }

  void PressPalette(Vec2 p) {
    for (std::size_t i = 0; i < palette_.size(); ++i)
      if (PaletteRow(static_cast<int>(i)).Contains(p) && PaletteRow(static_cast<int>(i)).hi.y <= PaletteRect().hi.y - 24) {
        // Place copies this template for each click until Escape ends the mode.
        placeTemplate_ = palette_[i].path;
        mode_ = Mode::Place;
        drag_ = Drag::Palette;
        status_ = "Place " + palette_[i].name + ": click in the field (Escape stops)";
        return;
      }
    // The panel's top and bottom edges scroll it.
    if (p.y > PaletteRect().hi.y - 24) paletteScroll_ = std::max(0, paletteScroll_ - 3);
    else if (p.y < PaletteRect().lo.y + 20) paletteScroll_ = std::min(static_cast<int>(palette_.size()) - 1, paletteScroll_ + 3);
  }

  void PressTree(Vec2 p) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (TreeRow(static_cast<int>(i)).Contains(p) && TreeRow(static_cast<int>(i)).hi.y <= TreeRect().hi.y - 24) {
        const std::string& ptr = entries_[i].pointer;
        if (Input::KeyHeld(Key::Shift)) selection_.push_back(ptr);
        else selection_ = {ptr};
        // Remembered for Release, which reads a drag that ends on another row as a move to a new
        // parent.
        treeDragged_ = ptr;
        drag_ = Drag::TreeRow;
        RefreshInspector();
        return;
      }
    if (p.y > TreeRect().hi.y - 24) treeScroll_ = std::max(0, treeScroll_ - 5);
    else if (p.y < TreeRect().lo.y + 20) treeScroll_ = std::min(static_cast<int>(entries_.size()) - 1, treeScroll_ + 5);
  }

  void ReleaseTree(Vec2 p) {
    // Stays empty when the drop is in the tree panel but on no row, and Reparent is then given no
    // parent object. A drop outside the panel changes nothing.
    std::string target;
    bool onRow = false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (TreeRow(static_cast<int>(i)).Contains(p)) target = entries_[i].pointer, onRow = true;
    if (!onRow && !TreeRect().Contains(p)) return;
    if (target == treeDragged_) return;
    Command c = Reparent(doc_, treeDragged_, target);
    if (c.Empty()) {
      status_ = "An object cannot go inside itself";
      return;
    }
    Do(std::move(c));
    // The moved object has a new pointer and its old neighbours may have shifted, so the old
    // selection cannot be kept.
    selection_.clear();
    RefreshInspector();
  }

  void PressInspector(Vec2 p) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (!LineRect(static_cast<int>(i)).Contains(p)) continue;
      const InspectorLine& l = lines_[i];
      if (l.kind == InspectorLine::Kind::AddComponent) {
        OpenPopup(p, host::ComponentRegistry::Instance().Types(), [this](const std::string& t) { Do(AddComponent(doc_, model_.object, t)); });
        return;
      }
      if (l.kind == InspectorLine::Kind::ComponentTitle) {
        const ComponentRows& c = model_.components[l.component];
        Rect x = LineRect(static_cast<int>(i));
        // Only the last 22 pixels, where DrawInspector puts the x, remove the component. One that
        // comes from the template shows no x and cannot be removed here.
        if (!c.fromTemplate && p.x > x.hi.x - 22) Do(RemoveComponent(doc_, model_.object, c.place.index));
        return;
      }
      const FieldRow* r = RowOf(l);
      if (!r) return;
      int cells = CellCount(*r);
      for (int cell = 0; cell < cells; ++cell)
        if (CellRect(static_cast<int>(i), cell, cells).Contains(p)) PressCell(static_cast<int>(i), cell, p);
      return;
    }
    // The panel's top and bottom edges scroll it.
    if (p.y > InspectorRect().hi.y - 10) inspectorScroll_ = std::max(0, inspectorScroll_ - 5);
    else if (p.y < InspectorRect().lo.y + 20) inspectorScroll_ = std::min(static_cast<int>(lines_.size()) - 1, inspectorScroll_ + 5);
  }

  void PressCell(int line, int cell, Vec2 p) {
    // The line and the row are copied because the callbacks below may run frames later, when a
    // reference into lines_ or model_ could be dead.
    InspectorLine l = lines_[line];
    const FieldRow r = *RowOf(l);
    auto set = [this, l](std::optional<Json> v) { SetRow(l, std::move(v)); };
    switch (r.kind) {
      // A field with no value, or one that is not a boolean, counts as off, so the first click
      // turns it on.
      case FieldKind::Bool: set(!(r.value.is_boolean() && r.value.get<bool>())); return;
      case FieldKind::Int:
      case FieldKind::Float:
      case FieldKind::Vec2:
      case FieldKind::Vec3:
      case FieldKind::Color: {
        editLine_ = line;
        editCell_ = cell;
        drag_ = Drag::Number;
        // A cell past the end of a short array counts as 0. The number read here is where the drag
        // starts from.
        const Json& v = r.value.is_array() ? (cell < static_cast<int>(r.value.size()) ? r.value[cell] : Json(0)) : r.value;
        numberStart_ = v.is_number() ? v.get<double>() : 0;
        dragValue_ = numberStart_;
        return;
      }
      case FieldKind::Enum: OpenPopup(p, r.choices, [set](const std::string& c) { set(Json(c)); }); return;
      case FieldKind::ObjectRef: OpenPopup(p, ObjectIds(), [set](const std::string& c) { set(c == "(none)" ? Json() : Json(c)); }); return;
      case FieldKind::TemplateRef: OpenPopup(p, Templates(), [set](const std::string& c) { set(c == "(none)" ? Json() : Json(c)); }); return;
      case FieldKind::AssetRef: OpenPopup(p, Assets(), [set](const std::string& c) { set(c == "(none)" ? Json() : Json(c)); }); return;
      case FieldKind::Layers: OpenPopup(p, LayerNames(), [set, r](const std::string& c) {
          // Layers are a set: picking a listed name takes it out, another name adds it.
          Json v = r.value.is_array() ? r.value : Json::array();
          auto it = std::find(v.begin(), v.end(), c);
          if (it == v.end()) v.push_back(c);
          else v.erase(it);
          set(v);
        });
        return;
      case FieldKind::Text: {
        std::vector<std::string> choices = NameChoices(r);
        // No choices means that the name is not drawn from a known list.
        if (choices.empty()) {
          // A free text: typed in place, Enter keeps it, Escape drops it, empty removes it.
          editLine_ = line;
          editCell_ = 0;
          typing_ = typingText_ = true;
          typed_ = r.value.is_string() ? r.value.get<std::string>() : "";
          status_ = "Type the text, then Enter";
          return;
        }
        OpenPopup(p, choices, [set](const std::string& c) { set(c == "(none)" ? Json() : Json(c)); });
        return;
      }
      case FieldKind::Calls:
        if (cell == 0) {
          PickCall(p, l, r);
          return;
        }
        [[fallthrough]];
      case FieldKind::List: {
        Json v = r.value.is_array() ? r.value : Json::array();
        // Plus repeats the last item, which is a fair start for the next one; an empty list gets a
        // null and a list of calls an empty object. Minus drops the last item.
        if (cell == 1) v.push_back(r.kind == FieldKind::Calls ? Json::object() : v.empty() ? Json() : v.back());
        else if (cell == 2 && !v.empty()) v.erase(v.size() - 1);
        else return;
        set(v);
        return;
      }
      default: return;
    }
  }

  // A wired call is picked in three lists: the object, one of its components, a method of it.
  // The pick replaces the last call, or adds the first.
  void PickCall(Vec2 at, InspectorLine line, FieldRow row) {
    std::vector<std::string> ids = ObjectIds();
    // Drops the leading (none), as a call needs an object.
    ids.erase(ids.begin());
    if (ids.empty()) {
      status_ = "Give the object to call an id first (placed copies have one)";
      return;
    }
    // Each pick opens the next list at the same place. Press closes the old list and takes its
    // callback out before calling it, so the new list is not overwritten. The values picked so far
    // travel in the captures, by copy.
    OpenPopup(at, ids, [this, at, line, row](const std::string& object) {
      // ObjectIds puts a # before each id, and substr(1) takes it off again for the comparison.
      std::vector<std::string> types = ComponentTypesOf(object.substr(1));
      OpenPopup(at, types, [this, at, line, row, object](const std::string& type) {
        OpenPopup(at, MethodsOf(type), [this, line, row, object, type](const std::string& method) {
          Json calls = row.value.is_array() ? row.value : Json::array();
          Json call = Json::object();
          call["object"] = object;
          call["component"] = type;
          call["method"] = method;
          if (calls.empty()) calls.push_back(call);
          else calls[calls.size() - 1] = call;
          SetRow(line, calls);
        });
      });
    });
  }
  std::vector<std::string> ComponentTypesOf(const std::string& id) const {
    std::vector<std::string> out;
    for (const ObjectEntry& e : entries_) {
      const Json* o = doc_.At(e.pointer);
      if (!o || o->value("id", "") != id) continue;
      // Components written on the object itself win; the template is read only when the object has
      // none of its own.
      const Json* comps = o->contains("components") ? &(*o)["components"] : nullptr;
      std::shared_ptr<const nlohmann::json> tree;
      if (!comps && o->contains("template")) {
        std::string error;
        tree = content_.GetTemplate((*o)["template"].get<std::string>(), error);
        if (tree && tree->contains("components"))
          for (const auto& c : (*tree)["components"]) out.push_back(c.value("type", ""));
      } else if (comps) {
        for (const auto& c : *comps) out.push_back(c.value("type", ""));
      }
    }
    return out;
  }
  // Makes a component just to have it describe itself to a visitor that writes down method names.
  // A name described more than once is listed once.
  static std::vector<std::string> MethodsOf(const std::string& type) {
    struct Lister : host::NullFieldVisitor {
      using host::NullFieldVisitor::Field;
      using host::NullFieldVisitor::Method;
      std::vector<std::string> names;
      void Method(const char* name, host::ArgKind, const std::function<void(const host::CallArg&)>&) override {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
    } lister;
    if (auto c = host::ComponentRegistry::Instance().Create(type)) c->Describe(lister);
    return lister.names;
  }

  std::vector<std::string> NameChoices(const FieldRow& r) const {
    std::vector<std::string> out;
    host::NameKind k = r.contract.names;
    // These two header rows are known by their names, whatever kind their contract gives.
    if (r.name == "tag") k = host::NameKind::Tag;
    if (r.name == "layer") k = host::NameKind::Layer;
    const auto& project = content_.project();
    switch (k) {
      case host::NameKind::Scene: out = project.sceneNames; break;
      case host::NameKind::Tag: out = project.tags; break;
      case host::NameKind::Layer: out = LayerNames(); break;
      case host::NameKind::Art: out = FilesUnder(content_.root(), "art", ".json"); break;
      case host::NameKind::Object:
        for (const ObjectEntry& e : entries_)
          if (!e.name.empty()) out.push_back(e.name);
        break;
      default: return {};
    }
    out.insert(out.begin(), "(none)");
    return out;
  }
  std::vector<std::string> LayerNames() const {
    std::vector<std::string> out;
    for (const std::string& l : content_.project().layers)
      if (!l.empty()) out.push_back(l);
    return out;
  }
  std::vector<std::string> ObjectIds() const {
    // Only objects with a text id can be referred to; the others are left out.
    std::vector<std::string> out{"(none)"};
    for (const ObjectEntry& e : entries_)
      if (const Json* o = doc_.At(e.pointer); o && o->contains("id") && (*o)["id"].is_string()) out.push_back("#" + (*o)["id"].get<std::string>());
    return out;
  }
  std::vector<std::string> Templates() const {
    std::vector<std::string> out{"(none)"};
    for (const PaletteEntry& e : palette_) out.push_back(e.path);
    return out;
  }
  std::vector<std::string> Assets() const {
    std::vector<std::string> out = FilesUnder(content_.root(), "assets", ".json");
    out.insert(out.begin(), "(none)");
    return out;
  }

  void OpenPopup(Vec2 at, std::vector<std::string> choices, std::function<void(const std::string&)> pick) {
    popup_.choices = std::move(choices);
    popup_.pick = std::move(pick);
    popup_.scroll = 0;
    // Kept on the screen: a long list shows what fits, and the wheel or the arrows scroll it.
    Vec2 screen = ScreenSize();
    // At least one row, and no more than the screen holds less 40 pixels: 720 high gives 34.
    popup_.rows = std::max(1, std::min(static_cast<int>(popup_.choices.size()), static_cast<int>((screen.y - 40) / kRowHeight)));
    float height = static_cast<float>(popup_.rows) * kRowHeight;
    Vec2 s = ScreenSize();
    // The rows are 240 wide and hang down from this point, so x is held back from the right edge
    // and y is raised until the last row still ends 4 pixels above the bottom.
    popup_.at = {std::min(at.x, s.x - 244), std::max(at.y, height + 4)};
    popup_.open = true;
  }

  // A copy of the palette's template; a pen is wired to the level's counter on the screen, as
  // every shipped level's pen is.
  void Place(Vec2 at) {
    Command c = PlaceTemplate(doc_, placeTemplate_, ToPoint(at));
    std::string added = AddedObject(c);
    std::string error;
    auto tree = content_.GetTemplate(placeTemplate_, error);
    bool pen = false;
    if (tree && tree->contains("components"))
      for (const auto& comp : (*tree)["components"]) pen = pen || comp.value("type", "") == "SheepsInsideCorral";
    std::string ui;
    // Looks for the level's screen object by its template path. If several have an id, the last
    // one is used.
    for (const ObjectEntry& e : entries_)
      if (e.templatePath == "templates/level_ui.json")
        if (const Json* o = doc_.At(e.pointer); o && o->contains("id")) ui = (*o)["id"].get<std::string>();
    if (pen && !ui.empty() && !added.empty() && c.changes.back().after) {
      // The command is altered before it is applied, so undo takes back the copy and its wiring in
      // one step.
      Json& copy = *c.changes.back().after;
      copy["override"]["SheepsInsideCorral"]["corralText"] = "#" + ui + "/MainCanvas/Corral progress/Count";
      copy["override"]["SheepsInsideCorral"]["corralImage"] = "#" + ui + "/MainCanvas/Corral progress/Circle";
    }
    Do(std::move(c));
  }

  void LayFenceNow() {
    // A fence needs two posts. With fewer nothing is laid, but the marks are cleared all the same.
    if (fencePosts_.size() >= 2) {
      std::vector<Point2> posts;
      for (Vec2 v : fencePosts_) posts.push_back({v.x, v.y});
      // A gap is asked for on the post that ends the open span.
      std::vector<bool> gapAfter;
      // The first post's flag is skipped, as no span ends there. Posts 0, 1 and 2 with flags no,
      // yes, no give yes, no: the first span is open and the second fenced.
      for (std::size_t i = 1; i < fenceGaps_.size(); ++i) gapAfter.push_back(fenceGaps_[i]);
      Do(LayFence(doc_, "templates/fence.json", posts, gapAfter));
    }
    fencePosts_.clear();
    fenceGaps_.clear();
  }

  // ---- saving, playing, probing ----
  // What `flockwork check` says of the scene as it is now: the whole checker, over the content
  // with the edited scene in place, keeping the lines about this scene's file.
  std::vector<host::ContentProblem> CheckNow() {
    std::string error;
    fs::path overlay = MakeOverlayContent(content_.root(), sceneFile_, doc_.Text(), error, "check");
    // A failed overlay is reported as a problem, so Save stops and asks as it does for the
    // checker's own findings.
    if (overlay.empty()) return {{sceneFile_, "", "cannot be checked: " + error}};
    // Lines the content had before this scene's edits are not the scene's to answer for.
    if (!baseline_) {
      // Taken once, at the first check, and kept for the session. Checking the whole content a
      // second time on each save would double the wait.
      baseline_.emplace();
      for (auto& p : host::CheckContent(content_.root())) baseline_->insert(p.Text());
    }
    std::vector<host::ContentProblem> mine;
    for (auto& p : host::CheckContent(overlay))
      if (!baseline_->count(p.Text())) mine.push_back(p);
    std::error_code ec;
    // The overlay was written for this one check, so it goes again; failing to remove it is not
    // treated as an error.
    fs::remove_all(overlay, ec);
    return mine;
  }

  void Save() {
    std::vector<host::ContentProblem> problems = CheckNow();
    // The first try with problems only warns. A second one goes through, unless Do has applied a
    // change in between, which clears confirmSave_ and brings the warning back.
    if (!problems.empty() && !confirmSave_) {
      confirmSave_ = true;
      status_ = "The checker finds " + std::to_string(problems.size()) + " problem(s): " + problems.front().pointer + ": " +
                problems.front().message + ". Ctrl+S again saves anyway.";
      return;
    }
    confirmSave_ = false;
    // Done before writing, because it also puts the record's path into the document that is about
    // to be saved.
    if (isNew_) RegisterNewLevel();
    fs::path file = content_.root() / sceneFile_;
    if (std::string why = doc_.Write(file); !why.empty()) {
      status_ = "Not saved: " + why;
      // isNew_ stays set here, so the next save registers the level again. That does no harm: an
      // existing record is kept and a scene already listed is not added twice.
      return;
    }
    doc_.MarkSaved();
    isNew_ = false;
    status_ = "Saved " + sceneFile_;
    host::Log::Info("Saved " + file.string());
  }

  // A new level joins the project's scenes and gets a level record of its own.
  void RegisterNewLevel() {
    std::string record = "assets/levels/" + Lower(sceneName_) + ".json";
    fs::path recordFile = content_.root() / record;
    // An existing record is never overwritten, so values set by hand in it survive.
    if (!fs::exists(recordFile)) {
      Json level = Json::object();
      level["type"] = "Level";
      level["currentSceneName"] = sceneName_;
      level["rewardAmount"] = 3;
      level["LevelName"] = sceneName_;
      level["Title"] = sceneName_;
      level["result"] = -1;
      level["Available"] = true;
      host::WriteFileWhole(recordFile, WriteFresh(level));
    }
    std::string error;
    if (auto project = SceneDocument::Read(content_.root() / "project.json", error)) {
      Json& scenes = project->json()["scenes"];
      // Keeps the scene from being listed twice, and the project file is written only when
      // something was added.
      if (std::find(scenes.begin(), scenes.end(), sceneFile_) == scenes.end()) {
        scenes.push_back(sceneFile_);
        project->Write(content_.root() / "project.json");
      }
    }
    for (const ObjectEntry& e : ListObjects(doc_.json())) {
      const Json* o = doc_.At(e.pointer);
      if (!o || !o->contains("components")) continue;
      const Json& comps = (*o)["components"];
      for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].value("type", "") == "GameManager")
          history_.Do(doc_, SetField(doc_, {e.pointer, static_cast<int>(i), "GameManager"}, "LevelData", record));
    }
  }

  void StartPlay() {
    mode_ = Mode::Play;
    // The level is started by the next AfterFrame, between frames, and not from inside the input
    // handling of the current one.
    rebuild_ = true;
    popup_.open = false;
    status_ = "";
  }

  void StartProbe() {
    std::string error;
    // The autopilot plays a copy of the content with the edited scene in it, so unsaved changes
    // are tried out and the designer's files are not written.
    fs::path overlay = MakeOverlayContent(content_.root(), sceneFile_, doc_.Text(), error);
    if (overlay.empty()) {
      status_ = "Cannot run the autopilot: " + error;
      return;
    }
    fs::path binary = binary_;
    if (binary.empty()) {
      char self[4096] = {};
      // readlink does not end the text with a zero; the path's length is taken from its result.
      // /proc/self/exe is Linux's link to the running program, used when no binary was set.
      ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
      if (n <= 0) {
        status_ = "Cannot find the game's program to run the autopilot";
        return;
      }
      binary = std::string(self, static_cast<std::size_t>(n));
    }
    probe_.Start(binary, overlay, sceneName_);
    status_ = "Can it be won? The autopilot plays 10 seeds in the background...";
  }

  // ---- drawing ----
  void DrawWorldOverlay(host::Painter& p) {
    Rect view = ViewRect();
    if (grid_) {
      Vec2 a = ToWorld(view.lo), b = ToWorld(view.hi);
      // Doubles the spacing until at most 120 steps span the view: 100 m at half a metre would be
      // 200, so the lines stand 1 m apart.
      float step = gridStep_;
      while ((b.x - a.x) / step > 120) step *= 2;
      // Starts from a multiple of the step, so the lines stay fixed to the world while the view
      // pans. Multiples of 5 m are drawn brighter.
      for (float x = Snap(a.x, step); x <= b.x; x += step)
        Line(p, ToScreen({x, a.y}), ToScreen({x, b.y}), {1, 1, 1, std::fabs(std::fmod(x, 5.0f)) < 1e-3f ? 0.28f : 0.12f}, 1);
      for (float y = Snap(a.y, step); y <= b.y; y += step)
        Line(p, ToScreen({a.x, y}), ToScreen({b.x, y}), {1, 1, 1, std::fabs(std::fmod(y, 5.0f)) < 1e-3f ? 0.28f : 0.12f}, 1);
    }
    // Where the autopilot's sheep stood still: half-metre cells, redder the longer.
    if (probe_.started()) {
      std::map<std::pair<int, int>, int> cells;
      // floor and not a cast, so cells keep their size across zero: a sheep at (1.3, -0.2) falls
      // in cell (2, -1), which covers 1.0 to 1.5 by -0.5 to 0. The runs of all seeds are added up.
      for (const ProbeRun& r : probe_.runs())
        for (auto [x, y] : r.stuck) ++cells[{static_cast<int>(std::floor(x * 2)), static_cast<int>(std::floor(y * 2))}];
      for (auto& [c, count] : cells) {
        Vec2 lo = ToScreen({c.first / 2.0f, c.second / 2.0f}), hi = ToScreen({(c.first + 1) / 2.0f, (c.second + 1) / 2.0f});
        // Each count adds 0.04 to the opacity, up to 0.75, which is reached at 16.
        Fill(p, {lo, hi}, {1, 0.15f, 0.1f, std::min(0.75f, 0.12f + 0.04f * static_cast<float>(count))});
      }
    }
    for (const std::string& s : selection_) {
      WorldBox b = scene_.BoxOf(s);
      Outline(p, {ToScreen(b.lo), ToScreen(b.hi)}, colors::kSelect, 2);
    }
    if (!selection_.empty()) Fill(p, ScaleHandle(), colors::kAccent);
    if (drag_ == Drag::Box && moved_) Outline(p, {Min(dragStart_, Input::PointerPosition()), Max(dragStart_, Input::PointerPosition())}, colors::kAccent, 1);
    if (mode_ == Mode::Fence) {
      for (std::size_t i = 0; i < fencePosts_.size(); ++i) {
        Vec2 s = ToScreen(fencePosts_[i]);
        Fill(p, {{s.x - 4, s.y - 4}, {s.x + 4, s.y + 4}}, colors::kAccent);
        // A post's flag speaks of the span that leads to it, so an open span is simply not drawn.
        if (i > 0 && !fenceGaps_[i]) Line(p, ToScreen(fencePosts_[i - 1]), s, colors::kAccent, 3);
      }
      if (!fencePosts_.empty() && !gapNext_) Line(p, ToScreen(fencePosts_.back()), Input::PointerPosition(), {1, 1, 1, 0.5f}, 1);
    }
  }
  static Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

  void DrawTopBar(host::Painter& p) {
    Vec2 s = ScreenSize();
    Rect bar{{0, s.y - kTopBar}, s};
    Fill(p, bar, colors::kPanel);
    std::string mode = mode_ == Mode::Place ? "PLACE" : mode_ == Mode::Fence ? "FENCE" : "SELECT";
    std::string title = sceneFile_ + (doc_.Changed() ? " *" : "") + "   " + mode + (grid_ ? "   grid" : "");
    Label(p, title, {{bar.lo.x + 6, bar.lo.y}, {bar.lo.x + 420, bar.hi.y}}, colors::kText, 14, true);
    // The status keeps to its room: what does not fit is cut with an ellipsis.
    Rect room{{bar.lo.x + 420, bar.lo.y}, {bar.hi.x - 330, bar.hi.y}};
    // Reckons 7.2 pixels a character. The floor of 8 pays for the three dots: without it fits - 3
    // could wrap below zero on a narrow window.
    std::size_t fits = static_cast<std::size_t>(std::max(8.0f, room.Width() / 7.2f));
    std::string status = status_.size() > fits ? status_.substr(0, fits - 3) + "..." : status_;
    Label(p, status, room, confirmSave_ ? colors::kProblem : colors::kDim, 13);
    Rect probe{{bar.hi.x - 326, bar.lo.y + 5}, {bar.hi.x - 6, bar.hi.y - 5}};
    if (probe_.started()) {
      Fill(p, probe, colors::kRow);
      // No runs yet would divide by zero, so the bar starts empty.
      float share = probe_.total() ? static_cast<float>(probe_.done()) / static_cast<float>(probe_.total()) : 0;
      Fill(p, {probe.lo, {probe.lo.x + probe.Width() * share, probe.hi.y}}, probe_.running() ? colors::kSelect : colors::kGood);
      char text[160];
      if (probe_.running()) std::snprintf(text, sizeof text, "Can it be won? %d/%d runs", probe_.done(), probe_.total());
      else std::snprintf(text, sizeof text, "Won %d/%d  median %.1f s  worst %.1f s", probe_.Wins(), probe_.total(), probe_.MedianWinSeconds(), probe_.WorstSeconds());
      Label(p, text, probe, {0.05f, 0.05f, 0.05f, 1}, 13, true);
    } else {
      Label(p, "F5 play   F6 can it be won?   Ctrl+S save", probe, colors::kDim, 12, false, host::TextAnchor::MiddleRight);
    }
  }

  void DrawPalette(host::Painter& p) {
    Rect r = PaletteRect();
    Fill(p, r, colors::kPanel);
    Label(p, "Palette", {{r.lo.x, r.hi.y - 24}, r.hi}, colors::kAccent, 14, true);
    std::string kind;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      Rect row = PaletteRow(static_cast<int>(i));
      // Rows under the heading or past the bottom are skipped whole, since the panel does not clip
      // what is drawn in it.
      if (row.hi.y > r.hi.y - 24 || row.lo.y < r.lo.y) continue;
      bool hot = mode_ == Mode::Place && placeTemplate_ == palette_[i].path;
      Fill(p, row, hot ? colors::kRowHot : colors::kRow);
      // Each template by its own picture: its first sprite's art, drawn small.
      Rect chip{{row.lo.x + 2, row.lo.y + 2}, {row.lo.x + row.Height() - 2, row.hi.y - 2}};
      DrawChip(p, chip, palette_[i]);
      Label(p, palette_[i].name, {{chip.hi.x + 2, row.lo.y}, {row.hi.x - 90, row.hi.y}}, colors::kText, 13);
      // The kind is written where it changes from the row drawn before. kind starts empty and
      // follows drawn rows only, so the topmost visible row names its kind even in the middle of a
      // group.
      if (palette_[i].kind != kind) Label(p, palette_[i].kind, {{row.hi.x - 110, row.lo.y}, row.hi}, colors::kDim, 11, false, host::TextAnchor::MiddleRight);
      kind = palette_[i].kind;
    }
  }

  // The template's own picture: its first sprite's vector art fitted into the chip, else its
  // kind's colour and initial.
  void DrawChip(host::Painter& p, Rect chip, const PaletteEntry& e) {
    const host::VectorArt* art = e.picture.empty() || !host::IsVectorArtPath(e.picture) ? nullptr : host::LoadVectorArt(e.picture);
    // Art without an extent is turned away here, as the scale divides by its width and height.
    if (art && !art->mesh.Empty() && art->max.x > art->min.x && art->max.y > art->min.y) {
      Fill(p, chip, {0.30f, 0.52f, 0.27f, 1});
      // The smaller of the two ratios keeps the art's proportions and fits it both ways, with a
      // tenth left as a border.
      float scale = std::min(chip.Width() / (art->max.x - art->min.x), chip.Height() / (art->max.y - art->min.y)) * 0.9f;
      Vec2 mid{(chip.lo.x + chip.hi.x) / 2, (chip.lo.y + chip.hi.y) / 2};
      Vec2 artMid{(art->min.x + art->max.x) / 2, (art->min.y + art->max.y) / 2};
      // The vertices are copied because they are moved next, and the loaded art must keep its own
      // coordinates.
      chipMesh_.vertices = art->mesh.vertices;
      chipMesh_.indices = art->mesh.indices;
      for (host::PaintVertex& v : chipMesh_.vertices)
        v.position = {mid.x + (v.position.x - artMid.x) * scale, mid.y + (v.position.y - artMid.y) * scale};
      p.Triangles(chipMesh_.vertices, chipMesh_.indices);
      return;
    }
    auto it = chipColor_.find(e.kind);
    host::Color c = it != chipColor_.end() ? it->second : host::Color{0.6f, 0.6f, 0.6f, 1};
    Fill(p, chip, c);
    Label(p, e.name.substr(0, 1), chip, {0.05f, 0.05f, 0.05f, 1}, 12, true, host::TextAnchor::MiddleCenter);
  }

  void DrawTree(host::Painter& p) {
    Rect r = TreeRect();
    Fill(p, r, colors::kPanel);
    Label(p, "Scene", {{r.lo.x, r.hi.y - 24}, r.hi}, colors::kAccent, 14, true);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Rect row = TreeRow(static_cast<int>(i));
      if (row.hi.y > r.hi.y - 24 || row.lo.y < r.lo.y) continue;
      bool selected = std::find(selection_.begin(), selection_.end(), entries_[i].pointer) != selection_.end();
      Fill(p, row, selected ? colors::kRowHot : colors::kRow);
      const ObjectEntry& e = entries_[i];
      std::string text = e.name.empty() ? "(object)" : e.name;
      if (!e.tag.empty()) text += "  [" + e.tag + "]";
      float indent = 10.0f * static_cast<float>(e.depth);
      Label(p, text, {{row.lo.x + indent, row.lo.y}, row.hi}, e.templatePath.empty() ? colors::kText : colors::kSelect, 12);
    }
  }

  void DrawInspector(host::Painter& p) {
    Rect r = InspectorRect();
    Fill(p, r, colors::kPanel);
    if (lines_.empty()) {
      Label(p, selection_.empty() ? "Select an object to see its fields" : std::to_string(selection_.size()) + " objects selected",
            {{r.lo.x, r.hi.y - 30}, {r.hi.x, r.hi.y - 6}}, colors::kDim, 13);
      return;
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      Rect row = LineRect(static_cast<int>(i));
      if (row.hi.y > r.hi.y || row.lo.y < r.lo.y) continue;
      const InspectorLine& l = lines_[i];
      switch (l.kind) {
        case InspectorLine::Kind::Title: Label(p, l.text, row, colors::kAccent, 13, true); break;
        case InspectorLine::Kind::Problem:
          Label(p, "! " + l.text, {{row.lo.x + 12, row.lo.y}, row.hi}, colors::kProblem, 12);
          break;
        case InspectorLine::Kind::ComponentTitle: {
          Fill(p, row, colors::kRowHot);
          bool copy = model_.components[l.component].fromTemplate;
          Label(p, l.text + (copy ? "  (from the template)" : ""), row, colors::kText, 13, true);
          if (!copy) Label(p, "x", {{row.hi.x - 22, row.lo.y}, row.hi}, colors::kProblem, 13, true, host::TextAnchor::MiddleCenter);
          break;
        }
        case InspectorLine::Kind::AddComponent: Fill(p, row, colors::kRow), Label(p, l.text, row, colors::kGood, 13); break;
        // Header and Field are the kinds left over, and RowOf is not null for them, so it can be
        // dereferenced.
        default: DrawFieldLine(p, static_cast<int>(i), *RowOf(l)); break;
      }
    }
  }

  void DrawFieldLine(host::Painter& p, int line, const FieldRow& r) {
    Rect row = LineRect(line);
    // A problem outranks the rest; otherwise bright and bold means the field is set and dim means
    // it is not.
    host::Color name = !r.problem.empty() ? colors::kProblem : r.set ? colors::kText : colors::kDim;
    std::string label = r.name + (r.contract.required ? " *" : "");
    Label(p, label, {row.lo, {row.lo.x + row.Width() * 0.42f, row.hi.y}}, name, 12, r.set);
    int cells = CellCount(r);
    for (int c = 0; c < cells; ++c) {
      Rect cell = CellRect(line, c, cells);
      Fill(p, cell, colors::kRow);
      std::string text;
      bool editing = editLine_ == line && editCell_ == c;
      // The order matters: the text being typed comes first, then the value under a drag, and only
      // then what the document holds. Neither of the first two is in the document yet.
      if (editing && typing_) text = typed_ + "_";
      else if (editing && drag_ == Drag::Number && moved_) text = Json(dragValue_).dump();
      else if (r.kind == FieldKind::List || r.kind == FieldKind::Calls) text = c == 0 ? ValueText(r) : c == 1 ? "+" : "-";
      else if (r.value.is_array() && cells > 1) text = c < static_cast<int>(r.value.size()) ? NumberText(r.value[c]) : "";
      else if (r.kind == FieldKind::Bool) text = r.value.is_boolean() && r.value.get<bool>() ? "[x]" : "[ ]";
      else text = ValueText(r);
      if (r.kind == FieldKind::List && c == 0) text = r.value.is_array() ? std::to_string(r.value.size()) + " items" : "0 items";
      Label(p, text, cell, editing && typing_ ? colors::kAccent : colors::kText, 12, false,
            cells > 1 ? host::TextAnchor::MiddleCenter : host::TextAnchor::MiddleLeft);
    }
  }

  void DrawPopup(host::Painter& p) {
    for (std::size_t i = 0; i < popup_.choices.size(); ++i) {
      if (!PopupVisible(static_cast<int>(i))) continue;
      Rect row = PopupRow(static_cast<int>(i));
      Fill(p, row, row.Contains(Input::PointerPosition()) ? colors::kRowHot : host::Color{0.1f, 0.11f, 0.13f, 0.98f});
      Label(p, popup_.choices[i], row, colors::kText, 12);
    }
  }

  // Press and the panel handlers choose the drag and Release resolves it, except for Pan, which
  // HandlePointer begins and ends itself.
  enum class Drag { None, Move, Box, Pan, Scale, Palette, TreeRow, Number };

  game::GameSession& session_;
  host::Host& host_;
  host::ContentLibrary& content_;
  host::Painter* painter_ = nullptr;
  SceneDocument doc_;
  CommandHistory history_;
  EditorScene scene_;
  std::string sceneName_, sceneFile_;
  bool isNew_ = false;
  Mode mode_ = Mode::Select;
  // rebuild_ is the request that AfterFrame answers; whatever changes the document or the mode
  // outside Do has to set it.
  bool rebuild_ = false, cameraSet_ = false, confirmSave_ = false, grid_ = true;
  float gridStep_ = 0.5f;
  float camX_ = 0, camY_ = 0, camZ_ = -20;
  Vec2 camStart_{};
  // JSON pointers to the selected objects. They count places in lists, so a delete or a move to
  // another parent makes them stale and the selection is cleared or replaced.
  std::vector<std::string> selection_;
  std::vector<ObjectEntry> entries_;
  std::vector<PaletteEntry> palette_;
  std::string placeTemplate_, treeDragged_;
  std::vector<Vec2> fencePosts_;
  // As long as fencePosts_ at all times: the two are filled and cleared together.
  std::vector<bool> fenceGaps_;
  bool gapNext_ = false;
  Drag drag_ = Drag::None;
  Vec2 dragStart_{};
  bool moved_ = false;
  std::vector<Vec2> moveStart_;
  InspectorModel model_;
  std::vector<InspectorLine> lines_;
  // The inspector cell being dragged or typed into, by line and column. It is set when a cell is
  // pressed and read when the edit ends.
  int editLine_ = -1, editCell_ = 0;
  double numberStart_ = 0, dragValue_ = 0;
  bool typing_ = false, typingText_ = false;
  // Holds nothing until the first check fills it, which is not the same as content without
  // problems: that is an empty set.
  std::optional<std::set<std::string>> baseline_;
  std::string typed_;
  Popup popup_;
  int paletteScroll_ = 0, treeScroll_ = 0, inspectorScroll_ = 0;
  std::string status_;
  WinProbe probe_;
  fs::path binary_;
  // A buffer kept between frames, so that drawing the chips need not allocate anew each time.
  host::Mesh chipMesh_;
  std::map<std::string, host::Color> chipColor_ = {{"Animals", {0.95f, 0.93f, 0.85f, 1}},
                                                   {"Fences and pens", {0.72f, 0.52f, 0.32f, 1}},
                                                   {"Mechanisms", {0.55f, 0.62f, 0.75f, 1}},
                                                   {"People", {0.92f, 0.62f, 0.45f, 1}},
                                                   {"Screens", {0.6f, 0.5f, 0.8f, 1}},
                                                   {"Scenery", {0.45f, 0.72f, 0.38f, 1}}};

  // EditorSession reads the document, the status and the probe directly.
  friend class EditorSession;

 public:
  Vec2 TreeRowCentre(const std::string& name) const {
    // entries_ is filled by Layout during a frame's input, so a frame must have run first. The
    // first object with the name wins, and an unknown name gives (0, 0).
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].name == name) {
        Rect c = TreeRow(static_cast<int>(i));
        return {(c.lo.x + c.hi.x) / 2, (c.lo.y + c.hi.y) / 2};
      }
    return {};
  }
  Vec2 InspectorLineCentre(const std::string& text) const {
    // Matches only lines with text of their own, such as titles, problems and component types;
    // Header and Field lines have none and are found by InspectorValueCentre.
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (lines_[i].text == text) {
        Rect c = LineRect(static_cast<int>(i));
        return {(c.lo.x + c.hi.x) / 2, (c.lo.y + c.hi.y) / 2};
      }
    return {};
  }
  // A choice of the open list, scrolled into view as a person would scroll to it.
  Vec2 ChoiceCentre(const std::string& text) {
    for (std::size_t i = 0; popup_.open && i < popup_.choices.size(); ++i)
      if (popup_.choices[i] == text) {
        // A choice out of view becomes the first row, as far as the list can scroll: choice 40 of
        // 50 with 34 rows gives 16, which shows 16 to 49.
        if (!PopupVisible(static_cast<int>(i))) popup_.scroll = std::min(static_cast<int>(i), std::max(0, static_cast<int>(popup_.choices.size()) - popup_.rows));
        Rect c = PopupRow(static_cast<int>(i));
        return {(c.lo.x + c.hi.x) / 2, (c.lo.y + c.hi.y) / 2};
      }
    return {};
  }
  Vec2 InspectorValueCentre(const std::string& field) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (const FieldRow* r = RowOf(lines_[i]); r && r->name == field) {
        // The middle of the first cell, which for a vector is x and for a list the count.
        Rect c = CellRect(static_cast<int>(i), 0, CellCount(*r));
        return {(c.lo.x + c.hi.x) / 2, (c.lo.y + c.hi.y) / 2};
      }
    return {};
  }
  Vec2 PaletteRowCentre(const std::string& path) {
    for (std::size_t i = 0; i < palette_.size(); ++i)
      if (palette_[i].path == path) {
        // The 30 pixels allow for the heading. A row out of view is scrolled to the middle: with
        // 20 rows visible, row 30 sets the scroll to 20.
        int visible = static_cast<int>((PaletteRect().Height() - 30) / kRowHeight);
        if (static_cast<int>(i) < paletteScroll_ || static_cast<int>(i) >= paletteScroll_ + visible)
          paletteScroll_ = std::max(0, static_cast<int>(i) - visible / 2);
        Rect r = PaletteRow(static_cast<int>(i));
        return {(r.lo.x + r.hi.x) / 2, (r.lo.y + r.hi.y) / 2};
      }
    return {};
  }
};

namespace {

// The scene's file: a scene of project.json by name, or a new one in scenes/.
bool FindScene(const host::ContentLibrary& content, const std::string& scene, std::string& file, std::string& name) {
  const auto& project = content.project();
  // Either the scene's name or its path will do.
  for (std::size_t i = 0; i < project.sceneNames.size(); ++i)
    if (project.sceneNames[i] == scene || project.scenePaths[i] == scene) {
      file = project.scenePaths[i];
      name = project.sceneNames[i];
      return true;
    }
  // For a scene the project does not list: Level9 becomes scenes/Level9.json, while a text with a
  // slash is taken as the path and its stem as the name.
  name = fs::path(scene).stem().string();
  file = scene.find('/') != std::string::npos ? scene : "scenes/" + name + ".json";
  return false;
}

}  // namespace

struct EditorSession::Parts {
  fs::path scratch;
  std::unique_ptr<game::GameSession> session;
  bool realTime = false;
  // When the previous frame began; read only when frames follow the real clock.
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

EditorSession::EditorSession(const EditOptions& options) : parts_(std::make_unique<Parts>()) {
  // The editor's own play and probe runs never touch the player's files.
  parts_->scratch = fs::temp_directory_path() / ("flockwork_editor_" + std::to_string(getpid()));
  fs::create_directories(parts_->scratch / "data");
  fs::create_directories(parts_->scratch / "config");
  game::SessionOptions so;
  so.content = options.content;
  so.dataDir = parts_->scratch / "data";
  so.configDir = parts_->scratch / "config";
  so.seed = 1;
  so.display = options.display;
  parts_->session = std::make_unique<game::GameSession>(so);
  game::GameSession& session = *parts_->session;
  host::Presentation* presentation = session.presentation();
  if (!presentation) {
    // From here app_ stays null, and Step returns false.
    error_ = "no display";
    return;
  }
  std::string file, name;
  bool known = FindScene(session.content(), options.scene, file, name);
  std::optional<SceneDocument> doc;
  bool isNew = false;
  // A scene the project lists is always read, so a listed file that is missing ends in an error
  // and does not turn into a new level.
  if (known || fs::exists(options.content / file)) {
    doc = SceneDocument::Read(options.content / file, error_);
  } else {
    // A new level starts from the editor's skeleton: grass, camera and manager, farmer, screens.
    auto skeleton = SceneDocument::Read(options.content / "editor/new_level.json", error_);
    if (skeleton) {
      doc = SceneDocument::New(options.content / file, skeleton->json()["objects"]);
      isNew = true;
    }
  }
  if (!doc) return;
  host::Host& host = session.host();
  // The host owns the app from here on; app_ is only a pointer into it and ends with the session.
  app_ = host.AddSystem(std::make_unique<EditorApp>(session, std::move(*doc), name, file, isNew));
  app_->SetPainter(presentation->painter());
  app_->SetBinary(options.binary);
  if (options.script) host::Input::PlayScript(*options.script);
  // A script gets the fixed step it is given, so that it plays the same each time; only a window
  // without one follows the clock.
  parts_->realTime = options.display.mode == host::DisplayOptions::Mode::Window && !options.script;
  // Builds the scene before the first frame, so that frame already has a camera and objects.
  app_->AfterFrame();
}

EditorSession::~EditorSession() {
  // The probe is stopped while the app still exists: resetting the session destroys the host and
  // the app with it. The scratch folder goes last, when nothing of the session uses it any more.
  if (app_) app_->probe_.Stop();
  parts_->session.reset();
  std::error_code ec;
  fs::remove_all(parts_->scratch, ec);
}

bool EditorSession::Step(float dt) {
  host::Presentation* presentation = parts_->session->presentation();
  // app_ is asked first because without a display presentation is null and must not be used.
  if (!app_ || !presentation->PumpEvents()) return false;
  if (parts_->realTime) {
    auto now = std::chrono::steady_clock::now();
    // Held between 1 and 100 ms, so a window that was dragged or stalled does not come back with
    // one huge step.
    dt = std::clamp(std::chrono::duration<float>(now - parts_->last).count(), 0.001f, 0.1f);
    parts_->last = now;
  }
  host::Host& host = parts_->session->host();
  host.Frame(dt);
  presentation->Present();
  // Changes made by this frame's input are shown from here on, so the picture just presented still
  // has the scene from before them.
  app_->AfterFrame();
  return !host.quitRequested();
}

bool EditorSession::WriteScreenshot(const std::string& png) {
  // The last frame again, so the picture shows the document as it is now.
  Step();
  return parts_->session->presentation()->WriteScreenshot(png);
}

// These go through app_ unchecked, so they may be called only on a session that opened without an
// error.
Vec2 EditorSession::PaletteRow(const std::string& templatePath) { return app_->PaletteRowCentre(templatePath); }
Vec2 EditorSession::ScreenOf(Vec2 world) const { return app_->ToScreen(world); }
Vec2 EditorSession::InspectorValue(const std::string& field) const { return app_->InspectorValueCentre(field); }
Vec2 EditorSession::InspectorLineNamed(const std::string& text) const { return app_->InspectorLineCentre(text); }
Vec2 EditorSession::TreeRow(const std::string& name) const { return app_->TreeRowCentre(name); }
Vec2 EditorSession::Choice(const std::string& text) { return app_->ChoiceCentre(text); }
const SceneDocument& EditorSession::document() const { return app_->doc_; }
const std::string& EditorSession::status() const { return app_->status_; }
const host::Problems& EditorSession::problems() const { return app_->scene_.problems(); }
bool EditorSession::probeRunning() const { return app_->probe_.running(); }
int EditorSession::probeWins() const { return app_->probe_.Wins(); }
int EditorSession::probeRuns() const { return app_->probe_.done(); }

int RunEditor(const EditOptions& options) {
  EditorSession editor(options);
  if (!editor.ok()) {
    std::fprintf(stderr, "flockwork edit: %s\n", editor.error().c_str());
    return 1;
  }
  std::uint64_t lastFrame = 0;
  // Finds the last frame the script names. Events without a frame number do not count towards it.
  if (options.script)
    for (const host::InputEvent& e : options.script->events)
      if (e.frame) lastFrame = std::max(lastFrame, *e.frame);
  double t = 0;
  // Time is counted in sixtieths of a second, one a frame, whatever the clock says: 0.05 s is
  // three frames, and the 1e-9 keeps rounding from adding a fourth. Without a time limit a script
  // runs two frames past its last event, so its effect is built and drawn. With neither, the loop
  // ends when Step says so.
  for (std::uint64_t frame = 0;; ++frame) {
    if (options.seconds && t + 1e-9 >= *options.seconds) break;
    if (options.script && !options.seconds && frame > lastFrame + 2) break;
    if (!editor.Step()) break;
    t += 1.0 / 60.0;
  }
  if (!options.screenshot.empty() && !editor.WriteScreenshot(options.screenshot)) return 1;
  return 0;
}

// Reads a document and writes it out again without an edit. A file that cannot be read stops it
// before anything is written, and either failure returns 1 with the reason on stderr.
int Resave(const fs::path& in, const fs::path& out) {
  std::string error;
  auto doc = SceneDocument::Read(in, error);
  if (!doc) {
    std::fprintf(stderr, "flockwork edit: %s\n", error.c_str());
    return 1;
  }
  if (std::string why = doc->Write(out); !why.empty()) {
    std::fprintf(stderr, "flockwork edit: %s: %s\n", out.string().c_str(), why.c_str());
    return 1;
  }
  return 0;
}

}  // namespace editor
