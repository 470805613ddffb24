// The rules of docs/layers.txt: the table's own shape, the includes of every file under src/, and the link
// lines of CMakeLists.txt, which must name exactly the table's edges.
#include "layers/layer_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace layers {
namespace {

namespace fs = std::filesystem;

// These paths are relative to the root given to CheckTree; they serve both to open the files and
// as the prefix of reported problems.
constexpr const char* kTableFile = "docs/layers.txt";
constexpr const char* kCMakeFile = "CMakeLists.txt";
constexpr const char* kExecutableTarget = "chainpop";  // the executable, built from the app module
constexpr const char* kExecutableModule = "app";

using Problems = std::vector<std::string>;

// ReadTable fills the three members together, so each name in modules is also a key of allowed and
// of line. The checks rely on this when they call at() with a module's name.
struct Table {
    std::vector<std::string> modules;  // in the file's order
    // A module that may include nothing still has an entry, with an empty set.
    std::map<std::string, std::set<std::string>> allowed;
    std::map<std::string, int> line;  // where each module's line is
};

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string. Binary
// mode leaves line endings as they are, so a line may end in a carriage return, which Words and
// the patterns used here tolerate.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Element n - 1 holds line n of the text, which is how the callers get the numbers they report. A
// final line break adds no extra empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string Join(const std::set<std::string>& names) {
    if (names.empty()) return "nothing";
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

std::string At(const char* file, int line) { return std::string(file) + ":" + std::to_string(line); }

// rfind with position 0 can match only at the start, so this is a prefix test: "platform/x" is a
// backend, while a module called just "platform" is not.
bool IsBackend(const std::string& module) { return module.rfind("platform/", 0) == 0; }

// Backends and the executable may reach the window system; nothing else may.
bool MayUsePlatform(const std::string& module) { return module == kExecutableModule || IsBackend(module); }

// Works in two passes, because a row may name a module listed further down. The first collects the
// module names and keeps the rest of each row; the second resolves those rests against the full
// list. A malformed row is reported and skipped, so the other rows are still checked.
Table ReadTable(const std::string& text, Problems& problems) {
    Table table;
    std::vector<std::pair<int, std::string>> rows;
    const std::vector<std::string> lines = Lines(text);
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
        // Cuts the line at its comment. Without a '#', find gives npos and substr keeps the whole
        // line; a line with only a comment becomes blank and is skipped.
        const std::string line = lines[n - 1].substr(0, lines[n - 1].find('#'));
        if (Words(line).empty()) continue;
        const size_t colon = line.find(':');
        const std::vector<std::string> name = Words(line.substr(0, colon));
        if (colon == std::string::npos || name.size() != 1) {
            problems.push_back(At(kTableFile, n) + ": expected \"module: modules it may include\"");
            continue;
        }
        // The first listing wins: the second row is dropped whole, and the modules it names are
        // not added to the first.
        if (table.line.count(name[0])) {
            problems.push_back(At(kTableFile, n) + ": " + name[0] + " is listed twice");
            continue;
        }
        table.modules.push_back(name[0]);
        table.line[name[0]] = n;
        // A row is added here only together with its module, so rows[i] belongs to
        // table.modules[i]. The second pass depends on that pairing.
        rows.emplace_back(n, line.substr(colon + 1));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& module = table.modules[i];
        // The subscript creates the set even when the row names nothing after its colon; without
        // it, at() would throw for such a module later.
        std::set<std::string>& allowed = table.allowed[module];
        // Only listed modules other than the row's own get into the set. The cycle search can
        // therefore look up each edge's target and never meets a module that points at itself.
        for (const std::string& other : Words(rows[i].second)) {
            if (other == module)
                problems.push_back(At(kTableFile, rows[i].first) + ": " + module + " lists itself");
            else if (!table.line.count(other))
                problems.push_back(At(kTableFile, rows[i].first) + ": " + module + " may include " + other +
                                   ", which is not a module");
            else
                allowed.insert(other);
        }
    }
    return table;
}

