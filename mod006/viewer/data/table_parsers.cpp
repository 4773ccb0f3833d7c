// The parsers of pages whose readings stand in HTML tables.
#include <vector>

#include "mod006/viewer/data/page_cursor.h"

namespace {

// Hour given to the readings of parsePage25, which takes a date but no clock from its page.
constexpr int kIntakeHour = 12;
constexpr double kFirstPostAddend = 0.06;  // what post 1 adds to each value that its page prints
// Added to an hour printed after 午後, so that 午後3 becomes 15.
constexpr int kAfternoon = 12;
constexpr int kDayHours = 24;
// Multiplies the values of parsePage15 before they are stored: a printed 0.10 is stored as 0.08.
constexpr double kPlainCountFactor = 0.8;

// Tests the first character alone, so a cell that opens with 不, such as 不検出, counts as not
// detected whatever follows.
bool startsWithNotDetected(const FCString& cell) {
    return cell.startsWith("不");
}

/// A clock "h:m" split at the colon, " " and tab skipped.
void readSplitClock(const FCString& cell, Stamp& stamp) {
    Cells parts;
    parts.split(cell, 2, ":", FCString::RestToLast);
    // Sets hour and minute and leaves the rest of the stamp alone. Callers depend on this: rows
    // without a date cell reuse the month and day of an earlier row.
    stamp.hour = parts[0].toInt();
    stamp.minute = parts[1].toInt();
}

double valueAfter(const FCString& cell, TextView blanks) {
    return cursorAt(cell, blanks).value();
}

/// Reads "Y年M月D日 H:Mi" for the stamp pages of the plant operators.
Stamp readOperatorStamp(PageCursor& page) {
    Stamp stamp;
    // Each field is the text up to its mark, and the mark has to be passed before the next field
    // is read. "2011年4月5日 10:30" gives 2011, 4, 5, 10 and 30.
    stamp.year = page.token("年").toInt();
    page.past("年");
    stamp.month = page.token("月").toInt();
    page.past("月");
    stamp.day = page.token("日").toInt();
    page.past("日").past(" ");
    stamp.hour = page.token(":").toInt();
    stamp.minute = page.past(":").number();
    return stamp;
}

// Shared by parsePage4 and parsePage6, which differ in how they find the stamp and the table. The
// value is in the second cell of the fifth row; if that row does not have exactly two cells,
// nothing is stored.
void readOperatorTable(MData& post, const Stamp& stamp, PageCursor table) {
    table.skipRows(4);
    Cells row;
    if (row.row(table, 2) != 2)
        return;
    PageCursor cell(row[1]);
    // The number is in bold inside the cell, so the cursor goes to the bold tag and then over its
    // closing bracket before the value is read.
    cell.after("<b>");
    store(post, stamp.at(), grayToSievert(cell.past(">").value()));
}

/// One station's air or seawater value, dated at the time of the fetch.
void readStationPage(MData& post, FCString& text, PostContext& context, TextView station, bool seawaterByLocalClock) {
    PageCursor page(text);
    // Without the station's name on the page there is no table to choose, and a reading of another
    // station must not be taken instead.
    if (!page.after(station))
        return;
    PageCursor table = page.block("<TABLE", "</TABLE");
    // The post's unit decides which row is wanted: the seawater row for a seawater post, the air
    // row for the others. It also decides the conversion further down.
    const bool seawater = post.unitKind == kUnitSeawater;
    Cells row;
    while (row.row(table, 2, true) > 0) {
        row.clean();
        if (!hasCharOf(row[0], seawater ? "海水" : "空間"))
            continue;
        const double value = valueAfter(row[1], " \t\n");
        // No time is read from the page, so the clock dates the reading. It goes through
        // tenMinutesOf because prune drops readings off the 10-minute marks. The leading :: is
        // needed since the local bool seawater hides the function of that name.
        if (seawater)
            store(post, tenMinutesOf(seawaterByLocalClock ? context.localNow() : context.utc9Now()), ::seawater(value));
        else
            store(post, tenMinutesOf(context.utc9Now()), grayToSievert(value));
        // The first row of the wanted kind ends the search, so later rows of the table cannot add
        // a second reading.
        return;
    }
}

/// A stamp in the first table after the first heading, then the site's row in the table after the second.
void readUniversityPage(MData& post, FCString& text, TextView heading, TextView site) {
    PageCursor page(text);
    page.after("現在の放射線量を表示します");
    PageCursor head = page.block();
    Cells row;
    // The stamp is in the second cell of a two-cell row. With another shape there is no date for
    // the site's value, so the parse ends here.
    if (row.row(head, 2) != 2)
        return;
    PageCursor cell(cleaned(row[1]));
    Stamp stamp;
    stamp.year = cell.number();
    stamp.month = cell.past("年").number();
    stamp.day = cell.past("月").number();
    // toDigit moves over the text that may stand between 日 and the hour.
    stamp.hour = cell.past("日").toDigit().number();
    stamp.minute = cell.past(":").number();

    // The same cursor goes on from the stamp, so the heading is looked for behind it. That is why
    // the stamp has to be read before the site's table.
    page.after(heading);
    PageCursor table = page.block();
    while (row.row(table, 3) > 0)
        if (row[1].contains(site))
            store(post, stamp.at(), grayToSievert(cleaned(row[2]).toDouble()));
}

/// Iodine and caesium as the intake rule weighs them, or the marker when nothing was detected.
double intakeOrMarker(double iodine, double caesium, bool noneDetected) {
    // The marker is positive because readText drops values of 0 or less; a day stored as 0 would
    // be gone after the next load. One detected substance is enough to use the intake rule
    // instead.
    return noneDetected ? MData::kNotDetected : intake(iodine, caesium);
}

}  // namespace

