/*
 * Keeps the viewer's wording in Japanese and English and hands out one of the two by id. The table
 * is indexed directly with the id's number, so its order must match the enumeration, and a
 * compile-time check enforces that. The texts are constants, so nothing is built or freed at run
 * time.
 */
#include "mod006/viewer/app/texts.h"

#include <iterator>

namespace {

// One text in both languages; the id serves only the order check, since the lookup goes by
// position.
struct TextPair {
    TextId id;
    const char* japanese;
    const char* english;
};

// A new text goes at the position of its id. TapWaterProjection and PowerUsage are printf formats
// that value_text.cpp fills with a single double, so both languages must keep exactly one
// floating-point conversion and write a percent sign as %%. The spaces around units matter too,
// because the units are appended directly to the number. Long texts are split into adjacent
// literals that the compiler joins: a comma lost between the two languages would merge them and
// leave the English pointer null.
constexpr TextPair kTexts[] = {
    {TextId::TapWaterProjection, "%1.4f mSv (1日1.5L飲んだ場合)", "%1.4f mSv (drink 1.5L/day)"},
    {TextId::DetailUnit, " μSv", " uSv"},
    {TextId::Latest, "最新値", "LATEST"},
    {TextId::Peak, "最大値", "MAX"},
    {TextId::Month, "１ヶ月の線量", "x 30 days"},
    {TextId::ThreeMonths, "３ヶ月の線量", "x 3 months"},
    {TextId::Year, "１年間の線量", "x 1 year"},
    {TextId::NoLinkedData, "データは関連づけられていません", "NO DATA"},
    {TextId::UpdateStopped, "更新停止中", "Update Stopped"},
    {TextId::HelpInfoButton, "このビューに関連づけられたデータの詳細を表示します。",
     "View the details of related data."},
    {TextId::PowerUsage, " 電力使用%1.1f%%", " P.Usage%1.1f%%"},
    {TextId::SlotUnit, "μSv ", "uSv "},
    {TextId::TapWaterUnit, "μSv/L ", "uSv/L "},
    {TextId::NotDetected, " 不検出", " Not Detected"},
    {TextId::NoData, "データがありません", "NO DATA"},
    {TextId::PictureIsPng, "未実装：PNG", "N/A:PNG"},
    {TextId::PictureIsOther, "未実装：BIN", "N/A:BIN"},
    {TextId::StatusStopped,
     "取得データの書式が変更されました。\nKestrumをアップデートして下さい。\nここをクリックするとサイトを表示します。",
     "data format was changed. plz update. click here, u will go to download site."},
    {TextId::StatusFailed, "サイトに接続できませんでした。", "unable to connect."},
    {TextId::StatusClosed, "取得データの書式が変更されました。\nKestrumを作成中です。完成はここで通知されます。",
     "data format was changed. Kestrum is updating. wait a moment plz."},
    {TextId::HelpReloadAll, "手動で全サイトの情報を読み込みます。通常は自動更新されますので押す必要はありません。",
     "all data is updated. usually, data is updated automatically."},
    {TextId::HelpShowPosts, "チェックすると放射線モニタリングポストの情報を表示します。",
     "checked, the Graph is displayed."},
    {TextId::HelpNormalise,
     "グラフのＹ座標の正規化を行う最大値の取得範囲を指定します。地域：表示されている画面内のポスト。個別：各ポスト単位"
     "。"
     "全体：測定しているポスト全体。",
     "decide way to normalized for graph’s Y parameter. private->group->all->private..."},
    {TextId::HelpWind, "チェックすると風向と風力の情報を表示します。", "checked, wind data is displayed."},
    {TextId::HelpPower, "チェックすると左下のグラフが東京電力の電力消費モニタになります。",
     "checked, left-bottom graph is displayed that Power Usage for Tokyo."},
    {TextId::HelpHelp, "このアプリケーションのヘルプをブラウザで表示します。", "help. but it's in Japanese."},
    {TextId::HelpAutoLink,
     "チェックするとマップスクロール時に、画面外に出たポストを自動的に切り離し、新たに見つかったノードをリンクします。",
     "checked, if u drag(+SHIFT) and scroll map, u will see autolink."},
    {TextId::HelpPreset,
     "プリセットLのビューを表示します。リンクを変更した場合はその状態がセーブされますがシフトキーを押しながらクリックす"
     "ると"
     "標準に復帰します。",
     "show preset-L. changes (data link, map position) are saved. but L-CLICK with SHIFT KEY, view is initialized."},
    {TextId::HelpRankByValue,
     "指定された種類のサイトの最新データを↑↓アイコンに従ってソートします。左上が１位で、その下が２位、右上が９位で、右"
     "下が"
     "１６位です。",
     "show ranking, sorting the latest datas in ascending or descending order. upper-left:1st, lower-left:8th, "
     "upper-right:9th, lower-right:16th."},
    {TextId::HelpRankByChange,
     "指定された種類の最新データを１つ前のデータと比較してその差分でソートします。左上が１位で、その下が２位、右上が９"
     "位で、"
     "右下が１６位です。",
     "show ranking, sorting the latest and previous delta in ascending or descending order. upper-left:1st, "
     "lower-left:8th, upper-right:9th, lower-right:16th."},
    {TextId::HelpReloadShown,
     "グラフが表示されているサイトの情報を手動で読み込みます。通常は自動更新されますので押す必要はありません。",
     "displayed data is updated. usually, data is updated automatically."},
    {TextId::HelpDescending, "チェックすると、ランキングプリセット(↑↓系アイコン)表示時、大きなものから順に表示します。",
     "checked, displayed in descending order."},
    {TextId::HelpAscending, "チェックすると、ランキングプリセット(↑↓系アイコン)表示時、小さなものから順に表示します。",
     "checked, displayed in ascending order."},
    {TextId::HelpOutside, "チェックすると、ソートの対象に福島・宮城以外のＭＰを加えます。",
     "checked, Add outside of fukushima and miyagi to ranking data."},
    {TextId::HelpFukushima, "チェックすると、ソートの対象に福島・宮城のＭＰを加えます。",
     "checked, Add fukushima and miyagi to ranking data."},
    {TextId::HelpPlantSite, "チェックすると、福島第一原発敷地内のＭＰを加えます。",
     "checked, Add fukushima No.1 Nuclear power plant site to ranking data."},
    {TextId::HelpReactor, "チェックすると、福島第一原発の原子炉内のＭＰを加えます。",
     "checked, Add fukushima No.1 Nuclear power plant reactor to ranking data."},
    {TextId::HelpSeawater, "チェックすると、海中のＭＰを加えます。", "checked, Add seawater to ranking data."},
    {TextId::HelpTapWater, "チェックすると、水道水の情報を加えます。", "checked, Add tap water to ranking data."},
    {TextId::PictureTarget, "対象は画像です。", "target is picture."},
    {TextId::HelpLiveCamera, "福島第一原子力発電所を望むライブカメラ",
     "show Fukushima No.1 Nuclear power plant LIVE CAM."},
    {TextId::HelpSeismic, "現在の日本の揺れ（強震モニタ）", "show map by a strong-motion seismograph networks / NIED."},
};
// Proves at compile time that entry i carries id i. If Latest (2) stood before DetailUnit (1), the
// loop would meet id 2 at position 1 and return false.
constexpr bool inOrderOfTheirIds() {
    for (int i = 0; i < static_cast<int>(std::size(kTexts)); ++i)
        if (static_cast<int>(kTexts[i].id) != i)
            return false;
    // The loop alone would accept a table whose last entries are absent, and looking those up
    // would read past its end. HelpSeismic stands for the last id, so an id added after it has to
    // take its place here.
    return std::size(kTexts) == static_cast<int>(TextId::HelpSeismic) + 1;
}
// Stops the build when the table and the enumeration disagree, so the lookup needs no search or
// check at run time.
static_assert(inOrderOfTheirIds());

}  // namespace

// The pointer refers to a string literal: it stays valid for the whole run and must not be freed.
// The id must be one of the enumerators, as it is used as an index without a range check.
const char* viewerText(TextId id, bool english) {
    const TextPair& pair = kTexts[static_cast<int>(id)];
    return english ? pair.english : pair.japanese;
}