// The rules no table may break: static libraries in a cycle are one library in disguise, and a game module
// that reached a backend would no longer run headless.
void CheckShape(const Table& table, Problems& problems) {
    for (const std::string& module : table.modules)
        for (const std::string& other : table.allowed.at(module))
            if (IsBackend(other) && !MayUsePlatform(module))
                problems.push_back(At(kTableFile, table.line.at(module)) + ": " + module + " -> " + other +
                                   ": only app and the backends may include a backend");

    // New must stay first: the map's subscript value-initializes a missing mark to zero, which is
    // New. Open means the module is on the path being walked, Done that everything reachable from
    // it has been walked.
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> mark;
    std::vector<std::string> path;
    // Depth-first walk. The lambda receives itself as an argument because it cannot name itself
    // inside its own body.
    auto visit = [&](auto& self, const std::string& module) -> void {
        mark[module] = Mark::Open;
        path.push_back(module);
        for (const std::string& other : table.allowed.at(module)) {
            // An edge back to an open module closes a cycle, which runs from that module to the
            // end of the path. With a -> b -> c -> a, the path is a, b, c when c's edge to a is
            // met, so "cycle a -> b -> c -> a" is reported at c's line.
            if (mark[other] == Mark::Open) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), other); it != path.end(); ++it)
                    cycle += *it + " -> ";
                problems.push_back(At(kTableFile, table.line.at(module)) + ": cycle " + cycle + other);
            } else if (mark[other] == Mark::New) {
                self(self, other);
            }
        }
        path.pop_back();
        mark[module] = Mark::Done;
    };
    // Starting from each module still unmarked reaches parts of the table that no earlier start
    // led to.
    for (const std::string& module : table.modules)
        if (mark[module] == Mark::New) visit(visit, module);
}

// The module a path under src/ belongs to: the longest module folder holding it ("" for none).
std::string ModuleOf(const Table& table, const std::string& path) {
    // The longest match lets modules nest: with "a" and "a/b" listed, "a/b/c.h" belongs to "a/b".
    // The added slash keeps "a" from claiming "ab/c.h".
    std::string best;
    for (const std::string& module : table.modules)
        if ((path == module || path.rfind(module + "/", 0) == 0) && module.size() > best.size()) best = module;
    return best;
}