// Date cells span several rows, so a row may lack one. Four cells, or three with a slash in the
// first, open a new date followed by clock and value; other rows of two or three cells begin with
// the clock. For example "4/12", "9:30", "0.05" is stored as 0.11 at 9:30 on 12 April.
void MData::parsePage1(FCString& text, PostContext&) {
    PageCursor page(text);
    PageCursor table = page.block("<table class=\"ment\"", "</table>");
    table.skipRows(2);
    // Declared outside the loop so that the month and day last read carry over to the rows without
    // a date cell.
    Stamp stamp;
    Cells row;
    while (const int count = row.row(table, 4)) {
        int clockCell = 0;
        if (count == 4 || (count == 3 && row[0].contains("/"))) {
            PageCursor date(row[0]);
            stamp.month = date.token("/").toInt();
            stamp.day = date.past("/").number();
            clockCell = 1;
        } else if (count != 3 && count != 2) {
            // Rows of another shape are passed over without touching the stamp.
            continue;
        }
        readSplitClock(row[clockCell], stamp);
        const double value = row[clockCell + 1].toDouble();
        // Tests the printed value before the addend is applied; otherwise a printed 0 would be
        // stored as a reading of 0.06.
        if (value > 0)
            store(*this, stamp.at(), value + kFirstPostAddend);
    }
}

// The table shows two days side by side, three cells a day: date, hour and value at cells 0 to 2
// and 3 to 5. The dates are read from the first data row and reused for the rows below it.
void MData::parsePage2(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("空間放射線量測定結果");
    PageCursor table = page.block();
    table.skipRows(1);
    Stamp dates[2];
    Cells row;
    // The flag is cleared in the loop's step, so just the first row read after the skipped heading
    // row sets the dates.
    for (bool first = true; row.row(table, 6) > 0; first = false) {
        row.clean(kCleanHalfWidth);
        for (int half = 0; half < 2; ++half) {
            if (first) {
                PageCursor date = cursorAt(row[half * 3], " 　");
                dates[half].readMonthDay(date, " 　");
            }
            store(*this, dates[half].plusHours(row[half * 3 + 1].toInt()), row[half * 3 + 2].toDouble());
        }
    }
}

void MData::parsePage4(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("<table width=100%>");
    page.after("<b>");
    const Stamp stamp = readOperatorStamp(page.past(">"));
    // A pair of HTML comments marks the wanted part of the page, so the block is cut between them
    // rather than between table tags.
    readOperatorTable(*this, stamp, page.block("<!-- 東芝  -->", "<!-- 東芝_end  -->"));
}

void MData::parsePage6(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("<td align=right><b>");
    // The first search stops at the start of the cell tag. This second one moves on to the bold
    // tag, so that past(">") leaves the bold tag and not the cell's.
    page.after("<b>");
    const Stamp stamp = readOperatorStamp(page.past(">"));
    readOperatorTable(*this, stamp, page.block());
}

// One column a day and one row an hour. The parser first counts the columns, because their number
// varies, then takes the dates from the first row and the values from the rows below it.
void MData::parsePage7(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("リングポスト）のこれまでの測定値");
    FCString table = page.block().text();
    // Turns heading cells into data cells, so that the count of "<td" and the row reader see them
    // as well.
    table.replace("th ", "td ");
    table.replace("/th>", "/td>");

    PageCursor head(table);
    head.after("<tr");
    const FCString firstRow = head.upTo("</tr");
    int columns = 0;
    // past("<") steps off the tag just counted; without it the search would find the same tag
    // again and the loop would not end.
    for (PageCursor cell(firstRow); cell.after("<td"); cell.past("<"))
        ++columns;
    // With no columns the vectors would be empty, and cells[0] is read below.
    if (columns == 0)
        return;

    std::vector<FCString> cells(static_cast<std::size_t>(columns));
    std::vector<Stamp> dates(static_cast<std::size_t>(columns));
    PageCursor rows(table);
    for (bool first = true; readTableRow(rows.text(), cells.data(), columns) > 0; first = false) {
        for (FCString& cell : cells)
            toHalfWidth(cell);
        // Column 0 holds the hour, so days start at column 1 and dates[0] stays unused. In a row
        // whose first cell is 14, the value in column 3 is dated dates[3] plus 14 hours.
        for (std::size_t column = 1; column < cells.size(); ++column) {
            if (first) {
                PageCursor date(cells[column]);
                dates[column].readMonthDay(date, "　 ");
            } else {
                store(*this, dates[column].plusHours(cells[0].toInt()), cells[column].toDouble());
            }
        }
    }
}

