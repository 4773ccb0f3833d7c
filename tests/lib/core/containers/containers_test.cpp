/*
 * Exercises the container classes with small literal values whose results can be worked out by
 * hand. Ownership is made visible by Mortal, which appends its letter to a shared string on
 * destruction, so one comparison shows which objects died and in what order. Lists, undo store,
 * vector, bit set and byte stream are tested independently of each other. In the tests that use
 * Mortal, the log is declared before the objects and containers that write to it, because their
 * destructors still need it.
 */
#include <gtest/gtest.h>

#include "lib/core/containers/bit_set.h"
#include "lib/core/containers/byte_stream.h"
#include "lib/core/containers/object_list.h"
#include "lib/core/containers/undo.h"
#include "lib/core/containers/value_list.h"
#include "lib/core/containers/vector.h"
#include "lib/core/text/text_records.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

/// Writes its name into a log when it is destroyed.
struct Mortal {
    Mortal(char name, std::string& log) : name(name), log(log) {}
    ~Mortal() { log += name; }

    char name;
    // Held by reference, so the string has to outlive the object: the destructor appends to it.
    std::string& log;
};

std::vector<int> valuesOf(const FCNList<int>& list) {
    return {list.begin(), list.end()};
}

TEST(ObjectList, DestroysOnlyWhatItOwns) {
    std::string log;
    Mortal guest('g', log);
    {
        // The calls build a, b, c, guest, r from head to tail: c goes in before guest and r lands
        // at the end. Removing r destroys it at once and makes guest the tail again.
        FCXList<Mortal> list;
        list.add(new Mortal('b', log), true);
        list.add(&guest, false);
        list.addHead(new Mortal('a', log), true);
        list.insertBefore(new Mortal('c', log), list.find(guest), true);
        auto* removed = list.add(std::make_unique<Mortal>('r', log));
        EXPECT_TRUE(list.remove(removed->item));
        EXPECT_FALSE(list.remove(nullptr));
        EXPECT_EQ(list.tail()->item, &guest);

        // The log stays at "r" across the move, so the nodes change hands without an object being
        // destroyed. When the block ends, the owned objects die from head to tail, and guest,
        // added with false, stays alive.
        const FCXList<Mortal> moved = std::move(list);
        EXPECT_EQ(moved.count(), 4);
        EXPECT_EQ(log, "r");
    }
    EXPECT_EQ(log, "rabc");
}

TEST(ObjectList, SortsStablyAndFindsByKey) {
    FCXSortableList<FCIdString> sorted;
    // Appending goes through a reference to the base list, so the order checked below arises only
    // if append still reaches the sorting list.
    FCXList<FCIdString>& list = sorted;
    for (const FCIdString& record : {FCIdString(5, "c"), {3, "b"}, {9, "e"}, {5, "d"}, {1, "a"}, {9, "f"}})
        list.append(new FCIdString(record), true);

    FCString order;
    for (const FCIdString* record : list)
        order += *record;
    // By id the records come out as 1a, 3b, 5c, 5d, 9e, 9f. The pairs with ids 5 and 9 spell the
    // right text only if equal ids keep their order of insertion.
    EXPECT_EQ(order, "abcdef");
    // The search compares ids alone and returns the first match: "other" finds "c", while id 4
    // finds nothing although a record with the text "a" exists.
    EXPECT_EQ(list.find({5, "other"})->item->view(), "c");
    EXPECT_FALSE(list.isValidNode(list.find({4, "a"})));
}

TEST(ValueList, IteratorStaysAtTheEnds) {
    FCNSortableList<int> list;
    EXPECT_EQ(FCNListIterator<int>(list).next(), nullptr);
    EXPECT_EQ(FCNListIterator<int>(list).previous(), nullptr);
    for (const int value : {3, 1, 3, 2, -1})
        list.add(value);
    // Two values of 3 were added, and remove takes out just one of them.
    list.remove(3);
    EXPECT_EQ(valuesOf(list), (std::vector{-1, 1, 2, 3}));

    FCNListIterator<int> iterator(list);
    // A new iterator steps back onto the last value. Running off the end leaves it there, so after
    // two failed calls of next, previous gives 2 and not 3 again.
    EXPECT_EQ(*iterator.previous(), 3);
    EXPECT_EQ(iterator.next(), nullptr);
    EXPECT_EQ(iterator.next(), nullptr);
    EXPECT_EQ(*iterator.previous(), 2);
}

