// The parsers of pages whose readings stand in lines, "<br>" pieces, marked sections and the status list.
#include "lib/core/text/key_value_table.h"
#include "mod006/viewer/data/page_cursor.h"

namespace {

// Used by parsePage24 for post 86 alone, in place of counts(): a raw reading of 30 is stored as 30
// * 0.00333 = 0.0999.
constexpr double kCountsFactorOfPost86 = 0.00333;
constexpr int kDayHours = 24;
constexpr int kLastHourLine = 25;
// Stands in when the status page has no N_MP entry, so that posts 0 to 15 are looked up.
constexpr int kDefaultStatusCount = 16;
constexpr int kFeedWindowDays = 16;
// Four digits of year and two each of month, day, hour and minute.
constexpr int kStampDigits = 12;
// An indoor reading has to be above this to be used, so a printed 0 sends parsePage209 to the next
// field.
constexpr double kLeastIndoorValue = 0.00001;

/// Lines whose fields hold a date "Y/M/D" and a clock "h:m" at the given places; the minute is cut to tens.
struct SpacedLayout {
    // The places count from 0: {2, 3, 4} means the third field is the date, the fourth the clock
    // and the fifth the value.
    int dateField;
    int clockField;
    int valueField;
};

// Looks for the separators alone, not for valid numbers. That is enough to pass over lines of
// other shapes and to let parsePage203 tell its two layouts apart.
bool fitsLayout(Cells& fields, const SpacedLayout& layout) {
    return fields[layout.dateField].contains("/") && fields[layout.clockField].contains(":");
}

// Reads the date and the clock into one stamp. The value's place plays no part here: callers read
// the value themselves and hand the optional time to store as it comes.
std::optional<UxTimeCore> spacedTime(Cells& fields, const SpacedLayout& layout) {
    Stamp stamp;
    PageCursor date(fields[layout.dateField]), clock(fields[layout.clockField]);
    stamp.readSlashDate(date);
    stamp.readClock(clock);
    return stamp.minuteToTens().plusHours();
}

/// The fields of a line split at blanks, for the feeds that print one reading a line.
template <class Rule>
void readSpacedLines(FCString& text, int fieldCount, Rule&& rule) {
    PageCursor page(text);
    FCString line;
    Cells fields;
    // The same Cells object is refilled for the next line, so a rule must finish with its fields
    // before it returns and keep no reference to them.
    while (page.line(line, FCString::SkipSpaces)) {
        fields.split(line, fieldCount, " ");
        rule(fields);
    }
}

}  // namespace

// One time in the bold head serves the whole page, and the post's index picks the site whose table
// cell is read. The head is parsed first because the cursor then moves on to the table.
void MData::parsePage0(FCString& text, PostContext&) {
    static constexpr const char* kSites[] = {"ひたちなか市常陸那珂", "日立市大沼",     "東海村石神", "常陸太田市磯部",
                                             "那珂市鴻巣",           "常陸大宮市根本", "水戸市石川", "大洗町大貫",
                                             "茨城町谷田部",         "鉾田市徳宿"};
    constexpr int kFirstListedPost = 52;
    // Posts up to 52 share site 0; above that the list runs on, so 53 gives site 1 and 61 gives
    // site 9. Post 62 would give 10, which is past the list and ends the parser.
    const int site = index > kFirstListedPost ? index - kFirstListedPost : 0;
    if (site >= static_cast<int>(std::size(kSites)))
        return;
    PageCursor page(text);
    page.after("<b>");
    page.after(">");
    page.past(">");
    // The head gets a cursor of its own, cut at the next tag, so a date mark that is absent cannot
    // be found further down in the table.
    PageCursor head(page.token("<"));
    Stamp stamp;
    stamp.year = head.token("年").toInt();
    head.past("年");
    stamp.month = head.token("月").toInt();
    head.past("月");
    stamp.day = head.token("日").toInt();
    // The second argument lists what may be skipped after the mark: here the wide and the plain
    // blank that can stand before the hour.
    head.past("日", "日　 ");
    stamp.hour = head.token("時").toInt();
    head.past("時");
    stamp.minute = head.token("分").toInt();

    page.after(kSites[site]);
    // The tag is left in two steps, its name and then its closing bracket, so attributes inside it
    // do not matter.
    page.after("<TD");
    page.after(">");
    storeAlways(*this, stamp.minuteToTens().at(), grayToSievert(page.past(">").value()));
}

