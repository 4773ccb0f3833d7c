/*
 * Drives real list and tree controls inside a dialog that is also the test fixture. SetUp creates
 * the dialog, which builds its layout and then attaches the wrapper objects to the new windows, so
 * the tests can use them at once. One list stores its cells, the other asks a callback for them.
 * The tests act through the wrappers and read the results back.
 */
#include <gmock/gmock.h>

#include "lib/core/ui/dialog.h"
#include "lib/core/ui/list_view.h"
#include "lib/core/ui/tree_view.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"

namespace {

class Controls : public testing::Test, public LayoutDialog {
protected:
    enum Item { List = 100, Virtual, Tree };

    Controls() : LayoutDialog("一覧") {}
    void SetUp() override { create(nullptr); }

    Layout layout() override {
        return row(listView(List).pixels(402, 0).fixedWidth(), listView(Virtual).style(LVS_OWNERDATA), treeView(Tree));
    }
    void onInit() override {
        list.attach(hwnd, List);
        virtualList.attach(hwnd, Virtual);
        tree.attach(hwnd, Tree);
    }

    UxListViewControl list;
    UxListViewControl virtualList;
    FCTreeViewControl tree;
};

TEST_F(Controls, TheLastPercentColumnTakesTheRest) {
    // The empty definition ends the list, so "unused" is not inserted. The unit of the first
    // column holds for the next ones too: 25 gives 100 pixels, and the last column gets the 198
    // that remain instead of half of 402.
    EXPECT_EQ(list.insertColumns({{"a", 25, UxLVColumnDef::kPercent}, {"b", 25}, {"c", 50}, {}, {"unused", 9}}), 3);
    EXPECT_EQ(list.send(LVM_GETCOLUMNWIDTH, 1), 100);
    EXPECT_EQ(list.send(LVM_GETCOLUMNWIDTH, 2), 198);
}

TEST_F(Controls, CellsStayWithTheirRows) {
    list.enableCheckBoxes();
    list.enableGridLines();
    list.insertColumns({{"名前", 120}, {"番号", 60}, {"進行", 160}});
    FCString longText;
    for (int i = 0; i < 700; ++i)
        longText += "表";
    list.appendRow({longText, "0x10"}, 1);
    list.appendRow({"消す"}, 2);
    // This inserts a new row 0 and pushes the other two down, so the long text is now in row 1 and
    // deleteItem(2) below removes "消す".
    list.putItem(0, 0, "チ～", RGB(192, 0, 0), RGB(255, 255, 200), -1, 3);
    list.putCell(0, 2, {.type = UxLVCDATA::ProgressBar, .percent = 55});
    list.putCell(1, 2, {.type = UxLVCDATA::ProgressBar, .fixedText = "待機"});
    list.deleteItem(2);

    int number = 0;
    EXPECT_TRUE(list.itemInt(number, 1, 1));
    EXPECT_EQ(number, 16);
    EXPECT_FALSE(list.itemInt(number, 2, 1));
    EXPECT_EQ(list.itemText(1, 0), longText);
    EXPECT_EQ(list.cellData(1)->userData, 1);
    EXPECT_EQ(list.putItem(0, 3, "no such column"), 0);
    EXPECT_EQ(list.cellData(0)->userData, 3);
    // A null text and kNoColour leave those parts of the cell unchanged; the next two checks look
    // for the old text and text colour.
    EXPECT_TRUE(list.setCell(0, 0, nullptr, kNoColour, RGB(220, 255, 220)));
    EXPECT_EQ(list.findItem("チ", -1, true), 0);
    EXPECT_EQ(list.cellData(0)->textColour, RGB(192, 0, 0));

    list.checkAll();
    list.uncheckItem(0);
    EXPECT_TRUE(!list.isChecked(0) && list.isChecked(1));
    list.selectItem(1);
    EXPECT_THAT(list.selectedItems(), testing::ElementsAre(1));
    checkLayout(hwnd);

    list.reset();
    EXPECT_EQ(list.itemCount() + list.headerCount(), 0);
}

TEST_F(Controls, AVirtualListAsksForItsCells) {
    virtualList.insertColumns({{"行", 50}, {"内容", 100}});
    virtualList.setSource([](int item, int column, UxLVCDATA& cell) { cell.text.create("表%d-%d", item, column); });
    virtualList.setItemCount(100000);
    // No row was stored; the text comes from the source when it is asked for.
    EXPECT_EQ(virtualList.itemText(99999, 1), "表99999-1");
}

TEST_F(Controls, TheTreeKeepsACurrentItemAndFindsNumbers) {
    tree.insertRoot("空");
    const HTREEITEM top = tree.insertRoot("番号");
    // With a null parent the item goes under the current one, which is the item inserted last. So
    // "007" lands under top and "12" under "007".
    const HTREEITEM seven = tree.insertItem("007", nullptr);
    const HTREEITEM nested = tree.insertItem("12", nullptr);
    const HTREEITEM twelve = tree.insertAfter("0xC", seven);
    tree.insertAfter("", nullptr);
    const HTREEITEM zero = tree.insertAfter("00", nullptr);

    // "0xC" counts as 12 and is found before the "12" nested under "007".
    EXPECT_EQ(tree.findByNumber(12), twelve);
    // The item with an empty text does not pass for 0.
    EXPECT_EQ(tree.findByNumber(0), zero);
    EXPECT_EQ(tree.findChildByNumber(12, seven), nested);
    EXPECT_EQ(tree.findByNumber(5), nullptr);

    EXPECT_TRUE(tree.deleteItem(zero));
    EXPECT_FALSE(tree.deleteItem(nullptr));
    EXPECT_STREQ(tree.getItemText(top), "番号");
}

}  // namespace
