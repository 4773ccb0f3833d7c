/*
 * Feeds short sample pages to the page parsers of numbered posts and compares what the posts then
 * hold with lists worked out by hand. Most tests go through parsed(), which builds a viewer with
 * fixed clocks, lets one post parse one text and returns the stored readings as strings. The two
 * tables of cases serve several tests: whole pages must give exactly their listed readings, pages
 * cut short must add nothing foreign, and posts without a parser must ignore them all. The status
 * list tests keep one viewer alive instead, because there one post's page changes other posts. The
 * last test checks entries of the parser table directly.
 */
#include "mod006/viewer/data/page_parsers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "tests/mod006/viewer/post_fixture.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

/// A page as its site prints it, the post that reads it, and the readings that post must store: no more, no fewer.
struct PageCase {
    // Chooses the parser and also what it picks out, so one page can serve several posts. From the
    // same tables post 9 stores 0.2 at 10:00 where post 8 stores 0.1, because they read different
    // columns.
    int index;
    // Points at a string literal, so nothing owns or frees it. Its length is found by looking for
    // the terminating zero, so a page can't contain a zero byte.
    const char* page;
    // Strings of the form "2011-04-19 10:20=0.096", in rising order of time whatever order the
    // page has. Post 48 prints 19 April above 18 April, yet its list starts with 18 April. An
    // empty list means that the page must store nothing.
    std::vector<std::string> readings;
    // Passed on to viewer.post() and left at 0 by most cases. It can change which row is read:
    // from one and the same page post 19 stores the 50 as 0.04 with kind 0, and the sea water's 10
    // as 0.22 with kind 6.
    int unitKind = 0;
};

/// "Now" in Japan is 2011-04-20 12:07, and the local clock shows 12:34.
class ParserViewer : public FixedViewer {
public:
    // The clocks are 27 minutes apart on purpose of the expected stamps: taken down to ten minutes
    // they give 12:00 and 12:30, so a page without a date shows which clock its parser used. Post
    // 19 stores at 12:00 with unit kind 0 and at 12:30 with kind 6. Both clocks lie in 2011, the
    // year expected for pages that print just "4/19".
    ParserViewer() {
        // Expected readings depend on this minute. In post 24's page the row of 20 April 12:10
        // lies three minutes ahead of it and is not stored, while 6 April 12:10, just under
        // fourteen days back, is.
        japan = timeOf(2011, 4, 20, 12, 7);
        // Sixteen days before this is 4 April 12:34, which falls between two rows of post 141's
        // page: 12:40 is stored and 12:20 is not. Moving the clock by a few minutes can therefore
        // change the expected list.
        local = timeOf(2011, 4, 20, 12, 34);
    }
};

// Runs one page through one post from a clean start. It takes a string_view so that the test of
// cut pages can pass a prefix without a terminator, and it returns strings by value, since the
// post is reached through a viewer that ends with this call.
std::vector<std::string> parsed(int index, std::string_view page, int unitKind = 0) {
    // A new viewer for each call keeps the readings of one page out of the result of the next.
    ParserViewer viewer;
    MData& post = viewer.post(index, unitKind);
    // The parser gets a text of its own because it may rewrite what it is given, as the test of
    // the shared page shows. The literals in the tables must stay as they are for the other tests.
    FCString text(page);
    post.parsePage(text, viewer);
    return written(post);
}

