#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <string>

namespace ruvo {

// A key and a value. As an option of a question: its label (shown beside it)
// and its text. As an entry of the answer key: the entry's number in decimal
// and the key of the question's right option.
struct RuvoQuestionOptionsListModel {
    std::string key;
    std::string value;

    static void fields(json::Fields<RuvoQuestionOptionsListModel>& f)
    {
        f.required("key", &RuvoQuestionOptionsListModel::key);
        f.required("value", &RuvoQuestionOptionsListModel::value);
    }

    bool operator==(const RuvoQuestionOptionsListModel&) const = default;
};

} // namespace ruvo
