/*
 * Turns the members of a JSON object into typed fields and writes such fields back as JSON. When
 * reading, a Field call looks its member up through Member, checks its shape and limits, and then
 * assigns the field; a member that fails is reported under its JSON pointer and reading goes on,
 * so one pass can report several mistakes. Names, layers, assets, templates and object references
 * are resolved by the RefResolver. Member also remembers the names asked for, which is why
 * ReportUnknown has to come after the fields. The writer leaves the form of references to Encode.
 */
#include "host/content/json_fields.h"

#include <cmath>
#include <limits>
#include <utility>

#include "host/core/asset.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"
#include "host/core/wired_calls.h"

namespace host {

using nlohmann::json;

static const char* KindName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a truth value";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "something else";
  }
}

// Reads the number as a double first, because a value such as 1e39 is finite there but beyond the
// largest float, about 3.4e38. The value must already be known to be a JSON number, as get<double>
// throws on other types.
bool FitsFloat(const json& number) {
  const double d = number.get<double>();
  return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

JsonFieldReader::JsonFieldReader(const json& object, std::string file, std::string pointer, RefResolver& resolver,
                                 Problems& problems)
    : object_(object), file_(std::move(file)), pointer_(std::move(pointer)), resolver_(resolver), problems_(problems) {}

// A null result tells the caller to leave the field as it is. The name goes into seen_ before the
// lookup, so a field with a bad value still counts as known to ReportUnknown. A JSON null in a
// field that is not required is returned as it is, and the caller decides whether it takes null.
const json* JsonFieldReader::Member(const char* name) {
  seen_.insert(name);
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(name);
  const bool required = contract().required && checkRequired_;
  if (it == object_.end()) {
    if (required) Bad(Ptr(name), "is missing; it has no default and must be set");
    return nullptr;
  }
  if (it->is_null() && required) {
    Bad(Ptr(name), "must be set (it may not be null)");
    return nullptr;
  }
  return &*it;
}

static std::string NumberText(double d) {
  std::string s = std::to_string(d);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

bool JsonFieldReader::MeetsMin(double value, const std::string& ptr) {
  if (!contract().hasMin || value >= contract().min) return true;
  Bad(ptr, "must be at least " + NumberText(contract().min));
  return false;
}

// An empty text passes unchecked, so a field that names something can be left blank; otherwise the
// resolver judges the text and its answer becomes the problem.
bool JsonFieldReader::NamesWhatItShould(const std::string& text, const std::string& ptr) {
  if (contract().names == NameKind::None || text.empty()) return true;
  std::string error = resolver_.CheckName(contract().names, text);
  if (error.empty()) return true;
  Bad(ptr, error);
  return false;
}

// Call it after the fields have been read: a member not yet asked for would be reported as
// unknown. allowed holds keys that are accepted without having been read here.
void JsonFieldReader::ReportUnknown(const std::set<std::string>& allowed) {
  if (!object_.is_object()) return;
  for (auto& [k, v] : object_.items())
    if (!seen_.count(k) && !allowed.count(k)) Bad(Ptr(k.c_str()), "is not a field of this type");
}

template <class T>
bool JsonFieldReader::ReadNumber(const json& j, const std::string& ptr, T& out) {
  if (!j.is_number()) {
    Bad(ptr, std::string("must be a number, not ") + KindName(j));
    return false;
  }
  if constexpr (std::is_integral_v<T>) {
    // Whole JSON numbers are taken as integers, so a 64-bit count keeps every digit.
    bool negative, fits;
    T value{};
    // The parser stores whole numbers without a minus sign as unsigned, so they are tested first;
    // is_number_integer is also true for them, and a signed 64-bit read would garble the largest
    // ones.
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      negative = false;
      fits = std::in_range<T>(u);
      value = static_cast<T>(u);
    } else if (j.is_number_integer()) {
      const auto i = j.get<std::int64_t>();
      negative = i < 0;
      fits = std::in_range<T>(i);
      value = static_cast<T>(i);
    } else {
      const double d = j.get<double>();
      if (d != std::floor(d)) {
        Bad(ptr, "must be a whole number");
        return false;
      }
      negative = d < 0;
      // The upper bound is 2 to the power of digits and is exclusive. For a 32-bit int that is
      // 2147483648, so 2147483647.0 passes and 2147483648.0 fails. Comparing with max() as a
      // double would go wrong for 64-bit types, where it rounds up to a value that does not fit.
      fits = d >= static_cast<double>(std::numeric_limits<T>::min()) && d < std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (fits) value = static_cast<T>(d);
    }
    // Tested before fits, so that -1 in an unsigned field is told apart from a number that is
    // merely too large.
    if (negative && std::is_unsigned_v<T>) {
      Bad(ptr, "must be a whole number of at least 0");
      return false;
    }
    if (!fits) {
      Bad(ptr, "is out of range");
      return false;
    }
    out = value;
  } else {
    if (std::is_same_v<T, float> ? !FitsFloat(j) : !std::isfinite(j.get<double>())) {
      Bad(ptr, "is out of range");
      return false;
    }
    out = j.get<T>();
  }
  return true;
}

// out must have room for maxN floats. On success the first j.size() of them are written and the
// rest keep what the caller put there; on failure none is touched.
bool JsonFieldReader::ReadVec(const json& j, const std::string& ptr, float* out, int minN, int maxN) {
  if (!j.is_array() || static_cast<int>(j.size()) < minN || static_cast<int>(j.size()) > maxN) {
    Bad(ptr, "must be an array of " + std::to_string(minN) + (minN == maxN ? "" : " to " + std::to_string(maxN)) +
                 " numbers");
    return false;
  }
  // The elements are checked before the first one is stored, so a bad third number cannot leave a
  // half-changed vector.
  for (std::size_t i = 0; i < j.size(); ++i)
    if (!j[i].is_number() || !FitsFloat(j[i])) {
      Bad(ptr + "/" + std::to_string(i), j[i].is_number() ? "is out of range" : "must be a number");
      return false;
    }
  for (std::size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
  return true;
}

void JsonFieldReader::Field(const char* name, bool& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_boolean()) return Bad(Ptr(name), std::string("must be true or false, not ") + KindName(*j));
  v = j->get<bool>();
}

template <class T>
void JsonFieldReader::ReadScalar(const char* name, T& v) {
  // Reading into a copy keeps v intact when the number is valid but below the minimum.
  T read = v;
  if (const json* j = Member(name); j && ReadNumber(*j, Ptr(name), read) && MeetsMin(static_cast<double>(read), Ptr(name)))
    v = read;
}

void JsonFieldReader::Field(const char* name, int& v) { ReadScalar(name, v); }
void JsonFieldReader::Field(const char* name, float& v) { ReadScalar(name, v); }
void JsonFieldReader::Field(const char* name, std::uint64_t& v) { ReadScalar(name, v); }
void JsonFieldReader::Field(const char* name, double& v) { ReadScalar(name, v); }

void JsonFieldReader::Field(const char* name, std::string& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_string()) return Bad(Ptr(name), std::string("must be a string, not ") + KindName(*j));
  if (NamesWhatItShould(j->get<std::string>(), Ptr(name))) v = j->get<std::string>();
}