// Expected values are the printed ones after conversion, which differs by post. Post 58 turns 120
// into 0.096 (times 0.0008), post 134 turns 50 into 0.05 (times 0.001), and post 1 adds 0.06, so
// 0.05 becomes 0.11. For water, iodine 10 and caesium 5 give 10 * 0.022 + 5 * 0.013 = 0.285, and
// "不検出" for both gives 1e-08, which keeps "not detected" apart from 0. Stamps may be rounded too:
// post 58 stores 10:27 as 10:20, but post 37 as 10:30.
const PageCase kTablePages[] = {
    {58,
     "<html><b>2011年4月19日　10時27分</b><table><tr><td>水戸市石川</td><TD class=v>120</TD></tr></table>",
     {"2011-04-19 10:20=0.096"}},
    {58, "<b>2011年4月19日 10時27分</b><table><tr><td>水戸市石川</td><TD>－</TD></tr></table>", {"2011-04-19 10:20=0"}},
    {1,
     R"(<table class="ment"><tr><th>日付</th></tr><tr><th>時刻</th></tr><tr><td>4/19</td><td>10:00</td><td>0.05</td><td>x</td></tr><tr><td>10:10</td><td>0</td></tr><tr><td>4/19</td><td>10:20</td><td>0.07</td></tr><tr><td>10:30</td><td>0.08</td><td>y</td></tr></table>)",
     {"2011-04-19 10:00=0.11", "2011-04-19 10:20=0.13", "2011-04-19 10:30=0.14"}},
    {2,
     "<h2>空間放射線量測定結果</h2><table><tr><th>h</th></tr><tr><td>４月１９日</td><td>10</td><td>0.1</"
     "td><td>４月２０日</td><td>1</td><td>0.2</td></tr><tr><td>５月１日</td><td>11</td><td>0.3</"
     "td><td>５月２日</td><td>2</td><td>0.4</td></tr></table>",
     {"2011-04-19 10:00=0.1", "2011-04-19 11:00=0.3", "2011-04-20 01:00=0.2", "2011-04-20 02:00=0.4"}},
    {4,
     "<table width=100%><tr><td><b>2011年4月19日 10:25</b></td></tr></table><!-- 東芝  "
     "--><table><tr><td>a</td></tr><tr><td>b</td></tr><tr><td>c</td></tr><tr><td>d</td></tr><tr><td>空間線量</"
     "td><td><b>75</b> nGy/h</td></tr></table><!-- 東芝_end  -->",
     {"2011-04-19 10:25=0.06"}},
    {6,
     "<td align=right><b>2011年4月19日 "
     "10:25</b></td><table><tr><td>1</td></tr><tr><td>2</td></tr><tr><td>3</td></tr><tr><td>4</td></"
     "tr><tr><td>線量</td><td><b>50</b></td></tr></table>",
     {"2011-04-19 10:25=0.04"}},
    {7,
     R"(<p>リングポスト）のこれまでの測定値</p><table><tr><th class="d">時</th><th class="d">４月１９日</th><th class="d">４月２０日</th></tr><tr><td>10</td><td>0.1</td><td>0.2</td></tr><tr><td>24</td><td>0.3</td><td></td></tr></table>)",
     {"2011-04-19 10:00=0.1", "2011-04-20 00:00=0.3", "2011-04-20 10:00=0.2"}},
    // More columns than any fixed row of cells holds.
    {7,
     R"(<p>リングポスト）のこれまでの測定値</p><table><tr><th class="d">時</th><th class="d">４月1日</th><th class="d">４月2日</th><th class="d">４月3日</th><th class="d">４月4日</th><th class="d">４月5日</th><th class="d">４月6日</th><th class="d">４月7日</th><th class="d">４月8日</th><th class="d">４月9日</th><th class="d">４月10日</th><th class="d">４月11日</th><th class="d">４月12日</th><th class="d">４月13日</th><th class="d">４月14日</th><th class="d">４月15日</th><th class="d">４月16日</th><th class="d">４月17日</th><th class="d">４月18日</th><th class="d">４月19日</th><th class="d">４月20日</th><th class="d">４月21日</th><th class="d">４月22日</th><th class="d">４月23日</th><th class="d">４月24日</th><th class="d">４月25日</th><th class="d">４月26日</th><th class="d">４月27日</th><th class="d">４月28日</th><th class="d">４月29日</th></tr><tr><td>10</td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td><td>0.3</td></tr></table>)",
     {"2011-04-29 10:00=0.3"}},
    {9,
     R"(<h2>直近のデータ</h2><a name="chokkin1">x</a> ４月19日<table><tbody><tr><th>h</th></tr><tr><th>h</th></tr><tr><td>10:00</td><td>0.1</td><td>0.2</td><td>0.3</td><td>0.4</td><td>10:10</td><td>0.5</td><td>0.6</td><td>0.7</td><td>0.8</td></tr></tbody></table><a name="chokkin2">y</a>4月20日<table><tbody><tr><th>h</th></tr><tr><th>h</th></tr><tr><td>11:00</td><td>1.1</td><td>1.2</td><td></td><td></td><td>11:10</td><td>1.5</td><td>1.6</td></tr></tbody></table>)",
     {"2011-04-19 10:00=0.2", "2011-04-19 10:10=0.6", "2011-04-20 11:00=1.2", "2011-04-20 11:10=1.6"}},
    {8,
     R"(<h2>直近のデータ</h2><a name="chokkin1">x</a> ４月19日<table><tbody><tr><th>h</th></tr><tr><th>h</th></tr><tr><td>10:00</td><td>0.1</td><td>0.2</td><td>0.3</td><td>0.4</td><td>10:10</td><td>0.5</td><td>0.6</td><td>0.7</td><td>0.8</td></tr></tbody></table>)",
     {"2011-04-19 10:00=0.1", "2011-04-19 10:10=0.5"}},
    {11,
     "<table><tr><th>a</th></tr><tr><th>b</th></tr><tr><th>c</th></tr><tr><td>4/19</td><td>10:00</td><td>1</"
     "td><td>2</td><td>0.4</td><td>3</td><td>5</td><td>6</td></tr><tr><td>10:10</td><td>1</td><td>2</"
     "td><td>0.3</td><td>4</td><td>5</td><td>6</td></tr></table>",
     {"2011-04-19 10:00=0.4", "2011-04-19 10:10=0.3"}},
    {13,
     "<p>地上50cm高さで測定した結果</p><p>測定結果（4月19日 "
     "10時）</p><table><tr><th>x</th></tr><tr><td>芳賀庁舎</td><td><b>約0.07</b></td><td>-</td></"
     "tr><tr><td>小山庁舎</td><td>0.09</td><td></td></tr></table>",
     {"2011-04-19 10:00=0.07"}},
    {15,
     "<p>線量率 (dose rate)</p><table><tr><th>t</th></tr><tr><td>h</td></tr><tr><td>2011/4/19 "
     "10</td><td>0.05</td><td></td><td></td></tr></table>",
     {"2011-04-19 10:00=0.04"}},
    {19,
     "<p>船越局</p><TABLE><TR><TD>空間線量</TD><TD>50</TD></TR><TR><TD>海水</TD><TD> 10</TD></TR></TABLE>",
     {"2011-04-20 12:30=0.22"},
     6},
    {19,
     "<p>船越局</p><TABLE><TR><TD>空間線量</TD><TD>50</TD></TR><TR><TD>海水</TD><TD> 10</TD></TR></TABLE>",
     {"2011-04-20 12:00=0.04"}},
    {100, "<p>環境センター</p><TABLE><TR><TD>海水</TD><TD>10</TD></TR></TABLE>", {"2011-04-20 12:00=0.22"}, 6},
    {26,
     R"(<h1 class="heading-1">平成23年4月19日の測定結果</h1><table><tr><th>a</th></tr><tr><th>b</th></tr><tr><td>1</td><td>東京都(新宿区)</td><td> 0.5</td><td>１</td><td>2</td><td></td></tr><tr><td>2</td><td>千葉県(市原市)</td><td>0</td><td>0</td><td>0</td><td></td></tr></table>)",
     {"2011-04-19 12:00=0.05"}},
    {27,
     R"(<h1 class="heading-1">平成23年4月19日の測定結果</h1><table><tr><th>a</th></tr><tr><th>b</th></tr><tr><td>2</td><td>千葉県(市原市)</td><td>0</td><td>不検出</td><td>0</td><td></td></tr></table>)",
     {"2011-04-19 12:00=1e-08"}},
    {25,
     R"(<h1 class="heading-1">平成23年4月19日</h1><table><tr><th>a</th></tr><tr><th>b</th></tr><tr><td>2</td><td>千葉県(市原市)</td><td>1</td><td>1</td><td>1</td><td></td></tr></table>)",
     {}},
    {44,
     "<h2>最新の測定結果（４月１９日 "
     "採水）</h2><table><tr><th>x</th></tr><tr><td>吉見浄水場</td><td>１０</td><td>2</td><td>3</td></"
     "tr><tr><td>行田浄水場</td><td>不検出</td><td>不検出</td><td>不検出</td></tr></table>",
     {"2011-04-19 00:00=0.285"}},
    {43,
     "<h2>最新の測定結果（４月１９日 "
     "採水）</h2><table><tr><th>x</th></tr><tr><td>吉見浄水場</td><td>１０</td><td>2</td><td>3</td></"
     "tr><tr><td>行田浄水場</td><td>不検出</td><td>不検出</td><td>不検出</td></tr></table>",
     {"2011-04-19 00:00=1e-08"}},
    {48,
     "<p>単位：Bq/kg</p><p>採取日</p><TABLE "
     "border=1><TR><TD>h</TD></TR><TR><TD>４月１９日</TD><TD>x</TD><TD>１０</TD><TD>2</TD><TD>不検出</"
     "TD><TD>3</TD></TR><TR><TD>4月18日</TD><TD>x</TD><TD>不検出</TD><TD>不検出</TD><TD>不検出</TD><TD>不検出</"
     "TD></TR></TABLE>",
     {"2011-04-18 00:00=1e-08", "2011-04-19 00:00=0.285"}},
    {48,
     "<p>採取日</p><TABLE "
     "border=1><TR><TD>h</TD></TR><TR><TD>4月18日</TD><TD>x</TD><TD>1</TD><TD>1</TD><TD>1</TD><TD>1</TD></TR></"
     "TABLE>",
     {}},
    {52,
     "<p>ひたちなか市の上水（蛇口水）環境放射能</p><table><tr><th>a</th></tr><tr><th>b</th></tr><tr><td>1</"
     "td><td>2011.4.19</td><td> "
     "10</td><td>5</td><td></td><td></td></tr><tr><td>2</td><td>2011.4.18</td><td>不検出</td><td>不検出</"
     "td><td></td><td></td></tr></table>",
     {"2011-04-18 00:00=1e-08", "2011-04-19 00:00=0.285"}},
    {68,
     "<p>モニタリングステーション</p><TABLE><TR><TD>a</TD></TR><TR><TD>b</TD></TR><TR><TD>c</TD></"
     "TR><TR><TD>19日10</TD><TD>0</TD><TD>0</TD><TD>0</TD><TD>0</TD><TD>0</TD><TD>0</TD><TD>0</TD><TD>0</"
     "TD><TD>50</TD><TD>0</TD><TD>0</TD><TD>0</TD></TR></TABLE>",
     {"2011-04-19 10:00=0.04"}},
    {73,
     R"(<span id="ctl00_Holder4_DispTime">更新：2011年4月19日 10時20分</span><table><tr><th>h</th></tr><tr><td>志賀町</td><td>赤住</td><td>75</td><td>x</td><td>x</td><td>x</td><td>x</td><td>x</td></tr><tr><td>赤住</td><td>99</td><td>x</td><td>x</td><td>x</td><td>x</td><td>x</td></tr></table>)",
     {"2011-04-19 10:20=0.06"}},
    {77,
     R"(<div id="d"><table><tr><td>2011年4月19日 10:20</td></tr></table></div><div id="dt2"><table><tr><th>x</th></tr><tr><td>99</td></tr></table></div><div id="dt4"><table><tr><th>x</th></tr><tr><td><b>50</b></td></tr></table></div>)",
     {"2011-04-19 10:20=0.04"}},
    {115,
     "<p>空間放射線量の測定結果＜４月１９日の値＞</p><table><tr><th>x</th></tr><tr><td>１０</td><td>0.05</"
     "td><td>11</td><td>０．０６</td><td>24</td><td>0.07</td></tr></table>",
     {"2011-04-19 10:00=0.05", "2011-04-19 11:00=0.06", "2011-04-20 00:00=0.07"}},
    {116,
     "<p>モニタリングポストの測定結果</p><table><tr><th>x</th></tr><tr><td>4月19日</td><td>午前 "
     "10時</td><td>0.05</td><td></td></tr><tr><td>4月19日</td><td>午後 "
     "1時</td><td>0.06</td><td></td></tr><tr><td>4月18日</td><td>－</td><td>0.07</td><td></td></tr></table>",
     {"2011-04-18 13:00=0.07", "2011-04-19 10:00=0.05", "2011-04-19 13:00=0.06"}},
    {117,
     R"(<p>環境モニタリング時系列表示</p><font color="black">2011/4/20 10:00</font><TABLE><TR><TH>h</TH></TR><TR><TD>9</TD><TD> 0.05</TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD></TR><TR><TD>23</TD><TD>0.06</TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD></TR></TABLE>)",
     {"2011-04-19 23:00=0.06", "2011-04-20 09:00=0.05"}},
    {119,
     "<p>現在の放射線量を表示します</p><table><tr><td>日時</td><td>2011年4月19日 "
     "10:20</td></tr></table><h3>近畿大学原子力研究所</h3><table><tr><td>1</td><td>近畿大学グラウンド局</"
     "td><td>50</td></tr></table>",
     {"2011-04-19 10:20=0.04"}},
    {121,
     "<p>現在の放射線量を表示します</p><table><tr><td>日時</td><td>2011年4月19日 "
     "10:20</td></tr></table><h3>京都大学原子炉実験所</h3><table><tr><td>1</td><td>泉佐野市立日根野浄水場局</"
     "td><td>50</td></tr><tr><td>2</td><td>大阪府立熊取オフサイトセンター局</td><td>75</td></tr></table>",
     {"2011-04-19 10:20=0.06"}},
    {131,
     R"(<div id="tmplt_page_title_y"><table><tr><td>環境放射線状況一覧（2011年4月19日10時20分現在）</td></tr></table></div><table><tbody><tr><td>地頭方小学校</td><td>99</td><td></td><td></td><td></td></tr><tr><td>白砂</td><td>50</td><td></td><td></td><td></td></tr></tbody></table>)",
     {"2011-04-19 10:20=0.04"}},
    {134,
     "<p>モニタリングポストによる空間放射線量率調査結果</p><table><tr><th>x</th></tr><tr><td>4月19日 "
     "10時</td><td>a</td><td>b</td><td>50</td><td></td><td></td><td></td></tr><tr><td>平均</td><td></td><td></"
     "td><td>99</td><td></td><td></td><td></td></tr></table>",
     {"2011-04-19 10:00=0.05"}},
    {139,
     "<body><p>海側ポスト</p><table><tr><td>2011年4月19日 "
     "10時25分</td></tr></table><h2>線量率データ一覧</h2><table><tr><td><table><tr><th>a</th></tr><tr><th>b</"
     "th></tr><tr><td>久見崎局</td><td>50</td><td>x</td><td>75</td><td></td><td></td><td></td><td></td><td></"
     "td></tr><tr><td>港局</td><td>1</td><td>2</td><td>100</td><td></td><td></td><td></td><td></td><td></td></"
     "tr></table></td></tr></table>",
     {"2011-04-19 10:20=0.04"}},
    {135,
     "<body><p>海側ポスト</p><table><tr><td>2011年4月19日 "
     "10時25分</td></tr></table><h2>線量率データ一覧</h2><table><tr><td><table><tr><th>a</th></tr><tr><th>b</"
     "th></tr><tr><td>港局</td><td>1</td><td>2</td><td>100</td><td></td><td></td><td></td><td></td><td></td></"
     "tr></table></td></tr></table>",
     {"2011-04-19 10:20=0.08"}},
    {181,
     "<table><tr><th>x</th></tr><tr><td>　4月19日 "
     "10:27</td><td></td><td></td><td></td><td></td><td>　0.05</td><td></td><td></td></tr></table>",
     {"2011-04-19 10:20=0.05"}},
    {182,
     "<table><tr><th>x</th></tr><tr><td>4月19日</td><td>10</td><td>0.05</td><td>0</td><td></td></"
     "tr><tr><td>11</td><td>0.06</td><td>0.07</td><td></td></tr></table>",
     {"2011-04-19 10:00=0.05", "2011-04-19 11:00=0.07"}},
    {183,
     "<p>鎌倉市における放射線量の測定値（4月）</p><table><tr><th>x</th></tr><tr><td> "
     "１９</td><td>x</td><td>０．０５</td></tr></table>",
     {"2011-04-19 14:00=0.05"}},
    {185,
     "<p>最新の空間放射線量率測定結果</p><table><tr><td>4月19日　10時</td></tr><tr><td>　50</td></tr></table>",
     {"2011-04-19 10:00=0.05"}},
    {186,
     "<P>空間放射線量率の測定結果（4月19日）</P><TABLE><TR><TH>x</TH></TR><TR><TD>10:00</TD><TD>x</"
     "TD><TD>0.05</TD><TD>11:00</TD><TD>x</TD><TD>0.06</TD></TR></TABLE>",
     {"2011-04-19 10:00=0.05", "2011-04-19 11:00=0.06"}},
    {187,
     "<p>上水（水道水）の放射能濃度の測定結果</p><table><tr><th>a</th></tr><tr><th>b</th></tr><tr><th>c</th></"
     "tr><tr><td> 4/19</td><td>10</td><td>5</td></tr></table>",
     {"2011-04-19 00:00=0.285"}},
    {187,
     "<p>上水（水道水）の放射能濃度の測定結果</p><table><tr><th>a</th></tr><tr><th>b</th></tr><tr><th>c</th></"
     "tr><tr><td> 4/19</td><td>不検出</td><td>不検出</td></tr></table>",
     {"2011-04-19 00:00=1e-08"}},
    {190,
     "<p>●サーベイメータによる空間放射線量率の測定</p><TABLE><TR><TD>地点</TD><TD>x</TD><TD>4/19<BR>10:00</"
     "TD><TD>4/19<BR>14:00</TD><TD>4/20<BR>9:30</TD><TD></TD></TR><TR><TD>胆振総合振興局</TD><TD>室蘭市</"
     "TD><TD>0.05</TD><TD> "
     "0.06</TD><TD>0</TD><TD></TD></TR><TR><TD>胆振総合振興局</TD><TD>x</TD><TD>9</TD><TD>9</TD><TD>9</"
     "TD><TD></TD></TR></TABLE>",
     {"2011-04-19 10:00=0.05", "2011-04-19 14:00=0.06"}},
    {211,
     R"(<p>観測場所・観測時間の変更の理由</p><TABLE cellspacing="0" cellpadding="5" border="1"><TR><TD>月日</TD><TD>値</TD></TR><TR><TD>４月１９日</TD><TD>0.05</TD></TR></TABLE>)",
     {"2011-04-19 10:00=0.05"}},
    {212,
     R"(<div id="parent-fieldname-text"><p>お知らせ</p><p>4月19日 10時～の測定結果</p><table><tr><th>x</th></tr><tr><td>10</td><td>0.05</td><td>11</td><td>0.06</td><td>1</td><td>0.07</td></tr></table><table><tr><th>x</th></tr><tr><td>10</td><td>0.15</td><td></td><td></td><td></td><td></td></tr></table></div>)",
     {"2011-04-19 10:00=0.05", "2011-04-19 11:00=0.06", "2011-04-20 01:00=0.07"}},
    {213,
     R"(<div id="parent-fieldname-text"><p>4月19日 10時～の測定結果</p><table><tr><th>x</th></tr><tr><td>10</td><td>0.05</td><td>11</td><td>0.06</td><td>1</td><td>0.07</td></tr></table><table><tr><th>x</th></tr><tr><td>10</td><td>0.15</td><td></td><td></td><td></td><td></td></tr></table></div>)",
     {"2011-04-19 10:00=0.15"}},
    {236,
     "<p>群馬県（サーベイメータ）のこれまでの測定値</p><table><tr><th>a</th></tr><tr><th>b</th></"
     "tr><tr><td>４月１９日</td><td>0.01</td><td>０．０５</td><td></td><td></td></tr><tr><td>計</td><td>1</"
     "td><td>1</td><td></td><td></td></tr></table>",
     {"2011-04-19 09:00=0.05"}},
    {237,
     "<p>群馬県（サーベイメータ）のこれまでの測定値</p><table><tr><th>a</th></tr><tr><th>b</th></"
     "tr><tr><td>４月１９日</td><td>0.01</td><td>０．０５</td><td></td><td></td></tr></table>",
     {}},
    {244,
     "<table><tr><td>東京都渋谷区宇田川町</td><td>4月19日 "
     "10時27分</td><td>0.05</td><td></td><td></td></tr></table>",
     {"2011-04-19 10:20=0.05"}},
};

