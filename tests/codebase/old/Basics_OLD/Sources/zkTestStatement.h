#ifndef ZKTESTSTATEMENT_H
#define ZKTESTSTATEMENT_H

// Builds statement records the way the interpreter hands them over: an empty argument
// is an entry without value, a list of numbers one float-array argument.

#include <initializer_list>
#include <memory>
#include <vector>

#include "zkAssign.h"
#include "zkFunction.h"
#include "zkUserSettings.h"

struct zkTestStatement {
    zkUserSettings settings;
    std::unique_ptr<zkAssign> record;

    explicit zkTestStatement(long fnIndex, std::initializer_list<std::vector<float>> arguments = {},
                             long offset = 0)
        : record(std::make_unique<zkAssign>(&settings, fnIndex))
    {
        for (const std::vector<float>& a : arguments)
            add(a);
        record->setArgumentOffset(offset);
    }

    void add(const std::vector<float>& argument)
    {
        if (argument.empty())
            record->addVoid();
        else
            record->addFloatArray(long(argument.size()), argument.data());
    }

    zkAssign* get() { return record.get(); }
};

#endif
