/*
 * Builds the two dialogs that edit the camera commands EnterCamera and SetCamera. In each, layout
 * creates the items and ties handlers to them, show copies a stored command into the items, and
 * collect reads them back, returning either a Refusal or {} once the command is filled. Show and
 * collect have to agree on how a choice is coded: a followed character travels in viewpoint.x in
 * the first dialog and in characterId in the second. SetCamera always needs an e-line, EnterCamera
 * only when it runs asynchronously.
 */
#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/model/commands/camera/camera_pan.h"
#include "editor/model/project/project.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/form_dialog.h"
#include "editor/widgets/position_link.h"

namespace {

constexpr char kPanHelp[] =
    "カメラの視点を移動(PAN)します。\n"
    "視点は、カメラ補正の無い位置を(0,0)とした相対座標で、現在位置からの相対ではありません。"
    "右に100ピクセルなら(0,100)、左なら(0,-100)のように指定します。\n"
    "キャラクターフォローは、対象キャラの注目点が画面中央に来るように移動します。メッセージリンクと同じ方法ですが、"
    "ViewClipによる拡大は行いません。\n"
    "非同期のPANは、PANの終了か、シーンのフェードアウトで終わらせて下さい。\n"
    "PANは内部で、イベントの拡大縮小と、オブジェクトID 3のレイヤー移動を使いますので、それらと同時には使えません。";

// Edits one EnterCamera. Its viewpoint has two meanings, picked by the kFollows bit of mode: with
// the bit clear it is a position, with the bit set it is a character id and a 0. Code that reads
// viewpoint has to look at mode first.
class EnterCameraDialog : public CommandDialog<EnterCamera> {
public:
    explicit EnterCameraDialog(CommandEditParam& param) : CommandDialog(param, "PAN開始/実行") {}

private:
    // The numbers are dialog item ids and hold only within one dialog: 1270 is X here but Time in
    // SetCameraDialog, and 1078 is Async here but Transition there.
    enum Item {
        X = 1270,
        Y = 1271,
        FromClipboard = 3,
        Time = 1272,
        Acceleration = 1068,
        Async = 1078,
        Follows = 1079,
        SceneOnly = 1080,
    };
    static constexpr CharacterChoice kCharacter{kCharacterCombo, SceneOnly};
    static constexpr char kViewpointHint[] = "視点は、カメラ補正なしを(0,0)とした相対座標です。";
    static constexpr char kFollowHint[] =
        "ViewClipによる拡大は行いません。同時に行いたい場合はViewClipコマンドで、キャラクターフォローを指定して下さい"
        "。";