void JsonFieldReader::Field(const char* name, Vec2& v) {
  const json* j = Member(name);
  float f[2] = {v.x, v.y};
  if (j && ReadVec(*j, Ptr(name), f, 2, 2)) v = {f[0], f[1]};
}

void JsonFieldReader::Field(const char* name, Vec3& v) {
  const json* j = Member(name);
  float f[3] = {v.x, v.y, 0};
  // Two numbers set z to 0 instead of keeping the default: [1, 2] over (5, 5, 5) gives (1, 2, 0).
  if (j && ReadVec(*j, Ptr(name), f, 2, 3)) v = {f[0], f[1], j->size() == 3 ? f[2] : 0.0f};
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void JsonFieldReader::Field(const char* name, Color& v) {
  const json* j = Member(name);
  if (!j) return;
  if (j->is_string()) {
    std::string s = j->get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      bool ok = true;
      // Takes two digits at a time after the '#'. "#FF8000" gives 1, 128/255 or about 0.5, and 0,
      // and alpha stays at its initial 1 because there is no fourth pair. The length test above
      // means each pair is complete.
      for (std::size_t i = 1, k = 0; i + 1 < s.size() + 1 && i < s.size(); i += 2, ++k) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) ok = false;
        else c[k] = (hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = {c[0], c[1], c[2], c[3]};
        return;
      }
    }
    return Bad(Ptr(name), "must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] with values 0..1");
  }
  // The array form needs three or four numbers; with three, alpha becomes 1 whatever the field
  // held before.
  float f[4] = {v.r, v.g, v.b, 1};
  if (ReadVec(*j, Ptr(name), f, 3, 4)) v = {f[0], f[1], f[2], j->size() == 4 ? f[3] : 1.0f};
}

