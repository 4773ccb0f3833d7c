// The dialogs that write script snippets.
#include <array>

#include "lib/core/system/clipboard.h"
#include "lib/core/ui/dialog.h"
#include "tools/ruzed/dialogs.h"

namespace {

/// Each dialog names its items once, in `exchange`, which runs in both directions.
class SnippetDialog : public LayoutDialog {
protected:
    enum Item { Name = 1001, Argument = 1002, Width = 1003, Height = 1004, X = 1009, Y = 1010, CreateNew = 1011 };

    SnippetDialog(const char* title, FCEditBase& object) : LayoutDialog(title), object_(object) {}

    virtual void exchange() = 0;
    virtual FCString code() const = 0;

    static Layout declaration(const char* className) {
        return column(row(className, edit(Name).grow(), "(\"", edit(Argument).grow(), "\");"),
                      checkBox(CreateNew, "オブジェクトの新規作成"));
    }
    static Layout areaFields(const char* positionLabel) {
        return form(positionLabel, row(number(X), number(Y)), "領域幅", number(Width), "領域高", number(Height));
    }
    static Layout buttons() { return okCancel("出力", "閉じる"); }

    void bind(int id, FCString& value) { reading_ ? void(value = text(id)) : setText(id, value); }
    void bind(int id, int& value) { reading_ ? void(value = textInt(id)) : setInt(id, value); }
    void bind(int id, bool& value) { reading_ ? void(value = isChecked(id)) : check(id, value); }
    void bindBit(int id, unsigned& word, unsigned bit) {
        bool on = word & bit;
        bind(id, on);
        word = on ? word | bit : word & ~bit;
    }
    /// Returns the position of the checked button.
    int bindChoice(const ItemIds& ids, int index) {
        if (!reading_)
            checkIndex(index, ids);
        return checkedIndex(ids);
    }

private:
    void onInit() override { exchangeAll(false); }
    bool onOk() override {
        exchangeAll(true);
        FCClipboardText().setText(code());
        return false;
    }

    void exchangeAll(bool reading) {
        reading_ = reading;
        bind(Name, object_.objectName);
        bind(Argument, object_.argument);
        bind(CreateNew, object_.createNew);
        bind(X, object_.x);
        bind(Y, object_.y);
        bind(Width, object_.width);
        bind(Height, object_.height);
        exchange();
    }

    FCEditBase& object_;
    bool reading_ = false;
};

class PrintAreaDialog : public SnippetDialog {
public:
    explicit PrintAreaDialog(FCEditPrintArea& area) : SnippetDialog("printArea", area), area_(area) {}

private:
    enum Item {
        Viewport = 1016,
        Local = 1019,
        Global = 1020,
        Kinsoku = 1037,
        StartX = 1038,
        StartY = 1039,
        CharHeight = 1040,
        LineHeight = 1041,
        Hitret = 1042
    };
    static constexpr std::array kWeights{1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029};
    static constexpr std::array kFaces{1030, 1031, 1032, 1033};

    struct FlagBox {
        int id;
        const char* caption;
        unsigned bit;
    };
    static constexpr FlagBox kKinds[] = {{1044, "表示位置自動初期化", FCEditPrintArea::kInitPosition},
                                         {1046, "自動改行の禁止", FCEditPrintArea::kNoWrap},
                                         {1045, "センタリング表示", FCEditPrintArea::kCenter},
                                         {1047, "縁取り文字表示", FCEditPrintArea::kBoldEdge}};
    static constexpr FlagBox kStyles[] = {{1034, "下線", FCEditPrintArea::kUnderline},
                                          {1035, "取消線", FCEditPrintArea::kStrikeOut},
                                          {1036, "斜体", FCEditPrintArea::kItalic}};

    static Layout boxes(Layout container, std::span<const FlagBox> flags) {
        for (const FlagBox& flag : flags)
            container.add(checkBox(flag.id, flag.caption));
        return container;
    }

    static Layout radios(std::span<const int> ids, std::initializer_list<const char*> captions, int columns) {
        Layout cells = column();
        for (std::size_t i = 0; i < ids.size(); ++i)
            cells.add(radio(ids[i], captions.begin()[i]));
        return inColumns(columns, std::move(cells)).oneChoice();
    }