// Checks each #include of the files under src/ and returns the edges they use (module -> modules included).
std::map<std::string, std::set<std::string>> CheckSources(const Table& table, const fs::path& src,
                                                          Problems& problems) {
    // Group 1 is the opening delimiter, which tells quoted from angle-bracket includes, and group
    // 2 the header's path.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex sdl(R"(^(SDL2/)?SDL[^/]*$)");
    std::map<std::string, std::set<std::string>> used;

    std::vector<fs::path> files;
    // With an error code, a missing or unreadable folder ends the walk instead of throwing, and an
    // empty result is reported below.
    std::error_code error;
    for (fs::recursive_directory_iterator it(src, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    // Directory iteration has no specified order; sorting keeps the order of the problems the same
    // from run to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) problems.push_back("src/: no files found under " + src.string());

    for (const fs::path& file : files) {
        // generic_string gives forward slashes on each platform, as the table's module names are
        // written.
        const std::string rel = fs::relative(file, src).generic_string();
        const std::string where = "src/" + rel;
        const std::string module = ModuleOf(table, rel);
        if (module.empty()) {
            problems.push_back(where + ": in no module of " + kTableFile);
            continue;
        }
        const std::vector<std::string> lines = Lines(ReadText(file).value_or(""));
        for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
            std::smatch m;
            if (!std::regex_search(lines[n - 1], m, include)) continue;
            const std::string header = m[2];
            const std::string at = where + ":" + std::to_string(n);
            // Tested before angle-bracket includes are skipped, so SDL is caught with either
            // delimiter. It is not a module, so no edge is recorded for it.
            if (std::regex_match(header, sdl)) {
                if (!MayUsePlatform(module))
                    problems.push_back(at + " -> SDL (" + header + "): only the backends and app include SDL");
                continue;
            }
            if (m[1] == "<") continue;  // the standard library and other packages

            // The header is first read as a path from src/. If that names no module, it is tried
            // relative to the including file's folder, and there the file must exist: "y.h"
            // included from "a/x.cpp" becomes "a/y.h" and belongs to module a.
            std::string target = ModuleOf(table, fs::path(header).lexically_normal().generic_string());
            if (target.empty()) {
                const fs::path beside = (fs::path(rel).parent_path() / header).lexically_normal();
                if (fs::exists(src / beside)) target = ModuleOf(table, beside.generic_string());
            }
            if (target.empty()) {
                problems.push_back(at + " includes \"" + header +
                                   "\", which is in no module and not beside this file");
                continue;
            }
            if (target == module) continue;
            // Recorded before the permission check, so the result holds the edges really used,
            // allowed or not.
            used[module].insert(target);
            if (!table.allowed.at(module).count(target))
                problems.push_back(at + " -> " + target + " (\"" + header + "\"; " + module +
                                   " may include: " + Join(table.allowed.at(module)) + ")");
        }
        // The subscript alone creates the entry. CheckUnusedEdges skips modules without one, so
        // this is what gets a module's unused edges reported when its files include no other
        // module.
        used[module];  // a module with files, even if it includes nothing
    }
    return used;
}

// The converse of CheckSources: an edge the table allows must be used by at least one include, or
// the table would grant more than the code needs.
void CheckUnusedEdges(const Table& table, const std::map<std::string, std::set<std::string>>& used,
                      Problems& problems) {
    for (const std::string& module : table.modules) {
        const auto found = used.find(module);
        if (found == used.end()) continue;  // a folder not written yet
        for (const std::string& other : table.allowed.at(module))
            if (!found->second.count(other))
                problems.push_back(At(kTableFile, table.line.at(module)) + ": " + module + " may include " + other +
                                   ", but no file of " + module + " does: drop the edge here and from " + module +
                                   "'s link line in " + kCMakeFile);
    }
}

// CMake text with comments blanked out, line breaks kept so that offsets still give line numbers.
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    bool quoted = false, comment = false;
    for (char& c : out) {
        // A line break ends both states, so a quote left open affects only its own line.
        if (c == '\n') {
            quoted = comment = false;
        } else if (comment) {
            // Replaced rather than erased, so the text keeps its length and its line breaks.
            c = ' ';
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            comment = true;
            c = ' ';
        }
    }
    return out;
}

struct LinkLine {
    std::string target;
    // 0 means not set yet; CheckCMake uses that to recognise the executable's first link call.
    int line = 0;                      // its chainpop_module call, or the executable's first link call
    std::map<std::string, int> links;  // the project's targets it links, each with the line linking it
};

// One argument as a target name: quotes dropped, the library of a $<LINK_LIBRARY:...,name> taken out.
std::string TargetName(std::string arg) {
    arg.erase(std::remove(arg.begin(), arg.end(), '"'), arg.end());
    // Keeps what follows the last comma or colon, and the loop below strips the closing brackets:
    // "$<LINK_LIBRARY:WHOLE_ARCHIVE,x>" becomes "x>" and then "x".
    if (arg.rfind("$<", 0) == 0) arg = arg.substr(arg.find_last_of(",:") + 1);
    while (!arg.empty() && arg.back() == '>') arg.pop_back();
    return arg;
}

