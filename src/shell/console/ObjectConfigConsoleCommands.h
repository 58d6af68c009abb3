#pragma once

#include <string>
#include <vector>

#include "engine/console/ConsoleCommands.h"
#include "foundation/config/ObjectConfig.h"

namespace shell {

/// The developer console's "cfg." commands. What they write lasts for this run only.
///
/// A field is typed as its place in the listing or by name. Reading takes the name as listed;
/// writing takes it with its underscores. Letter case never counts.
class ObjectConfigConsoleCommands {
public:
    using Config = engine::Ref<foundation::ObjectConfig<>>;

    /// Reads a configuration by its place in the listing or by its name.
    class ConfigParser : public engine::ArgumentParser<Config> {
    public:
        Config Parse(std::string_view value) const override;
    };

    static void Register();

    static void PrintAllConfigs();
    static void PrintConfigMembers(Config config);
    /// Logs the value, and gives it, as JSON.
    static std::string PrintMemberValue(Config config, const std::string& member);

    /// Throws unless the field is exactly a T.
    template <class T>
    static void SetMemberValue(Config config, const std::string& member, T value) {
        const engine::FieldInfo& field = FindFieldToSet(*config, member, typeid(T));
        *static_cast<T*>(field.Address(*config)) = std::move(value);
        field.NotifyChanged(*config);
    }
    static void SetBoolMemberValue(Config config, const std::string& member, int value);
    static void SetBoolMemberValue(Config config, const std::string& member, bool value);

    /// In the order in which they are listed.
    static const std::vector<engine::FieldInfo>& GetSerializableFields(
        const engine::TypeInfo& type) {
        return type.fields;
    }
    /// A name as it is listed: in lower case, without underscores.
    static std::string RegexField(std::string_view text);

private:
    static const engine::FieldInfo& FindFieldToSet(const engine::Asset& config,
                                                   std::string_view member,
                                                   const std::type_info& valueType);
};

}  // namespace shell