    // X and Y hang on the box Follows in the opposite way to the character group, so the author
    // can edit either a position or a character, as collect reads only one of them.
    Layout layout() override {
        return column(
            eLineRadios(),
            group("視点(x,y)", row(number(X).chars(7).disabledBy(Follows), number(Y).chars(7).disabledBy(Follows),
                                   button(FromClipboard, "< Clipboard").on([this] { takeClipboard(); }))),
            form("移動時間", row(number(Time).chars(7), "ms"), "移動方法", combo(Acceleration)),
            group("option", row(checkBox(Async, "非同期動作"), checkBox(Follows, "キャラクターフォロー").on([this] {
                      hint(isChecked(Follows) ? kFollowHint : kViewpointHint);
                  }))),
            group("キャラクターフォローの対象キャラ", characterChoice(*this, kCharacter).enabledBy(Follows)));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{Acceleration, kCharacterCombo, Async, Follows, SceneOnly, X, Y, Time}, paneHelp(kPanHelp)}};
    }

    void show(const EnterCamera& command) override {
        const bool follows = command.mode & EnterCamera::kFollows;
        hint(kViewpointHint);
        fillInterpolationCombo(*this, Acceleration);
        selectStoredIndex(*this, Acceleration, command.acceleration);
        initPositionRadios(*this, param().line);
        // The stored e-line is ticked only for an existing asynchronous line. In the other cases
        // the radios stay as initPositionRadios has left them.
        if (command.mode & EnterCamera::kAsynchronous && !isNewLine())
            checkPositionRadio(*this, command.eLine);
        check(Async, command.mode & EnterCamera::kAsynchronous);
        check(Follows, follows);
        // Only a following command has a character id in viewpoint.x; -1 asks for no character.
        // With a viewpoint of {7, 0} and kFollows set, the combo looks for character 7, and X and
        // Y stay untouched so that the 7 is not shown as a coordinate.
        fillCharacterComboSelecting(*this, kCharacter, follows ? command.viewpoint.x : -1);
        if (!follows) {
            setInt(X, command.viewpoint.x);
            setInt(Y, command.viewpoint.y);
        }
        setInt(Time, command.time);
    }

    /// Takes one or two values of a position that a game put on the clipboard; anything else changes nothing.
    void takeClipboard() {
        const std::vector<FCString> values = readPosValues(host());
        if (values.empty() || values.size() > 2)
            return;
        setText(X, values[0]);
        // With a single value such as 100, Y is overwritten with 0, so that no old y is left
        // beside the new x.
        setText(Y, values.size() > 1 ? values[1] : FCString("0"));
    }

    // Stops at the first refusal, when command may already be partly written: the e-line, for one,
    // is stored before it is checked.
    Refusal collect(EnterCamera& command) override {
        const bool async = isChecked(Async);
        command.eLine = readPositionRadios(*this);
        // A synchronous PAN passes with any state of the radios, kNoELine included.
        if (async && command.eLine == kNoELine)
            return "非同期処理を行う場合は、e-line指定を行って下さい。";
        command.mode = (async ? EnterCamera::kAsynchronous : 0u) | (isChecked(Follows) ? EnterCamera::kFollows : 0u);
        if (command.mode & EnterCamera::kFollows) {
            const std::optional<UxQuilletCharacterData> character = getSelectedCharacter(*this);
            // Without a character there is no id to store. This refusal names only the item and
            // brings no text of its own, unlike the one for the e-line.
            if (!character)
                return Refusal::told(kCharacterCombo);
            // Show reads just x of a following command, so y is filled with 0.
            command.viewpoint = {character->id, 0};
            command.characterName = character->viewName;
        } else {
            command.viewpoint = {textInt(X), textInt(Y)};
        }
        command.time = textInt(Time);
        // A negative index, which a combo without a selection gives, is stored as 0, the first
        // entry.
        command.acceleration = std::max(cbCurSel(Acceleration), 0);
        return {};
    }
};

constexpr char kSetCameraHelp[] =
    "カメラ(0～7)の適用を開始します。\n"
    "適用時の背景サイズを維持すると、適用したときのクリップサイズを、カメラを解除するまで保ちます。はみ出した背景は"
    "切り取られ、はみ出しが小さいときはレンズの歪みのように見えます。\n"
    "状態の遷移は、別のカメラが適用されているとき、このカメラの初期位置へ表示を移します。通常はチェックしたままにし"
    "て下さい。\n"
    "初期位置にキャラをフォローすると、適用時に、キャラの注目点が画面の中央に来ます。登場していないキャラは位置(0,0)"
    "になります。\n"
    "補正無し画面位置を指定すると、指定した背景の始点を(0,0)とみなします。領域のサイズはそのままです。";

// Edits one SetCamera. The start is a followed character, an uncorrected screen position or
// neither. A characterId of 0 or more marks the first, a bit in options the second.
class SetCameraDialog : public CommandDialog<SetCamera> {
public:
    explicit SetCameraDialog(CommandEditParam& param) : CommandDialog(param, "カメラの適用") {}

private:
    enum Item {
        KeepsSize = 1082,
        Transition = 1078,
        Acceleration = 1068,
        Time = 1270,
        Follows = 1079,
        SceneOnly = 1080,
        Uncorrected = 1081,
        StartX = 1463,
        StartY = 1464,
    };
    static constexpr CharacterChoice kCharacter{kCharacterCombo, SceneOnly};
    // Only x and y have items; the size is supplied by screenArea in layout.
    static constexpr RectItems kStart{StartX, StartY};
    // Collect turns these boxes into bits. Show does not use the table but tests the bits one by
    // one, so a new option needs an entry here and a line there. Follows has no entry because
    // characterId carries it.
    static constexpr FlagItem kOptions[] = {{SetCamera::kTransition, Transition},
                                            {SetCamera::kUncorrectedStart, Uncorrected},
                                            {SetCamera::kKeepsBackgroundSize, KeepsSize}};