void JsonFieldReader::Field(const char* name, LayerMask& v) {
  const json* j = Member(name);
  if (!j) return;
  if (j->is_number_unsigned() || (j->is_number_integer() && j->get<long long>() >= 0)) {
    v.value = static_cast<std::uint32_t>(j->get<unsigned long long>());
    return;
  }
  if (!j->is_array()) return Bad(Ptr(name), "must be a list of layer names");
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < j->size(); ++i) {
    const json& e = (*j)[i];
    int layer = e.is_string() ? resolver_.LayerIndex(e.get<std::string>()) : -1;
    if (layer < 0) return Bad(Ptr(name) + "/" + std::to_string(i), "must be a layer name of project.json");
    // Layers with indexes 0 and 3 give 1 | 8 = 9, and an empty list gives 0. The shift needs an
    // index below 32.
    bits |= 1u << layer;
  }
  v.value = bits;
}

void JsonFieldReader::Field(const char* name, std::vector<bool>& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_array()) return Bad(Ptr(name), "must be an array of true and false");
  // The list is filled aside and moved in at the end, so one bad entry drops the whole new list
  // and v keeps its old contents.
  std::vector<bool> out(j->size());
  for (std::size_t i = 0; i < j->size(); ++i) {
    const json& e = (*j)[i];
    if (!e.is_boolean())
      return Bad(Ptr(name) + "/" + std::to_string(i), std::string("must be true or false, not ") + KindName(e));
    out[i] = e.get<bool>();
  }
  v = std::move(out);
}

template <class T>
void JsonFieldReader::ReadNumberList(const char* name, std::vector<T>& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_array()) return Bad(Ptr(name), std::is_integral_v<T> ? "must be an array of whole numbers" : "must be an array of numbers");
  std::vector<T> out(j->size());
  for (std::size_t i = 0; i < j->size(); ++i) {
    std::string ptr = Ptr(name) + "/" + std::to_string(i);
    if (!ReadNumber((*j)[i], ptr, out[i]) || !MeetsMin(out[i], ptr)) return;
  }
  v = std::move(out);
}

void JsonFieldReader::Field(const char* name, std::vector<int>& v) { ReadNumberList(name, v); }
void JsonFieldReader::Field(const char* name, std::vector<float>& v) { ReadNumberList(name, v); }

void JsonFieldReader::Field(const char* name, std::vector<std::string>& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_array()) return Bad(Ptr(name), "must be an array of strings");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < j->size(); ++i) {
    if (!(*j)[i].is_string()) return Bad(Ptr(name) + "/" + std::to_string(i), "must be a string");
    if (!NamesWhatItShould((*j)[i].get<std::string>(), Ptr(name) + "/" + std::to_string(i))) return;
    out.push_back((*j)[i].get<std::string>());
  }
  v = std::move(out);
}

void JsonFieldReader::Field(const char* name, std::vector<Vec3>& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_array()) return Bad(Ptr(name), "must be an array of points");
  std::vector<Vec3> out;
  for (std::size_t i = 0; i < j->size(); ++i) {
    // Reset for each point, so one given with two numbers gets z 0 and not the z of the point
    // before it.
    float f[3] = {0, 0, 0};
    if (!ReadVec((*j)[i], Ptr(name) + "/" + std::to_string(i), f, 2, 3)) return;
    out.push_back({f[0], f[1], f[2]});
  }
  v = std::move(out);
}