// A line is one day: year, month and day, then 24 hourly values, which makes the 27 fields.
void MData::parsePage5(FCString& text, PostContext&) {
    constexpr int kFields = 27, kFirstHourField = 3;
    PageCursor page(text);
    FCString line;
    Cells fields;
    while (page.line(line, FCString::SkipSpaces)) {
        // Empty fields must keep their places, or the values after a gap would move to earlier
        // hours.
        fields.split(line, kFields, ",", FCString::KeepEmpty);
        const Stamp date{fields[0].toInt(), fields[1].toInt(), fields[2].toInt()};
        // The columns name hours 1 to 24: field 3 is hour 1 and field 26 is hour 24. The hour goes
        // in as an offset from the date, so the last column needs no special case.
        for (int field = kFirstHourField; field < kFields; ++field)
            store(*this, date.plusHours(field - kFirstHourField + 1), grayToSievert(fields[field].toDouble()));
    }
}

// The date is printed once in the heading and the clock beside each value, so one stamp keeps
// month and day while the loop replaces hour and minute. The page's year is not read.
void MData::parsePage18(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("県環境研究センター（市原市岩崎西1-8-8）");
    page.after("測定結果");
    Stamp stamp;
    stamp.month = page.past("（").number();
    stamp.day = page.past("月", "月　 ").number();
    page.after("時間放射線量(マイクロシーベルト/時）");
    if (page.after("<br"))
        page.past(">");

    FCString piece;
    // Pieces are taken until the text runs out or the next block's label turns up. A piece counts
    // as a reading when it has both the hour and the minute mark.
    while (takeBrPiece(piece, page.text())) {
        if (piece.contains("時") && piece.contains("分")) {
            Cells parts;
            parts.split(piece, 2, " ");
            PageCursor clock = cursorAt(parts[0], " 　");
            stamp.hour = clock.number();
            stamp.minute = clock.past("時", "時　 ").number();
            store(*this, stamp.plusHours(), cursorAt(parts[1], " 　").value());
        } else if (piece.contains("放射線量：")) {
            return;
        }
    }
}

// Walks the h5 headings behind the start marker; the date, time and value of a reading are
// searched forward from its heading, in that order.
void MData::parsePage23(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("更新箇所ここから");
    while (page.after("<h5>")) {
        Stamp stamp;
        stamp.month = page.past(">", "> ").number();
        // A heading that does not start with a month number is no reading; the search goes on from
        // there to the next heading.
        if (stamp.month == 0)
            continue;
        stamp.day = page.past("月").number();
        page.after("測定時刻");
        stamp.hour = page.skip("測定時刻 ").number();
        stamp.minute = page.past(":").number();
        page.after("測定値");
        store(*this, stamp.at(), page.past(">", "> ").value());
    }
}

// Reads lines of "date clock,value" and keeps those between kRetentionDays ago and now, both ends
// included.
void MData::parsePage24(FCString& text, PostContext& context) {
    const UxTimeCore now = context.utc9Now();
    UxTimeCore earliest = now;
    earliest.addDays(-kRetentionDays);
    const auto converted = [this](double value) { return index == 86 ? value * kCountsFactorOfPost86 : counts(value); };
    PageCursor page(text);
    FCString line;
    Cells fields, when, date, clock;
    while (page.line(line, FCString::SkipSpaces | FCString::KeepEmptyLines)) {
        fields.split(line, 2, ",", FCString::KeepEmpty);
        when.split(fields[0], 2, " ");
        date.split(when[0], 3, "/");
        // Three parts are split off so that seconds, if printed, fall into the third cell and do
        // not disturb the minute.
        clock.split(when[1], 3, ":");
        const Stamp stamp{date[0].toInt(), date[1].toInt(), date[2].toInt(), clock[0].toInt(), clock[1].toInt()};
        // Minutes off the tens are dropped, not cut: 12:10 is kept and 12:15 is skipped, so it
        // cannot land on the same ten-minute stamp as 12:10.
        if (stamp.minute % 10 != 0)
            continue;
        const std::optional<UxTimeCore> time = stamp.at();
        if (time && *time >= earliest && *time <= now)
            store(*this, time, converted(fields[1].toDouble()));
    }
}

