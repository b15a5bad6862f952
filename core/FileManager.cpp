/*
 * Carries the player's records between memory and text, in files or in preferences. A save builds
 * the XML with BeginDocument and DocumentText and passes it to SaveTextFile; a load goes from
 * LoadTextFile through ParseDocument to the record's own reader. Failures are logged and handed
 * back as an empty or false result, not thrown on purpose. The code keeps no state between calls.
 */
#include "core/FileManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"

namespace tp {
namespace fs = std::filesystem;

namespace {

// What an in-memory .NET serializer writes; readers must not rely on it.
const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
const char* kXsd = "http://www.w3.org/2001/XMLSchema";

// Loops because write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts
// at byte 4 with 6 left. A call interrupted by a signal is repeated. On failure errno is left for
// the caller to report.
bool WriteAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// Joining follows std::filesystem rules: an absolute `file` replaces the persistent folder instead
// of being placed under it.
std::string FileManager::GetPersistentDataPath(const std::string& file) {
    return (fs::path(Resources::PersistentDir()) / file).string();
}

std::optional<std::string> FileManager::LoadTextFile(const std::string& path) {
    std::error_code ec;
    // A folder, or a path that cannot be examined, is treated like an absent file.
    if (!fs::is_regular_file(path, ec)) {
        Log::Warning("File doesn't exist: " + path);
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, so ParseDocument sees the byte-order mark if there is
    // one.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("FILE MANAGER: cannot read " + path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FileManager::SaveTextFile(const std::string& path, const std::string& content) {
    std::error_code ec;
    fs::path target(path);
    // The error code is not examined here: if the folder could not be made, opening the temporary
    // file fails next and that is logged.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Placed beside the target so that both are on one file system, which the rename needs to
    // replace the file in one step.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("FILE MANAGER: cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    // The data is flushed before the rename; the other way round, a power cut could leave the
    // final name on incomplete contents.
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Kept before close, which may change errno.
    int err = errno;
    // Close stands first in the condition so that the descriptor is released even when writing has
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("FILE MANAGER: cannot write " + tmp + ": " + std::strerror(err));
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        Log::Error("FILE MANAGER: cannot replace " + path + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

std::string FileManager::MoveAside(const std::string& path) {
    std::error_code ec;
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string moved = base;
    // If the name for this second is taken, ".2", ".3" and so on are tried. The link itself is
    // examined, so a dangling symbolic link also counts as taken and is not overwritten.
    for (int n = 2; fs::exists(fs::symlink_status(moved, ec)); ++n) moved = base + "." + std::to_string(n);
    fs::rename(path, moved, ec);
    if (ec) {
        Log::Error("FILE MANAGER: cannot move the damaged " + path + " aside: " + ec.message());
        return "";
    }
    return moved;
}

void FileManager::DeleteFile(const std::string& filepath) {
    std::error_code ec;
    if (!fs::exists(filepath, ec)) return;
    if (fs::remove(filepath, ec)) Log::Info("FILE MANAGER: Delete File: file deleted successfully: " + filepath);
    else Log::Error("FILE MANAGER: cannot delete " + filepath + ": " + ec.message());
}

// The returned node belongs to `doc` and is usable only while `doc` lives.
pugi::xml_node FileManager::BeginDocument(pugi::xml_document& doc, const char* rootName) {
    pugi::xml_node root = doc.append_child(rootName);
    root.append_attribute("xmlns:xsi") = kXsi;
    root.append_attribute("xmlns:xsd") = kXsd;
    return root;
}

std::string FileManager::DocumentText(const pugi::xml_document& doc) {
    std::ostringstream ss;
    // The library's own declaration is suppressed because kDeclaration is put in front. That one
    // names utf-16 although the bytes here are UTF-8, which is why ParseDocument sets the encoding
    // itself.
    doc.save(ss, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    std::string body = ss.str();
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    // Appended in place: GCC 12 reports a false out-of-bounds copy for `std::string(...) + "\n" + body`.
    std::string text = kDeclaration;
    text += '\n';
    text += body;
    return text;
}

pugi::xml_node FileManager::ParseDocument(pugi::xml_document& doc, const std::string& data, const char* rootName,
                                          std::string& error) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // Only a UTF-16 byte-order mark hands detection to the parser. The size is tested first, so
    // shorter text is not read past its end.
    bool utf16Bom = data.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF));
    pugi::xml_parse_result result;
    if (utf16Bom) {
        result = doc.load_buffer(data.data(), data.size(), pugi::parse_default, pugi::encoding_auto);
    } else {
        // The declaration may claim utf-16 while the bytes are UTF-8: trust the bytes.
        size_t skip = (data.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) ? 3 : 0;
        result = doc.load_buffer(data.data() + skip, data.size() - skip, pugi::parse_default, pugi::encoding_utf8);
    }
    if (!result) {
        // For text with a UTF-8 mark, the offset counts from behind its three bytes.
        error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return {};
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        error = "no root element";
        return {};
    }
    if (std::strcmp(root.name(), rootName) != 0) {
        error = std::string("root element is <") + root.name() + ">, expected <" + rootName + ">";
        return {};
    }
    return root;
}

void FileManager::ReportInvalid(const char* typeName, const std::string& where, const std::string& error) {
    Log::Error(std::string("FILE MANAGER: ") + where + " is not a valid " + typeName + " (" + error +
               "); read as absent");
}

// Lets Load tell an absent key, which quietly gives a new record, from a key holding empty text,
// which fails to parse and is reported.
bool UserProfileUtils::HasKey(const std::string& key) { return Preferences::HasKey(key); }

std::string UserProfileUtils::GetText(const std::string& key) { return Preferences::GetString(key, ""); }

void UserProfileUtils::SetTextAndSave(const std::string& key, const std::string& text) {
    Preferences::SetString(key, text);
    Preferences::Save();
}

}  // namespace tp