// Resolves a reference to an object of the file, written "#id", or to one handed in from outside,
// written "@k". A null is a valid answer: it returns true with out null. A false result means the
// problem has been reported already, so callers need not add their own.
bool JsonFieldReader::ReadObjectRef(const json& j, const std::string& ptr, Lifetime*& out) {
  out = nullptr;
  if (j.is_null()) return true;
  if (!j.is_string()) {
    Bad(ptr, std::string("must be an object reference \"#id\" or null, not ") + KindName(j));
    return false;
  }
  std::string s = j.get<std::string>();
  if (s.empty() || (s[0] != '#' && s[0] != '@')) {
    Bad(ptr, "must be an object reference \"#id\", not \"" + s + "\"");
    return false;
  }
  out = resolver_.ResolveObjectRef(s);
  if (!out) {
    Bad(ptr, "refers to \"" + s + "\", which is not an object of this file");
    return false;
  }
  return true;
}

void JsonFieldReader::Field(const char* name, Ref<SceneObject>& v) {
  const json* j = Member(name);
  if (!j) return;
  Lifetime* p = nullptr;
  // A null in the file clears the field, while a broken reference leaves it as it was. A target
  // that is not a SceneObject also ends up as null.
  if (ReadObjectRef(*j, Ptr(name), p)) v = dynamic_cast<SceneObject*>(p);
}

void JsonFieldReader::Field(const char* name, std::vector<Ref<SceneObject>>& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_array()) return Bad(Ptr(name), "must be an array of object references");
  std::vector<Ref<SceneObject>> out;
  for (std::size_t i = 0; i < j->size(); ++i) {
    Lifetime* p = nullptr;
    // A broken entry stays as a missing entry, so positions keep their meaning.
    ReadObjectRef((*j)[i], Ptr(name) + "/" + std::to_string(i), p);
    out.push_back(dynamic_cast<SceneObject*>(p));
  }
  v = std::move(out);
}

bool JsonFieldReader::ReadTemplate(const json& j, const std::string& ptr, TemplateRef& out) {
  if (j.is_null()) {
    out = {};
    return true;
  }
  if (!j.is_string()) {
    Bad(ptr, "must be a template path or \"#id\"");
    return false;
  }
  std::string error;
  // Resolved into a local so that a failed lookup, even one that filled part of it, leaves out
  // unchanged.
  TemplateRef t;
  if (!resolver_.ResolveTemplate(j.get<std::string>(), t, error)) {
    Bad(ptr, error);
    return false;
  }
  out = std::move(t);
  return true;
}

void JsonFieldReader::Field(const char* name, TemplateRef& v) {
  const json* j = Member(name);
  if (!j) return;
  TemplateRef t;
  if (ReadTemplate(*j, Ptr(name), t)) v = std::move(t);
}

void JsonFieldReader::Field(const char* name, std::vector<TemplateRef>& v) {
  const json* j = Member(name);
  if (!j) return;
  if (!j->is_array()) return Bad(Ptr(name), "must be an array of template paths or \"#id\"s");
  std::vector<TemplateRef> out(j->size());
  // A broken entry stays empty, so positions keep their meaning.
  for (std::size_t i = 0; i < j->size(); ++i) ReadTemplate((*j)[i], Ptr(name) + "/" + std::to_string(i), out[i]);
  v = std::move(out);
}

