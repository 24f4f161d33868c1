/*
 * Builds user texts from an English template and arguments. A counted message also holds a
 * singular form and its count; a verbatim one starts from final text alone. english() resolves
 * nested messages first, recursively, then passes the finished strings to fillPlaceholders.
 */
#include "platform/message.h"

namespace glyvern {

Message::Message(const char* englishTemplate) : template_(englishTemplate) {}

Message Message::counted(const char* pluralTemplate, const char* singularTemplate,
                         long long count) {
    Message m(pluralTemplate);
    m.singular_ = singularTemplate;
    m.count_ = count;
    return m;
}

Message Message::verbatim(std::string text) {
    Message m;
    m.template_ = std::move(text);
    m.translatable_ = false;
    return m;
}

Message& Message::arg(std::string text) & {
    arguments_.push_back({std::move(text), nullptr});
    return *this;
}

Message& Message::arg(const Message& nested) & {
    arguments_.push_back({{}, std::make_shared<const Message>(nested)});
    return *this;
}

const std::string& Message::englishForm() const {
    // An unset count never equals 1, so an uncounted message takes template_.
    return count_ == 1 ? singular_ : template_;
}

std::string Message::english() const {
    // Returned before any filling, so a %1 in a verbatim text stays, and arguments added to it are
    // not shown.
    if (!translatable_)
        return template_;
    std::vector<std::string> texts;
    texts.reserve(arguments_.size());
    for (const Argument& a : arguments_)
        texts.push_back(a.nested ? a.nested->english() : a.text);
    return fillPlaceholders(englishForm(), texts, count_);
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments,
                             std::optional<long long> count) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Inserted text is never scanned again: "%1 %2" with "%2" and "b" gives "%2 b". Only one
        // digit is read, so "%10" is %1 followed by 0.
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < arguments.size()) {
            out += arguments[static_cast<size_t>(next - '1')];
            ++i;
        } else if (text[i] == '%' && next == 'n' && count) {
            out += std::to_string(*count);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace glyvern