TEST(ValueList, NodesMoveWithinTheList) {
    FCNQue<int> list;
    for (const int value : {1, 2, 3})
        list.add(value);
    auto* node = list.head();
    // With false the node is unlinked but not freed, which is what allows the same pointer to be
    // inserted again below.
    list.removeNode(node, false);
    EXPECT_FALSE(list.hasNode(node));
    list.insertNodeAfter(list.tail(), node);
    EXPECT_EQ(valuesOf(list), (std::vector{2, 3, 1}));
    // The visitor returns false at the value 1, and enumerate passes that on as its own result.
    EXPECT_FALSE(list.enumerate([](int* value) { return *value != 1; }));

    for (const int value : {2, 3, 1})
        EXPECT_EQ(list.pop(), value);
    EXPECT_EQ(list.pop(), std::nullopt);
    EXPECT_EQ(list.tail(), nullptr);
}

TEST(Undo, HandsStatesBackNewestFirst) {
    std::string log;
    UxUndo<Mortal> store;
    for (const char name : {'a', 'b'})
        store.pushUndo(std::make_unique<Mortal>(name, log));
    // The state b passes from the undo side to the redo side without being destroyed, so the log
    // is still empty.
    store.pushRedo(store.popUndo());
    EXPECT_EQ(log, "");
    // The popped pointer is a temporary, so b dies at the end of this statement. That puts it in
    // the log ahead of a, which clear destroys.
    EXPECT_EQ(store.popRedo()->name, 'b');
    EXPECT_EQ(store.popRedo(), nullptr);
    store.clear();
    EXPECT_EQ(log, "ba");
}

TEST(Vector, GrowsInStepsAndKeepsItsElements) {
    FCVector<int> vector;
    vector.init(8);
    vector.increase(7) = 42;
    EXPECT_EQ(vector.size(), 8);
    // Index 7 still fits the first 8 elements. Index 8 is the first that doesn't, and adds a whole
    // step of 8 while element 7 keeps its value.
    vector.increase(8);
    EXPECT_EQ(vector.size(), 16);
    EXPECT_EQ(vector[7], 42);
    EXPECT_THROW(vector.increase(0x7FFFFFFF), NotEnoughMemoryException);
}

TEST(BitSet, CountsFromTheTopBitAndStopsAtItsSize) {
    FCBit bits(33);
    for (unsigned index = 0; index < 10; ++index)
        bits.set(index);
    EXPECT_EQ(bits.findClear(3), 10);
    bits.clear(1);
    // Bits 0 to 9 fill the first byte and the top two bits of the second, giving 255 and 192.
    // Clearing bit 1 takes 64 from the first, leaving 191. The 33 bits are written as eight bytes.
    EXPECT_EQ(bits.toText(), "33,191,192,0,0,0,0,0,0");
    EXPECT_THROW(bits.get(33), OutOfBoundException);

    // Text with an empty, zero, negative or huge size is refused, and the set keeps its 33 bits.
    for (const char* refused : {"", "0,255", "-1", "2000000000"}) {
        bits.fromText(refused);
        EXPECT_EQ(bits.bitCount(), 33u) << refused;
    }
    // Nine bits are written as four bytes, so the surplus 77 is dropped. All nine bits are set,
    // and the zero bits stored behind them don't count as clear.
    bits.fromText("9,255,128,0,0,77");
    EXPECT_EQ(bits.toText(), "9,255,128,0,0");
    EXPECT_EQ(bits.findClear(), -1);
}

TEST(ByteStream, SavesChunksAcrossItsBlocks) {
    TempFolder folder;
    const char* path = folder.write("a", "old");
    UxByteStream stream;
    // Saving a stream that holds nothing leaves the existing file as it was.
    stream.saveTo(path);
    EXPECT_EQ(folder.read("a"), "old");

    std::string whole;
    for (const int length : {8192, 0, 1, 20000}) {
        std::string chunk;
        // The pattern repeats every 251 bytes, which fits no power of two, so a block that is
        // misplaced or written twice would change the text.
        for (int index = 0; index < length; ++index)
            chunk += static_cast<char>(index % 251);
        whole += chunk;
        // The result is the total length so far, not that of the chunk: 8192, 8192, 8193, 28193.
        EXPECT_EQ(stream.append(chunk.data(), length), std::ssize(whole));
    }
    stream.saveTo(path);
    EXPECT_EQ(folder.read("a"), whole);
}

}  // namespace