// Builds the list aside and replaces v even when some calls were bad. An entry lacking a usable
// object, component or method is skipped, so unlike in the reference lists, positions in the
// result can differ from those in the file.
void JsonFieldReader::Field(const char* name, WiredCalls& v) {
  const json* j = Member(name);
  if (!j) return;
  std::string base = Ptr(name);
  if (!j->is_array()) return Bad(base, "must be an array of calls");
  WiredCalls out;
  for (std::size_t i = 0; i < j->size(); ++i) {
    const json& c = (*j)[i];
    std::string ptr = base + "/" + std::to_string(i);
    if (!c.is_object()) {
      Bad(ptr, "must be an object with object, component, method and argument");
      continue;
    }
    WiredCall call;
    Lifetime* target = nullptr;
    // The key is tested first because [] on a const JSON object requires it to exist.
    // ReadObjectRef has reported its own failures, so just a missing key is reported below; a null
    // object drops the call without a problem.
    if (!c.contains("object") || !ReadObjectRef(c["object"], ptr + "/object", target) || !target) {
      if (!c.contains("object")) Bad(ptr + "/object", "is missing");
      continue;
    }
    call.object = dynamic_cast<SceneObject*>(target);
    if (!c.contains("component") || !c["component"].is_string()) {
      Bad(ptr + "/component", "must be a component type name");
      continue;
    }
    if (!c.contains("method") || !c["method"].is_string()) {
      Bad(ptr + "/method", "must be a method name");
      continue;
    }
    call.component = c["component"].get<std::string>();
    call.method = c["method"].get<std::string>();
    if (auto it = c.find("argument"); it != c.end()) {
      const json& a = *it;
      if (a.is_boolean()) {
        call.argument.kind = ArgKind::Bool;
        call.argument.b = a.get<bool>();
      }
      else if (a.is_number_integer()) {
        // This branch comes before is_number, which is true for integers too. The float is filled
        // as well, so an argument of 3 can also be read as 3.0.
        call.argument.kind = ArgKind::Int;
        call.argument.i = a.get<int>();
        call.argument.f = static_cast<float>(call.argument.i);
      } else if (a.is_number()) {
        call.argument.kind = ArgKind::Float;
        call.argument.f = a.get<float>();
      } else if (a.is_string()) {
        call.argument.kind = ArgKind::String;
        call.argument.s = a.get<std::string>();
      } else if (a.is_object() && a.contains("object")) {
        Lifetime* obj = nullptr;
        if (ReadObjectRef(a["object"], ptr + "/argument/object", obj)) {
          call.argument.kind = ArgKind::Object;
          call.argument.object = dynamic_cast<SceneObject*>(obj);
        }
      } else if (!a.is_null()) {
        Bad(ptr + "/argument", "must be null, true/false, a number, a string or {\"object\": \"#id\"}");
      }
    }
    // CheckWiredCall can set this to the kind of thing the argument must name; the text is then
    // checked through the resolver, provided the call itself was accepted.
    NameKind names = NameKind::None;
    if (std::string error = CheckWiredCall(call, &names); !error.empty()) Bad(ptr, error);
    else if (names != NameKind::None)
      if (std::string error = resolver_.CheckName(names, call.argument.s); !error.empty()) Bad(ptr + "/argument", error);
    out.calls.push_back(std::move(call));
  }
  v = std::move(out);
}

void JsonFieldReader::EnumField(const char* name, int& v, std::span<const char* const> names) {
  const json* j = Member(name);
  if (!j) return;
  if (j->is_string()) {
    std::string s = j->get<std::string>();
    // An empty string is refused here because it would match an unnamed entry.
    for (std::size_t i = 0; i < names.size(); ++i)
      if (!s.empty() && s == names[i]) {
        v = static_cast<int>(i);
        return;
      }
  } else if (j->is_number_integer()) {
    int i = j->get<int>();
    if (i >= 0 && i < static_cast<int>(names.size())) {
      v = i;
      return;
    }
  }
  // A table with unnamed entries (the layers) also takes the entry's number.
  std::string allowed;
  // With the entries A, an unnamed one and C, the message offers "A", "C" or a number 0..2.
  // Without gaps the number is not mentioned, though one in range is accepted.
  bool gaps = false;
  for (const char* n : names) {
    if (!*n) gaps = true;
    else allowed += (allowed.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  }
  if (gaps) allowed += " or a number 0.." + std::to_string(names.size() - 1);
  Bad(Ptr(name), "must be one of " + allowed);
}

// Fills a slot of component or asset references. slot.set returns false when the target is of the
// wrong type, which is how the type is checked without being known here.
void JsonFieldReader::ReadRefSlot(const char* name, RefSlot& slot, bool asset) {
  const json* j = Member(name);
  if (!j) return;
  std::string base = Ptr(name);
  auto readOne = [&](const json& e, const std::string& ptr, std::size_t i) {
    if (e.is_null()) {
      slot.set(i, nullptr);
      return;
    }
    if (asset) {
      if (!e.is_string()) return Bad(ptr, std::string("must be the path of a ") + slot.typeName + " asset");
      std::string error;
      Asset* a = resolver_.ResolveAsset(e.get<std::string>(), error);
      if (!a) return Bad(ptr, error);
      if (!slot.set(i, a))
        Bad(ptr, "names a " + std::string(a->TypeName()) + " asset where a " + slot.typeName + " is needed");
      return;
    }
    Lifetime* target = nullptr;
    if (!ReadObjectRef(e, ptr, target) || !target) return;
    // A "#id" names an object, not a component, so the object's components are offered in order
    // and the first one the slot accepts is taken.
    if (auto* obj = dynamic_cast<SceneObject*>(target)) {
      for (auto& c : obj->components())
        if (slot.set(i, c.get())) return;
      Bad(ptr, "refers to \"" + obj->name + "\", which has no " + slot.typeName);
      return;
    }
    // The target can be a component itself when it was handed in from outside the copied tree, as
    // with "@k"; it goes to the slot directly.
    if (!slot.set(i, target)) Bad(ptr, std::string("does not refer to a ") + slot.typeName);
  };
  if (slot.isList) {
    if (!j->is_array()) return Bad(base, "must be an array");
    // Resized before reading, so each entry lands at its own index and a broken one does not shift
    // those after it.
    slot.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) readOne((*j)[i], base + "/" + std::to_string(i), i);
  } else {
    readOne(*j, base, 0);
  }
}

