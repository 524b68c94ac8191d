/*
 * Turns a quiz's encoded answer key into option models in two stages: decode() undoes the Base64,
 * and read() checks the text, parses it and converts each element. The result is all or nothing,
 * because a skipped entry would shift the later ones onto the wrong questions.
 */
#include "quiz/QuizAnswerKey.h"

#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/text/Unicode.h>

#include <cstdint>

namespace ruvo {

namespace {

// One entry as the server writes it.
struct AnswerKeyEntry {
    std::int64_t key = 0;
    std::string value;

    static void fields(json::Fields<AnswerKeyEntry>& f)
    {
        f.required("key", &AnswerKeyEntry::key);
        f.required("value", &AnswerKeyEntry::value);
    }
};

// Drops each CR LF pair and keeps a CR or LF that stands alone: "a\r\nb" becomes "ab", while
// "a\nb" stays as it is.
std::string withoutCRLF(std::string text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound is tested first, so a CR at the very end is kept and nothing past it is read.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        else
            result += text[i];
    }
    return result;
}

} // namespace

std::vector<RuvoQuestionOptionsListModel> QuizAnswerKey::decode(std::string_view base64)
{
    auto bytes = crypto::Base64::decodeIgnoringUnknownCharacters(base64);
    if (!bytes) {
        log::debug("quiz: the answer key is not Base64");
        return {};
    }
    return read(crypto::asText(*bytes));
}

std::vector<RuvoQuestionOptionsListModel> QuizAnswerKey::read(std::string_view text)
{
    if (!text::Unicode::isValidUTF8(text)) {
        log::debug("not a valid UTF-8 sequence");
        return {};
    }
    std::string error;
    auto value = json::parse(text, &error);
    if (!value) {
        log::debug("quiz: answer key: " + error);
        return {};
    }
    if (!value->is_array()) {
        log::debug("bad json");
        return {};
    }
    std::vector<RuvoQuestionOptionsListModel> entries;
    entries.reserve(value->size());
    for (const auto& element : *value) {
        auto entry = json::Decoder::decodeValue<AnswerKeyEntry>(element);
        if (!entry) {
            log::debug("bad json");
            // One bad element discards the entries already read as well.
            return {};
        }
        entries.push_back({ std::to_string(entry->key), withoutCRLF(std::move(entry->value)) });
    }
    return entries;
}

} // namespace ruvo