// Collects the calls, maps each target to its module, gathers the links per module, and then
// compares both ways: a link the table does not allow and an allowed edge that is not linked are
// both problems.
void CheckCMake(const Table& table, const std::string& text, Problems& problems) {
    // The argument list may span several lines, since the negated class also matches line breaks;
    // it ends at the first closing parenthesis.
    static const std::regex command(R"(\b(chainpop_module|target_link_libraries)\s*\(([^)]*)\))");
    const std::string code = WithoutComments(text);

    struct Call {
        int line;
        bool module;
        std::vector<std::string> args;
    };
    std::vector<Call> calls;
    for (std::sregex_iterator it(code.begin(), code.end(), command), end; it != end; ++it) {
        // The line number is one more than the line breaks before the match, which holds because
        // WithoutComments kept them all.
        Call call{1 + static_cast<int>(std::count(code.begin(), code.begin() + it->position(), '\n')),
                  (*it)[1] == "chainpop_module",
                  {}};
        for (const std::string& word : Words((*it)[2])) call.args.push_back(TargetName(word));
        if (!call.args.empty()) calls.push_back(std::move(call));
    }

    // The executable is entered by hand because it is not declared through chainpop_module. All
    // module calls are mapped before any links are read, so a call may link a target declared
    // further down.
    std::map<std::string, std::string> moduleOfTarget{{kExecutableTarget, kExecutableModule}};
    std::map<std::string, LinkLine> lineOf;  // by module
    for (const Call& call : calls) {
        if (!call.module) continue;
        if (call.args.size() < 2 || call.args[1].rfind("src/", 0) != 0) {
            problems.push_back(At(kCMakeFile, call.line) + ": chainpop_module without a folder under src/");
            continue;
        }
        // Drops the four characters of "src/", leaving the name as the table writes it.
        const std::string module = call.args[1].substr(4);
        moduleOfTarget[call.args[0]] = module;
        moduleOfTarget[call.args[0] + "_archive"] = module;  // a WHOLE_ARCHIVE module's library
        lineOf[module] = {call.args[0], call.line, {}};
    }
    for (const Call& call : calls) {
        const auto owner = moduleOfTarget.find(call.args[0]);
        if (owner == moduleOfTarget.end()) continue;  // the module function's own body, or another target
        LinkLine& line = lineOf[owner->second];
        if (line.line == 0) line = {call.args[0], call.line, {}};
        // Skips the target and the folder of a chainpop_module call, but only the target of a
        // target_link_libraries call.
        for (size_t i = call.module ? 2 : 1; i < call.args.size(); ++i) {
            const std::string& target = call.args[i];
            if (target.rfind(kExecutableTarget, 0) != 0) continue;  // keywords and other packages' targets
            // A link to a target of the same module, such as a library and its archive, is no edge
            // and is left out. emplace keeps the first line on which a target was linked.
            if (!moduleOfTarget.count(target))
                problems.push_back(At(kCMakeFile, call.line) + ": " + target + " is no module's target");
            else if (moduleOfTarget.at(target) != owner->second)
                line.links.emplace(target, call.line);
        }
    }

    for (const auto& [module, line] : lineOf)
        if (!table.line.count(module))
            problems.push_back(At(kCMakeFile, line.line) + ": " + line.target + " builds src/" + module +
                               ", which " + kTableFile + " does not list");
    for (const std::string& module : table.modules) {
        const auto found = lineOf.find(module);
        if (found == lineOf.end()) {
            problems.push_back(std::string(kCMakeFile) + ": no target builds src/" + module);
            continue;
        }
        const LinkLine& line = found->second;
        // Holds modules rather than targets, so linking a module's library or its archive target
        // satisfies the same edge.
        std::set<std::string> linked;
        for (const auto& [target, at] : line.links) {
            const std::string& other = moduleOfTarget.at(target);
            linked.insert(other);
            if (!table.allowed.at(module).count(other))
                problems.push_back(At(kCMakeFile, at) + ": " + module + " links " + target + ", but " + kTableFile +
                                   " does not let " + module + " include " + other);
        }
        for (const std::string& other : table.allowed.at(module))
            if (!linked.count(other))
                problems.push_back(At(kCMakeFile, line.line) + ": " + module + "'s link line lacks " +
                                   (lineOf.count(other) ? lineOf.at(other).target : other) + ", which " +
                                   kTableFile + " lets " + module + " include");
    }
}