// Holds line-based and comma-separated pages as well as loose HTML. Many cases carry a row that
// must be left out: a 10:05 between the ten-minute steps, a date of 0/0, another town, or text
// after the end marker. Post 91 stores a ratio, 2500 / 5000 = 0.5, so a supply of 0 must give no
// reading. In post 5 the columns after the date are hours 1 to 24: the first 50 becomes 0.04 at
// 01:00, and the last column, 25, becomes 0.02 at 00:00 of the next day.
const PageCase kTextPages[] = {
    {5,
     "2011,4,19,50,,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,25\n",
     {"2011-04-19 01:00=0.04", "2011-04-19 03:00=0.08", "2011-04-20 00:00=0.02"}},
    {18,
     "<p>県環境研究センター（市原市岩崎西1-8-8）</p><p>測定結果（4月19日）</p><p>時間放射線量(マイクロシーベルト/"
     "時）<br>10時00分 0.05<br>11時30分 0.06<br>備考<br>放射線量：終わり<br>12時00分 0.07<br>",
     {"2011-04-19 10:00=0.05", "2011-04-19 11:30=0.06"}},
    {23,
     "<!-- 更新箇所ここから --><h5>4月19日</h5><p>測定時刻 10:20</p><p>測定値<b> "
     "0.05</b></p><h5>お知らせ</h5><h5>4月20日</h5><p>測定時刻 9:00 測定値> 0.06</p>",
     {"2011-04-19 10:20=0.05", "2011-04-20 09:00=0.06"}},
    {24,
     "2011/04/19 10:00:00,300\n2011/04/19 10:05:00,300\n2011/04/05 12:00:00,300\n2011/04/06 12:10:00,300\n2011/04/20 "
     "12:10:00,300\n",
     {"2011-04-06 12:10=2.499", "2011-04-19 10:00=2.499"}},
    {86, "2011/04/19 10:00:00,300\n", {"2011-04-19 10:00=0.999"}},
    {33,
     "<p>平成23年4月19日&nbsp;採水</p><table><tr><td>南部山浄水場</td><td>放射性ヨウ素&nbsp;１０<br></"
     "td><td>放射性セシウム 不検出</td></tr></table>",
     {"2011-04-19 00:00=0.22"}},
    {33,
     "<p>平成23年4月19日 採水</p><p>南部山浄水場 放射性ヨウ素 不検出<br>放射性セシウム　不検出<br></p>",
     {"2011-04-19 00:00=1e-08"}},
    // An era year past any calendar is no date.
    {33,
     "<p>平成99999999999年4月19日 採水</p><p>南部山浄水場 放射性ヨウ素 不検出<br>放射性セシウム　不検出<br></p>",
     {}},
    {34,
     "<p>平成23年4月19日&nbsp;採水</p><table><tr><td>南部山浄水場</td><td>放射性ヨウ素&nbsp;１０<br></td></tr></table>",
     {}},
    {37,
     "<h2>環境モニタリング結果</h2><p>測定場所：名取市 平成23年4月19日 10:27 "
     "測定値：0.01</p><P>測定場所：岩沼市&nbsp;平成23年4月19日 10:27 測定値：0.05</P>",
     {"2011-04-19 10:30=0.05"}},
    {42,
     "<p>千葉県環境研究センターにおける上水（蛇口水）の<a>x</a>>4月19日10時 放射性ヨウ素 10<b>合計 5<br>4月18日9時 "
     "放射性ヨウ素 不検出<b>合計 不検出<br>終わり<",
     {"2011-04-18 09:00=1e-08", "2011-04-19 10:00=0.285"}},
    {163,
     "<body>x<br>日時 MP-1<br>2011/4/19 10:00 1 2 3.5 4 5 6 7 8<br>日時 位置<br>2011/4/19 10:10 1 2 0.25<br>西門 "
     "2011/4/19 10:20 1 0.5<br>日時 場所<br>西門 2011/4/19 10:30 0.75 x<br>福島第一原子力発電所<br>2011/4/19 10:40 9 9 "
     "9 9 9 9 9 9<br>",
     {"2011-04-19 10:00=3.5"}},
    {81,
     "<body>x<br>日時 MP-1<br>2011/4/19 10:00 1 2 3.5 4 5 6 7 8<br>日時 位置<br>2011/4/19 10:10 1 2 0.25<br>西門 "
     "2011/4/19 10:20 1 0.5<br>日時 場所<br>西門 2011/4/19 10:30 0.75 x<br>福島第一原子力発電所<br>2011/4/19 10:40 9 9 "
     "9 9 9 9 9 9<br>",
     {"2011-04-19 10:10=0.25", "2011-04-19 10:20=0.5"}},
    {80,
     "<body>x<br>日時 MP-1<br>2011/4/19 10:00 1 2 3.5 4 5 6 7 8<br>日時 場所<br>2011/4/19 10:20 1 2 0.25<br>西門 "
     "2011/4/19 10:30 0.75 x<br>福島第一原子力発電所<br>西門 2011/4/19 10:40 9 9<br>",
     {"2011-04-19 10:30=0.75"}},
    {252,
     "var monitoringTime = '201104191020';\n{postId:10,monitorResult:9.9},{postId:1,monitorResult:0.05}",
     {"2011-04-19 10:20=0.05"}},
    {88, "var monitoringTime = '2011041910';\n{postId:2,monitorResult:0.05}", {"2011-01-01 00:00=0.05"}},
    {91,
     "ピーク時供給力\n5000\n他\nDATE,TIME,当日実績（５分間隔値）,x\n2011/4/19,10:00,2500\n2011/4/"
     "19,10:05,2600\nx,y,z\n2011/4/19,10:10,3000\n",
     {"2011-04-19 10:00=0.5", "2011-04-19 10:10=0.6"}},
    {91, "ピーク時供給力\n0\nDATE,TIME,当日実績（５分間隔値）\n2011/4/19,10:00,2500\n", {}},
    {106,
     "x,2011/4/"
     "19,y\nheader,,\n0:00,50\n1:00,60\n2:00,0\n3:00,0\n4:00,0\n5:00,0\n6:00,0\n7:00,0\n8:00,0\n9:00,0\n10:00,0\n11:00,"
     "0\n12:00,0\n13:00,0\n14:00,0\n15:00,0\n16:00,0\n17:00,0\n18:00,0\n19:00,0\n20:00,0\n21:00,0\n22:00,0\n23:00,0\n5:"
     "00,70\n",
     {"2011-04-19 00:00=0.05", "2011-04-19 01:00=0.06"}},
    {118,
     "<p>測定日時</p>4月19日10時 0.05\n4月19日11時　0.06<br>4月19日12時 0.07",
     {"2011-04-19 10:00=0.05", "2011-04-19 11:00=0.06"}},
    {123,
     "<TELEMETER>2011年4月19日 "
     "10:20</TELEMETER><p>大山測定所<telemeter>0.01</telemeter></p><p>塩汲測定所<TELEMETER>0.05</TELEMETER></p>",
     {"2011-04-19 10:20=0.05"}},
    {141,
     "4/19 10:07, , , , , , ,1.5E-2,2.5E-2,3E+0,1E+400,\n4/4 12:40,,,,,,,0.5,,,,\n4/4 "
     "12:20,,,,,,,0.7,,,,\nhead,no,time\n",
     {"2011-04-04 12:40=0.5", "2011-04-19 10:00=0.025"}},
    {142, "4/19 10:07, , , , , , ,1.5E-2,2.5E-2,3E+0,1E+400,\n4/4 12:40,,,,,,,0.5,,,,\n", {"2011-04-19 10:00=3"}},
    {154, "<p>平成23年4月19日&nbsp;10時<br>○郡山合同庁舎 測定値&nbsp;: 0.05 μSv/h<br></p>", {"2011-04-19 10:00=0.05"}},
    {160, "<p>平成23年4月19日&nbsp;10時<br>○郡山合同庁舎 測定値&nbsp;: 0.05 μSv/h<br></p>", {}},
    {184,
     "<p>線量率の履歴</p>\n4/19 10:00 0.05\n4/19 10:10 0\n0/0 10:20 0.07\nbad line\n",
     {"2011-04-19 10:00=0.05", "2011-04-19 10:10=0"}},
    {201, "a b 2011/4/19 10:07 50 x\nno date here\n", {"2011-04-19 10:00=0.04"}},
    {205, "a b 2011/4/19 10:07 50 x\n", {"2011-04-19 10:00=0.4165"}},
    {202, "x 2011-4-19 10:07 y z (0.05)\nx 2011/4/19 10:17 y z (0.06)\n", {"2011-04-19 10:00=0.05"}},
    {203,
     "a b 2011/4/19 10:07 60 c d e f\na b c 2011/4/19 10:17 d e 0.05 f\n",
     {"2011-04-19 10:00=0.4998", "2011-04-19 10:10=0.05"}},
    {224,
     "a b 2011/4/19 10:07 60 c d e f\na b c 2011/4/19 10:17 d e 0.05 f\n",
     {"2011-04-19 10:00=0.048", "2011-04-19 10:10=0.05"}},
    {208,
     "x 東京都中央区 屋外 2011/4/19 10:07 0.05\nx 東京都中央区 屋内 2011/4/19 10:17 0.06\n",
     {"2011-04-19 10:00=0.05"}},
    {209,
     "x 2011/4/19 東京都渋谷区 0.05 0.06\nx 2011/4/20 東京都渋谷区 屋外 0.07\nx 2011/4/21 東京都港区 0.08 0.09\n",
     {"2011-04-19 17:00=0.05", "2011-04-20 17:00=0.07"}},
    {214,
     "<p>空間線量率(μGy/時）</p>\n4月19日\n10:00～11:00　0.05\n　11:00～12:00　0.06\n<a "
     "href=\"kako.html\">過去</a>\n4月20日\n",
     {"2011-04-19 10:00=0.05", "2011-04-19 11:00=0.06"}},
    {216, "215,2011,4,19,10,0,50\n216,2011,4,19,10,10,75\n", {"2011-04-19 10:10=0.06"}},
    {225, "@埼玉県新座市 x 0.05 4/19 10:07 y\nother line 0.07 4/19 10:17\n", {"2011-04-19 10:00=0.05"}},
    {226, "いわき湯本 x 0.05 y 2011/4/19 10:07 z\n", {"2011-04-19 10:00=0.05"}},
};

