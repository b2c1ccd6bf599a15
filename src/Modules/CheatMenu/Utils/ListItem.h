#pragma once
#include <any>
#include <concepts>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Modules/CheatMenu/Utils/TypeName.h"
#include "engine/NumberFormat.h"

namespace CheatMenu {

// One element of a list of arbitrary objects, with its text form: texts as they
// are, numbers in the device's number format, booleans as "True"/"False",
// anything with ToString() or a stream operator through it, else its type name.
class ListItem {
public:
    ListItem() : _text([] { return std::string(); }) {}
    template <class T>
    requires(!std::same_as<std::decay_t<T>, ListItem>) ListItem(T&& value)
        : ListItem(Make(std::forward<T>(value))) {}

    const std::any& value() const { return _value; }
    // Asked each time, as an object's text form would be.
    std::string ToString() const { return _text(); }

private:
    ListItem(std::any value, std::function<std::string()> text)
        : _value(std::move(value)), _text(std::move(text)) {}

    template <class T> static ListItem Make(T&& raw) {
        using V = std::decay_t<T>;
        if constexpr (std::is_null_pointer_v<V>) {
            return ListItem();
        } else if constexpr (std::is_convertible_v<V, std::string_view>) {
            std::string s;
            if constexpr (std::is_pointer_v<V>) {
                V text = raw; // arrays decay here; only a real pointer can be null
                if (text != nullptr)
                    s = text;
            } else {
                s = std::string(std::string_view(raw));
            }
            return ListItem(s, [s] { return s; });
        } else {
            V v(std::forward<T>(raw));
            return ListItem(v, [v] { return TextOf(v); });
        }
    }

    template <class V> static std::string TextOf(const V& v) {
        if constexpr (std::is_same_v<V, bool>)
            return v ? "True" : "False";
        else if constexpr (std::is_same_v<V, char>)
            return std::string(1, v);
        else if constexpr (std::is_floating_point_v<V>)
            return engine::FormatNumber(v);
        else if constexpr (std::is_integral_v<V>)
            return engine::FormatNumber(static_cast<long long>(v));
        else if constexpr (std::is_enum_v<V>)
            return engine::FormatNumber(static_cast<long long>(v));
        else if constexpr (requires { std::string(v.ToString()); })
            return std::string(v.ToString());
        else if constexpr (requires(std::ostream & os) { os << v; }) {
            std::ostringstream os;
            os << v;
            return os.str();
        } else
            return TypeName(typeid(V));
    }

    std::any _value;
    std::function<std::string()> _text;
};

} // namespace CheatMenu
