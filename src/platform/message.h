#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/translatable.h"

namespace glyvern {

// A text for the user, kept as its English template and its arguments so that the editor can
// translate it while the command-line tool prints the English. The template is a whole
// sentence with the placeholders %1 to %9, marked QT_TRANSLATE_NOOP("Messages", ...) so that
// lupdate finds it. An argument is plain text (a path, a number: never translated) or another
// Message (translated as a whole with the outer one).
//
// A template that counts something uses %n: Message::counted takes the English plural template
// (marked QT_TRANSLATE_N_NOOP, the one translators see), the English singular and the count;
// english() uses the singular when the count is 1.
class Message {
public:
    struct Argument {
        std::string text;                      // when plain text
        std::shared_ptr<const Message> nested; // when a message of its own
    };

    explicit Message(const char* englishTemplate);
    static Message counted(const char* pluralTemplate, const char* singularTemplate,
                           long long count);
    // A text that is final as it is (already translated, or from the system): never translated
    // and never filled in.
    static Message verbatim(std::string text);

    Message& arg(std::string text) &;
    Message& arg(const char* text) & { return arg(std::string(text)); }
    Message& arg(const Message& nested) &;
    template <std::integral Number> Message& arg(Number number) & {
        return arg(std::to_string(number));
    }
    template <typename T> Message&& arg(T&& value) && {
        return std::move(arg(std::forward<T>(value)));
    }

    const std::string& englishTemplate() const { return template_; }
    // The template for count 1 of a counted message, the plural one otherwise.
    const std::string& englishForm() const;
    const std::optional<long long>& count() const { return count_; }
    bool translatable() const { return translatable_; }
    const std::vector<Argument>& arguments() const { return arguments_; }

    // The English text: the template with its arguments filled in, nested messages in English.
    std::string english() const;

private:
    Message() = default;

    std::string template_;
    std::string singular_;
    std::optional<long long> count_;
    bool translatable_ = true;
    std::vector<Argument> arguments_;
};

// Fills in %1 to %9 with arguments[0] to [8] and, when a count is given, %n with it, in one pass
// as QString::arg does: a placeholder inside an argument stays as it is. A placeholder without
// an argument stays too.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments,
                             std::optional<long long> count = std::nullopt);

} // namespace glyvern