    Layout layout() override {
        // The start has no fields for a size, so the preset buttons get the typed x and y with the
        // project's view size: 10 and 20 in an 800 by 600 project make 10, 20, 800, 600. The
        // fields are read when the lambda is called, not when the layout is built.
        const auto screenArea = [this] {
            return StoredArea{textInt(StartX), textInt(StartY), project().settings().viewWidth,
                              project().settings().viewHeight};
        };
        return column(
            eLineRadios(), row("cameraID", combo(kCameraIdItem)),
            group(
                "option", checkBox(KeepsSize, "適用時の背景サイズを維持する"),
                checkBox(Transition, "カメラが異なるとき状態を遷移する"),
                form("遷移方法", combo(Acceleration), "遷移時間", number(Time).chars(7)).indent().enabledBy(Transition),
                checkBox(Follows, "初期位置にキャラをフォローする").on([this] { exclude(Follows, Uncorrected); }),
                group("対象キャラ", characterChoice(*this, kCharacter, "登場のみ")).indent().enabledBy(Follows),
                checkBox(Uncorrected, "補正無し画面位置を指定する").on([this] { exclude(Uncorrected, Follows); }),
                group("カメラ初期位置の背景始点座標(x, y)", row(number(StartX).chars(7), number(StartY).chars(7)),
                      row(positionButtons(*this, kStart),
                          areaPresetButtons(*this, kStart, AreaGroup::Latest, 1653, 1465, screenArea)))
                    .indent()
                    .enabledBy(Uncorrected)));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{kCameraIdItem, KeepsSize, Transition, Acceleration, Time, Follows, kCharacterCombo, SceneOnly,
                  Uncorrected, StartX, StartY},
                 paneHelp(kSetCameraHelp)}};
    }

    // Each of the two boxes calls this with itself as `clicked`. Acting only on a ticked box
    // allows both to be off, and it also ends any chain: if unchecking ran the other box's
    // handler, that one would find its own box clear.
    void exclude(int clicked, int other) {
        if (isChecked(clicked))
            uncheck(other);
    }

    void show(const SetCamera& command) override {
        // The list starts at 0, so the index of an entry is the camera id itself. Collect relies
        // on this when it stores the selection as command.camera.
        fillNumberCombo(*this, kCameraIdItem, 0, kCameraCount);
        selectStoredIndex(*this, kCameraIdItem, command.camera);
        fillInterpolationCombo(*this, Acceleration);
        selectStoredIndex(*this, Acceleration, command.acceleration);
        offerCharacters(*this, kCharacter);
        initPositionRadios(*this, param().line);
        // An e-line is required of every SetCamera, so an existing line restores it without a look
        // at other options.
        if (!isNewLine())
            checkPositionRadio(*this, command.eLine);
        check(KeepsSize, command.options & SetCamera::kKeepsBackgroundSize);
        // The time is shown only together with the transition, whereas collect stores what the
        // field holds whether or not the box is ticked.
        if (command.options & SetCamera::kTransition) {
            check(Transition);
            setInt(Time, command.time);
        }
        // The character comes first if a command holds both starts, so at most one of the two
        // exclusive boxes is ticked from here.
        if (command.characterId >= 0) {
            check(Follows);
            selectCharacterInCombo(*this, kCharacterCombo, command.characterId);
        } else if (command.options & SetCamera::kUncorrectedStart) {
            check(Uncorrected);
            kStart.write(*this, {command.start.x, command.start.y});
        }
    }

    Refusal collect(SetCamera& command) override {
        command.eLine = readPositionRadios(*this);
        if (command.eLine == kNoELine)
            return "e-line指定を行って下さい。";
        // Cleared before the box is read, so that a command which followed a character does not
        // keep it once Follows is unticked.
        command.characterId = SetCamera::kNoCharacter;
        command.characterName.clear();
        if (isChecked(Follows)) {
            const std::optional<UxQuilletCharacterData> character = getSelectedCharacter(*this);
            if (!character)
                return Refusal::told(kCharacterCombo);
            command.characterId = character->id;
            command.characterName = character->viewName;
        }
        command.options = checkedFlags(*this, kOptions);
        command.camera = std::max(cbCurSel(kCameraIdItem), 0);
        command.time = textInt(Time);
        command.acceleration = std::max(cbCurSel(Acceleration), 0);
        const StoredArea start = kStart.read(*this);
        command.start = {start.x, start.y};
        return {};
    }
};

}  // namespace

int runEnterCameraDialog(CommandEditParam& param) {
    return runDialog<EnterCameraDialog>(param);
}

int runSetCameraDialog(CommandEditParam& param) {
    return runDialog<SetCameraDialog>(param);
}