// Two posts share the page. The date is read from the top first, then the cursor moves to the
// post's site and takes the two amounts that follow its name.
void MData::parsePage33(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{33, "南部山浄水場"}, {34, "中峰浄水場"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    // Done before the cursor is made, because the amounts are reached by skipping blanks, and an
    // entity would not count as one.
    text.replace("&nbsp;", " ");
    PageCursor page(text);
    page.after("平成");
    page.skip("平成");
    Stamp stamp;
    // The page gives the year of the Heisei era, so 24 has to become 2012.
    stamp.year = Stamp::gregorianYear(page.token("年").toInt());
    stamp.month = page.skip("年").token("月").toInt();
    stamp.day = page.skip("月").token("日").toInt();
    if (!page.after(*site))
        return;
    FCString amounts[2];
    const char* const kNames[] = {"放射性ヨウ素", "放射性セシウム"};
    // Iodine is searched before caesium, in the order of the page, since the cursor moves forward
    // from one name to the next.
    for (int amount = 0; amount < 2; ++amount) {
        page.after(kNames[amount]);
        amounts[amount] = cleanedHalfWidth(page.past(" 　").token("<"));
    }
    // The special value needs both amounts to read "not detected"; if just one does, both still go
    // through intake().
    const bool none = amounts[0] == "不検出" && amounts[1] == "不検出";
    store(*this, stamp.at(), none ? kNotDetected : intake(amounts[0].toDouble(), amounts[1].toDouble()));
}

void MData::parsePage36(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{36, "測定場所：名取市"},    {37, "測定場所：岩沼市"},
                                                     {38, "測定場所：亘理町"},    {39, "測定場所：山元町"},
                                                     {40, "測定場所：大河原町"},  {41, "測定場所：白石市"},
                                                     {231, "測定場所：丸森町"},   {232, "測定場所：角田市"},
                                                     {233, "測定場所：七ヶ宿町"}, {234, "測定場所：仙台市青葉区"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    text.replace("&nbsp;", " ");
    // Tags are matched in lower case below, so a page that writes them in capitals is found as
    // well.
    text.toLower();
    PageCursor page(text);
    page.after("環境モニタリング結果");
    while (page.after("<p")) {
        // The site's name is looked for inside one paragraph, and date and value are read from
        // that same paragraph, so they cannot come from a neighbouring site.
        const FCString paragraph = cleaned(page.upTo("</p>"));
        if (!paragraph.contains(*site))
            continue;
        PageCursor reading(paragraph);
        reading.after("平成");
        reading.skip("平成");
        Stamp stamp;
        stamp.year = Stamp::gregorianYear(reading.token("年").toInt());
        stamp.month = reading.skip("年").token("月").toInt();
        stamp.day = reading.skip("月").token("日").toInt();
        stamp.hour = reading.past(" 　").number();
        stamp.minute = reading.past(":").number();
        reading.after("測定値：");
        const double value = reading.skip("測定値：").value();
        std::optional<UxTimeCore> time = stamp.minuteToTens().at();
        // The minute is cut to tens first and ten minutes are added to the finished time, which
        // lets the hour carry: 13:47 gives 13:50 and 13:55 gives 14:00. An empty time has nothing
        // to add to.
        if (time)
            time->addMinutes(10);
        store(*this, time, value);
    }
}

// A reading takes two text pieces between tags: the first has the date and the iodine, the second
// the caesium total. The loop ends at the first piece without a month mark.
void MData::parsePage42(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("千葉県環境研究センターにおける上水（蛇口水）の");
    page.past(">");
    page.past(">");
    while (true) {
        PageCursor piece(page.token("<"));
        if (!piece.text().contains("月"))
            return;
        Stamp stamp;
        stamp.readMonthDay(piece, {}, true);
        // The cursor first goes to the label and then to a digit or to the first character of "not
        // detected", whichever comes first.
        piece.toFirstOf("放射性ヨウ素").toFirstOf("0123456789不");
        // Looked at before value() is called, while the cursor still stands on the character that
        // tells the two cases apart.
        const bool iodineNone = piece.text().rest().starts_with("不");
        const double iodine = piece.value();

        PageCursor next(page.token("<"));
        next.toFirstOf("合計").toFirstOf("0123456789不");
        const bool caesiumNone = next.text().rest().starts_with("不");
        const double caesium = next.value();
        store(*this, stamp.at(), iodineNone && caesiumNone ? kNotDetected : intake(iodine, caesium));
        page.past(">");
    }
}

// The page has three sections with different columns. Heading pieces switch the current section,
// and a data piece is read when that section is the one listed for this post.
void MData::parsePage80(FCString& text, PostContext&) {
    struct Place {
        int section;
        int column;
    };
    static constexpr ByPost<Place> kPlaces[] = {{80, {2, 3}},  {81, {1, 4}},  {82, {1, 3}},  {83, {1, 2}},
                                                {163, {0, 4}}, {164, {0, 5}}, {165, {0, 6}}, {166, {0, 7}},
                                                {167, {0, 8}}, {168, {0, 9}}};
    const Place* place = choiceOf(kPlaces, index);
    if (!place)
        return;
    constexpr int kWideSectionFields = 10, kSectionFields = 5;
    PageCursor page(text);
    page.after("<br");
    page.past(">");
    // No post is listed under section -1, so pieces before the first heading are passed over.
    int section = -1, fieldCount = 0;
    FCString piece;
    Cells fields;
    while (takeBrPiece(piece, page.text())) {
        if (piece.contains("福島第一原子力発電所") && !piece.contains("モニタリング"))
            return;
        if (piece.contains("日時")) {
            const bool wide = piece.contains("MP-1");
            // A heading with MP-1 opens section 0, one with a place column section 2, and other
            // headings section 1. Post 164, listed as {0, 5}, thus reads field 5 of the lines
            // under the MP-1 heading.
            section = wide ? 0 : piece.contains("場所") ? 2 : 1;
            fieldCount = wide ? kWideSectionFields : kSectionFields;
            continue;
        }
        if (section != place->section || piece.empty())
            continue;
        fields.split(cleaned(piece), fieldCount, " ", 0, " ");
        if (section != 2 && fields[0].contains("/") && fields[1].contains(":"))
            store(*this, spacedTime(fields, {0, 1, place->column}), fields[place->column].toDouble());
        // These lines begin with the place, so date and clock stand one field further right than
        // in the test above.
        if (section != 0 && fields[0].contains("西門") && fields[1].contains("/") && fields[2].contains(":"))
            store(*this, spacedTime(fields, {1, 2, place->column}), fields[place->column].toDouble());
    }
}

// The page has one time for all its posts and a record for each post number. The time is read
// first, then the record with this post's number is searched from the start.
void MData::parsePage88(FCString& text, PostContext&) {
    static constexpr ByPost<int> kNumbers[] = {
        {88, 2},   {89, 15},  {161, 6},  {252, 1},  {253, 3},  {254, 4},  {255, 5},  {256, 7},  {257, 8},  {258, 9},
        {259, 10}, {260, 11}, {261, 12}, {262, 13}, {263, 14}, {264, 16}, {265, 17}, {266, 18}, {267, 19}, {268, 20}};
    const int* number = choiceOf(kNumbers, index);
    if (!number)
        return;
    PageCursor page(text);
    page.after("monitoringTime");
    page.past("=").toDigit();
    const std::string_view digits = page.text().rest();
    Stamp stamp;
    // The closing quote must come right after twelve digits: 201203041530 gives 2012, 3, 4, 15 and
    // 30. With another length the stamp keeps its initial values.
    if (digits.find('\'') == static_cast<std::size_t>(kStampDigits)) {
        const auto field = [&](std::size_t from, std::size_t size) {
            // The digits are copied out field by field, so that the conversion stops at the
            // field's end and does not run on into the next digits.
            return FCString(digits.substr(from, size)).toInt();
        };
        stamp = {field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2)};
    }

    FCString wanted("postId:");
    wanted += *number;
    // The cursor stands behind the time by now, and the wanted record may come earlier in the
    // page.
    page.toStart();
    while (page.after(wanted)) {
        page.seek(page.position() + wanted.length());
        const char next = page.text().rest().empty() ? '\0' : page.text().rest()[0];
        // A longer number also begins with the wanted one: looking for 2 finds "postId:20", where
        // the next character is 0, so the search goes on behind it.
        if (next >= '0' && next <= '9')
            continue;
        page.after("monitorResult");
        store(*this, stamp.plusHours(), page.past(":").value());
        return;
    }
}

// The number found under the peak heading divides the values of the five-minute table further
// down, so it has to be read before the table.
void MData::parsePage91(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("ピーク");
    FCString line;
    // The first call finishes the line the heading stands on; the second gets the line with the
    // divisor.
    page.line(line, FCString::SkipSpaces);
    page.line(line, FCString::SkipSpaces);
    const int divisor = line.toInt();
    // Without a usable divisor nothing is stored, which also keeps the division below from
    // dividing by zero.
    if (divisor == 0)
        return;
    page.after("DATE,TIME,当日実績（５分間隔値）");
    page.line(line, FCString::SkipSpaces);
    Cells fields, date, clock;
    while (page.line(line, FCString::SkipSpaces)) {
        if (line.toInt() == 0)
            continue;
        fields.split(line, 3, ",", FCString::KeepEmpty);
        date.split(fields[0], 3, "/", FCString::KeepEmpty);
        clock.split(fields[1], 2, ":", FCString::KeepEmpty);
        const Stamp stamp{date[0].toInt(), date[1].toInt(), date[2].toInt(), clock[0].toInt(), clock[1].toInt()};
        if (stamp.year == 0)
            return;
        // Of the five-minute values those on the tens are kept: 10:10 is stored and 10:05 is not.
        if (stamp.minute % 10 == 0)
            store(*this, stamp.at(), fields[2].toDouble() / divisor);
    }
}

// One page gives the state of many posts, so this writes to the other MData objects found through
// the context and not just to the object it is called on.
void MData::parsePage99(FCString& text, PostContext& context) {
    PageCursor page(text);
    page.after("<pre");
    page.past(">");
    KeyValueTable status;
    status.parse(page.upTo("</pre"));
    const FCString* countText = status.find("N_MP");
    const int count = countText ? countText->toInt() : kDefaultStatusCount;
    // The count comes from the page, so it is also held below kPostCount.
    for (int post = 0; post < count && post < kPostCount; ++post) {
        FCString key("mp");
        key += post;
        const FCString* entry = status.find(key);
        MData* target = entry ? context.findPost(post) : nullptr;
        if (!target)
            continue;
        Cells parts;
        // Split in two at the comma: the time in front, the status text behind it.
        parts.split(*entry, 2, ",", FCString::RestToLast);
        UxTimeCore stamp{std::uint64_t{0}};
        if (parseDashedTime(stamp, parts[0]))
            target->applyStatus(parts[1], stamp, context);
    }
}

void MData::parsePage106(FCString& text, PostContext&) {
    PageCursor page(text);
    FCString line;
    Cells fields, parts;
    Stamp stamp;
    // The counter stops the loop after the last hour line, so text that follows the table is not
    // read as hours.
    for (int number = 0; number <= kLastHourLine && page.line(line, FCString::SkipSpaces); ++number) {
        fields.split(line, 3, ",", FCString::KeepEmpty);
        if (number == 0) {
            parts.split(fields[1], 3, "/", FCString::KeepEmpty);
            stamp = {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
        } else if (number >= 2) {
            parts.split(fields[0], 2, ":", FCString::KeepEmpty);
            stamp.minute = parts[1].toInt();
            store(*this, stamp.plusHours(parts[0].toInt()), thousandth(fields[1].toDouble()));
        }
    }
}

void MData::parsePage118(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("測定日時");
    page.past(">");
    // Cuts out the block up to the break, so that lines further down the page cannot be taken for
    // readings even if they name a month.
    FCString block = page.upTo("<br>");
    block.replace("&nbsp;", " ");
    PageCursor lines(block);
    FCString line;
    while (lines.line(line, FCString::SkipSpaces | FCString::KeepEmptyLines)) {
        if (!line.contains("月"))
            continue;
        PageCursor reading(cleaned(line));
        Stamp stamp;
        stamp.readMonthDay(reading, {}, true);
        store(*this, stamp.at(), reading.past(" 　").value());
    }
}

// Six posts share the page. The first telemeter element has the common time; the first one after
// the site's name has that site's value.
void MData::parsePage122(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{122, "大山測定所"}, {123, "塩汲測定所"}, {124, "岡安測定所"},
                                                     {125, "吉坂測定所"}, {126, "倉梯測定所"}, {127, "老富測定所"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    text.toLower();
    PageCursor page(text);
    page.after("<telemeter>");
    page.past(">");
    FCString head = page.upTo("</telemeter>");
    // The numbers are read from plain digits, so full-width ones are converted before the stamp is
    // parsed.
    toHalfWidth(head);
    PageCursor stampText(head);
    Stamp stamp;
    stamp.year = stampText.number();
    stamp.month = stampText.past("年").number();
    stamp.day = stampText.past("月").number();
    stamp.hour = stampText.past("日").toDigit().number();
    stamp.minute = stampText.past(":").number();

    page.after(*site);
    page.after("<telemeter>");
    store(*this, stamp.plusHours(), page.past(">").value());
}

void MData::parsePage141(FCString& text, PostContext& context) {
    constexpr int kFields = 12;
    UxTimeCore windowStart = context.localNow();
    windowStart.addDays(-kFeedWindowDays);
    // Two posts share a line: odd ones such as 141 read fields 7 and 8, even ones such as 142 read
    // fields 9 and 10.
    const int firstValue = index % 2 == 1 ? 7 : 9;
    PageCursor page(text);
    FCString line;
    Cells fields, when, date, clock;
    while (page.line(line, FCString::SkipSpaces)) {
        fields.split(line, kFields, ",", FCString::KeepEmpty);
        if (!fields[0].contains("/") || !fields[0].contains(":"))
            continue;
        when.split(fields[0], 2, " ", 0, " ");
        date.split(when[0], 2, "/");
        clock.split(when[1], 2, ":");
        // The lines print month and day without a year, so the year comes from a constant.
        Stamp stamp{Stamp::kPagesYear, date[0].toInt(), date[1].toInt(), clock[0].toInt(), clock[1].toInt()};
        const std::optional<UxTimeCore> time = stamp.minuteToTens().plusHours();
        // Drops lines without a valid time and those at or before the start of the window of 16
        // days.
        if (!time || *time <= windowStart)
            continue;
        // The post has two value columns, and the larger of the two is stored.
        store(*this, time, std::max(parseExpNumber(fields[firstValue]), parseExpNumber(fields[firstValue + 1])));
    }
}

void MData::parsePage153(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {
        {153, "○県北保健福祉事務所"}, {154, "○郡山合同庁舎"},   {155, "○白河合同庁舎"},
        {156, "○会津若松合同庁舎"},   {157, "○南会津合同庁舎"}, {158, "○南相馬合同庁舎"},
        {159, "○いわき合同庁舎"},     {160, "○福島空港"},       {162, "○田村市役所"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    // Takes the text up to the next break and cleans it before it is read, so that tags and blank
    // entities between a label and its number do not get in the way.
    const auto pieceUpToBreak = [](PageCursor& page) {
        FCString piece = page.upTo("<br");
        piece.replace("&nbsp;", " ");
        return PageCursor(cleaned(piece));
    };
    PageCursor page(text);
    page.after("平成");
    page.skip("平成");
    PageCursor head = pieceUpToBreak(page);
    Stamp stamp;
    stamp.year = head.number() + Stamp::kEraOffset;
    stamp.month = head.past("年", "年 　").number();
    stamp.day = head.past("月", "月 　").number();
    stamp.hour = head.past(" 　").number();
    // The time at the top is shared by the sites; if this post's site is not on the page, nothing
    // is stored.
    if (!page.after(*site))
        return;
    page.after("測定値");
    page.skip("測定値");
    PageCursor value = pieceUpToBreak(page);
    store(*this, stamp.plusHours(), value.skip(": 　").value());
}

void MData::parsePage184(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("線量率の履歴");
    FCString line;
    Cells fields, date, clock;
    while (page.line(line, FCString::SkipSpaces | FCString::KeepEmptyLines)) {
        // A reading is a date, a clock and a value, so lines that give fewer than three fields are
        // passed over.
        if (fields.split(line, 3, " ") != 3)
            continue;
        date.split(fields[0], 2, "/");
        clock.split(fields[1], 2, ":");
        const Stamp stamp{Stamp::kPagesYear, date[0].toInt(), date[1].toInt(), clock[0].toInt(), clock[1].toInt()};
        // Keeps out other lines of three words, whose first field gives no month and day.
        if (stamp.month != 0 && stamp.day != 0)
            storeAlways(*this, stamp.at(), fields[2].toDouble());
    }
}

// Post 201 is converted from gray, while other posts read by this parser are converted from
// counts.
void MData::parsePage201(FCString& text, PostContext&) {
    constexpr SpacedLayout kLayout{2, 3, 4};
    const bool inGray = index == 201;
    readSpacedLines(text, 6, [&](Cells& fields) {
        if (!fitsLayout(fields, kLayout))
            return;
        const double value = fields[kLayout.valueField].toDouble();
        store(*this, spacedTime(fields, kLayout), inGray ? grayToSievert(value) : counts(value));
    });
}

void MData::parsePage202(FCString& text, PostContext&) {
    PageCursor page(text);
    FCString line;
    Cells parts, head;
    while (page.line(line, FCString::SkipSpaces)) {
        // The value stands behind the opening bracket, so the line is cut there first and the date
        // and clock are looked for in the front part.
        parts.split(line, 2, "(");
        head.split(parts[0], 5, " ");
        if (!head[1].contains("-") || !head[2].contains(":"))
            continue;
        PageCursor date(head[1]), clock(head[2]);
        Stamp stamp;
        stamp.year = date.number();
        stamp.month = date.past("-").number();
        stamp.day = date.past("-").number();
        stamp.readClock(clock);
        store(*this, stamp.minuteToTens().plusHours(), cursorAt(parts[1], "(").value());
    }
}

// The lines come in two layouts. The first is tried before the second; its values are converted
// according to the post, while those of the second are stored as printed.
void MData::parsePage203(FCString& text, PostContext&) {
    constexpr SpacedLayout kLayoutA{2, 3, 4}, kLayoutB{3, 4, 7};
    const bool inGray = index == 224;
    readSpacedLines(text, 9, [&](Cells& fields) {
        if (fitsLayout(fields, kLayoutA)) {
            const double value = fields[kLayoutA.valueField].toDouble();
            store(*this, spacedTime(fields, kLayoutA), inGray ? grayToSievert(value) : counts(value));
        } else if (fitsLayout(fields, kLayoutB)) {
            store(*this, spacedTime(fields, kLayoutB), fields[kLayoutB.valueField].toDouble());
        }
    });
}

void MData::parsePage208(FCString& text, PostContext&) {
    constexpr SpacedLayout kLayout{3, 4, 5};
    readSpacedLines(text, 6, [&](Cells& fields) {
        // The feed mixes places and indoor with outdoor readings; a line must match this place and
        // be marked outdoor.
        if (fields[1] == "東京都中央区" && fields[2] == "屋外" && fitsLayout(fields, kLayout))
            store(*this, spacedTime(fields, kLayout), fields[kLayout.valueField].toDouble());
    });
}

void MData::parsePage209(FCString& text, PostContext&) {
    // The lines give a date but no clock, so a reading is stored at 17:00 of its day.
    constexpr int kHourOfReading = 17;
    readSpacedLines(text, 6, [&](Cells& fields) {
        if (fields[2] != "東京都渋谷区" || !fields[1].contains("/"))
            return;
        PageCursor date(fields[1]);
        Stamp stamp;
        stamp.readSlashDate(date);
        const double indoor = fields[3].toDouble();
        // Field 3 is used unless it is the word for outdoors or not above the least value;
        // otherwise field 4 is. So "0.05" is stored as 0.05, while "0" leads to field 4.
        const bool useThird = fields[3] != "屋外" && indoor > kLeastIndoorValue;
        store(*this, stamp.plusHours(kHourOfReading), useThird ? indoor : fields[4].toDouble());
    });
}

void MData::parsePage214(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("空間線量率(μGy/時）");
    page.toFirstOf("\n");
    FCString block = page.upTo("<a href=\"kako.html\">");
    block.replace("&nbsp;", " ");
    PageCursor lines(block);
    FCString line;
    // Declared outside the loop because a date line applies to the hour lines that follow it,
    // until the next date line.
    Stamp stamp;
    while (lines.line(line, FCString::SkipSpaces | FCString::SkipWideSpaces)) {
        PageCursor reading(line);
        if (line.contains("月")) {
            stamp.readMonthDay(reading, " ");
        } else if (line.contains(":") && line.contains("～")) {
            // The line gives a span of hours and the first number is used: "13:00～14:00" is stored
            // at hour 13.
            const int hour = reading.number();
            store(*this, stamp.plusHours(hour), reading.past("　").value());
        }
    }
}

void MData::parsePage215(FCString& text, PostContext&) {
    PageCursor page(text);
    FCString line;
    Cells fields;
    while (page.line(line, FCString::SkipSpaces)) {
        // The line's leading number is the post's own index, so the lines of other posts are
        // passed over.
        if (line.toInt() != index)
            continue;
        fields.split(line, 7, ",", 0, {});
        // The hour is left at 0 here and added below as an offset, so that it is not counted
        // twice.
        const Stamp stamp{fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), 0, fields[5].toInt()};
        store(*this, stamp.plusHours(fields[4].toInt()), grayToSievert(fields[6].toDouble()));
    }
}

void MData::parsePage225(FCString& text, PostContext&) {
    PageCursor page(text);
    FCString line;
    Cells fields;
    while (page.line(line, FCString::SkipSpaces)) {
        if (!hasCharOf(line, "@埼玉県新座市"))
            continue;
        // Tabs and the opening bracket separate fields as well as blanks, which puts the value in
        // field 2, the date in 3 and the clock in 4.
        fields.split(line, 6, " ", 0, " \t(");
        PageCursor date(fields[3]), clock(fields[4]);
        Stamp stamp;
        stamp.month = date.number();
        stamp.day = date.past("/").number();
        stamp.readClock(clock);
        store(*this, stamp.minuteToTens().plusHours(), fields[2].toDouble());
    }
}

void MData::parsePage226(FCString& text, PostContext&) {
    // The value stands in front of the date in this feed, so its place is the lowest of the three.
    constexpr SpacedLayout kLayout{4, 5, 2};
    PageCursor page(text);
    FCString line;
    Cells fields;
    while (page.line(line, FCString::SkipSpaces)) {
        if (!hasCharOf(line, "いわき湯本の放射線線量"))
            continue;
        fields.split(line, 7, " ");
        store(*this, spacedTime(fields, kLayout), fields[kLayout.valueField].toDouble());
    }
}
