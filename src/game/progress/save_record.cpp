/*
 * Turns the progress record and the records it refers to into one JSON tree and back, driven by
 * the records' own Describe, so writing and reading share one list of fields. Writing walks the
 * records twice: once to count how often each is met, then for the output, where a repeated record
 * appears in full once and as a "$ref" after that. Reading makes new records instead of touching
 * live ones, notes which fields were read without a problem, and gathers the problems, so one bad
 * value does not stop the rest.
 */
#include "game/progress/save_record.h"

#include <charconv>
#include <system_error>

#include "host/core/math.h"
#include "host//content/asset_registry.h"
#include "host/content/json_fields.h"
#include "host/content/problems.h"

namespace game {
namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;

// Deeper chains of levels first met inside each other's NextLevel are refused rather than
// followed to the end of the stack.
constexpr int kMaxNesting = 1000;

// Members added to the records after saves were first written: a save from before them lacks
// them, which is no fault of the file, and they keep their defaults.
bool AddedLater(const std::string& name) { return name == "stars"; }


class RecordFieldWriter : public host::JsonFieldWriter {
 public:
  RecordFieldWriter(ojson& out, RefEncoder encoder) : JsonFieldWriter(out, std::move(encoder)), out_(out) {}
  using JsonFieldWriter::Field;
  // A float put into the JSON as it is would be widened to double, and 0.1 would come out as
  // 0.10000000149011612.
  void Field(const char* name, float& v) override { out_[name] = host::ShortestDecimal(v); }

 private:
  ojson& out_;
};

// Counts how often each record is met when every record is expanded at its first meeting,
// as the writer does; only records met more than once need an "$id".
class UseCounter : public host::NullFieldVisitor {
 public:
  using NullFieldVisitor::Field;
  // Goes into a record only at its first meeting, which also ends the walk when records refer back
  // to each other.
  void AssetRef(const char*, host::RefSlot& slot) override {
    for (std::size_t i = 0; i < slot.size(); ++i)
      if (auto* a = dynamic_cast<host::Asset*>(slot.get(i)))
        if (++uses[a] == 1) a->Describe(*this);
  }
  std::map<const host::Asset*, int> uses;
};

class RecordWriter {
 public:
  // The count has to be complete before Write starts, since a record's first appearance must
  // already carry the "$id" that later ones name.
  explicit RecordWriter(GameProgressData& root) : root_(root) { root.Describe(counter_); }

  ojson Write() { return WriteFields(root_); }

 private:
  ojson WriteFields(host::Asset& record, std::string id = {}) {
    ojson out = ojson::object();
    if (!id.empty()) out["$id"] = id;
    RecordFieldWriter writer(out, [this](host::Lifetime* target, bool isAsset) { return Encode(target, isAsset); });
    record.Describe(writer);
    return out;
  }

  // Say a list holds A and B, and A's NextLevel is B. A is met once and gets no id; B is written
  // inside A with "$id" "1", and the list's second entry becomes {"$ref": "1"}.
  ojson Encode(host::Lifetime* target, bool isAsset) {
    auto* record = isAsset ? dynamic_cast<host::Asset*>(target) : nullptr;
    if (!record) return nullptr;
    if (auto it = ids_.find(record); it != ids_.end()) return ojson{{"$ref", it->second}};
    std::string id;
    // Registered before its fields are written, so a cycle back to it becomes a "$ref".
    if (counter_.uses[record] > 1) {
      id = std::to_string(ids_.size() + 1);
      ids_[record] = id;
    }
    return WriteFields(*record, id);
  }

  GameProgressData& root_;
  UseCounter counter_;
  std::map<const host::Asset*, std::string> ids_;
};

// Save records name no scene objects, templates or asset files.
class NoOutsideRefs : public host::RefResolver {
 public:
  host::Lifetime* ResolveObjectRef(const std::string&) override { return nullptr; }
  host::Asset* ResolveAsset(const std::string&, std::string& error) override {
    error = "save records hold no asset paths";
    return nullptr;
  }
  bool ResolveTemplate(const std::string&, host::TemplateRef&, std::string& error) override {
    error = "save records hold no templates";
    return false;
  }
  int LayerIndex(const std::string&) override { return -1; }
};

// Shared by the readers of all nested records of one file, so an id from one branch is known in
// the next and the problems land in one list.
struct ReadContext {
  ReadContext(std::string f, SavedProgress& o) : file(std::move(f)), out(o) {}
  std::string file;
  SavedProgress& out;
  host::Problems problems;
  NoOutsideRefs resolver;
  std::map<std::string, host::Asset*> ids;
  int nesting = 0;
};

// Reads one saved record's members through its field description; nested records are made
// new, "$ref"s resolve to the record that carried the "$id".
class RecordFieldReader : public host::JsonFieldReader {
 public:
  RecordFieldReader(const json& object, std::string pointer, ReadContext& ctx, host::Asset& record)
      : JsonFieldReader(object, ctx.file, pointer, ctx.resolver, ctx.problems),
        json_(object), at_(std::move(pointer)), ctx_(ctx), record_(record) {}
  using JsonFieldReader::Field;

