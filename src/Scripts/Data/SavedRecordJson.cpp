/*
 * Reads single fields of saved records for the from_json that DEFINE_SAVED_RECORD generates. The
 * int and float readers start from the fallback, look the field up with FindField, and replace an
 * unrepresentable number with a substitute and a warning. ReadEnumValue instead reports none,
 * leaving the header's enum templates to keep the default or drop the list entry.
 */
#include "Scripts/Data/SavedRecordJson.h"

#include <string>

#include "engine/JsonFloat.h"
#include "engine/JsonInt.h"
#include "engine/Log.h"

namespace saved_record {
namespace {
void WarnOf(const char* name, const engine::Json& stored, const std::string& what) {
    engine::Log::Warning(std::string("Saved field \"") + name + "\" holds " + stored.dump() + ", " + what);
}
} // namespace

const engine::Json* FindField(const engine::Json& record, const char* name) {
    // The library's find() returns end() for a non-object, so without this check a damaged record
    // would pass as one with missing fields.
    if (!record.is_object())
        (void)record.at(name); // throws the library's type error
    const auto it = record.find(name);
    return it == record.end() ? nullptr : &*it;
}

void ReadField(const engine::Json& record, const char* name, int& field, const int& fallback) {
    field = fallback;
    const engine::Json* stored = FindField(record, name);
    if (!stored)
        return;
    const engine::JsonInt read = engine::ReadJsonInt(*stored);
    if (!read.fits)
        WarnOf(name, *stored, "which is not an int; read as " + std::to_string(read.value));
    field = read.value;
}

void ReadField(const engine::Json& record, const char* name, float& field, const float& fallback) {
    field = fallback;
    const engine::Json* stored = FindField(record, name);
    if (!stored)
        return;
    const engine::JsonFloat read = engine::ReadJsonFloat(*stored);
    // Going through Json prints the number in JSON form, matching the stored value in the message.
    if (!read.fits)
        WarnOf(name, *stored, "which is beyond the float range; read as " + engine::Json(read.value).dump());
    field = read.value;
}

std::optional<int> ReadEnumValue(const engine::Json& number, const char* name, int first, int last,
                                 const char* instead) {
    const engine::JsonInt read = engine::ReadJsonInt(number);
    // Both bounds count: with BoosterType's -1 to 2, a stored -1 gives Unknown without a warning,
    // while 3 gives none.
    if (read.fits && read.value >= first && read.value <= last)
        return read.value;
    WarnOf(name, number, std::string("which names none of its values; ") + instead);
    return std::nullopt;
}

} // namespace saved_record
