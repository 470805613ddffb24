// Loading authored JSON content (levels, settings, downloaded config) into plain records, with messages that
// name the file, the member path and the offending value, so a typo or a wrong type is reported, not guessed.
//
// Errors: every function here throws engine::ContentError at the first fault it finds; nothing is collected.
// The message stands on its own, e.g.
//   data/levels/Level_3.json: member 'attacks[1].delay' has value "x", expected a number
// Catch ContentError where a file is loaded and fall back to a safe default or refuse that one file.
//
// Records: declare `void ReadJson(engine::JsonReader&, Record&)` beside the record (found by argument-dependent
// lookup); it reads each member and usually ends with RejectUnknownMembers(). Records then work as members,
// in vectors and at the top:
//   void ReadJson(engine::JsonReader& r, Attack& a) {
//       r.Require("delay", a.delay);
//       r.Read("kind", a.kind);
//       r.RejectUnknownMembers();
//   }
//   nlohmann::json doc = engine::ReadJsonFile(path);
//   engine::JsonReader reader(path.string(), doc);
//   reader.Read("attacks", level.attacks);  // std::vector<Attack>
//
// Enums: declare `JsonEnumNames(E)` beside the enum, returning a range of engine::EnumName<E> (a reference to a
// static array or a std::span); a member then accepts a listed name or the number of a listed value.
//
// Bounds: a file is read within engine::kContentFileCap (engine/file_read.h), and text nesting arrays and
// objects deeper than kMaxJsonDepth is refused before it is parsed, so no walk of a document (a message's
// excerpt, a copy, a comparison) can run out of stack. Every number read is finite and in its member's range.
#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/file_read.h"  // ContentError, ReadContentFile

namespace engine {

// Real content nests 4 deep (a level's paths hold node lists of nodes); this leaves ample room for any format.
inline constexpr int kMaxJsonDepth = 64;
// A glm::vec3 member is a world position: the screen spans about 7 x 13 units, so a coordinate beyond this is
// a typo, and keeping it small keeps every distance and sum taken from it far from overflow.
inline constexpr float kMaxWorldCoordinate = 1000.0f;

// The whole file parsed. A file that cannot be read (see ReadContentFile), text nested too deep, malformed JSON
// (with line and column) and a number too large for a double (with its member) give a ContentError naming `file`.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);
// The same for text already in memory (a download); `source` names it in messages.
nlohmann::json ParseJsonText(std::string_view text, const std::string& source);

// Refuses text whose arrays and objects nest deeper than `maxDepth`, naming `source`, line and column; one pass
// over the characters, nothing built. Malformed text is left to the parser.
void CheckJsonNesting(std::string_view text, const std::string& source, int maxDepth = kMaxJsonDepth);

// For a reader with its own parser and wording (replays): the file's text, read within the cap and checked for
// nesting as ReadJsonFile does, but not parsed. Faults are thrown as `Error`, with the same messages.
template <class Error = ContentError>
std::string ReadJsonText(const std::filesystem::path& file);

// A value as one short line for a message: the start of its compact JSON, cut with "..." after 60 characters.
// Only as much of the value as is shown is visited, however large or deep it is.
std::string JsonExcerpt(const nlohmann::json& value);

template <class E>
struct EnumName {
    const char* name;
    E value;
};

class JsonReader;

template <class E>
concept JsonNamedEnum = std::is_enum_v<E> && requires(E e) {
    { *std::begin(JsonEnumNames(e)) } -> std::convertible_to<EnumName<E>>;
};

template <class T>
concept JsonRecord = requires(JsonReader& reader, T& record) { ReadJson(reader, record); };

class JsonReader {
public:
    // `object` must outlive the reader; it must be a JSON object. `file` is only used in messages.
    JsonReader(std::string file, const nlohmann::json& object);

    // An absent member leaves `out` as it was (its default).
    template <class T>
    void Read(const char* member, T& out) {
        NoteRead(member);
        auto it = object_->find(member);
        if (it != object_->end()) Convert(*it, PathOf(member), out);
    }

    // Like Read, but an absent member is an error.
    template <class T>
    void Require(const char* member, T& out) {
        if (!Has(member)) Fail(PathOf(member), "is missing");
        Read(member, out);
    }

    bool Has(const char* member) const { return object_->contains(member); }

    // Fails on the first member that no Read/Require of this record asked for.
    void RejectUnknownMembers() const;

