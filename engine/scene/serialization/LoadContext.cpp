/*
 * Turns JSON into enumeration values, record fields and array elements for property setters, using
 * the names the registry holds. A derived context supplies the registry, the JSON path and the
 * error object. A bad value ends in Fail, which throws, so no method returns after reporting one.
 * PathSegment objects extend the path around nested values, so that an error names the innermost
 * place.
 */
#include "engine/scene/serialization/LoadContext.h"

#include <nlohmann/json.hpp>

#include "engine/scene/serialization/ComponentRegistry.h"

namespace engine {

std::string LoadContext::NameOf(std::type_index type) const {
    return registry().NameOf(type);
}

// Without registered names a number passes unchecked and a string fails; with names, a number must
// equal one of the registered values.
long long LoadContext::ReadEnum(std::type_index type, const nlohmann::json& value) {
    const auto* names = registry().FindEnum(type);
    if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        if (!names) return number;
        for (const auto& entry : *names)
            if (entry.value == number) return number;
        Fail("the number " + std::to_string(number) + " is no value of " + registry().NameOf(type));
    }
    if (!value.is_string()) Fail("expected the name of a value of " + registry().NameOf(type));
    if (!names) Fail("the values of " + registry().NameOf(type) + " have no registered names; use a number");
    const std::string& name = value.get_ref<const std::string&>();
    std::string known;
    for (const auto& entry : *names) {
        if (entry.name == name) return entry.value;
        known += (known.empty() ? "" : ", ") + entry.name;
    }
    Fail("unknown value \"" + name + "\" of " + registry().NameOf(type) + " (known: " + known + ")");
}

void LoadContext::ReadRecord(std::type_index type, const nlohmann::json& value, void* record) {
    const RecordType* recordType = registry().FindRecord(type);
    if (!recordType) Fail("values of type " + registry().NameOf(type) + " cannot be read from a scene file");
    if (!value.is_object()) Fail("expected an object of the fields of " + recordType->name());
    // Checks every key before setting a field, so an unknown one leaves the record untouched.
    for (const auto& [key, element] : value.items()) {
        if (key.rfind("//", 0) == 0) continue;
        bool known = false;
        for (const auto& field : recordType->fields()) known = known || field.name == key;
        if (!known) {
            PathSegment segment(*this, key);
            Fail(recordType->name() + " has no field \"" + key + "\"");
        }
    }
    // Goes by registration order, not file order; a field that the JSON leaves out keeps the value
    // it had.
    for (const auto& field : recordType->fields()) {
        auto it = value.find(field.name);
        if (it == value.end()) continue;
        PathSegment segment(*this, field.name);
        field.set(record, *it, *this);
    }
}

void LoadContext::ForEachElement(const nlohmann::json& array,
                                 const std::function<void(const nlohmann::json&)>& action) {
    if (!array.is_array()) Fail("expected an array");
    for (std::size_t i = 0; i < array.size(); ++i) {
        PathSegment segment(*this, std::to_string(i));
        action(array[i]);
    }
}

}  // namespace engine
