#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One argument of a composite format. Floats keep their single precision, so
// they are rounded to 7 significant digits before anything else, as the game's
// original runtime did.
class FormatArg {
public:
    FormatArg(float v) : _value(v) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(int v) : _value(static_cast<long long>(v)) {}
    FormatArg(long v) : _value(static_cast<long long>(v)) {}
    FormatArg(long long v) : _value(v) {}
    FormatArg(unsigned v) : _value(static_cast<long long>(v)) {}
    FormatArg(const char* v) : _value(std::string(v)) {}
    FormatArg(std::string v) : _value(std::move(v)) {}
    FormatArg(std::string_view v) : _value(std::string(v)) {}

    std::string ToString(std::string_view spec) const;

private:
    std::variant<float, double, long long, std::string> _value;
};

// Number texts: "F2", "N0", "D3", "G", "" and custom patterns such as "0.##",
// "0.0", "#,##0". Halves round away from zero; the separators come from the
// current culture. Infinity and NaN give "Infinity", "-Infinity" and "NaN".
std::string FormatNumber(float value, std::string_view spec = "");
std::string FormatNumber(double value, std::string_view spec = "");
std::string FormatNumber(long long value, std::string_view spec = "");

// Composite formats: "{0:F1}", "{0:0.##}{1}", "Collect! x{0}", "{{" and "}}" for
// braces, "{0,5}" for alignment. A bad format or a missing argument throws
// std::invalid_argument.
std::string Format(std::string_view composite, std::span<const FormatArg> args);
inline std::string Format(std::string_view composite, const std::vector<FormatArg>& args) {
    return Format(composite, std::span<const FormatArg>(args));
}

// The arguments stay on the stack: labels are formatted many times a frame.
template <class... Args> std::string Format(std::string_view composite, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(composite, std::span<const FormatArg>(list));
}

} // namespace engine