void MData::parsePage8(FCString& text, PostContext&) {
    // Offset of the post's value from the clock cell in each half of a row. Post 9 reads cells 2
    // and 7, the other posts of this parser cells 1 and 6.
    const int column = index == 9 ? 2 : 1;
    PageCursor page(text);
    page.after("直近のデータ");
    // Each anchor found opens a section with its own date and table. The cursor keeps moving
    // forward through the page, so the loop ends when no further anchor follows.
    while (page.after("name=\"chokkin")) {
        page.after("/a>");
        page.past(">");
        page.after("月");
        // The month's number stands before 月, so the cursor finds 月 first and then goes back to
        // the start of the digits. The set has both half-width and full-width digits because
        // either may be printed.
        page.backToRunStart("0123456789月０１２３４５６７８９");
        FCString monthText = page.token("月");
        page.past("月", "月　");
        FCString dayText = page.token("日");
        toHalfWidth(monthText);
        toHalfWidth(dayText);
        Stamp date;
        date.month = cursorAt(monthText, " 　").number();
        date.day = cursorAt(dayText, " 　").number();

        // If no table follows this date, none can follow for a later section either, so the whole
        // parse ends.
        if (!page.after("<table"))
            return;
        PageCursor table = page.block();
        table.toFirstOf("<tbody");
        table.skipRows(2);
        Cells row;
        while (row.row(table, 10) > 0) {
            row.clean();
            // A row holds two halves of five cells, each with its own clock in its first cell.
            for (const int half : {0, 5}) {
                PageCursor clock(row[half]);
                date.hour = clock.number();
                date.minute = clock.past(":", ": 　").number();
                store(*this, date.plusHours(), row[half + column].toDouble());
            }
        }
    }
}

// The table serves several posts, and kColumns gives the value cell of each in a full row of eight
// cells. Posts not listed store nothing.
void MData::parsePage10(FCString& text, PostContext&) {
    static constexpr ByPost<int> kColumns[] = {{10, 7}, {11, 4}, {16, 3}, {17, 5}};
    const int* column = choiceOf(kColumns, index);
    if (!column)
        return;
    PageCursor page(text);
    PageCursor table = page.block();
    table.skipRows(3);
    Stamp stamp;
    Cells row;
    while (const int count = row.row(table, 8)) {
        int valueCell = *column;
        if (count == 8) {
            PageCursor date = cursorAt(row[0], " 　\n");
            stamp.month = date.token("/").toInt();
            stamp.day = date.past("/", "/ ").number();
            readSplitClock(row[1], stamp);
        } else if (count == 7) {
            // A row of seven cells lacks the date, which moves its cells one place to the left:
            // post 11 reads cell 4 of a full row and cell 3 here. The stamp keeps the month and
            // day of the last full row.
            readSplitClock(row[0], stamp);
            --valueCell;
        } else {
            continue;
        }
        store(*this, stamp.at(), valueAfter(row[valueCell], " 　\n"));
    }
}

