// Every reply the SDK reads from the server, as the server could send it:
// the first byte picks the reader, the rest is the body. Readers are only
// appended, so that the seeds keep their reader.
#include "bonanza/RuvoBonanzaContestData.h"
#include "core/RuvoFacadeRequest.h"
#include "core/models/OfferActionReply.h"
#include "core/models/RuvoAppInfo.h"
#include "core/models/RuvoEvent.h"
#include "core/models/RuvoFetchData.h"
#include "core/models/RuvoReferralCode.h"
#include "core/models/RuvoReferralFigure.h"
#include "core/models/RuvoUserDataModel.h"
#include "core/models/RuvoWalletModel.h"
#include "core/models/ScratchClaimReply.h"
#include "core/models/ShareLinkReply.h"
#include "games/RuvoTournamentHistory.h"
#include "navigation/RuvoRewardPopupData.h"
#include "offers/DailyOfferDetailModel.h"
#include "quiz/QuizAnswerKey.h"
#include "quiz/QuizHistoryLeaderboardReply.h"
#include "quiz/QuizHistoryReply.h"
#include "quiz/RuvoQuestionsDataModel.h"
#include "quiz/RuvoQuizQuestionsReply.h"
#include "referrals/ReferralHistoryModel.h"
#include "referrals/RuvoOfferDetailData.h"
#include "rewards/RuvoRewards.h"
#include "stamps/ShareLinkResponseObj.h"
#include "stamps/UserStampsResponse.h"
#include "wallet/GiftCardModel.h"
#include "wallet/GiftCardPurchase.h"
#include "wallet/WalletRedeemModel.h"
#include "wallet/WalletTransactionModel.h"

#include <ruvo/RuvoNotificationScratch.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/log/Log.h>

#include <cstdint>
#include <string>
#include <string_view>

using namespace ruvo;

namespace {

using Reader = void (*)(std::string_view body);

// Each instantiation is a plain function of the Reader type, so models sit in the table beside the
// captureless lambdas. The Record constraint rejects at compile time a type that does not satisfy
// it.
template <json::Record Model>
void decode(std::string_view body)
{
    // Both the model and the error text are dropped: a body that does not decode is an ordinary
    // outcome here, and only a crash or a sanitizer report counts.
    std::string error;
    (void)json::Decoder::decode<Model>(body, &error);
}

// The position in this table is what a seed's first byte selects, so reordering or removing an
// entry hands existing seeds to another reader. With 30 entries, bytes 0 to 29 map directly and
// keep their reader when one is appended; higher bytes wrap, and their target moves with the
// count.
const Reader kReaders[] = {
    decode<RuvoAppInfo>,
    decode<RuvoWalletModel>,
    decode<RuvoTournamentHistory>,
    decode<QuizHistoryReply>,
    decode<ReferralHistoryModel>,
    decode<RuvoEvent>,
    decode<RuvoUserDataModel>,
    decode<RuvoNotificationScratch>,
    decode<RuvoRewards>,
    decode<OfferActionReply>,
    decode<DailyOfferDetailModel>,
    decode<RuvoBonanzaContestData>,
    decode<RuvoReferralFigure>,
    decode<ShareLinkReply>,
    decode<GiftCardModel>,
    decode<QuizHistoryLeaderboardReply>,
    decode<RuvoFetchData>,
    decode<RuvoOfferDetailData>,
    // The quiz as the question screen makes it of the reply: the answer key too.
    [](std::string_view body) {
        // The question model is built only from a reply that decoded, and takes it over by move.
        if (auto reply = json::Decoder::decode<RuvoQuizQuestionsReply>(body))
            (void)RuvoQuestionsDataModel::make(std::move(*reply));
    },
    decode<ShareLinkResponseObj>,
    decode<UserStampsResponse>,
    decode<WalletRedeemModel>,
    decode<WalletTransactionModel>,
    decode<RuvoReferralCode>,
    decode<RuvoRewardPopupData>,
    [](std::string_view body) { (void)ScratchClaimReply::read(true, std::string(body)); },
    [](std::string_view body) { (void)GiftCardPurchase::read(body); },
    [](std::string_view body) { (void)RuvoFacadeRequest::successFlag(std::string(body)); },
    [](std::string_view body) { (void)QuizAnswerKey::decode(body); },
    [](std::string_view text) { (void)QuizAnswerKey::read(text); },
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The empty sink swallows log lines, which malformed bodies could otherwise produce on every
    // run.
    log::setSink([](std::string_view) { });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no selector byte, and size - 1 below would wrap around to a huge length.
    if (size == 0)
        return 0;
    // For example, byte 48 gives 48 % 30 = 18, the quiz question reader.
    const auto reader = kReaders[data[0] % std::size(kReaders)];
    // A one-byte input still runs its reader, with an empty body. The view borrows the fuzzer's
    // buffer and has no terminating zero, so a reader must respect its length and not keep it
    // after returning.
    reader(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
