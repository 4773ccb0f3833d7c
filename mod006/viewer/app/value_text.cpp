/*
 * Turns readings into the strings that the viewer shows. The unit kind of the post decides the
 * wording, the scale and the colour entry, while viewerText supplies the parts that depend on the
 * language. The functions keep no state and only read the post.
 */
#include "mod006/viewer/app/value_text.h"

#include <cstdio>

#include "mod006/viewer/app/texts.h"

namespace {

constexpr int kPowerPost = 91;
// Positions in the text area's colour list, so they must keep step with the order of kTextColours.
enum Colour { kNormal = 0, kTime = 1, kTapWater = 4, kSeawater = 5, kPlantSite = 6, kSievert = 7 };
constexpr int kPlantCategory = 2;
constexpr int kUnitFraction = 3;

}  // namespace

FCString formatted(const char* format, double value) {
    char text[128];
    // Text beyond 127 characters is cut off and the result is still terminated. The format must
    // take exactly one double.
    std::snprintf(text, sizeof text, format, value);
    return FCString(text);
}

FCString readingTimeText(const UxTimeCore& time) {
    const CalendarFields at = time.fields();
    FCString text;
    // Two digits with leading zeros keep the width constant: 7 March, 9:05 gives "03/07 09:05".
    text.appendInt(at.month, 10, 2, '0').append("/").appendInt(at.day, 10, 2, '0').append(" ");
    text.appendInt(at.hour, 10, 2, '0').append(":").appendInt(at.minute, 10, 2, '0');
    return text;
}

ColouredText slotValueText(const MData& post, double value, bool english) {
    const auto withUnit = [&](TextView unit, int colour) {
        FCString text(" ");
        text.appendDouble(value).append(unit);
        return ColouredText{text, colour};
    };
    switch (post.unitKind) {
        case kUnitAirDoseRate:
            return withUnit(viewerText(TextId::SlotUnit, english),
                            post.category == kPlantCategory ? kPlantSite : kNormal);
        case kUnitFraction:
            // Fractions are stored as parts of one: 0.853 at the power post gives " P.Usage85.3%"
            // in English, and at other posts " 85.30%".
            return {
                formatted(post.index == kPowerPost ? viewerText(TextId::PowerUsage, english) : " %1.2f%%", value * 100),
                kNormal};
        case kUnitDrinkingWater:
            // Tested before formatting, so the marker value is never printed as a number.
            if (value <= MData::kNotDetected)
                return {FCString(viewerText(TextId::NotDetected, english)), kTapWater};
            return withUnit(viewerText(TextId::TapWaterUnit, english), kTapWater);
        case kUnitSeawater: return withUnit(viewerText(TextId::SlotUnit, english), kSeawater);
        case kUnitThousands: return withUnit("Sv ", kSievert);
        default: return {};
    }
}

FCString slotStatusText(const MData& post, TextView pictureStatus, bool english) {
    // The first match wins: a closed post that also failed to fetch reports that it is closed.
    if (!post.statusText.empty())
        return post.statusText;
    if (post.hasFlag(MData::closed))
        return viewerText(TextId::StatusClosed, english);
    if (post.hasFlag(MData::stopped))
        return viewerText(TextId::StatusStopped, english);
    if (post.hasFlag(MData::fetchFailed))
        return viewerText(TextId::StatusFailed, english);
    return FCString(pictureStatus);
}

namespace {

constexpr double kHoursOfDay = 24;
constexpr double kLitresOfDay = 1.5;
constexpr double kMicroPerMilli = 1000;

}  // namespace

FCString detailValueText(const MData& post, double value, bool english) {
    // Fractions and sieverts leave here, so the micro-sievert unit below is appended only to the
    // remaining kinds.
    if (post.unitKind == kUnitFraction)
        return formatted("%4.2f ％", value * 100);
    if (post.unitKind == kUnitThousands)
        return formatted("%4.2f Sv", value);
    FCString line;
    line.appendDouble(value).append(viewerText(TextId::DetailUnit, english));
    if (post.unitKind == kUnitDrinkingWater)
        line.append("/L");
    return line;
}

bool projectsDose(const MData& post) {
    // Seawater counts as well, and projectionText multiplies it by 24 hours like an air dose rate.
    return post.unitKind == kUnitAirDoseRate || post.unitKind == kUnitSeawater || post.unitKind == kUnitDrinkingWater;
}

FCString projectionText(const MData& post, double value, double days, bool english) {
    const bool tapWater = post.unitKind == kUnitDrinkingWater;
    // The readings are in micro-sieverts, the result in milli-sieverts. An air dose rate of 0.1
    // over 30 days gives 0.1 * 24 * 30 / 1000 = 0.0720 mSv; tap water at 0.2 gives 0.2 * 1.5 * 30
    // / 1000 = 0.0090 mSv.
    const double perDay = value * (tapWater ? kLitresOfDay : kHoursOfDay);
    return formatted(tapWater ? viewerText(TextId::TapWaterProjection, english) : "%1.4f mSv ",
                     perDay * days / kMicroPerMilli);
}
