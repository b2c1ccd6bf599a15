#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"

// The ways a tester damages a file the game reads, put in the file's place.
namespace damaged {

enum class Kind { Truncated, BitFlipped, WrongTypes, DeepNesting, Huge, NotUtf8, Empty, Folder, Fifo, Link };

struct Damage {
    const char* what;
    Kind kind;
};

inline const std::vector<Damage>& All() {
    static const std::vector<Damage> all = {
        {"truncated", Kind::Truncated},
        {"bit-flipped", Kind::BitFlipped},
        {"wrong types", Kind::WrongTypes},
        {"deep nesting", Kind::DeepNesting},
        {"huge", Kind::Huge},
        {"not UTF-8", Kind::NotUtf8},
        {"empty", Kind::Empty},
        {"a folder", Kind::Folder},
        {"a FIFO", Kind::Fifo},
        {"a link", Kind::Link},
    };
    return all;
}

inline std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The damaged text, for the kinds that are text; `wrongTypes` and `deep` are the
// file's own forms of those (empty: the kind does not apply to it).
inline std::string Text(Kind kind, const std::string& original, const std::string& wrongTypes,
                        const std::string& deep) {
    switch (kind) {
    case Kind::Truncated:
        return original.substr(0, original.size() / 2);
    case Kind::BitFlipped: {
        std::string d = original;
        auto at = d.find('"');
        d[at == std::string::npos ? d.size() / 2 : at] ^= 0x01;
        return d;
    }
    case Kind::WrongTypes:
        return wrongTypes;
    case Kind::DeepNesting:
        return deep;
    case Kind::Huge:
        return std::string(engine::MaxReadBytes + 1, ' ');
    case Kind::NotUtf8:
        return "\xff\xfe" + original + "\xc3";
    case Kind::Empty:
        return "";
    default:
        throw std::logic_error("not a text damage");
    }
}

inline bool IsText(Kind kind) {
    return kind != Kind::Folder && kind != Kind::Fifo && kind != Kind::Link;
}

// Replaces the file at `target` by the damage; the link leads to /dev/zero.
inline void Put(const std::filesystem::path& target, Kind kind, const std::string& text = "") {
    std::filesystem::remove_all(target);
    switch (kind) {
    case Kind::Folder:
        std::filesystem::create_directories(target / "inside");
        break;
    case Kind::Fifo:
        if (::mkfifo(target.c_str(), 0644) != 0)
            throw std::runtime_error("cannot make a FIFO at " + target.string());
        break;
    case Kind::Link:
        std::filesystem::create_symlink("/dev/zero", target);
        break;
    default:
        engine::WriteFileAtomically(target, text);
    }
}

// The names in `dir` that start with `prefix`: the copies the game kept aside
// ("data.damaged-", "prefs.damaged-", "data.old-"...).
inline std::vector<std::string> KeptCopies(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

} // namespace damaged
