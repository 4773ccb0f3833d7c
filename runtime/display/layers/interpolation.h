// Values that move from a start to an end along a curve.
#pragma once

#include "lib/core/system/geometry.h"

/// Any other number acts as Linear.
enum class Curve { Stored = -1, Linear = 0, Square = 1, SquareRoot = 2, Logarithm = 3 };

/// The unit of time is the caller's.
class UxCalcData {
public:
    virtual ~UxCalcData() = default;

    /// Sets the value for the time `t`.
    virtual void calc(unsigned t, Curve along = Curve::Stored) = 0;

    /// How much of `delta` is covered at `t` of `total`.
    static int step(Curve along, int delta, unsigned t, unsigned total);
    static int interpolate(Curve along, int from, int to, unsigned t0, unsigned t1, unsigned t);

    unsigned duration = 0;
    Curve curve = Curve::Linear;

protected:
    Curve resolve(Curve along) const { return along < Curve::Linear ? curve : along; }
};

class UxIntData : public UxCalcData {
public:
    /// At rest at this value.
    void set(int value);
    /// Leaves `current` alone while the two ends are equal.
    void calc(unsigned t, Curve along = Curve::Stored) override;

    int current = 0;
    int from = 0;
    int to = 0;
};

/// A rectangle of a picture and the place where it is shown. Each moves only while both of its ends are not empty.
class UxAreaData : public UxCalcData {
public:
    /// At rest. A size of 0 or less, on either axis, is the source's.
    void set(FCPoint anchor, const FCRect& sourceRect, FCPoint topLeft, FCSize size);
    /// Moves the destination together with its two ends.
    void moveTo(int x, int y);
    void calc(unsigned t, Curve along = Curve::Stored) override;
    /// Since the last drawing.
    bool geometryChanged() const { return source != lastSource || destination != lastDestination; }

    FCRect source;
    FCRect destination;
    FCRect previousDestination;  ///< before the last `calc`
    FCRect movedFrom;            ///< before the last `moveTo`
    FCRect lastSource;           ///< at the last drawing
    FCRect lastDestination;
    FCPoint point;  ///< kept for the scenario side
    FCRect sourceFrom;
    FCRect sourceTo;
    FCRect destinationFrom;
    FCRect destinationTo;
};
