/*
 * Checks SequenceScanner, which reads an animation text one step at a time. Each case sets a text
 * and calls next(), comparing the returned steps or the position and command left in state().
 * Letters give frame numbers from 0; -1 is a step without a new frame, -2 the end and -3 a
 * command.
 */
#include <gmock/gmock.h>

#include "runtime/display/sprites/sequence_scanner.h"

namespace {

using Offset = SequenceScanner::Offset;

TEST(SequenceScanner, DeliversSteps) {
    // <1> adds 26 to the letters after it. A count of 0 repeats without end, so D is never
    // reached, but an empty loop is skipped. The huge nested counts hold no steps and must not be
    // run through one by one.
    const struct {
        const char* text;
        bool stopAtEnd;
        std::vector<int> steps;
    } cases[] = {
        {"AB.c", false, {0, 1, -1, 2, 0}},
        {"<1>A2[BC]", false, {26, 27, 28, 27, 28, 26}},
        {"2[A3[B]C]", true, {0, 1, 1, 1, 2, 0, 1, 1, 1, 2, -2, -2}},
        {"A0[BC]D", true, {0, 1, 2, 1, 2, 1}},
        {"AB]C", true, {0, 1, 0, 1, 0}},
        {"ゾA", true, {-1, 0, -2}},  // the trail byte is "]"
        {"2[#2(1)]A", true, {-3, -3, 0, -2}},
        {"A(1,2", true, {0, -1, -2}},
        {"A{", false, {0, -1, 0}},
        {"A#1(5", true, {0, -3, -2}},
        {"0[]B", true, {1, -2}},
        {"", false, {-1, -1}},
        {"<1>", false, {-1, -1}},
        {"#1(5)", false, {-3, -1, -3, -1}},
        {"A0[#2]", true, {0, -3, -1, -3, -1}},
        {"2000000000[2000000000[<1>]]A", true, {26, -2}},
        {"< >B", true, {1, -2}},
    };
    for (const auto& c : cases) {
        SequenceScanner scanner;
        scanner.setText(c.text, c.stopAtEnd);
        std::vector<int> steps;
        // Asks for as many steps as expected, since a text that repeats has no end.
        while (steps.size() < c.steps.size())
            steps.push_back(scanner.next(false));
        EXPECT_EQ(steps, c.steps) << c.text;
    }
}

TEST(SequenceScanner, MovesOnFramesAndMovesOnly) {
    SequenceScanner scanner;
    scanner.setText("(10,+20)A{2,-1}B.B(,-5)", true);
    // {2,-1} moves at once and again with each later frame, but not on the pause. (,-5) keeps x at
    // 16, sets y and clears the offset.
    for (const Offset expected : {Offset{10, 20}, {10, 20}, {12, 19}, {14, 18}, {14, 18}, {16, 17}, {16, -5}}) {
        scanner.next(false);
        EXPECT_EQ(scanner.state().position, expected);
    }
    EXPECT_EQ(scanner.state().offset, Offset{});
    EXPECT_EQ(scanner.next(true), 1);
}

TEST(SequenceScanner, ReportsCommands) {
    const struct {
        const char* text;
        int command;
        std::array<int, 4> arguments;
    } cases[] = {{"#1(5)A", 1, {5}}, {"#3(1 2)A", 3, {1, 2}}, {"#3(1,2)A", 3, {1}}, {"#1(5)#2(7)A", 2, {7}}};
    for (const auto& c : cases) {
        SequenceScanner scanner;
        scanner.setText(c.text, true);
        // One call runs adjacent commands together, so the last case reports only command 2. A
        // comma ends the arguments, and unused ones must be 0.
        EXPECT_EQ(scanner.next(false), SequenceScanner::Command);
        EXPECT_EQ(scanner.state().command, c.command) << c.text;
        EXPECT_EQ(scanner.state().arguments, c.arguments) << c.text;
    }
}

}  // namespace