// Compares number, order and text of the readings in one go, so an extra reading fails just like a
// missing or misplaced one.
void expectStored(const PageCase& c) {
    // EXPECT rather than ASSERT lets the caller's loop go on to the remaining cases after a
    // failure. The post and page in the message are needed because all cases of a table share one
    // test name.
    EXPECT_THAT(parsed(c.index, c.page, c.unitKind), ElementsAreArray(c.readings))
        << "post " << c.index << ": " << c.page;
}

// The cases don't affect one another, as parsed() starts afresh for each, so rows may be added or
// moved freely. Post numbers may repeat, as 58 and 7 do.
TEST(PageParsers, StoreTheReadingsOfTablePages) {
    for (const PageCase& c : kTablePages)
        expectStored(c);
}

TEST(PageParsers, StoreTheReadingsOfTextPages) {
    for (const PageCase& c : kTextPages)
        expectStored(c);
}

/// A page cut at any tag or line keeps whole numbers: what the cut page gives is a part of what the whole gives. The
/// parser that stores always gives 0 for a cut value; the one that reads iodine and caesium in two pieces, less.
TEST(PageParsers, StoreOnlyWhatTheWholePageHoldsFromAPageCutShort) {
    // Exempts by post number, so an entry loosens the check for all cases of that post. For these
    // two just the value may differ; a time that the whole page doesn't give still fails.
    const std::set<int> valuesMayDiffer = {58, 42};
    // The two tables are arrays of different lengths and so of different types. Wrapping both in
    // spans gives the list one element type and lets a single loop walk them.
    for (const std::span<const PageCase> cases :
         {std::span<const PageCase>(kTablePages), std::span<const PageCase>(kTextPages)}) {
        for (const PageCase& c : cases) {
            // As a string_view the page can be cut with substr() without copying it, and its size
            // is measured once instead of in each round.
            const std::string_view page = c.page;
            // Stops before page.size(), so the uncut page isn't run here; the two tests above
            // cover it.
            for (std::size_t cut = 0; cut < page.size(); ++cut) {
                // Cuts are made right before a '<' or right after a line break. In "ab<br>\nc"
                // that is at 2 and at 7. Cutting anywhere else could turn 0.05 into 0.0, a number
                // that the whole page never gives. The test for cut == 0 must come before page[cut
                // - 1], which would otherwise read in front of the text. Neither character occurs
                // inside a multi-byte Japanese character, so none is split.
                if (page[cut] != '<' && (cut == 0 || page[cut - 1] != '\n'))
                    continue;
                // A cut page that stores nothing skips this loop and passes: the test asks that
                // nothing wrong is stored, not that something is. The unit kind must go along, or
                // the post could read another row than the one listed.
                for (const std::string& reading : parsed(c.index, page.substr(0, cut), c.unitKind)) {
                    // Everything before the '=', so "2011-04-19 10:20=0.096" gives "2011-04-19
                    // 10:20".
                    const std::string time = reading.substr(0, reading.find('='));
                    // For a case whose list is empty this is false at once, so a cut page may not
                    // store anything either.
                    const bool known = std::any_of(c.readings.begin(), c.readings.end(), [&](const std::string& whole) {
                        // Post 58 cut in front of its 120 may store "2011-04-19 10:20=0", which is
                        // accepted because 10:20 is a time in its list. The "=" added to the time
                        // makes the whole stamp match and not just the start of a longer one.
                        return valuesMayDiffer.contains(c.index) ? whole.starts_with(time + "=") : whole == reading;
                    });
                    // The offset in the message is enough to repeat a failure: substr(0, cut) of
                    // that page is the text that was parsed.
                    EXPECT_TRUE(known) << "post " << c.index << " cut at " << cut << " stored " << reading;
                }
            }
        }
    }
}

