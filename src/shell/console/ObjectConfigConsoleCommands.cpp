/*
 * Lists, reads and writes the fields of configuration objects through their type descriptions.
 * ConfigParser picks the object, FindField picks the field by place or name, and the field's own
 * type then converts or checks the value. Listing and reading compare names in the short form that
 * RegexField makes, while writing compares them merely lowered. A write goes into the live object
 * after an exact type check and is followed by a change notice.
 */
#include "shell/console/ObjectConfigConsoleCommands.h"

#include "engine/core/Log.h"
#include "foundation/config/ObjectConfigLocator.h"
#include "shell/console/ListedArgument.h"

namespace shell {

using engine::FieldInfo;
using engine::Log;
using foundation::ObjectConfigLocator;

namespace {

// Changes the letters A to Z and leaves other bytes alone, so the result does not depend on the
// locale.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lowered;
}

// Scalars are matched by their exact type; what remains falls through to the short name of its
// type.
std::string TypeName(const FieldInfo& field, const engine::Node& value) {
    if (field.Holds<bool>()) {
        return "Boolean";
    }
    if (field.Holds<int>()) {
        return "Int32";
    }
    if (field.Holds<float>()) {
        return "Single";
    }
    if (field.Holds<std::string>()) {
        return "String";
    }
    // A reference or a record is named after what it holds.
    const std::string name = engine::ShortName(field.type->id);
    // Both tests are needed: a type that is written as a list but is not a vector keeps its own
    // name.
    return value.IsList() && name.starts_with("vector") ? "List" : name;
}

engine::Node ValueOf(const engine::Asset& config, const FieldInfo& field) {
    // The type's own write function turns the raw field into a node, which serves both the listing
    // and the JSON output.
    return field.type->write(field.Address(config));
}

// Applies `normalize` to both sides, so the caller decides how strict the match is. For a field
// `_maxHp`, RegexField accepts "maxhp" and "_maxHp", while Lowered accepts "_maxhp" but not
// "maxhp". An integer is a place in the field list and skips the names; one outside the list
// throws out_of_range from FindListed.
const FieldInfo& FindField(const engine::Asset& config, std::string_view member,
                           std::string (*normalize)(std::string_view)) {
    const FieldInfo* found = FindListed(
        ObjectConfigConsoleCommands::GetSerializableFields(config.GetType()), member,
        [&](const FieldInfo& field) { return normalize(field.name) == normalize(member); });
    if (found == nullptr) {
        throw std::invalid_argument(fmt::format("{} has no field {}", config.Name(), member));
    }
    return *found;
}

}  // namespace

ObjectConfigConsoleCommands::Config ObjectConfigConsoleCommands::ConfigParser::Parse(
    std::string_view value) const {
    // FindListed returns a pointer into this vector, so it must stay alive until the entry has
    // been copied into the result.
    const std::vector<Config> configs = ObjectConfigLocator::GetAllConfigs();
    const Config* found = FindListed(
        configs, value, [&](Config config) { return Lowered(config->Name()) == Lowered(value); });
    if (found == nullptr) {
        throw std::invalid_argument(fmt::format("there is no configuration {}", value));
    }
    return *found;
}

void ObjectConfigConsoleCommands::Register() {
    engine::ConsoleCommands::AddParser<ConfigParser>();
    engine::ConsoleCommands commands("cfg.");
    commands.Method("printall", &PrintAllConfigs);
    commands.Method("members.printall", &PrintConfigMembers);
    commands.Method("members.get", &PrintMemberValue);
    // The argument types select the overload: this one takes an int, the next a bool.
    commands.Method<Config, const std::string&, int>("members.set.int", &SetBoolMemberValue);
    commands.Method<Config, const std::string&, bool>("members.set.bool", &SetBoolMemberValue);
    // The console gets a function template here, from which it can obtain SetMemberValue for the
    // type T it needs.
    commands.Generic("members.set", []<class T>() { return &SetMemberValue<T>; });
}

void ObjectConfigConsoleCommands::PrintAllConfigs() {
    int index = 0;
    for (const Config& config : ObjectConfigLocator::GetAllConfigs()) {
        // The place shown is an index into GetAllConfigs, as ConfigParser reads it.
        Log::Info("{} : {}", index++, Lowered(config->Name()));
    }
}

void ObjectConfigConsoleCommands::PrintConfigMembers(Config config) {
    Log::Info("fields: ");
    int index = 0;
    for (const FieldInfo& field : GetSerializableFields(config->GetType())) {
        // The type name goes through RegexField too, so "Boolean" is listed as "boolean".
        Log::Info("{} : {} {}", index++, RegexField(field.name),
                  RegexField(TypeName(field, ValueOf(*config, field))));
    }
}

std::string ObjectConfigConsoleCommands::PrintMemberValue(Config config,
                                                          const std::string& member) {
    std::string value =
        engine::WriteJson(ValueOf(*config, FindField(*config, member, &RegexField)));
    Log::Info("{}", value);
    return value;
}

void ObjectConfigConsoleCommands::SetBoolMemberValue(Config config, const std::string& member,
                                                     int value) {
    // T is deduced as int, so the field must be an int: a bool or float field makes this throw.
    SetMemberValue(config, member, value);
}

void ObjectConfigConsoleCommands::SetBoolMemberValue(Config config, const std::string& member,
                                                     bool value) {
    SetMemberValue(config, member, value);
}

std::string ObjectConfigConsoleCommands::RegexField(std::string_view text) {
    std::string name = Lowered(text);
    // A name with angle brackets is cut down to what stands between the first two:
    // "<Speed>k__BackingField" has them at 0 and 6, so five letters from position 1 give "speed".
    // With no second bracket the rest of the name is taken. Underscores inside the brackets stay,
    // since this returns before they are erased.
    if (const std::size_t open = name.find_first_of("<>"); open != std::string::npos) {
        return name.substr(open + 1, name.find_first_of("<>", open + 1) - open - 1);
    }
    std::erase(name, '_');
    return name;
}

const FieldInfo& ObjectConfigConsoleCommands::FindFieldToSet(const engine::Asset& config,
                                                             std::string_view member,
                                                             const std::type_info& valueType) {
    const FieldInfo& field = FindField(config, member, &Lowered);
    // SetMemberValue casts the field's raw address to T*, so the types must be identical before it
    // writes. Nothing is converted: an int is refused for a float field.
    if (field.type->id != valueType) {
        throw std::invalid_argument(fmt::format("{} is of another type", field.name));
    }
    return field;
}

}  // namespace shell
