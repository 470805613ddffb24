// The non-template half of the JSON content readers: parsing, the nesting bound and the wording of every message.
#include "engine/json_read.h"

#include <algorithm>
#include <cstdio>

#include "engine/shown_text.h"

namespace engine {
namespace {

using nlohmann::json;

// Long values (a whole nested object) are cut so a message stays one readable line.
constexpr size_t kExcerptLength = 60;
// A member name from a file is shown whole up to this length; a longer one is cut like a value.
constexpr size_t kNameLength = 60;

// Keeps a UTF-8 sequence whole when `text` is cut to at most `length` bytes.
std::string CutWithDots(std::string text, size_t length) {
    if (text.size() <= length) return text;
    size_t cut = length;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

// Appends a string as dump() writes it, but only its first bytes: enough to pass `budget`, never a megabyte.
void WriteStringExcerpt(const std::string& text, std::string& out, size_t budget) {
    const size_t room = budget + 1 - std::min(out.size(), budget + 1);
    const json shown = text.size() > room + 4 ? json(text.substr(0, room + 4)) : json(text);
    out += shown.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Writes `value` as dump() would until `out` holds more than `budget` characters. Every level opened adds a
// character, so the walk is never deeper than the budget, whatever the value's depth.
void WriteExcerpt(const json& value, std::string& out, size_t budget) {
    if (out.size() > budget) return;
    switch (value.type()) {
        case json::value_t::array: {
            out += '[';
            for (auto it = value.begin(); it != value.end() && out.size() <= budget; ++it) {
                if (it != value.begin()) out += ',';
                WriteExcerpt(*it, out, budget);
            }
            out += ']';
            return;
        }
        case json::value_t::object: {
            out += '{';
            for (auto it = value.begin(); it != value.end() && out.size() <= budget; ++it) {
                if (it != value.begin()) out += ',';
                WriteStringExcerpt(it.key(), out, budget);
                out += ':';
                WriteExcerpt(it.value(), out, budget);
            }
            out += '}';
            return;
        }
        case json::value_t::string:
            WriteStringExcerpt(value.get_ref<const std::string&>(), out, budget);
            return;
        case json::value_t::number_float: {
            // dump() writes inf and NaN as null, which would hide what is wrong.
            const double number = value.get<double>();
            if (std::isnan(number)) out += "nan";
            else if (std::isinf(number)) out += number < 0 ? "-inf" : "inf";
            else out += value.dump();
            return;
        }
        default:
            out += value.dump();
            return;
    }
}

// Member names come from the file: a NUL or a line break in one must not cut or split the message.
std::string SafeName(std::string_view name) { return ShownText(name, kNameLength); }

// nlohmann's parse error quotes the token it stopped in, which may be a whole long string of the text.
std::string WithShortToken(std::string message) {
    constexpr std::string_view kLastRead = "last read: '";
    const size_t start = message.find(kLastRead);
    if (start == std::string::npos) return message;
    const size_t from = start + kLastRead.size();
    size_t end = message.rfind("'; expected ");
    if (end == std::string::npos || end < from) end = message.ends_with("'") ? message.size() - 1 : std::string::npos;
    if (end == std::string::npos || end < from) return message;
    return message.substr(0, from) + ShownText(std::string_view(message).substr(from, end - from), kExcerptLength) +
           message.substr(end);
}

// Builds the document as nlohmann's own parser does, keeping the place of the value being read, so a number
// too large for a double is reported at its member rather than as a bare parse failure.
class DocumentBuilder {
public:
    explicit DocumentBuilder(const std::string& source) : source_(source) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return Add(value); }
    bool string(json::string_t& value) { return Add(std::move(value)); }
    bool binary(json::binary_t& value) { return Add(json::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) { return Open(json::object()); }
    bool key(json::string_t& name) {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(json::array()); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t /*position*/, const std::string& token, const json::exception& error) {
        constexpr int kNumberOverflow = 406;
        if (error.id != kNumberOverflow)
            throw ContentError(source_ + ": " + WithShortToken(WithoutExceptionTag(error.what())));
        const std::string value = ShownText(token, kExcerptLength);
        const std::string expected = "expected a number of at most 1.8e308 in size";
        if (open_.empty()) throw ContentError(source_ + ": the top value is " + value + ", " + expected);
        throw ContentError(source_ + ": member '" + PendingPath() + "' has value " + value + ", " + expected);
    }

    json Document() && { return std::move(root_); }

    // nlohmann's message starts with "[json.exception.parse_error.101] "; the rest already says
    // "parse error at line L, column C: ...".
    static std::string WithoutExceptionTag(const char* what) {
        std::string text = what;
        if (text.rfind("[json.exception.", 0) == 0) {
            size_t end = text.find("] ");
            if (end != std::string::npos) text.erase(0, end + 2);
        }
        return text;
    }

private:
    struct Container {
        json* value;
        std::string key;   // object: the member being read
        size_t items = 0;  // array: the items placed so far
    };

    json& Place(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return root_;
        }
        Container& top = open_.back();
        if (top.value->is_array()) {
            ++top.items;
            top.value->push_back(std::move(value));
            return top.value->back();
        }
        json& slot = (*top.value)[top.key];
        slot = std::move(value);
        return slot;
    }
    bool Add(json&& value) {
        Place(std::move(value));
        return true;
    }
    // The containers stay where they are placed: only the innermost open one grows.
    bool Open(json&& container) {
        json& placed = Place(std::move(container));
        open_.push_back(Container{&placed, {}, 0});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // The member the parser was about to place a value in: "paths[0][3][1]".
    std::string PendingPath() const {
        std::string path;
        for (size_t i = 0; i < open_.size(); ++i) {
            const Container& c = open_[i];
            const bool pending = i + 1 == open_.size();
            if (c.value->is_array()) {
                path += "[" + std::to_string(pending ? c.items : c.items - 1) + "]";
            } else {
                if (!path.empty()) path += '.';
                path += SafeName(c.key);
            }
        }
        return path;
    }

    const std::string& source_;
    json root_;
    std::vector<Container> open_;
};

}  // namespace

std::string JsonExcerpt(const json& value) {
    std::string text;
    WriteExcerpt(value, text, kExcerptLength);
    return CutWithDots(std::move(text), kExcerptLength);
}

void CheckJsonNesting(std::string_view text, const std::string& source, int maxDepth) {
    int depth = 0;
    bool inString = false;
    size_t line = 1;
    size_t column = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            if (c == '\\') {
                ++i;
                ++column;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth <= maxDepth) continue;
            throw ContentError(source + ": arrays and objects nested deeper than " + std::to_string(maxDepth) +
                               " levels, at line " + std::to_string(line) + ", column " + std::to_string(column));
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    return ParseJsonText(ReadContentFile(file), ShownFileName(file.string()));
}

std::string json_read_detail::ReadJsonText(const std::filesystem::path& file) {
    std::string text = ReadContentFile(file);
    CheckJsonNesting(text, ShownFileName(file.string()));
    return text;
}

nlohmann::json ParseJsonText(std::string_view text, const std::string& source) {
    CheckJsonNesting(text, source);
    DocumentBuilder builder(source);
    // Every fault throws from the builder; a parser that stops without one still yields no half document.
    if (!json::sax_parse(text, &builder)) throw ContentError(source + ": cannot be parsed");
    return std::move(builder).Document();
}

JsonReader::JsonReader(std::string file, const nlohmann::json& object) : file_(std::move(file)), object_(&object) {
    if (!object.is_object())
        throw ContentError(file_ + ": expected a JSON object at the top, got " + JsonExcerpt(object));
}

JsonReader::JsonReader(const JsonReader& parent, std::string path, const nlohmann::json& object)
    : file_(parent.file_), path_(std::move(path)), object_(&object) {}

std::string JsonReader::PathOf(std::string_view member) const {
    return path_.empty() ? SafeName(member) : path_ + "." + SafeName(member);
}

void JsonReader::NoteRead(const char* member) {
    const auto [it, added] = used_.emplace(member);
    if (added) usedInOrder_.push_back(&*it);
}

void JsonReader::RejectUnknownMembers() const {
    for (const auto& [name, value] : object_->items()) {
        if (used_.count(name)) continue;
        std::string known;
        for (const std::string* member : usedInOrder_) {
            known += (known.empty() ? "'" : ", '") + *member + "'";
        }
        Fail(PathOf(name), known.empty() ? "is not known (this record has no members)"
                                         : "is not known (known members: " + known + ")");
    }
}

void JsonReader::Check(bool valid, const char* member, const char* expected) const {
    if (valid) return;
    auto it = object_->find(member);
    if (it == object_->end()) Fail(PathOf(member), std::string("is missing, expected ") + expected);
    WrongValue(PathOf(member), *it, expected);
}

void JsonReader::Fail(const std::string& path, const std::string& problem) const {
    throw ContentError(file_ + ": member '" + path + "' " + problem);
}

void JsonReader::WrongValue(const std::string& path, const nlohmann::json& value, const std::string& expected) const {
    Fail(path, "has value " + JsonExcerpt(value) + ", expected " + expected);
}

void JsonReader::ConvertVec3(const nlohmann::json& value, const std::string& path, glm::vec3& out) const {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) WrongValue(path, value, "[x, y] or [x, y, z]");
    glm::vec3 result(0.0f);
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string coordinate = path + "[" + std::to_string(i) + "]";
        float& number = result[static_cast<glm::length_t>(i)];
        Convert(value[i], coordinate, number);
        if (std::abs(number) > kMaxWorldCoordinate) {
            const std::string bound = std::to_string(static_cast<int>(kMaxWorldCoordinate));
            WrongValue(coordinate, value[i], "a coordinate from -" + bound + " to " + bound);
        }
    }
    out = result;
}

}  // namespace engine