// Each parser has to recognise its own page before it stores, since a site may answer with
// something else entirely. The loop runs up to kPostCount, so posts added later are covered
// without a change here.
TEST(PageParsers, LeaveEveryPostWithoutItsMarkersAlone) {
    // An empty text, a text with a bit of everything that parsers look for (cells, commas, a full
    // date, a month), and a table that breaks off after its first open cell.
    const char* const pages[] = {
        "",
        "<table><tr><td>1</td><td>2</td></tr></table>\n1,2,3\n2011/4/19 10:00\n<br>4月<br>",
        "<TABLE><TR><TD>",
    };
    // The unit kind stays at its default of 0 for all of these runs.
    for (int index = 0; index < MData::kPostCount; ++index)
        for (const char* page : pages)
            EXPECT_THAT(parsed(index, page), IsEmpty()) << "post " << index << ": " << page;
}

// Two separate reasons for storing nothing: the post has no parser for its number, or a flag has
// switched it off.
TEST(PageParsers, IgnorePagesForPostsWithoutAParserAndForStoppedPosts) {
    // Posts 3 and 299 have ignorePage in the parser table. -1 is no valid subscript for any table,
    // so such a post must come out empty without a lookup under its number.
    for (const int index : {3, 22, 270, 299, 300, -1}) {
        for (const PageCase& c : kTablePages)
            EXPECT_THAT(parsed(index, c.page), IsEmpty()) << index;
        for (const PageCase& c : kTextPages)
            EXPECT_THAT(parsed(index, c.page), IsEmpty()) << index;
    }
    // The flags are set one at a time, so each of them has to be enough by itself.
    for (const MData::Flag flag : {MData::stopped, MData::closed}) {
        // Built inside the loop so that the flag of the first round is gone in the second.
        // parsed() can't be used here, because the flag must be set after the post is fetched and
        // before it parses.
        ParserViewer viewer;
        MData& post = viewer.post(205);
        post.setFlag(flag, true);
        // The same line stores "2011-04-19 10:00=0.4165" for post 205 among the text pages, so an
        // empty result here comes from the flag and not from an unreadable page.
        FCString page("a b 2011/4/19 10:07 50 x\n");
        post.parsePage(page, viewer);
        EXPECT_THAT(written(post), IsEmpty());
    }
}