    // For a record's own rules on a value already read: when `valid` is false, fails with
    // "member 'path' has value V, expected <expected>".
    void Check(bool valid, const char* member, const char* expected) const;

    const std::string& File() const { return file_; }
    // "attacks[1].delay" for member "delay" of the second record of "attacks". A name from a file is shown
    // with its control characters escaped ("\x00") and cut when very long (engine::ShownText).
    std::string PathOf(std::string_view member) const;

private:
    JsonReader(const JsonReader& parent, std::string path, const nlohmann::json& object);

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;
    [[noreturn]] void WrongValue(const std::string& path, const nlohmann::json& value,
                                 const std::string& expected) const;

    template <class T>
    void Convert(const nlohmann::json& value, const std::string& path, T& out) const;
    template <class T>
    void ConvertInteger(const nlohmann::json& value, const std::string& path, T& out) const;
    template <class E>
    void ConvertEnum(const nlohmann::json& value, const std::string& path, E& out) const;
    void ConvertVec3(const nlohmann::json& value, const std::string& path, glm::vec3& out) const;

    // Remembers that the record reads `member`, once, so RejectUnknownMembers knows it.
    void NoteRead(const char* member);

    std::string file_;
    std::string path_;
    const nlohmann::json* object_;
    // The members read, kept in a hash set so each read and each check costs the same however many there
    // are, and in the order they were first read (pointing into the set) for the refusal's list.
    std::unordered_set<std::string> used_;
    std::vector<const std::string*> usedInOrder_;
};

namespace json_read_detail {
template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T>
inline constexpr bool kUnsupported = false;

std::string ReadJsonText(const std::filesystem::path& file);
}  // namespace json_read_detail

template <class Error>
std::string ReadJsonText(const std::filesystem::path& file) {
    try {
        return json_read_detail::ReadJsonText(file);
    } catch (const ContentError& error) {
        throw Error(error.what());
    }
}

template <class T>
void JsonReader::Convert(const nlohmann::json& value, const std::string& path, T& out) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) WrongValue(path, value, "true or false");
        out = value.get<bool>();
    } else if constexpr (JsonNamedEnum<T>) {
        ConvertEnum(value, path, out);
    } else if constexpr (std::is_integral_v<T>) {
        ConvertInteger(value, path, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) WrongValue(path, value, "a number");
        const double number = value.get<double>();
        // A document made in code may hold inf or NaN, which the parser never yields; both poison every sum.
        if (!std::isfinite(number)) WrongValue(path, value, "a finite number");
        if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
            WrongValue(path, value, "a number in the range of a float");
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) WrongValue(path, value, "a string");
        out = value.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        ConvertVec3(value, path, out);
    } else if constexpr (json_read_detail::kIsVector<T>) {
        if (!value.is_array()) WrongValue(path, value, "an array");
        T items;
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            Convert(value[i], path + "[" + std::to_string(i) + "]", item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (JsonRecord<T>) {
        if (!value.is_object()) WrongValue(path, value, "an object");
        JsonReader child(*this, path, value);
        ReadJson(child, out);
    } else {
        static_assert(json_read_detail::kUnsupported<T>, "JsonReader cannot read this type");
    }
}

template <class T>
void JsonReader::ConvertInteger(const nlohmann::json& value, const std::string& path, T& out) const {
    if (!value.is_number_integer()) WrongValue(path, value, "an integer");
    bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                           : std::in_range<T>(value.get<std::int64_t>());
    if (!fits) {
        WrongValue(path, value,
                   "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                       std::to_string(std::numeric_limits<T>::max()));
    }
    out = value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                     : static_cast<T>(value.get<std::int64_t>());
}

template <class E>
void JsonReader::ConvertEnum(const nlohmann::json& value, const std::string& path, E& out) const {
    using Number = std::underlying_type_t<E>;
    for (const EnumName<E>& entry : JsonEnumNames(E{})) {
        bool byName = value.is_string() && value.get_ref<const std::string&>() == entry.name;
        bool byNumber = value.is_number_integer() && value == static_cast<Number>(entry.value);
        if (byName || byNumber) {
            out = entry.value;
            return;
        }
    }
    std::string names;
    for (const EnumName<E>& entry : JsonEnumNames(E{})) {
        names += names.empty() ? "\"" : ", \"";
        names += entry.name;
        names += '"';
    }
    WrongValue(path, value, "one of " + names + " (or its number)");
}

}  // namespace engine