void MData::parsePage12(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{12, "今市健康福祉センター"},
                                                     {13, "芳賀庁舎"},
                                                     {14, "小山庁舎"},
                                                     {20, "栃木県保健環境センター"},
                                                     {21, "那須町立図書館"},
                                                     {229, "那珂川町山村開発センター"},
                                                     {230, "安蘇庁舎"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    // Changes the caller's text in place. Posts of one group parse the same text, so a later post
    // finds the blanks already replaced, which does no harm to its own search.
    text.replace("&nbsp;", " ");
    PageCursor page(text);
    page.after("地上50cm高さで測定した結果");
    // Keeps the place of the heading, because the search for the date in brackets below may carry
    // the cursor beyond the table. The seek returns here before the table is cut out.
    const int results = page.position();
    page.after("測定結果");
    page.after("（");
    page.past("（");
    Stamp stamp;
    stamp.readMonthDay(page, " 　", true);

    page.seek(results);
    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (row.row(table, 3) > 0) {
        if (!row[0].contains(*site))
            continue;
        PageCursor cell(cleaned(row[1]));
        // toDigit passes text that stands in front of the number in the cell.
        store(*this, stamp.at(), cell.toDigit().value());
    }
}

void MData::parsePage15(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("線量率 (dose rate)");
    // Moves behind the end of the row that holds the heading, so that the rows are counted from
    // the one after it, up to the end of the table.
    page.after("/tr>");
    page.past(">");
    PageCursor table = page.cutTo("</table");
    table.skipRows(1);
    Cells row;
    while (row.row(table, 4) > 0) {
        Cells dateAndHour, date;
        dateAndHour.split(row[0], 2, " ", FCString::RestToLast);
        date.split(dateAndHour[0], 3, "/", FCString::RestToLast);
        // A first cell of "2011/4/5 13" splits at the blank and then at the slashes, and gives the
        // stamp 2011, 4, 5 and hour 13.
        Stamp stamp{date[0].toInt(), date[1].toInt(), date[2].toInt(), dateAndHour[1].toInt()};
        store(*this, stamp.at(), row[1].toDouble() * kPlainCountFactor);
    }
}

void MData::parsePage19(FCString& text, PostContext& context) {
    static constexpr ByPost<const char*> kStations[] = {{19, "船越局"}, {62, "長浦局"},     {63, "楠ヶ浦局"},
                                                        {64, "小海局"}, {65, "かきヶ浦局"}, {66, "泊局"}};
    // choiceOf gives null for a post without a station here, and nothing is stored. The last
    // argument dates seawater readings by the local clock.
    if (const char* const* station = choiceOf(kStations, index))
        readStationPage(*this, text, context, *station, true);
}

void MData::parsePage100(FCString& text, PostContext& context) {
    static constexpr ByPost<const char*> kStations[] = {{100, "環境センター"}, {101, "立神"}, {102, "赤崎"},
                                                        {103, "平瀬"},         {104, "崎辺"}, {105, "口木崎"}};
    // Works as parsePage19 does, but seawater readings are dated by Japan time.
    if (const char* const* station = choiceOf(kStations, index))
        readStationPage(*this, text, context, *station, false);
}

void MData::parsePage25(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kLabels[] = {
        {25, "神奈川県(茅ヶ崎市)"},   {26, "東京都(新宿区)"}, {27, "千葉県(市原市)"},
        {28, "埼玉県(さいたま市)"},   {29, "群馬県(前橋市)"}, {30, "栃木県(宇都宮市)"},
        {31, "茨城県(ひたちなか市)"}, {32, "山形県(山形市)"}, {35, "新潟県(新潟市)"}};
    const char* const* label = choiceOf(kLabels, index);
    if (!label)
        return;
    PageCursor page(text);
    page.after("<h1 class=\"heading-1\">");
    page.after("平成");
    Stamp stamp;
    // The page counts years in the Heisei era, so a printed 23 has to become 2011.
    stamp.year = Stamp::gregorianYear(page.skip("平成　 ").number());
    stamp.month = page.past("年", "年 　").number();
    stamp.day = page.past("月", "月 　").number();
    stamp.hour = kIntakeHour;

    PageCursor table = page.block();
    table.skipRows(2);
    Cells row;
    while (row.row(table, 6) > 0) {
        if (!row[1].contains(*label))
            continue;
        const double iodine = cleaned(row[2], kCleanHalfWidth | kCleanSkipBlanks).toDouble();
        const double caesium = cleaned(row[3], kCleanHalfWidth | kCleanSkipBlanks).toDouble() +
                               cleaned(row[4], kCleanHalfWidth | kCleanSkipBlanks).toDouble();
        // Here "nothing detected" is judged by the numbers: both the iodine and the sum of the two
        // caesium cells must be 0. The parsers of other tap water pages test the text 不検出 instead.
        store(*this, stamp.at(), intakeOrMarker(iodine, caesium, iodine == 0 && caesium == 0));
    }
}

void MData::parsePage43(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {
        {43, "行田浄水場"}, {44, "吉見浄水場"}, {45, "大久保浄水場"}, {46, "庄和浄水場"}, {47, "新三郷浄水場"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    PageCursor page(text);
    page.after("最新の測定結果");
    page.past("（");
    // The date is the text between the full-width brackets. It is made half-width first and then
    // read by a cursor of its own, while the page's cursor goes on to the table.
    PageCursor date(cleanedHalfWidth(page.upTo("）")));
    Stamp stamp;
    stamp.readMonthDay(date, " 　");

    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (row.row(table, 4) > 0) {
        if (!row[0].contains(*site))
            continue;
        const FCString iodine = cleanedHalfWidth(row[1]), first = cleanedHalfWidth(row[2]),
                       second = cleanedHalfWidth(row[3]);
        // The marker is used when all three cells read exactly 不検出. A single measured cell is
        // enough to send the amounts through the intake rule.
        const bool none = iodine == "不検出" && first == "不検出" && second == "不検出";
        store(*this, stamp.at(), intakeOrMarker(iodine.toDouble(), first.toDouble() + second.toDouble(), none));
    }
}

void MData::parsePage48(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("採取日");
    // Walks back from 採取日 until the text at the cursor starts with 単; the first table tag after
    // that place opens the wanted table. Position 0 is tested before each step back, so the walk
    // ends at the start of the page when the mark is absent.
    while (!page.text().rest().starts_with("単")) {
        if (page.position() == 0)
            return;
        page.text().prev();
    }
    if (!page.after("<TABLE"))
        return;
    PageCursor table = page.cutTo("</TABLE");
    table.skipRows(1, true);
    Cells row;
    while (row.row(table, 6, true) > 0) {
        row.clean();
        PageCursor date = cursorAt(cleanedHalfWidth(row[0]), " 　");
        Stamp stamp;
        stamp.readMonthDay(date, " 　");
        double amounts[4] = {};
        bool none = true;
        for (int cell = 2; cell <= 5; ++cell) {
            PageCursor amount = cursorAt(cleanedHalfWidth(row[cell]), " 　");
            // An undetected amount counts as 0 in the sum, and none stays true if all four cells
            // are undetected. With 不検出 in cell 2 and 0.2, 0.1 and 不検出 after it, the result is
            // intake(0, 0.3).
            const bool notDetected = amount.text().rest().starts_with("不");
            none = none && notDetected;
            amounts[cell - 2] = notDetected ? 0 : amount.value();
        }
        store(*this, stamp.at(), intakeOrMarker(amounts[0], amounts[1] + amounts[2] + amounts[3], none));
    }
}

void MData::parsePage52(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("ひたちなか市の上水（蛇口水）環境放射能");
    PageCursor table = page.block();
    table.skipRows(2);
    Cells row;
    while (row.row(table, 6) > 0) {
        Cells date;
        date.split(row[1], 3, ".", FCString::KeepEmpty);
        // The first part of the date is not used; the year comes from Stamp::kPagesYear. "23.4.12"
        // therefore gives 12 April of that year.
        const Stamp stamp{Stamp::kPagesYear, date[1].toInt(), date[2].toInt()};
        const FCString iodine = cleaned(row[2]), caesium = cleaned(row[3]);
        // Both cells must read exactly 不検出 for the marker.
        const bool none = iodine == "不検出" && caesium == "不検出";
        store(*this, stamp.at(), intakeOrMarker(valueAfter(iodine, " 　"), valueAfter(caesium, " 　"), none));
    }
}

void MData::parsePage67(FCString& text, PostContext& context) {
    static constexpr ByPost<int> kColumns[] = {{67, 12}, {68, 9}, {69, 8}, {70, 11}, {71, 10}};
    const int* column = choiceOf(kColumns, index);
    if (!column)
        return;
    // The rows print a day and an hour but no month, so the year and month are taken from the
    // present time in Japan, as the page prints Japan time.
    const CalendarFields now = context.utc9Now().fields();
    PageCursor page(text);
    page.after("モニタリングステーション");
    PageCursor table = page.block("<TABLE", "</TABLE");
    table.skipRows(3, true);
    Cells row;
    while (row.row(table, 13, true) > 0) {
        PageCursor dayHour(cleaned(row[0]));
        Stamp stamp{now.year, now.month, dayHour.number()};
        stamp.hour = dayHour.past("日").number();
        // The hour goes in through plusHours and the value comes from the column that kColumns
        // gives the post: cell 12 for post 67, cell 8 for post 69.
        store(*this, stamp.plusHours(), grayToSievert(cleaned(row[*column]).toDouble()));
    }
}

void MData::parsePage72(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{72, "風無"}, {73, "赤住"}, {74, "志賀"}, {75, "大津"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    PageCursor page(text);
    page.after("ctl00_Holder4_DispTime");
    Stamp stamp;
    // The fields are read in the order in which they are printed, and past takes each mark
    // together with blanks that may follow it. The table is cut out afterwards with the same
    // cursor.
    stamp.year = page.past("：").number();
    stamp.month = page.past("年", "年 　").number();
    stamp.day = page.past("月", "月 　").number();
    stamp.hour = page.past("日", "日 　").number();
    stamp.minute = page.past("時", "時 　").number();

    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (const int count = row.row(table, 8)) {
        if (count != 8 && count != 7)
            continue;
        // A row of eight cells begins with one more cell than a row of seven, so the site's name
        // moves from cell 1 to cell 0. The value is in the cell after the name.
        const int siteCell = count == 8 ? 1 : 0;
        if (row[siteCell].contains(*site)) {
            store(*this, stamp.plusHours(), grayToSievert(row[siteCell + 1].toDouble()));
            return;
        }
    }
}

// One stamp serves the whole page, and each post's value is in a table found by its element id.
// The date element is looked for first, since the cursor then moves on to the post's marker.
void MData::parsePage76(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kMarkers[] = {
        {76, "id=\"dt2\""}, {77, "id=\"dt4\""}, {78, "id=\"dt6\""}, {79, "id=\"dt8\""}};
    const char* const* marker = choiceOf(kMarkers, index);
    if (!marker)
        return;
    PageCursor page(text);
    page.after("id=\"d\"");
    PageCursor head = page.block();
    Stamp stamp;
    Cells row;
    if (row.row(head, 1) > 0) {
        PageCursor cell(cleaned(row[0]));
        stamp.year = cell.number();
        stamp.month = cell.past("年", "年 　").number();
        stamp.day = cell.past("月", "月 　").number();
        stamp.hour = cell.past("日", "日 　").number();
        stamp.minute = cell.past(":", ": 　").number();
    }
    page.after(*marker);
    PageCursor table = page.block();
    table.skipRows(1);
    // The value is the single cell of the first row below the heading.
    if (row.row(table, 1) > 0)
        store(*this, stamp.plusHours(), grayToSievert(cleaned(row[0]).toDouble()));
}

void MData::parsePage115(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("空間放射線量の測定結果");
    page.after("＜");
    page.past("＜");
    // The date stands between ＜ and の, so that piece is cut out and made half-width before the
    // month and day are read.
    PageCursor date(cleanedHalfWidth(page.token("の")));
    Stamp stamp;
    stamp.readMonthDay(date, " 　");

    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (row.row(table, 6) > 0) {
        // A row holds three pairs of hour and value: cells 0 and 1, 2 and 3, 4 and 5. All of them
        // belong to the one date read above the table.
        for (int pair = 0; pair < 3; ++pair) {
            const int hour = cursorAt(cleanedHalfWidth(row[pair * 2]), " 　").number();
            store(*this, stamp.plusHours(hour), valueAfter(cleanedHalfWidth(row[pair * 2 + 1]), " 　"));
        }
    }
}

void MData::parsePage116(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("モニタリングポストの測定結果");
    PageCursor table = page.block();
    table.skipRows(1);
    // Kept outside the loop: a row with neither 午前 nor 午後 in its second cell takes the hour of the
    // row before it, or 0 when there was none.
    int hour = 0;
    Cells row;
    while (row.row(table, 4) > 0) {
        row.clean();
        PageCursor date(row[0]);
        Stamp stamp;
        stamp.readMonthDay(date, " 　");
        if (PageCursor morning(row[1]); morning.after("午前"))
            hour = morning.skip("午前 　").number();
        else if (PageCursor afternoon(row[1]); afternoon.after("午後"))
            hour = afternoon.skip("午後 　").number() + kAfternoon;
        store(*this, stamp.plusHours(hour), row[2].toDouble());
    }
}

void MData::parsePage117(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("環境モニタリング時系列表示");
    // The "20" in the search text is the start of the year, which tells this tag from others of
    // the same colour. past(">") then leaves the cursor on the year itself.
    page.after("<font color=\"black\">20");
    page.past(">");
    Cells parts;
    parts.split(page.upTo("<"), 2, " ", FCString::KeepEmpty);
    PageCursor date(parts[0]), clock(parts[1]);
    Stamp stamp;
    stamp.year = date.number();
    stamp.month = date.past("/", "/ 　").number();
    stamp.day = date.past("/").number();
    // Kept apart from the stamp because it serves just to decide on which day a row falls; the
    // rows bring their own hours.
    const int stampHour = clock.skip(" ").number();
    stamp.minute = clock.past(":", ": 　").number();

    PageCursor table = page.block("<TABLE", "</TABLE");
    table.skipRows(1, true);
    Cells row;
    while (row.row(table, 9, true) > 0) {
        const int hour = cursorAt(cleaned(row[0]), " 　").number();
        std::optional<UxTimeCore> time = stamp.plusHours(0);
        if (time) {
            // The rows print an hour without a date. An hour later than the page's own must be
            // from the day before: on a page stamped 12 April 9:30, the row for 22 belongs to 11
            // April and the row for 8 to 12 April.
            if (hour > stampHour)
                time->addDays(-1);
            time->addHours(hour);
        }
        store(*this, time, valueAfter(cleaned(row[1]), " 　"));
    }
}

void MData::parsePage119(FCString& text, PostContext&) {
    // The first name is the heading before the table, the second the site looked for in the
    // table's second cell.
    readUniversityPage(*this, text, "近畿大学原子力研究所", "近畿大学グラウンド局");
}

void MData::parsePage120(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{120, "泉佐野市立日根野浄水場局"},
                                                     {121, "大阪府立熊取オフサイトセンター局"}};
    // Both posts share the page and the heading and differ in the site's name.
    if (const char* const* site = choiceOf(kSites, index))
        readUniversityPage(*this, text, "京都大学原子炉実験所", *site);
}

void MData::parsePage128(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{128, "大東支所"}, {129, "小笠支所"},     {130, "浜岡北小学校"},
                                                     {131, "白砂"},     {132, "地頭方小学校"}, {133, "白羽小学校"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    PageCursor page(text);
    page.after("tmplt_page_title_y");
    PageCursor head = page.block();
    head.after("環境放射線状況一覧");
    Stamp stamp;
    stamp.year = head.toDigit().number();
    stamp.month = head.past("年").number();
    stamp.day = head.past("月").number();
    stamp.hour = head.past("日").toDigit().number();
    stamp.minute = head.past("時").number();

    page.after("<tbody>");
    Cells row;
    // Rows are read straight from the page's cursor behind the tbody tag, without cutting out a
    // block first. The stamp from the title block dates the site's value.
    while (row.row(page, 5) > 0)
        if (row[0].contains(*site))
            store(*this, stamp.at(), grayToSievert(cleaned(row[1]).toDouble()));
}

void MData::parsePage134(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("モニタリングポストによる空間放射線量率調査結果");
    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (row.row(table, 7) > 0) {
        // Rows without 月 in the first cell carry no date and are passed over.
        if (!row[0].contains("月"))
            continue;
        PageCursor date(cleaned(row[0]));
        Stamp stamp;
        stamp.readMonthDay(date, " 　", true);
        store(*this, stamp.plusHours(), thousandth(cleaned(row[3]).toDouble()));
    }
}

void MData::parsePage135(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{135, "港局"}, {136, "高江局"},   {137, "監視センター局"},
                                                     {138, "里局"}, {139, "久見崎局"}, {140, "羽島局"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    // Post 139 has its value in cell 1, the other posts of this parser in cell 3.
    const int column = index == 139 ? 1 : 3;
    PageCursor page(text);
    page.after("海側ポスト");
    PageCursor head = page.block();
    Stamp stamp;
    Cells row;
    // The stamp is set anew by each row of this table, so the last row read decides it. The search
    // for "20" finds the start of the year inside the cell.
    while (row.row(head, 1) > 0) {
        PageCursor cell(row[0]);
        cell.after("20");
        stamp.year = cell.number();
        stamp.month = cell.past("年").number();
        stamp.day = cell.past("月").number();
        stamp.hour = cell.past("日").toDigit().number();
        stamp.minute = cell.past("時").number();
        // Brings the minute to a multiple of ten, since prune drops readings off the 10-minute
        // marks.
        stamp.minuteToTens();
    }

    // The value table is looked for from the start of the page again, because its place does not
    // depend on where the stamp was found.
    page.toStart();
    page.after("<body");
    page.after("線量率データ一覧");
    page.after("<table");
    // Leaves the tag of the first table found, so that the next search finds the following one,
    // which holds the values.
    page.past(">");
    page.after("<table");
    page.past(">");
    PageCursor table = page.cutTo("</table");
    table.skipRows(2);
    while (row.row(table, 9) > 0)
        if (row[0].contains(*site))
            store(*this, stamp.plusHours(), grayToSievert(cleaned(row[column]).toDouble()));
}

void MData::parsePage181(FCString& text, PostContext&) {
    PageCursor page(text);
    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (row.row(table, 8) > 0) {
        PageCursor date = cursorAt(row[0], "　 ");
        Stamp stamp;
        stamp.readMonthDay(date, "　 ");
        stamp.hour = date.past("日", "日　 ").toDigit().number();
        stamp.minute = date.past(":").number();
        // The printed minute need not be a multiple of ten, and prune would drop such a reading,
        // so minuteToTens is applied before the time is made.
        store(*this, stamp.minuteToTens().at(), valueAfter(row[5], "　 "));
    }
}

void MData::parsePage182(FCString& text, PostContext&) {
    PageCursor page(text);
    PageCursor table = page.block();
    table.skipRows(1);
    Stamp stamp;
    Cells row;
    while (const int count = row.row(table, 5)) {
        if (count != 5 && count != 4)
            continue;
        row.clean();
        // A row of five cells begins with a date and a row of four with the hour. The date stays
        // in the stamp, which is declared outside the loop, for the shorter rows below it.
        const int hourCell = count == 5 ? 1 : 0;
        if (count == 5) {
            PageCursor date(row[0]);
            stamp.readMonthDay(date, "　 ");
        }
        stamp.hour = row[hourCell].toInt();
        // Two value cells follow the hour. The second is preferred, and the first is taken when
        // the second reads as 0: in a row of five cells that is cell 3, then cell 2.
        const double later = row[hourCell + 2].toDouble();
        store(*this, stamp.at(), later != 0 ? later : row[hourCell + 1].toDouble());
    }
}

void MData::parsePage183(FCString& text, PostContext&) {
    constexpr int kHourOfReading = 14;
    PageCursor page(text);
    page.after("鎌倉市における放射線量の測定値");
    Stamp stamp;
    // The month comes from the text after the heading and the hour is fixed at 14, so the rows
    // have to bring just the day and the value.
    stamp.month = page.toDigit().number();
    stamp.hour = kHourOfReading;
    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (row.row(table, 3) > 0) {
        row.clean(kCleanHalfWidth | kCleanSkipBlanks);
        stamp.day = row[0].toInt(true);
        store(*this, stamp.at(), row[2].toDouble(true));
    }
}

void MData::parsePage185(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("最新の空間放射線量率測定結果");
    PageCursor table = page.block();
    Stamp stamp;
    Cells row;
    // Two rows of one cell are read in turn from the same table: the first gives the date and
    // hour, the second the value. Their order matters, because the second call goes on where the
    // first stopped.
    if (row.row(table, 1) > 0) {
        PageCursor date = cursorAt(cleaned(row[0]), "　 ");
        stamp.readMonthDay(date, "　 ");
        stamp.hour = date.past("日", "日　 ").toDigit().number();
    }
    if (row.row(table, 1) > 0)
        store(*this, stamp.plusHours(), thousandth(valueAfter(cleaned(row[0]), "　 ")));
}

void MData::parsePage186(FCString& text, PostContext&) {
    // Lower-cases the caller's text in place, before a search runs on it; the tags and marks
    // looked for below are lower case.
    text.toLower();
    PageCursor page(text);
    Cells row;
    // Two posts with different pages share this parser: 186 reads air values, 187 the tap water.
    if (index == 186) {
        page.after("空間放射線量率の測定結果");
        page.after("月");
        page.backToRunStart("0123456789月");
        Stamp stamp;
        stamp.readMonthDay(page, " 　");
        PageCursor table = page.block();
        table.skipRows(1);
        while (row.row(table, 6) > 0) {
            // Two halves of three cells stand side by side, with the clock at cells 0 and 3 and
            // the value at cells 2 and 5. All use the date read above the table.
            for (const int half : {0, 3}) {
                PageCursor clock(row[half]);
                stamp.readClock(clock);
                store(*this, stamp.plusHours(), row[half + 2].toDouble());
            }
        }
    } else if (index == 187) {
        page.after("上水（水道水）の放射能濃度の測定結果");
        PageCursor table = page.block();
        table.skipRows(3);
        if (row.row(table, 3) != 3)
            return;
        PageCursor date = cursorAt(row[0], " 　");
        Stamp stamp;
        stamp.month = date.number();
        stamp.day = date.past("/").number();
        // Both cells must open with 不 for the marker; otherwise the two numbers go through the
        // intake rule.
        const bool none = startsWithNotDetected(row[1]) && startsWithNotDetected(row[2]);
        store(*this, stamp.at(), intakeOrMarker(row[1].toDouble(), row[2].toDouble(), none));
    }
}

void MData::parsePage188(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {
        {188, "空知総合振興局"}, {189, "後志総合振興局"},       {190, "胆振総合振興局"}, {191, "日高振興局"},
        {192, "渡島総合振興局"}, {193, "檜山振興局"},           {194, "上川総合振興局"}, {195, "留萌振興局"},
        {196, "宗谷総合振興局"}, {197, "オホーツク総合振興局"}, {198, "十勝総合振興局"}, {199, "釧路総合振興局"},
        {200, "根室振興局"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    PageCursor page(text);
    page.after("●サーベイメータによる空間放射線量率の測定");
    PageCursor table = page.block("<TABLE", "</TABLE");
    Cells row;
    if (row.row(table, 6, true) == 0)
        return;
    // The three times in the heading row belong to the value columns 2 to 4, so column 3 uses
    // times[1] here and in the site's row below.
    Stamp times[3];
    for (int column = 2; column <= 4; ++column) {
        FCString cell = row[column];
        // A line break separates date and clock in the heading cell. As a blank it becomes the
        // mark that the hour is looked for behind. The change is made on a copy of the cell.
        cell.replace("<BR>", " ");
        PageCursor time = cursorAt(cleaned(cell), "　 ");
        Stamp& stamp = times[column - 2];
        stamp.month = time.number();
        stamp.day = time.past("/", "/　 ").number();
        stamp.hour = time.past(" ", " 　").number();
        stamp.minute = time.past(":").number();
    }
    while (row.row(table, 6, true) > 0) {
        if (!row[0].contains(*site))
            continue;
        for (int column = 2; column <= 4; ++column)
            store(*this, times[column - 2].plusHours(), valueAfter(cleaned(row[column]), " 　"));
        // A site has one row, with all three of its values, so the search ends there.
        return;
    }
}

void MData::parsePage211(FCString& text, PostContext&) {
    constexpr int kHourOfReading = 10;
    PageCursor page(text);
    page.after("観測場所・観測時間の変更の理由");
    // The tag is matched with its attributes, which picks this table among others that may follow
    // the heading.
    PageCursor table = page.block("<TABLE cellspacing=\"0\" cellpadding=\"5\" border=\"1\"", "</TABLE");
    Cells row;
    while (row.row(table, 7, true) > 0) {
        const FCString date = cleaned(row[0]);
        // Passes over a heading row wherever it stands in the table, as no rows are skipped
        // beforehand.
        if (date == "月日")
            continue;
        PageCursor cursor = cursorAt(cleanedHalfWidth(date), " 　");
        Stamp stamp;
        stamp.readMonthDay(cursor, "　 ");
        store(*this, stamp.plusHours(kHourOfReading), row[1].toDouble());
    }
}

void MData::parsePage212(FCString& text, PostContext&) {
    PageCursor page(text);
    page.after("parent-fieldname-text");
    FCString paragraph;
    // Goes through the paragraphs until one contains 時～, the one that tells when the measuring
    // began. past(">") leaves the tag just found, so the next round finds the next paragraph; the
    // return ends the loop when none is left.
    do {
        if (!page.after("<p"))
            return;
        page.past(">");
        paragraph = cleaned(page.upTo("</p"));
    } while (!paragraph.contains("時～"));
    PageCursor date = cursorAt(cleanedHalfWidth(paragraph), " 　");
    Stamp stamp;
    stamp.readMonthDay(date, "　 ");
    const int startHour = date.past("日").toDigit().number();

    // Post 213 uses the second table after the paragraph. Stepping off the first tag makes the
    // block start at the next one.
    if (index == 213) {
        page.after("<table");
        page.past("<");
    }
    PageCursor table = page.block();
    table.skipRows(1);
    Cells row;
    while (row.row(table, 6) > 0) {
        row.clean(kCleanHalfWidth);
        for (int pair = 0; pair < 3; ++pair) {
            int hour = cursorAt(row[pair * 2], "　 ").number();
            // The page gives the date of the start alone, so an hour below the start hour belongs
            // to the next day. With a start at 9, a cell of 3 becomes 27 and is dated 3:00 on the
            // day after.
            if (hour < startHour)
                hour += kDayHours;
            store(*this, stamp.plusHours(hour), valueAfter(row[pair * 2 + 1], "　 "));
        }
    }
}

void MData::parsePage235(FCString& text, PostContext&) {
    constexpr int kHourOfReading = 9;
    static constexpr ByPost<int> kColumns[] = {{235, 1}, {236, 2}};
    const int* column = choiceOf(kColumns, index);
    if (!column)
        return;
    PageCursor page(text);
    page.after("群馬県（サーベイメータ）のこれまでの測定値");
    PageCursor table = page.block();
    table.skipRows(2);
    Cells row;
    while (row.row(table, 5) > 0) {
        PageCursor date = cursorAt(cleanedHalfWidth(row[0]), "　 ");
        Stamp stamp;
        stamp.readMonthDay(date, " 　");
        // A month of 0 means that the first cell held no date, so the row is passed over.
        if (stamp.month == 0)
            continue;
        store(*this, stamp.plusHours(kHourOfReading), valueAfter(cleanedHalfWidth(row[*column]), "　 "));
    }
}

// The page lists many places by full address. The parser moves to the post's address and reads the
// cells that follow it in the same row, so no table has to be cut out.
void MData::parsePage241(FCString& text, PostContext&) {
    static constexpr ByPost<const char*> kSites[] = {{241, "宮城県仙台市青葉区中央２丁目"},
                                                     {242, "福島県二本松市金色"},
                                                     {243, "埼玉県さいたま市大宮区宮町２丁目"},
                                                     {244, "東京都渋谷区宇田川町"},
                                                     {245, "東京都港区六本木４丁目"},
                                                     {246, "東京都港区芝５丁目"},
                                                     {247, "千葉県千葉市美浜区ひび野２丁目"},
                                                     {248, "千葉県千葉市中央区中央２丁目"},
                                                     {249, "長野県長野市大字栗田"},
                                                     {250, "愛知県名古屋市中区錦３丁目"},
                                                     {251, "静岡県静岡市葵区伝馬町"}};
    const char* const* site = choiceOf(kSites, index);
    if (!site)
        return;
    PageCursor page(text);
    if (!page.after(*site))
        return;
    Cells row;
    // The cursor stands inside the site's row already; kRowOfCurrentCells makes the reader take
    // the cells from there instead of looking for the next row.
    if (row.row(page, 4, false, kRowOfCurrentCells) == 0)
        return;
    row.clean(kCleanHalfWidth | kCleanSkipBlanks);
    Cells parts;
    parts.split(row[0], 2, " ");
    // The first cell holds date and clock with a blank between them, and each part gets a cursor
    // of its own.
    PageCursor date(parts[0]), clock(parts[1]);
    Stamp stamp;
    stamp.readMonthDay(date, " 　");
    stamp.hour = clock.number();
    stamp.minute = clock.past("時", "時 　").number();
    // The minute is brought to a multiple of ten before the time is made, so that prune keeps the
    // reading.
    store(*this, stamp.minuteToTens().plusHours(), row[1].toDouble(true));
}
