/*
 * Reads a profile's text line by line into corners with their line numbers, plus the guide radius
 * and the port z, stopping at the first fault with a "SOURCE:LINE: what" message. Each line loses
 * its comment, has at most one comma turned into a blank, and is split into fields. A first field
 * that starts with a letter and does not read as a number is a keyword; otherwise the line must be
 * a corner. number parses every value, and quoted shows faulty fields in messages.
 */
#include "fullwave/profile_text.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "fullwave/message_numbers.hpp"

namespace fullwave {

namespace {

constexpr std::string_view kBlank = " \t\r";
constexpr char kComment = '#';
constexpr char kSeparator = ',';
// A field longer than this is cut short in messages.
constexpr std::size_t kShownField = 40;

// 'text' in single quotes, bytes outside printable ASCII as \xNN.
std::string quoted(std::string_view field) {
    // Non-printable bytes, the backslash and the quote itself are shown as escapes, e.g. a tab as
    // \x09, so a message shows exactly which bytes a field holds.
    constexpr char kHex[] = "0123456789abcdef";
    std::string shown = "'";
    for (std::size_t i = 0; i < field.size() && i < kShownField; ++i) {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
            shown += static_cast<char>(c);
        } else {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xf];
        }
    }
    // A field longer than kShownField bytes shows only its first 40 bytes, followed by "...".
    if (field.size() > kShownField) shown += "...";
    return shown + "'";
}

struct Located {
    std::string_view source;
    std::size_t line;
    GeometryError operator()(const std::string& what) const {
        return {std::string(source) + ":" + std::to_string(line) + ": " + what};
    }
};

// The decimal number that is the whole field, or why it is none.
std::variant<double, std::string> number(std::string_view field) {
    std::string_view digits = field;
    // std::from_chars takes no leading '+', so one is dropped here; "+-1" and "++1" keep theirs
    // and fail as not numbers.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-' && digits[1] != '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Out of range is reported only when the whole field is a well-formed number, e.g. "1e999"; a
    // partial parse is reported as not a number.
    if (fault == std::errc::result_out_of_range && end == digits.data() + digits.size())
        return quoted(field) + " is beyond the range of a double";
    if (fault != std::errc() || end != digits.data() + digits.size()) return quoted(field) + " is not a number";
    // from_chars reads inf and nan, which are refused here.
    if (!std::isfinite(value)) return quoted(field) + " is not a finite number";
    return value;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> found;
    // Fields are runs of non-blank characters; '\r' counts as a blank, so CRLF lines read the same
    // as LF lines.
    std::size_t at = line.find_first_not_of(kBlank);
    while (at != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kBlank, at);
        found.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        at = end == std::string_view::npos ? end : line.find_first_not_of(kBlank, end);
    }
    return found;
}

// A word, not a number: "guide" or a misspelling of it, but not "inf".
bool isKeyword(std::string_view field) {
    const char c = field.front();
    double value = 0;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // A field starting with a letter that from_chars reads to its end, such as inf or nan, is
    // treated as a number, and number then refuses it as not finite.
    return letter && std::from_chars(field.data(), field.data() + field.size(), value).ptr != field.data() + field.size();
}

struct Keyword {
    std::string_view name;
    std::string_view meaning;  // of its number, for the message when it lacks one
};
constexpr Keyword kGuide{"guide", "the feed guide's inner radius"};
constexpr Keyword kPort{"port", "the z of the plane to which S11 is referred"};

}  // namespace

Checked<Profile> parseProfile(std::string_view text, std::string_view source) {
    // Line numbers start at 1, so a guideLine or portLine of 0 means that line has not been seen
    // yet.
    Profile profile{{}, 0, 0, 0, 0};
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        // A final newline ends the loop without producing an extra empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const Located at{source, lineNumber};

        // Everything from '#' on is comment; with no '#', find returns npos and the whole line is
        // kept.
        line = line.substr(0, line.find(kComment));
        const std::size_t separator = line.find(kSeparator);
        if (separator != std::string::npos) {
            if (line.find(kSeparator, separator + 1) != std::string::npos)
                return at("more than one comma: a corner is two numbers, r and z");
            // The comma becomes a blank, so "1,2", "1, 2" and "1 2" all give the same two fields.
            line[separator] = ' ';
        }
        const std::vector<std::string_view> items = fields(line);
        if (items.empty()) continue;

        if (isKeyword(items[0])) {
            const bool guide = items[0] == kGuide.name;
            if (!guide && items[0] != kPort.name)
                return at("unknown keyword " + quoted(items[0]) +
                          ": a line is a corner 'r z', 'guide RADIUS' or 'port Z'");
            const Keyword& keyword = guide ? kGuide : kPort;
            std::size_t& seen = guide ? profile.guideLine : profile.portLine;
            if (items.size() != 2)
                return at(std::string(keyword.name) + " takes one number, " + std::string(keyword.meaning));
            if (seen != 0)
                return at("a second " + std::string(keyword.name) + " line; the first is line " +
                          std::to_string(seen));
            const auto value = number(items[1]);
            if (const auto* why = std::get_if<std::string>(&value)) return at(*why);
            const double v = std::get<double>(value);
            // Only the guide radius must be positive; the port z may be any finite value and is
            // checked against the outline in profileHorn.
            if (guide && !(v > 0)) return at("guide radius " + givenNumber(v) + " is not above zero");
            (guide ? profile.guideRadius : profile.portZ) = v;
            seen = lineNumber;
            continue;
        }

        if (items.size() != 2)
            return at("a corner is two numbers, r and z, but this line has " + std::to_string(items.size()) +
                      (items.size() == 1 ? " field" : " fields"));
        double rz[2];
        for (int i = 0; i < 2; ++i) {
            const auto value = number(items[i]);
            if (const auto* why = std::get_if<std::string>(&value)) return at(*why);
            rz[i] = std::get<double>(value);
        }
        // The check comes before the push, so kMostProfileCorners corners are accepted and the
        // next one is refused.
        if (profile.corners.size() == kMostProfileCorners)
            return at("more than " + std::to_string(kMostProfileCorners) + " corners");
        profile.corners.push_back({{rz[0], rz[1]}, lineNumber});
    }

    const std::string prefix = std::string(source) + ": ";
    if (profile.guideLine == 0)
        return GeometryError{prefix + "no guide line: give the feed guide's inner radius as 'guide RADIUS'"};
    if (profile.portLine == 0)
        return GeometryError{prefix + "no port line: give the plane to which S11 is referred as 'port Z'"};
    auto& corners = profile.corners;
    // A last corner equal to the first closes the ring explicitly; dropping it keeps notSimple
    // from reporting it as a repeat.
    if (corners.size() > 1 && corners.back().at.r == corners.front().at.r &&
        corners.back().at.z == corners.front().at.z)
        corners.pop_back();
    return profile;
}

}  // namespace fullwave
