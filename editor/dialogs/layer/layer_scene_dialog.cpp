#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/scene_character_rows.h"
#include "editor/dialogs/layer/scene_picture_items.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_pictures.h"
#include "lib/core/files/path_name.h"

namespace {

using Scene = EnterLayerScene;

enum Item {
    HasCover = 1078,
    CoverLayer = 1478,
    PickCoverLayer = 1625,
    HasCoverPosition = 1081,
    CoverX = 1236,
    CoverY = 1253,
    FadeTime = 1272,
    NoErase = 1085,
    CoverSourceGroup = 1730,
    CoverSource = 1273,
    PickCoverSource = 1636,
    HasCoverArea = 1086,
    CoverKeepsAspect = 1099,
    CoverFlipsHorizontally = 1083,
    CoverFlipsVertically = 1084,
    CoverMonotone = 1082,
    CoverColour = 1274,
    PickCoverColour = 1647,
    HasEvent = 1079,
    EventLayer = 1479,
    PickEventLayer = 1648,
    HasSourceArea = 1087,
    Opacity = 1293,
    HasShowTime = 1091,
    ShowTime = 1275,
    EventSourceGroup = 1731,
    EventSource = 1276,
    PickEventSource = 1649,
    HasEventArea = 1092,
    EventKeepsAspect = 1100,
    Stretches = 1600,
    Tiles = 1601,
    HasTransition = 1101,
    Transition = 1294,
    PickTransition = 1650,
    UnusedAlpha = 1597,
    EventFlipsHorizontally = 1089,
    EventFlipsVertically = 1090,
    EventMonotone = 1088,
    EventColour = 1277,
    PickEventColour = 1651,
    AllLeaveFirst = 1102,
    Processes = 1080,
    SceneOnly = 1098,
};

constexpr RectItems kCoverPosition{CoverX, CoverY};
constexpr RectItems kCoverArea{1743, 1755, 1740, 1698};
constexpr RectItems kSourceArea{1237, 1254, 1230, 1191};
constexpr RectItems kEventArea{1747, 1759, 1741, 1699};

/// Each rectangle has its own request to the position tool.
enum Request { CoverPositionRequest, CoverAreaRequest, SourceAreaRequest, EventAreaRequest };

enum CoverKind { Snapshot, CoverCg, CoverFile, Colour };
constexpr SourceKind kCoverKinds[] = {
    {1585, "スナップから作成", "スナップリスト (-1.s0-e0.s1.s2...形式)", ""},
    {1596, "CGIDから作成", "CGID", "cover用のCGIDが指定されていません。"},
    {1607, "ファイル名から作成", "ＣＧファイル名", "cover用のCGファイル名が指定されていません。"},
    {1611, "色から作成", "RRGGBB形式の色", "cover用のカラー指定が行われていません。"},
};

enum EventKind { EventCg, OtherLayer, PreparedClip, EventFile };
constexpr SourceKind kEventKinds[] = {
    {1588, "CGIDから作成", "CGID", "イベントレイヤー作成用のCGIDが指定されていません。"},
    {1589, "他のレイヤーから作成", "ソースレイヤーID", "イベントレイヤー作成元のレイヤーIDが指定されていません。"},
    {1590, "clip準備領域から作成", "指定するものはありません", ""},
    {1591, "ファイル名から作成", "ＣＧファイル名", "イベントレイヤー作成用のCGファイル名が指定されていません。"},
};

/// "ソース依存", "α256 - 0 FILL" and "α256 - FF FILL".
constexpr int kCoverAlphas[] = {1616, 1586, 1587};
constexpr int kUnusedAlphas[] = {UnusedAlpha, 1598, 1599};

constexpr PictureLookItems kCoverLook{
    {1612, 1613, 1614, 1615}, CoverFlipsHorizontally, CoverFlipsVertically, CoverMonotone, CoverColour,
    PickCoverColour};
constexpr PictureLookBits kCoverLookBits{Scene::kCoverBlurBits, Scene::kCoverFlipHorizontally,
                                         Scene::kCoverFlipVertically, Scene::kCoverMonotone};
constexpr PictureLookItems kEventLook{
    {1592, 1593, 1594, 1595}, EventFlipsHorizontally, EventFlipsVertically, EventMonotone, EventColour,
    PickEventColour};
constexpr PictureLookBits kEventLookBits{Scene::kEventBlurBits, Scene::kEventFlipHorizontally,
                                         Scene::kEventFlipVertically, Scene::kEventMonotone};

constexpr SceneRows kRows = {{
    {1093, 1103, 1146, 1278, 1279, 1626, 1280, 1627, 1568, 1298, 1299},
    {1094, 1104, 1147, 1281, 1282, 1628, 1283, 1629, 1569, 1300, 1301},
    {1095, 1105, 1148, 1284, 1285, 1630, 1286, 1631, 1570, 1302, 1303},
    {1096, 1106, 1149, 1287, 1288, 1632, 1289, 1633, 1571, 1304, 1305},
    {1097, 1107, 1150, 1290, 1291, 1634, 1292, 1635, 1572, 1306, 1307},
    {1108, 1109, 1151, 1295, 1296, 1637, 1297, 1638, 1573, 1308, 1309},
}};

constexpr SceneTransitionItems kTransition{Opacity, HasShowTime,   ShowTime,   Stretches,
                                           Tiles,   HasTransition, Transition, PickTransition};

/// The kind of source kept in the bits of `mask`.
int kindIn(unsigned options, unsigned mask) {
    return static_cast<int>(field::valueInBits(options, mask));
}

unsigned kindBits(int kind, unsigned mask) {
    return field::bitsOfValue(static_cast<unsigned>(kind), mask);
}

class LayerSceneDialog : public CommandDialog<EnterLayerScene> {
public:
    explicit LayerSceneDialog(CommandEditParam& param)
        : CommandDialog(param, "レイヤーシーンの作成"),
          coverSource_(*this, {CoverSource, PickCoverSource}),
          eventSource_(*this, {EventSource, PickEventSource}) {}

private:
    int coverKind() const { return coverKind_.kind(); }
    int eventKind() const { return eventKind_.kind(); }
    bool coverHasArea() const { return coverKind() == CoverCg || coverKind() == CoverFile; }

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return takeDrop(drop); });
        whenActivated([this] {
            coverAspect_.fitHeight();
            eventAspect_.fitHeight();
        });
        coverSource_.setColourMode([this] { return coverKind() == Colour; });
        coverSource_.setOtherChoice([this] { return coverKind() == Snapshot || coverKind() == CoverFile; },
                                    [this] { pickCoverSource(); });
        eventSource_.setOtherChoice([this] { return eventKind() != EventCg; }, [this] { pickEventSource(); });
        return column(row(coverGroup(), eventGroup()), charactersGroup());
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    Layout layerId(int item, int button) {
        return pickerField(edit(item).chars(8), button, [this, item] { pickLayerToItem(*this, item, &view()); });
    }

    Layout toolButtons(const RectItems& items, int take, int send, Request request, std::function<void()> sending,
                       ViewAspectLock* aspect = nullptr) {
        return toolArea(*this, items, {.take = take, .send = send, .requestId = request}, std::move(sending), aspect);
    }

    Layout coverGroup() {
        return group(
            "COVER", checkBox(HasCover, "表示に蓋を利用する").on([this] { startCover(); }),
            form("COVER LID (式可)", layerId(CoverLayer, PickCoverLayer).enabledBy(HasCover)),
            row(checkBox(HasCoverPosition, "COVER 位置指定 (式可)"),
                toolButtons(kCoverPosition, 1435, 1668, CoverPositionRequest, [this] { sendCoverPosition(); })
                    .enabledBy(HasCoverPosition)),
            row("コマンド終了時F/O時間", number(FadeTime).chars(6).disabledBy(NoErase), checkBox(NoErase, "消去なし")),
            coverKind_.layout(), group(CoverSourceGroup, "スナップリスト(-1.s0-e0.s1...形式)", coverSource_.field()),
            checkBox(HasCoverArea, "ソース領域指定 sx,sy,sw,sh (式可)").enabledIf([this] { return coverHasArea(); }),
            row(toolButtons(
                    kCoverArea, 1437, 1670, CoverAreaRequest, [this] { sendCoverArea(); }, &coverAspect_),
                checkBox(CoverKeepsAspect, "ビューの縦横比を維持"))
                .indent()
                .enabledIf([this] { return coverHasArea() && isChecked(HasCoverArea); }),
            alphaGroup("α指定", kCoverAlphas), coverLook_.layout());
    }

    static Layout alphaGroup(TextView caption, const int (&items)[3]) {
        return group(caption, row(radio(items[0], "ソース依存"), radio(items[1], "α256 - 0 FILL"),
                                  radio(items[2], "α256 - FF FILL")));
    }

    Layout eventGroup() {
        return group("イベントレイヤー", checkBox(HasEvent, "レイヤー上にイベント画面を作成する"),
                     form("LID (式可)", layerId(EventLayer, PickEventLayer).enabledBy(HasEvent)),
                     checkBox(HasSourceArea, "レイヤー作成領域指定 (式可)"),
                     toolButtons(kSourceArea, 1438, 1671, SourceAreaRequest, [this] { sendSourceArea(); })
                         .indent()
                         .enabledBy(HasSourceArea),
                     transition_.timeRow(), eventKind_.layout().on([this] { eventKind_.retitle(); }),
                     group(EventSourceGroup, "CGID",
                           eventSource_.field().enabledIf([this] { return eventKind() != PreparedClip; })),
                     checkBox(HasEventArea, "ソース領域指定 sx,sy,sw,sh (式可)"),
                     row(toolButtons(
                             kEventArea, 1439, 1672, EventAreaRequest, [this] { sendEventArea(); }, &eventAspect_),
                         checkBox(EventKeepsAspect, "ビューの縦横比を適用"))
                         .indent()
                         .enabledBy(HasEventArea),
                     transition_.layout(), alphaGroup("α指定(未実装)", kUnusedAlphas).disabled(), eventLook_.layout());
    }

    Layout charactersGroup() {
        return column(row(checkBox(AllLeaveFirst, "キャラ処理前に全キャラを退場させる"),
                          checkBox(Processes, "キャラを処理する"), rows_.sceneOnlyBox()),
                      rows_.layout("キャラ（登場/退場)", "表示位置補正"),
                      label("表示位置補正は空欄または-12345で無視されます"));
    }

    /// Every item explains itself in the same words for now.
    void onHelp(int) override { hint("解説は実装中です..."); }

    Scene initial() override { return Scene::newLine(); }

    void show(const Scene& command) override {
        coverAspect_.quietly([&] { eventAspect_.quietly([&] { showValues(command); }); });
    }

    void showValues(const Scene& command) {
        check(UnusedAlpha);
        rows_.show(command.poses, command.options & Scene::kHasPoses);
        check(AllLeaveFirst, command.options & Scene::kAllLeaveFirst);
        if (command.options & Scene::kHasCover)
            showCover(command);
        if (command.options & Scene::kHasEventLayer)
            showEvent(command);
    }

    void showCover(const Scene& command) {
        const unsigned options = command.options;
        const int kind = kindIn(options, Scene::kCoverSourceBits);
        check(HasCover);
        setText(CoverLayer, command.coverLayer);
        coverKind_.show(kind);
        setText(CoverSource,
                kind == Snapshot && command.coverSource.empty() ? FCString(field::kNone) : command.coverSource);
        if (command.hasCoverPosition()) {
            check(HasCoverPosition);
            setText(CoverX, command.coverX);
            setText(CoverY, command.coverY);
        }
        checkIndex(command.coverAlpha(), kCoverAlphas);
        coverLook_.show(options, command.coverMonotoneColour);
        if (options & Scene::kHasCoverArea) {
            check(HasCoverArea);
            showTypedArea(*this, kCoverArea, command.coverArea);
        }
        check(CoverKeepsAspect, options & Scene::kCoverKeepsAspect);
        if (command.coverFadeTime == Scene::kCoverStays)
            check(NoErase);
        else
            setInt(FadeTime, command.coverFadeTime);
    }

    void showEvent(const Scene& command) {
        const unsigned options = command.options;
        const int kind = kindIn(options, Scene::kEventSourceBits);
        check(HasEvent);
        setText(EventLayer, command.eventLayer);
        eventKind_.show(kind);
        setText(EventSource, command.eventSource);
        if (!command.eventSourceArea.isUnset()) {
            check(HasSourceArea);
            showTypedArea(*this, kSourceArea, command.eventSourceArea);
        }
        transition_.show(command);
        eventLook_.show(options, command.eventMonotoneColour);
        check(EventKeepsAspect, options & Scene::kEventKeepsAspect);
        if (options & Scene::kHasEventArea) {
            check(HasEventArea);
            showTypedArea(*this, kEventArea, command.eventArea);
        }
    }

    /// A cover switched on without a source starts as a new line's.
    void startCover() {
        if (!isChecked(HasCover) || coverKind_.chosen())
            return;
        setText(CoverLayer, Scene::kNewCoverLayer);
        check(kCoverKinds[Snapshot].radio);
        setText(CoverSource, field::kNone);
        setInt(FadeTime, Scene::kNewFadeTime);
        check(kCoverAlphas[0]);
        check(kCoverLook.blurs[0]);
    }

    void onChange(int id) override {
        coverAspect_.changed(id);
        eventAspect_.changed(id);
    }

    void pickCoverSource() {
        if (coverKind() == Snapshot)
            hint(
                "実装中です。s0-e0.s1.s2... 形式で手で記述しておいて下さい。デリミタはピリオドです。\n"
                "例（イベント画面＋600番以前のレイヤーを合成する）-1.0-600");
        else
            browseGameResFileToItem(*this, CoverSource, kCgFileChoice);
    }

    void pickEventSource() {
        if (eventKind() == OtherLayer)
            pickLayerToItem(*this, EventSource, &view());
        else if (eventKind() == EventFile)
            browseGameResFileToItem(*this, EventSource, kCgFileChoice);
    }

    bool takeDrop(const DroppedFiles& drop) {
        const int target = dropTarget(*this, drop, {CoverSource, EventSource, Transition});
        const auto takeSource = [&](bool asNumber, bool asName) {
            if (asNumber)
                return dropFileNumberToItems(*this, drop, {target}, "zup") != 0;
            return asName && dropFileNameToItems(*this, drop, {target}) != 0;
        };
        if (target == CoverSource)
            return takeSource(coverKind() == CoverCg, coverKind() == CoverFile);
        if (target == EventSource)
            return takeSource(eventKind() == EventCg, eventKind() == EventFile);
        return target == Transition && transition_.isOn() && dropFileNameToItems(*this, drop, {Transition}) != 0;
    }

    StoredArea withScreenSize(const StoredArea& area) const { return withViewSize(area, project().settings()); }

    /// The cover's area when it has one, else the whole screen.
    StoredArea coverPlace() const {
        return withScreenSize(isChecked(HasCoverArea) ? kCoverArea.read(*this) : StoredArea{});
    }

    void send(Request request, const StoredArea& area, const FCString& picture, unsigned flags) {
        startRuzedEditing(host(), request, {area.x, area.y, area.width, area.height, picture, {}, flags});
    }

    /// The CG's picture when the id names one that exists.
    FCString cgPicture(int item) const {
        const int id = textInt(item);
        const FCString path = id >= kFirstNamedCg ? project().paths().getCgPath(id) : FCString();
        return isFile(path) ? path : FCString();
    }

    void sendCoverPosition() { send(CoverPositionRequest, coverPlace(), {}, position_tool::GrabScreen); }

    void sendCoverArea() {
        const unsigned lock = isChecked(CoverKeepsAspect) ? position_tool::LockAspect : 0u;
        FCString picture;
        StoredArea area = withScreenSize({});
        if (coverKind() == CoverCg) {
            picture = cgPicture(CoverSource);
            area = coverPlace();
        } else if (coverKind() == CoverFile) {
            const FCString path = project().paths().toGamePath(text(CoverSource));
            picture = isFile(path) ? path : FCString();
            area = kCoverArea.read(*this);
        }
        send(CoverAreaRequest, area, picture, picture.empty() ? position_tool::GrabScreen | lock : lock);
    }

    void sendSourceArea() {
        send(SourceAreaRequest, withScreenSize(kSourceArea.read(*this)), {}, position_tool::GrabScreen);
    }

    void sendEventArea() {
        const unsigned lock = isChecked(EventKeepsAspect) ? position_tool::LockAspect : 0u;
        FCString picture;
        switch (eventKind()) {
            case EventCg:
                if (textInt(EventSource) >= kFirstNamedCg && (picture = cgPicture(EventSource)).empty())
                    return hint("指定されたCGIDのファイルが見つかりません");
                break;
            case OtherLayer: return sendLayerSource();
            case PreparedClip: ruzedWithLastDrawnCg(*this, kEventArea, {EventAreaRequest, {}, lock}); return;
            case EventFile:
                picture = project().paths().toGamePath(text(EventSource));
                if (!isFile(picture))
                    return hint(concatenate("指定されたＣＧファイル\n", picture, "\nが見つかりません"));
                break;
        }
        send(EventAreaRequest, withScreenSize(kEventArea.read(*this)), picture, lock);
    }

    void sendLayerSource() {
        const int layer = textInt(EventSource);
        if (characterLayerImage(project(), sceneLines(), layer, lineIndex()).source == LayerImage::Source::None)
            return hint("指定されたLIDを作成するコマンドが見つかりません");
        sendLayerToRuzed(*this, kEventArea, layer, EventAreaRequest);
    }

    Refusal collect(Scene& command) override {
        const PoseNames unnamed;
        command = Scene{};
        command.names = unnamed;
        if (isChecked(HasCover)) {
            if (Refusal refusal = collectCover(command))
                return refusal;
        }
        if (isChecked(HasEvent)) {
            if (Refusal refusal = collectEvent(command))
                return refusal;
        }
        if (isChecked(AllLeaveFirst))
            command.options |= Scene::kAllLeaveFirst;
        if (isChecked(Processes) && rows_.collect(command.poses, command.names))
            command.options |= Scene::kHasPoses;
        return {};
    }

    Refusal collectCover(Scene& command) const {
        if (!hasText(CoverLayer))
            return {"COVER LID が指定されていません。", CoverLayer};
        const int kind = coverKind();
        if (coverKind_.needsSource() && !hasText(CoverSource))
            return {coverKind_.missing(), CoverSource};
        unsigned& options = command.options;
        options |= Scene::kHasCover | kindBits(kind, Scene::kCoverSourceBits);
        command.coverLayer = text(CoverLayer);
        if (isChecked(HasCoverPosition)) {
            command.coverX = text(CoverX);
            command.coverY = text(CoverY);
        }
        command.coverFadeTime = isChecked(NoErase) ? Scene::kCoverStays : textInt(FadeTime);
        command.coverSource =
            kind == CoverFile ? project().paths().toGameRelativePath(text(CoverSource)) : text(CoverSource);
        if (coverHasArea() && isChecked(HasCoverArea)) {
            options |= Scene::kHasCoverArea | (isChecked(CoverKeepsAspect) ? Scene::kCoverKeepsAspect : 0u);
            command.coverArea = readTypedArea(*this, kCoverArea);
        }
        command.setCoverAlpha(std::max(checkedIndex(kCoverAlphas), 0));
        options |= coverLook_.collect(command.coverMonotoneColour);
        return {};
    }

    Refusal collectEvent(Scene& command) const {
        if (!hasText(EventLayer))
            return {"イベント画面を作成するレイヤーIDが指定されていません。", EventLayer};
        const int kind = eventKind();
        if (eventKind_.needsSource() && !hasText(EventSource))
            return {eventKind_.missing(), EventSource};
        unsigned& options = command.options;
        options |= Scene::kHasEventLayer | kindBits(kind, Scene::kEventSourceBits);
        command.eventLayer = text(EventLayer);
        if (isChecked(HasSourceArea))
            command.eventSourceArea = readTypedArea(*this, kSourceArea);
        transition_.collect(command);
        if (kind == EventFile)
            command.eventSource = project().paths().toGameRelativePath(text(EventSource));
        else if (kind != PreparedClip)
            command.eventSource = text(EventSource);
        if (isChecked(HasEventArea)) {
            command.setEventArea(readTypedArea(*this, kEventArea));
        }
        options |= eventLook_.collect(command.eventMonotoneColour) |
                   (isChecked(EventKeepsAspect) ? Scene::kEventKeepsAspect : 0u);
        return {};
    }

    /// Below it, an id names no picture.
    static constexpr int kFirstNamedCg = 256;

    CgField coverSource_;
    CgField eventSource_;
    SourceChoice coverKind_{*this, kCoverKinds, CoverSourceGroup};
    SourceChoice eventKind_{*this, kEventKinds, EventSourceGroup};
    SceneTransition transition_{*this, kTransition};
    PictureLook coverLook_{*this, kCoverLook, kCoverLookBits};
    PictureLook eventLook_{*this, kEventLook, kEventLookBits};
    SceneCharacterRows rows_{*this, kRows, Processes, SceneOnly};
    ViewAspectLock coverAspect_{*this, CoverKeepsAspect, kCoverArea.width, kCoverArea.height};
    ViewAspectLock eventAspect_{*this, EventKeepsAspect, kEventArea.width, kEventArea.height};
};

}  // namespace

int runLayerSceneDialog(CommandEditParam& param) {
    return runDialog<LayerSceneDialog>(param);
}
