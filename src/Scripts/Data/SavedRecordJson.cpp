#include "Scripts/Data/SavedRecordJson.h"

#include <string>

#include "engine/JsonInt.h"
#include "engine/Log.h"

namespace saved_record {

void ReadField(const engine::Json& record, const char* name, int& field, const int& fallback) {
    if (!record.is_object()) {
        field = record.value(name, fallback); // throws the library's type error
        return;
    }
    const auto it = record.find(name);
    if (it == record.end()) {
        field = fallback;
        return;
    }
    const engine::JsonInt read = engine::ReadJsonInt(*it);
    if (!read.fits)
        engine::Log::Warning(std::string("Saved field \"") + name + "\" holds " + it->dump() +
                             ", which is not an int; read as " + std::to_string(read.value));
    field = read.value;
}

} // namespace saved_record
