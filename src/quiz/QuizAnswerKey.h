#pragma once

#include "quiz/RuvoQuestionOptionsListModel.h"

#include <string_view>
#include <vector>

namespace ruvo {

// The answer key of a quiz reply: Base64 of a JSON array of {"key": integer,
// "value": string}, entry i naming the right option of question i. A key
// that cannot be read gives an empty list and one console line; the quiz is
// played all the same, without right options.
class QuizAnswerKey {
public:
    QuizAnswerKey() = delete;

    // The Base64 text; characters outside the alphabet (line breaks, blanks)
    // are skipped.
    static std::vector<RuvoQuestionOptionsListModel> decode(std::string_view base64);

    // The decoded bytes: UTF-8 JSON, a bare value allowed. Each entry gives
    // its number in decimal as `key` and its value, every CR LF pair removed,
    // as `value`.
    static std::vector<RuvoQuestionOptionsListModel> read(std::string_view text);
};

} // namespace ruvo
