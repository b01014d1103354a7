#pragma once
// A plain value type (a struct of fields) that scene files write as a JSON object, such as a list
// entry of a view. Its fields are set in the order they were registered.

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;

class RecordType {
public:
    using Setter = std::function<void(void* record, const nlohmann::json&, LoadContext&)>;
    struct Field {
        std::string name;
        Setter set;
    };

    RecordType(std::string name, std::type_index type) : _name(std::move(name)), _type(type) {}

    const std::string& name() const { return _name; }
    std::type_index type() const { return _type; }
    void AddField(std::string name, Setter set) {
        for (auto& field : _fields)
            if (field.name == name) {
                field.set = std::move(set);
                return;
            }
        _fields.push_back({std::move(name), std::move(set)});
    }
    const std::vector<Field>& fields() const { return _fields; }

private:
    std::string _name;
    std::type_index _type;
    std::vector<Field> _fields;
};

}  // namespace engine
