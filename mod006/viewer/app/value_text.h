// How a reading reads in a graph window, the popup and the detail window: the time, and the value in its unit and
// colour.
#pragma once

#include "mod006/viewer/data/post.h"

/// A text and the colour entry it is printed in.
struct ColouredText {
    FCString text;
    int colour = 0;
};

/// "MM/DD hh:mm".
FCString readingTimeText(const UxTimeCore& time);
/// The value as graph windows and the popup print it; empty for units that show none.
ColouredText slotValueText(const MData& post, double value, bool english);
/// The message over a graph window's graph: the post's own status first, then its state, what its picture is last;
/// empty for none.
FCString slotStatusText(const MData& post, TextView pictureStatus, bool english);
/// One of the detail window's value lines, with the unit of its kind.
FCString formatted(const char* format, double value);
/// The value as the detail window prints it: a dose with its unit, a fraction in percent, or sieverts.
FCString detailValueText(const MData& post, double value, bool english);
/// Whether the detail window projects the post's readings over time: air dose rates and tap water do.
bool projectsDose(const MData& post);
/// The dose that the value gives over so many days: a dose rate all day long, tap water at 1.5 litres a day.
FCString projectionText(const MData& post, double value, double days, bool english);