    Layout layout() override {
        return column(
            declaration("scobjPrintArea  "), row(radio(Global, "グローバル"), radio(Local, "ローカル")),
            row(group("領域", areaFields("関連付け座標(X, Y)"),
                      row("文字列表示開始位置", number(StartX), number(StartY))),
                group("領域属性", boxes(column(), kKinds)).grow()),
            group("フォント", row("文字の高さ（ピクセル）", number(CharHeight), "改行幅", number(LineHeight)),
                  boxes(row(), kStyles),
                  radios(kFaces, {"ＭＳゴシック", "ＭＳ明朝", "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝"}, 4), rule(),
                  radios(kWeights, {"超極細", "極細", "細", "通常", "やや太", "太", "強調", "極太", "超極太"}, 5)),
            form("禁則文字列指定", edit(Kinsoku).chars(44).grow(), "出力先scobjViewport", edit(Viewport).grow(),
                 "ヒットレットの関連付け", edit(Hitret).grow()),
            buttons());
    }

    void exchange() override {
        area_.global = bindChoice({Local, Global}, area_.global);
        area_.weight = (bindChoice(kWeights, area_.weight / area_.kWeightStep - 1) + 1) * area_.kWeightStep;
        area_.face = static_cast<FCEditPrintArea::Face>(bindChoice(kFaces, static_cast<int>(area_.face)));
        bind(Kinsoku, area_.kinsoku);
        bind(Viewport, area_.viewportName);
        bind(Hitret, area_.hitretName);
        bind(LineHeight, area_.lineHeight);
        bind(CharHeight, area_.charHeight);
        bind(StartX, area_.startX);
        bind(StartY, area_.startY);
        for (const FlagBox& kind : kKinds)
            bindBit(kind.id, area_.kindFlags, kind.bit);
        for (const FlagBox& style : kStyles)
            bindBit(style.id, area_.style, style.bit);
    }

    FCString code() const override { return area_.emitPrintAreaCode(); }

    FCEditPrintArea& area_;
};

class ViewportDialog : public SnippetDialog {
public:
    explicit ViewportDialog(FCEditViewport& viewport)
        : SnippetDialog("scobjViewport出力", viewport), viewport_(viewport) {}

private:
    enum Item {
        Parent = 1012,
        Hidden = 1013,
        Captioned = 1014,
        FromFile = 1015,
        Initializer = 1017,
        Draggable = 1018,
        Tiled = 1043
    };

    Layout layout() override {
        return column(
            declaration("scobjViewport"), row("親指定(scobjViewport, scobjWIndow)", edit(Parent).grow()),
            row(group("領域", areaFields("配置座標(X, Y)")),
                group("属性", checkBox(Hidden, "非表示で作成"), checkBox(Captioned, "キャプション付き").disabled(),
                      checkBox(Draggable, "ドラッグ移動を許可する"))
                    .grow()),
            group("初期化", checkBox(FromFile, "ＣＧファイルで初期化する"),
                  checkBox(Tiled, "初期化ＣＧをタイルに並べる"),
                  row("ファイル名またはパレット番号", edit(Initializer).grow())),
            buttons());
    }

    void exchange() override {
        bind(Parent, viewport_.parent);
        bind(Draggable, viewport_.allowDrag);
        bindBit(Hidden, viewport_.flags, FCEditViewport::kHide);
        bindBit(Tiled, viewport_.flags, FCEditViewport::kTile);
        bindBit(FromFile, viewport_.flags, FCEditViewport::kInitFile);
        isChecked(FromFile) ? bind(Initializer, viewport_.initFile) : bind(Initializer, viewport_.palette);
    }

    FCString code() const override { return viewport_.emitViewportCode(); }

    FCEditViewport& viewport_;
};

}  // namespace

void runSnippetDialog(HWND owner, FCEditPrintArea& printArea) {
    PrintAreaDialog(printArea).doModal(owner);
}

void runSnippetDialog(HWND owner, FCEditViewport& viewport) {
    ViewportDialog(viewport).doModal(owner);
}
