// The non-template half of the JSON content readers: files, parse errors and the wording of every message.
#include "engine/json_read.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

// Long values (a whole nested object) are cut so a message stays one readable line.
std::string Describe(const nlohmann::json& value) {
    constexpr size_t kMaxLength = 60;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kMaxLength) return text;
    size_t cut = kMaxLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
    text = text.substr(0, cut) + "...";
    return text;
}

// nlohmann's message starts with "[json.exception.parse_error.101] "; the rest already says
// "parse error at line L, column C: ...".
std::string WithoutExceptionTag(const char* what) {
    std::string text = what;
    if (text.rfind("[json.exception.", 0) == 0) {
        size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code code;
    auto status = std::filesystem::status(file, code);
    if (!std::filesystem::exists(status)) throw ContentError(name + ": file not found");
    if (std::filesystem::is_directory(status)) throw ContentError(name + ": is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(name + ": cannot open file: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(name + ": cannot read file");
    return ParseJsonText(text.str(), name);
}

nlohmann::json ParseJsonText(std::string_view text, const std::string& source) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(source + ": " + WithoutExceptionTag(error.what()));
    }
}

JsonReader::JsonReader(std::string file, const nlohmann::json& object) : file_(std::move(file)), object_(&object) {
    if (!object.is_object())
        throw ContentError(file_ + ": expected a JSON object at the top, got " + Describe(object));
}

JsonReader::JsonReader(const JsonReader& parent, std::string path, const nlohmann::json& object)
    : file_(parent.file_), path_(std::move(path)), object_(&object) {}

std::string JsonReader::PathOf(const char* member) const {
    return path_.empty() ? std::string(member) : path_ + "." + member;
}

void JsonReader::RejectUnknownMembers() const {
    for (const auto& [name, value] : object_->items()) {
        if (std::find(used_.begin(), used_.end(), name) != used_.end()) continue;
        std::string known;
        for (const std::string& member : used_) {
            known += (known.empty() ? "'" : ", '") + member + "'";
        }
        Fail(PathOf(name.c_str()), known.empty() ? "is not known (this record has no members)"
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
    Fail(path, "has value " + Describe(value) + ", expected " + expected);
}

void JsonReader::ConvertVec3(const nlohmann::json& value, const std::string& path, glm::vec3& out) const {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) WrongValue(path, value, "[x, y] or [x, y, z]");
    glm::vec3 result(0.0f);
    for (size_t i = 0; i < value.size(); ++i) {
        Convert(value[i], path + "[" + std::to_string(i) + "]", result[static_cast<glm::length_t>(i)]);
    }
    out = result;
}

}  // namespace engine