// The table pages have an hour of 24 inside a month; here the next day is also in the next month.
// 31 March 24:00 must become 1 April 00:00, not a 32 March that would be dropped as no date.
TEST(PageParsers, CarryAnHourOf24IntoTheNextDay) {
    EXPECT_THAT(
        parsed(185,
               "<p>最新の空間放射線量率測定結果</p><table><tr><td>3月31日 24時</td></tr><tr><td>50</td></tr></table>"),
        ElementsAreArray({"2011-04-01 00:00=0.05"}));
}

// Stamps that can't exist must be refused, not carried over as an hour of 24 is. A wrong time in
// the store would look like a real reading.
TEST(PageParsers, DropReadingsWhoseStampIsNoTime) {
    // April has 30 days, so the 31st must not turn into 1 May. Apart from the day, the page is the
    // one from which post 119 stores 0.04 among the table pages.
    EXPECT_THAT(parsed(119,
                       "<p>現在の放射線量を表示します</p><table><tr><td>日時</td><td>2011年4月31日 "
                       "10:20</td></tr></table><h3>近畿大学原子力研究所</h3><table><tr><td>1</"
                       "td><td>近畿大学グラウンド局</td><td>50</td></tr></table>"),
                IsEmpty());
    // Hour 25 must not become 01:00 of the next day. The two empty rows take the place of the two
    // heading rows that post 1's page has above its data.
    EXPECT_THAT(
        parsed(
            1,
            R"(<table class="ment"><tr></tr><tr></tr><tr><td>4/19</td><td>25:00</td><td>0.05</td><td></td></tr></table>)"),
        IsEmpty());
}

