#pragma once

#include "stamps/SentToObject.h"
#include "stamps/SharedGiftsObject.h"
#include "stamps/SingleStampRuleObject.h"
#include "stamps/StampRulesObject.h"
#include "stamps/StampsObject.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET users/stamps?{campaign id}: the user's stamps of one
// campaign, its main rule, its challenges and its rules. Members no screen
// reads are kept so that their types are checked like the others'.
struct UserStampsResponse {
    bool success = false;
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::optional<bool> collection_completed;
    std::optional<std::string> share_message;
    std::optional<std::string> win_share_message;
    std::optional<std::vector<StampsObject>> stamps;
    std::optional<SingleStampRuleObject> stamp_rule;
    std::optional<std::vector<StampRulesObject>> stamp_actions;
    std::optional<std::string> game_rules;
    std::optional<std::vector<SentToObject>> sent_to;
    std::optional<std::vector<SharedGiftsObject>> shared_gifts;

    static void fields(json::Fields<UserStampsResponse>& f)
    {
        f.required("success", &UserStampsResponse::success);
        f.optional("id", &UserStampsResponse::id);
        f.optional("name", &UserStampsResponse::name);
        f.optional("collection_completed", &UserStampsResponse::collection_completed);
        f.optional("share_message", &UserStampsResponse::share_message);
        f.optional("win_share_message", &UserStampsResponse::win_share_message);
        f.optional("stamps", &UserStampsResponse::stamps);
        f.optional("stamp_rule", &UserStampsResponse::stamp_rule);
        f.optional("stamp_actions", &UserStampsResponse::stamp_actions);
        f.optional("game_rules", &UserStampsResponse::game_rules);
        f.optional("sent_to", &UserStampsResponse::sent_to);
        f.optional("shared_gifts", &UserStampsResponse::shared_gifts);
    }

    // The stamp at `index`; null when there is none.
    const StampsObject* stampAt(std::int64_t index) const { return elementAt(stamps, index); }
    // The challenge at `index`; null when there is none.
    const StampRulesObject* challengeAt(std::int64_t index) const { return elementAt(stamp_actions, index); }

private:
    template <class T>
    static const T* elementAt(const std::optional<std::vector<T>>& list, std::int64_t index)
    {
        if (!list || index < 0 || index >= static_cast<std::int64_t>(list->size()))
            return nullptr;
        return &(*list)[static_cast<std::size_t>(index)];
    }
};

} // namespace ruvo