  void Field(const char* name, bool& v) override { Read(name, v); }
  void Field(const char* name, int& v) override { Read(name, v); }
  void Field(const char* name, float& v) override { Read(name, v); }
  void Field(const char* name, std::string& v) override { Read(name, v); }

  void AssetRef(const char* name, host::RefSlot& slot) override {
    const json* j = Present(name);
    if (!j) return;
    std::string ptr = PtrOf(name);
    if (!slot.isList) return ReadOne(*j, ptr, slot, 0);
    if (!j->is_array()) return Bad(ptr, "must be an array");
    // The list takes the saved length, and an unreadable entry keeps its place, so later ones do
    // not shift under a match by position.
    slot.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) ReadOne((*j)[i], ptr + "/" + std::to_string(i), slot, i);
  }

 private:
  std::string PtrOf(const std::string& name) const { return at_ + "/" + host::PointerToken(name); }
  void Bad(const std::string& ptr, const std::string& what) { ctx_.problems.Add(ctx_.file, ptr, what); }

  const json* Present(const char* name) {
    auto it = json_.find(name);
    if (it != json_.end()) return &*it;
    Bad(PtrOf(name), "is missing");
    return nullptr;
  }

  template <class T>
  void Read(const char* name, T& v) {
    // Has to come before Present, which would report the missing member as a problem.
    if (AddedLater(name) && !json_.contains(name)) return;
    if (!Present(name)) return;
    std::size_t before = ctx_.problems.list().size();
    JsonFieldReader::Field(name, v);
    // The base class reports into the same list, so an unchanged length means the value was read,
    // and only then is the field noted.
    if (ctx_.problems.list().size() == before) ctx_.out.read[&record_].insert(name);
  }

  void ReadOne(const json& e, const std::string& ptr, host::RefSlot& slot, std::size_t i) {
    if (e.is_null()) {
      slot.set(i, nullptr);
      return;
    }
    if (!e.is_object()) return Bad(ptr, "must be a saved record, {\"$ref\": id} or null");
    if (auto ref = e.find("$ref"); ref != e.end()) {
      if (!ref->is_string()) return Bad(ptr + "/$ref", "must be a string");
      auto it = ctx_.ids.find(ref->get<std::string>());
      if (it == ctx_.ids.end()) return Bad(ptr + "/$ref", "names no \"$id\" written before it");
      if (!slot.set(i, it->second))
        Bad(ptr + "/$ref", std::string("names a ") + it->second->TypeName() + " where a " + slot.typeName +
                               " is needed");
      return;
    }
    // The root's references are read at nesting 0, so 1000 records can sit inside one another and
    // the next is refused.
    if (ctx_.nesting >= kMaxNesting) return Bad(ptr, "is nested too deeply");
    std::unique_ptr<host::Asset> made = host::AssetRegistry::Instance().Create(slot.typeName);
    if (!made) return Bad(ptr, std::string("cannot be read: no record type ") + slot.typeName);
    host::Asset* record = made.get();
    // Ownership goes to out.records; the ids map keeps only a plain pointer.
    ctx_.out.records.push_back(std::move(made));
    // The id is entered before the members are read, so a "$ref" inside them can lead back to this
    // record. On a repeated id the first holder keeps it, and this record is still read.
    if (auto id = e.find("$id"); id != e.end()) {
      if (!id->is_string()) Bad(ptr + "/$id", "must be a string");
      else if (!ctx_.ids.emplace(id->get<std::string>(), record).second) Bad(ptr + "/$id", "is used twice");
    }
    slot.set(i, record);
    ++ctx_.nesting;
    RecordFieldReader nested(e, ptr, ctx_, *record);
    record->Describe(nested);
    --ctx_.nesting;
  }

  const json& json_;
  std::string at_;
  ReadContext& ctx_;
  host::Asset& record_;
};

}  // namespace

ojson WriteSaveRecord(GameProgressData& record) { return RecordWriter(record).Write(); }

SavedProgress ReadSaveRecord(const json& file, const std::string& fileName) {
  SavedProgress out;
  // Made even when the file is no object, so the caller still gets a record, with nothing noted as
  // read.
  out.record = std::make_unique<GameProgressData>();
  ReadContext ctx(fileName, out);
  if (!file.is_object()) {
    ctx.problems.Add(fileName, "", "must be an object");
  } else {
    RecordFieldReader reader(file, "", ctx, *out.record);
    out.record->Describe(reader);
  }
  ctx.problems.LogAll();
  out.problems = ctx.problems.list().size();
  return out;
}

}  // namespace game