// parsePage() works on the caller's text and not on a copy. Whoever parses the same page
// afterwards sees the changed text, so a parser can't count on tags still being in capitals.
TEST(PageParsers, TheirChangesToASharedPageReachTheParsersAfterThem) {
    ParserViewer viewer;
    // The first element holds the time and the one after the station's name holds the value. The
    // tags are in capitals so that a change to them can be seen.
    FCString page("<TELEMETER>2011年4月19日 10:20</TELEMETER><p>大山測定所<TELEMETER>0.05</TELEMETER></p>");
    MData& first = viewer.post(122);
    first.parsePage(page, viewer);
    // Must look at the very object that was passed in; a copy made before the call would still
    // have its capitals.
    EXPECT_TRUE(page.startsWith("<telemeter>"));
    // Shows that the parser finds the time and the value in the text it has just changed: both
    // come from elements whose tags were in capitals.
    EXPECT_THAT(written(first), ElementsAreArray({"2011-04-19 10:20=0.05"}));
}

// Post 99's page is a list of orders for other posts. An entry reads
// mp<post>=year-month-day-hour-minute-code, with a text after a comma if there is one. Code 2 sets
// the status text, code 1 stops and closes the post.
TEST(StatusList, AppliesTheEntriesOfThePostsItCounts) {
    ParserViewer viewer;
    // All posts come from the one viewer that parsePage() is given, so the entries can reach them.
    // The references must stay good while further posts are fetched and the list is read.
    MData& zero = viewer.post(0);
    MData& one = viewer.post(1);
    MData& two = viewer.post(2);
    MData& five = viewer.post(5);
    MData& list = viewer.post(99);
    // N_MP=3 admits mp0 to mp2 and leaves out mp5. The entry for mp2 is within the count but has
    // day 0, so it is refused for its stamp. "\\n" puts a backslash and an n into the page, not a
    // line break.
    FCString page(
        "<html><pre class=x>\nN_MP=3\nmp0=2011-4-1-0-0-2,点検中\\n午後再開\nmp1=2011-4-1-0-0-1\n"
        "mp2=2011-4-0-0-0-2,bad stamp\nmp5=2011-4-1-0-0-2,beyond\n</pre>");
    list.parsePage(page, viewer);
    // The backslash and n of the entry have become a real line break, and the comma before the
    // text is not part of it.
    EXPECT_EQ(zero.statusText, "点検中\n午後再開");
    // A single code sets both flags. Either one makes the post ignore its own pages from then on.
    EXPECT_TRUE(one.hasFlag(MData::stopped) && one.hasFlag(MData::closed));
    EXPECT_TRUE(two.statusText.empty());
    EXPECT_TRUE(five.statusText.empty());
    // The entries act on the posts they name; the post that carries the list keeps its flags
    // clear.
    EXPECT_EQ(list.flags, 0u);
}

