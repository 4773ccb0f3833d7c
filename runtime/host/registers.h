// The banks in which a scenario keeps its numbers and texts.
#pragma once

#include <vector>

#include "lib/core/text/string.h"

class FCSaveData {
public:
    virtual ~FCSaveData() = default;

    /// Both do nothing when the file is not open.
    virtual void store(FCFile& file) const = 0;
    virtual void restore(FCFile& file) = 0;
};

/// Stored as a tag, a 32-bit count and the values. Restoring takes the stored count; after a wrong tag or a damaged
/// record the bank and the file's position are as before.
template <class Value>
class RegisterBank : public FCSaveData {
public:
    void store(FCFile& file) const override;
    void restore(FCFile& file) override;

    /// Replaces the registers by empty ones. A count of 0 or less does nothing.
    void create(int count);
    /// A bad index is reported to the user, and stands for register 0.
    Value& item(int index);
    int count() const { return static_cast<int>(values.size()); }
    bool has(int index) const { return index >= 0 && index < count(); }

    std::vector<Value> values;
};

extern template class RegisterBank<int>;
extern template class RegisterBank<FCString>;
using FCReg = RegisterBank<int>;
using FCStrReg = RegisterBank<FCString>;
