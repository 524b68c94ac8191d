/*
 * Maps the notify reply's JSON onto a struct; "success" alone carries the result, with an optional
 * text from the server beside it.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET v1/notify_user/{quiz id}.
struct QuizNotifyReply {
    bool success = false;
    std::optional<std::string> message;

    static void fields(json::Fields<QuizNotifyReply>& f)
    {
        f.required("success", &QuizNotifyReply::success);
        f.optional("message", &QuizNotifyReply::message);
    }
};

} // namespace ruvo