// Without N_MP the entries mp0 to mp15 are read, so 5 is inside and 299 is outside. One viewer is
// used throughout, so changes by an earlier page are still there when the next is parsed.
TEST(StatusList, ReadsSixteenEntriesWithoutACountAndNoMoreThanThePostsWithOne) {
    ParserViewer viewer;
    MData& five = viewer.post(5);
    MData& last = viewer.post(299);
    MData& list = viewer.post(99);
    FCString page("<pre>\nmp5=2011-4-1-0-0-2\nmp299=2011-4-1-0-0-2\n</pre>");
    list.parsePage(page, viewer);
    // The entry has no text after its code, so the post gets this standard text instead of an
    // empty one.
    EXPECT_EQ(five.statusText, "更新停止中");
    EXPECT_TRUE(last.statusText.empty());

    // The largest 32-bit int as count. It has to be limited to the number of posts, or the loop
    // would run on for two thousand million entries; post 299 must still be reached.
    FCString huge("<pre>\nN_MP=2147483647\nmp299=2011-4-1-0-0-2\n</pre>");
    list.parsePage(huge, viewer);
    // This text was empty after the first page, so it can only come from the second.
    EXPECT_EQ(last.statusText, "更新停止中");

    // There is no <pre> here, and a count of 1 reaches no further than mp0. Code 1 would close
    // post 5 if its entry were applied.
    FCString none("N_MP=1\nmp5=2011-4-1-0-0-1\n");
    five.statusText.clear();
    list.parsePage(none, viewer);
    EXPECT_FALSE(five.hasFlag(MData::closed));
}

// Samples the table where neighbours differ, such as 61 and 62, 228 and 229, or 268 and 269, since
// a range that is off by one shows there first. One parser may serve posts far apart: 161 and 268
// share parsePage88. A post without a parser has ignorePage.
TEST(ParserTable, GivesEachPostItsLayoutsParser) {
    const struct {
        int index;
        // A pointer to a member function of MData, so comparing it checks which parser is entered
        // without running it on a page.
        PageParser parser;
    } cases[] = {
        {0, &MData::parsePage0},     {61, &MData::parsePage0},    {62, &MData::parsePage19},
        {3, &MData::ignorePage},     {84, &MData::ignorePage},    {147, &MData::ignorePage},
        {161, &MData::parsePage88},  {169, &MData::ignorePage},   {205, &MData::parsePage201},
        {224, &MData::parsePage203}, {228, &MData::parsePage203}, {229, &MData::parsePage12},
        {251, &MData::parsePage241}, {268, &MData::parsePage88},  {269, &MData::ignorePage},
        {299, &MData::ignorePage},
    };
    // The cast is fine for these indices because none is negative; -1 would become a huge
    // subscript. The index in the message tells which entry is wrong, as the pointers themselves
    // print nothing readable.
    for (const auto& c : cases)
        EXPECT_TRUE(parserTable[static_cast<std::size_t>(c.index)] == c.parser) << c.index;
}

}  // namespace
