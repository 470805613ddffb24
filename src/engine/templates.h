// Scene-object templates by name: a template is a factory, registered once in the file that owns it, that makes
// a fresh copy of its object in the running scene. "Make a copy of template T at p" is Get("T").Make(engine, p).
//
// Two kinds share one registry and one set of names:
// - a plain template, `GameObject& Make(Engine&)`, which code (a component field naming it) calls;
// - a level object, which a level's `objects` list places: it brings a record of its own fields, read and checked
//   with the level loader's messages, and a maker given the engine, the place and those fields.
//
//   namespace {
//   struct BeaconFields { float speed = 1.0f; };
//   void ReadJson(engine::JsonReader& r, BeaconFields& f) { r.Read("speed", f.speed); r.RejectUnknownMembers(); }
//   engine::GameObject& MakeBeacon(engine::Engine& e, glm::vec3 at, const BeaconFields& f) { ... }
//   const engine::TemplateRegistration kBeacon{"Beacon", MakeBeacon};
//   }  // namespace
//
// The registry is code, not game state: it is filled only while the program initialises its statics and is
// read-only from the first look-up on, so engines on several threads may read it at once. A registration after
// that first look-up is a programming error (std::logic_error), as is a name registered twice.
//
// Linking: a file that only registers is referred to by no symbol, so a static library would lose it. The
// modules that hold registrations are linked whole (CMakeLists.txt, chainpop_module ... WHOLE_ARCHIVE).
#pragma once

#include <any>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_read.h"

namespace engine {

class Engine;
class GameObject;

// A level object's own fields as its reader parsed them (the template's record type inside). Empty stands for
// the record's defaults, which is what code gets when it makes the template by name.
using TemplateFields = std::any;

struct Template {
    std::string name;
    // Set for a level object only: reads and checks the template's own members of one `objects` entry (the
    // reader is that entry's, so messages say `objects[2].speed`) and refuses the members it does not know.
    std::function<TemplateFields(JsonReader&)> readFields;
    std::function<GameObject&(Engine&, glm::vec3 at, const TemplateFields&)> make;
    // A level object of which one level may place at most this many (0: any number), as docs/levels.md says.
    int mostPerLevel = 0;

    bool IsLevelObject() const { return static_cast<bool>(readFields); }
    // A copy where the template itself puts it, with default fields.
    GameObject& Make(Engine& engine) const;
    // A copy placed at `at` (world position).
    GameObject& Make(Engine& engine, glm::vec3 at, const TemplateFields& fields = {}) const;
};

// A name no registration gave; the message names it and lists the known names.
class UnknownTemplate : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TemplateRegistry {
public:
    // std::logic_error for an empty name, a name already taken or a template without a maker.
    void Add(Template entry);

    const Template* Find(std::string_view name) const;
    // Throws UnknownTemplate.
    const Template& Get(std::string_view name) const;
    // Sorted, so messages and listings never depend on registration order (which is link order).
    std::vector<std::string_view> Names() const;
    std::vector<std::string_view> LevelObjectNames() const;

private:
    std::map<std::string, Template, std::less<>> entries_;
};

// The program's templates. The first call closes the registry to further registrations.
const TemplateRegistry& Templates();

// What a component field holding a template holds: "make a copy of the field's template" is calling it.
using Maker = std::function<GameObject&(Engine&)>;

// For a component field that names a template: the template found now (UnknownTemplate if it is not), as the
// callable such fields hold.
Maker MakerOf(std::string_view name);

// "Decoration", "Marker" -> "\"Decoration\", \"Marker\"" (the quoting of the content messages' lists).
std::string QuotedNames(const std::vector<std::string_view>& names);

// One registration, at namespace scope in the file that owns the template.
class TemplateRegistration {
public:
    // A plain template.
    TemplateRegistration(std::string_view name, GameObject& (*make)(Engine&));

    // A level object whose fields are the record `Fields`, read by its `ReadJson` (found beside it); members the
    // record does not read are refused even if its ReadJson forgets to say so.
    template <JsonRecord Fields>
    TemplateRegistration(std::string name, GameObject& (*make)(Engine&, glm::vec3 at, const Fields&))
        : TemplateRegistration(std::move(name), make, 0) {}

    // The same for a level object of which a level may place at most `mostPerLevel`.
    template <JsonRecord Fields>
    TemplateRegistration(std::string name, GameObject& (*make)(Engine&, glm::vec3 at, const Fields&), int mostPerLevel)
        : TemplateRegistration(Template{
              std::move(name),
              [](JsonReader& reader) -> TemplateFields {
                  Fields fields{};
                  ReadJson(reader, fields);
                  reader.RejectUnknownMembers();
                  return fields;
              },
              [make](Engine& engine, glm::vec3 at, const TemplateFields& fields) -> GameObject& {
                  if (!fields.has_value()) return make(engine, at, Fields{});
                  return make(engine, at, std::any_cast<const Fields&>(fields));  // another record: bad_any_cast
              },
              mostPerLevel}) {}

    TemplateRegistration(const TemplateRegistration&) = delete;
    TemplateRegistration& operator=(const TemplateRegistration&) = delete;

private:
    explicit TemplateRegistration(Template entry);
};

}  // namespace engine
