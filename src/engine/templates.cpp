// The template registry: one table filled while statics initialise, closed by its first reader.
#include "engine/templates.h"

#include <atomic>

#include "engine/object.h"

namespace engine {
namespace {

// The registry has no lock of its own: it is written only while closed is false. The flag is
// atomic because threads may race to make the first look-up.
struct ProgramTemplates {
    TemplateRegistry registry;
    std::atomic<bool> closed{false};
};

// Made on first use, so a registration in any file finds it whatever the order statics initialise in.
ProgramTemplates& Program() {
    static ProgramTemplates program;
    return program;
}

std::string SingleQuoted(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "'" : ", '") + std::string(name) + "'";
    return list;
}

// A null make must leave entry.make empty so that Add refuses it; wrapped in the lambda it would
// pass that check and fail only when called. The null readFields is what marks the entry as plain.
Template PlainTemplate(std::string name, GameObject& (*make)(Engine&)) {
    Template entry{std::move(name), nullptr, nullptr};
    if (make) entry.make = [make](Engine& engine, glm::vec3, const TemplateFields&) -> GameObject& { return make(engine); };
    return entry;
}

}  // namespace

// SetPosition is not called here, so the place the maker chose stands; the glm::vec3(0.0f) is only
// an argument.
GameObject& Template::Make(Engine& engine) const { return make(engine, glm::vec3(0.0f), TemplateFields{}); }

GameObject& Template::Make(Engine& engine, glm::vec3 at, const TemplateFields& fields) const {
    GameObject& object = make(engine, at, fields);
    // Needed even though make was given the place: a plain template's wrapper drops that argument.
    object.SetPosition(at);
    return object;
}

// The checks come before the insertion, so a refused entry leaves the table as it was.
void TemplateRegistry::Add(Template entry) {
    if (entry.name.empty()) throw std::logic_error("a template needs a name");
    if (!entry.make) throw std::logic_error("template '" + entry.name + "' has no maker");
    if (Find(entry.name)) throw std::logic_error("template '" + entry.name + "' is registered twice");
    // Copied, since both the map key and the entry's own name field must keep the text.
    std::string name = entry.name;
    entries_.emplace(std::move(name), std::move(entry));
}

const Template* TemplateRegistry::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

const Template& TemplateRegistry::Get(std::string_view name) const {
    if (const Template* found = Find(name)) return *found;
    const std::vector<std::string_view> known = Names();
    throw UnknownTemplate("no template named '" + std::string(name) + "' (" +
                          (known.empty() ? std::string("no templates are registered")
                                         : "known templates: " + SingleQuoted(known)) +
                          ")");
}

// The views point into the map's keys, so they must not outlive the registry.
std::vector<std::string_view> TemplateRegistry::Names() const {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

std::vector<std::string_view> TemplateRegistry::LevelObjectNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : entries_)
        if (entry.IsLevelObject()) names.push_back(name);
    return names;
}

const TemplateRegistry& Templates() {
    ProgramTemplates& program = Program();
    // Once closed, look-ups only load the flag and no longer write to memory the threads share.
    // Two threads both storing true does no harm.
    if (!program.closed.load(std::memory_order_relaxed)) program.closed.store(true);
    return program.registry;
}

// The callable keeps a reference to the entry, which stays valid because map nodes do not move and
// the registry is a static. Calling this from a static's initialiser closes the registry for
// registrations that follow.
Maker MakerOf(std::string_view name) {
    const Template& found = Templates().Get(name);
    return [&found](Engine& engine) -> GameObject& { return found.Make(engine); };
}

std::string QuotedNames(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

TemplateRegistration::TemplateRegistration(std::string_view name, GameObject& (*make)(Engine&))
    : TemplateRegistration(PlainTemplate(std::string(name), make)) {}

TemplateRegistration::TemplateRegistration(Template entry) {
    ProgramTemplates& program = Program();
    if (program.closed.load()) {
        throw std::logic_error("template '" + entry.name +
                               "' registered after the registry was first read; register it at namespace scope");
    }
    program.registry.Add(std::move(entry));
}

}  // namespace engine