void JsonFieldReader::ComponentRef(const char* name, RefSlot& slot) { ReadRefSlot(name, slot, false); }
void JsonFieldReader::AssetRef(const char* name, RefSlot& slot) { ReadRefSlot(name, slot, true); }

// ---- writer

void JsonFieldWriter::Field(const char* name, std::vector<Vec3>& v) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  // Three numbers are written even when z is 0, so the reader gets the point back in full.
  for (auto& p : v) a.push_back({p.x, p.y, p.z});
  out_[name] = a;
}

void JsonFieldWriter::Field(const char* name, Ref<SceneObject>& v) { out_[name] = Encode(v.get(), false); }

void JsonFieldWriter::Field(const char* name, std::vector<Ref<SceneObject>>& v) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (auto& r : v) a.push_back(Encode(r.get(), false));
  out_[name] = a;
}

// A live object goes first, then the path; an empty reference becomes null, which ReadTemplate
// reads back as empty.
nlohmann::ordered_json JsonFieldWriter::EncodeTemplate(const TemplateRef& t) {
  if (t.object) return Encode(t.object.get(), false);
  if (!t.path.empty()) return t.path;
  return nullptr;
}

void JsonFieldWriter::Field(const char* name, TemplateRef& v) { out_[name] = EncodeTemplate(v); }

void JsonFieldWriter::Field(const char* name, std::vector<TemplateRef>& v) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (auto& t : v) a.push_back(EncodeTemplate(t));
  out_[name] = a;
}

void JsonFieldWriter::Field(const char* name, WiredCalls& v) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (auto& c : v.calls) {
    nlohmann::ordered_json e;
    e["object"] = Encode(c.object.get(), false);
    e["component"] = c.component;
    e["method"] = c.method;
    switch (c.argument.kind) {
      // No argument key is written here, and the reader accepts a call without one.
      case ArgKind::None: break;
      case ArgKind::Bool: e["argument"] = c.argument.b; break;
      case ArgKind::Int: e["argument"] = c.argument.i; break;
      case ArgKind::Float: e["argument"] = c.argument.f; break;
      case ArgKind::String: e["argument"] = c.argument.s; break;
      // Wrapped in an object so that the reader can tell a reference from a string argument.
      case ArgKind::Object: e["argument"] = {{"object", Encode(c.argument.object.get(), false)}}; break;
    }
    a.push_back(e);
  }
  out_[name] = a;
}

void JsonFieldWriter::EnumField(const char* name, int& v, std::span<const char* const> names) {
  if (v >= 0 && v < static_cast<int>(names.size()) && *names[v]) out_[name] = names[v];
  else out_[name] = v;  // an entry without a name (an unnamed layer) goes by its number
}

void JsonFieldWriter::ComponentRef(const char* name, RefSlot& slot) {
  // A single slot is written as a bare value and a list as an array, matching the two shapes
  // ReadRefSlot expects.
  if (!slot.isList) {
    out_[name] = Encode(slot.get(0), false);
    return;
  }
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < slot.size(); ++i) a.push_back(Encode(slot.get(i), false));
  out_[name] = a;
}

void JsonFieldWriter::AssetRef(const char* name, RefSlot& slot) {
  if (!slot.isList) {
    out_[name] = Encode(slot.get(0), true);
    return;
  }
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  // true asks Encode for the asset form. Each entry is written, so indexes match on reading.
  for (std::size_t i = 0; i < slot.size(); ++i) a.push_back(Encode(slot.get(i), true));
  out_[name] = a;
}

}  // namespace host
