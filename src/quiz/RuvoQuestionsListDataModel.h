#pragma once

#include "quiz/RuvoQuestionOptionsListModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

// One question of a quiz: its id (sent back with the answer), its text and
// its options in reply order.
struct RuvoQuestionsListDataModel {
    std::int64_t id = 0;
    std::string question;
    std::vector<RuvoQuestionOptionsListModel> optionsList;
    // The whole answer key, not read from the question: entry i holds the
    // right option of question i. Every question of a quiz shares the one
    // list; null before the key is decoded.
    std::shared_ptr<const std::vector<RuvoQuestionOptionsListModel>> correctOptionsList;

    // Entry `index` of the answer key, or null when the key has none.
    const RuvoQuestionOptionsListModel* correctEntry(std::int64_t index) const
    {
        if (!correctOptionsList || index < 0 || index >= static_cast<std::int64_t>(correctOptionsList->size()))
            return nullptr;
        return &(*correctOptionsList)[static_cast<std::size_t>(index)];
    }

    static void fields(json::Fields<RuvoQuestionsListDataModel>& f)
    {
        f.required("id", &RuvoQuestionsListDataModel::id);
        f.required("question", &RuvoQuestionsListDataModel::question);
        f.required("options", &RuvoQuestionsListDataModel::optionsList);
    }
};

} // namespace ruvo