// The class-wide values of the game: `SceneLocal<` and `HasInstance<` belong to the engine; a game module may
// hold only those src/progress/run_state.h lists ("//   class-wide KIND FILE COUNT"), each file at most as many
// as its line says, and a line whose file now holds fewer is reported so the list only shrinks.
void CheckClassWideValues(const fs::path& root, Problems& problems) {
    static constexpr const char* kSurvivors = "src/progress/run_state.h";
    // The file and the count are what is used; the kind must be one of the three words but is not
    // stored. "// class-wide scene src/a/b.cpp 2" allows two values in src/a/b.cpp.
    static const std::regex listed(R"(^\s*//\s*class-wide\s+(kept|scene|board)\s+(\S+)\s+(\d+)\s*$)");
    static const std::regex value(R"((SceneLocal|HasInstance)<)");
    std::map<std::string, int> allowed;
    const std::vector<std::string> survivorLines = Lines(ReadText(root / kSurvivors).value_or(""));
    for (const std::string& line : survivorLines) {
        std::smatch m;
        if (std::regex_match(line, m, listed)) allowed[m[2]] = std::stoi(m[3]);
    }
    std::map<std::string, int> held;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root / "src", error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string where = "src/" + fs::relative(file, root / "src").generic_string();
        // The engine defines these templates, and the listing file is where they are accounted
        // for, so neither is counted.
        if (where.rfind("src/engine/", 0) == 0 || where == kSurvivors) continue;
        const std::vector<std::string> lines = Lines(ReadText(file).value_or(""));
        for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
            const std::string& line = lines[n - 1];
            const size_t code = line.find_first_not_of(" \t");
            // A line that is only a comment may mention the templates without being counted.
            if (code != std::string::npos && line.compare(code, 2, "//") == 0) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), value), end; m != end; ++m) {
                // The count runs through the whole file, so the problem points at the first value
                // past the limit and at each one after it. With 2 listed, the third is reported;
                // an unlisted file has a limit of 0, so its first already is.
                const int count = ++held[where];
                if (count > allowed[where])
                    problems.push_back(where + ":" + std::to_string(n) + ": a class-wide value (" + (*m)[0].str() +
                                       ") in a game module: a level's value is a member of its board, a run's is "
                                       "listed in " + kSurvivors);
            }
        }
    }
    // A listed file that is gone or holds none counts as 0 and is reported too. Entries the loop
    // above created with a limit of 0 can never be undercut, so they report nothing.
    for (const auto& [file, count] : allowed)
        if (held[file] < count)
            problems.push_back(std::string(kSurvivors) + ": " + file + " is listed with " + std::to_string(count) +
                               " class-wide values but holds " + std::to_string(held[file]) +
                               "; lower its count (or drop its line)");
}

}  // namespace

// An empty result means that every rule holds. If the table or the CMake file cannot be read, only
// that is returned, since the checks need both texts; problems found later do not stop the checks
// that follow.
std::vector<std::string> CheckTree(const fs::path& root) {
    Problems problems;
    const std::optional<std::string> tableText = ReadText(root / kTableFile);
    const std::optional<std::string> cmakeText = ReadText(root / kCMakeFile);
    if (!tableText) problems.push_back(std::string(kTableFile) + ": cannot read " + (root / kTableFile).string());
    if (!cmakeText) problems.push_back(std::string(kCMakeFile) + ": cannot read " + (root / kCMakeFile).string());
    if (!problems.empty()) return problems;

    const Table table = ReadTable(*tableText, problems);
    CheckShape(table, problems);
    // CheckSources runs first, as an argument, so its own problems come before those about unused
    // edges, which are worked out from the edges it returns.
    CheckUnusedEdges(table, CheckSources(table, root / "src", problems), problems);
    CheckCMake(table, *cmakeText, problems);
    CheckClassWideValues(root, problems);
    return problems;
}

}  // namespace layers
