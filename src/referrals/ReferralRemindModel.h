#pragma once

#include "core/models/OfferActionReply.h"

namespace ruvo {

// The reply of POST remind_user: whether the friend was reminded, and the
// server's message. The same shape as the offer actions' reply.
using ReferralRemindModel = OfferActionReply;

} // namespace ruvo
