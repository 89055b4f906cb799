#ifndef ZKSCRIPTHARNESS_H
#define ZKSCRIPTHARNESS_H

// A running interpreter with receivers that keep a copy of every statement they were
// handed, so tests can read what reached them and with which types.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zkAssign.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLocalization.h"
#include "zkOutput.h"
#include "zkScript_OLD.h"
#include "zkUserSettings.h"
#include "zkView.h"

struct zkReceivedArgument {
    bool empty = true;
    long items = 0;
    std::wstring text;
    double number = 0.0;
    bool shortArray = false;
    bool longArray = false;
    bool floatArray = false;
    bool doubleArray = false;
    std::wstring aux;
    std::vector<double> elements;
    // The elements read as texts, for lists of texts.
    std::vector<std::wstring> texts;
};

struct zkReceivedStatement {
    long fnIndex = -1;
    std::vector<zkReceivedArgument> arguments;
};

inline zkReceivedStatement zkCopyStatement(const zkAssign* record)
{
    zkReceivedStatement copy;
    copy.fnIndex = record->getFnIndex();
    for (long i = 0; i < record->getNumOfArguments(); ++i) {
        zkReceivedArgument argument;
        argument.empty = record->isEmpty(i);
        argument.items = record->getNumOfItems(i);
        argument.text = record->getString(i);
        argument.number = record->getDouble(i);
        argument.shortArray = record->getShortArray(i) != nullptr;
        argument.longArray = record->getLongArray(i) != nullptr;
        argument.floatArray = record->getFloatArray(i) != nullptr;
        argument.doubleArray = record->getDoubleArray(i) != nullptr;
        argument.aux = record->getAuxData(i);
        for (long n = 0; n < argument.items; ++n)
            argument.elements.push_back(record->getNthDouble(i, n));
        for (long n = 0; n < argument.items; ++n)
            argument.texts.push_back(record->getNthString(i, n));
        copy.arguments.push_back(argument);
    }
    return copy;
}

// A view that records every statement; the drawing and view frames it hands on to the
// real view, every other statement it only keeps.
class zkRecordingView : public zkView {
public:
    using zkView::zkView;
    std::vector<zkReceivedStatement> received;

    zkView* assign(zkAssign* statement) override
    {
        received.push_back(zkCopyStatement(statement));
        switch (statement->getFnIndex()) {
        case zkFunction::kOpenDrawing:
        case zkFunction::kOpenView:
        case zkFunction::kCloseView:
            return zkView::assign(statement);
        default:
            return this;
        }
    }

    const zkReceivedStatement& last() const { return received.back(); }
};

class zkRecordingOutput : public zkOutput {
public:
    std::vector<zkReceivedStatement> received;

    void setUp(const zkDrawingSpecs*) override {}
    void reset() override {}
    void write(zkLayerManager*) override {}
    void assign(zkAssign* statement) override { received.push_back(zkCopyStatement(statement)); }
};

// The statement as the second line of a script that opens a drawing first.
inline std::wstring zkInDrawing(const std::wstring& statement)
{
    return L"OpenDrawing(300;200)\n" + statement;
}

// The statement with the given head and n copies of the tail after it, closed.
inline std::wstring zkRepeated(const std::wstring& head, int n, const std::wstring& tail)
{
    std::wstring text = head;
    for (int i = 0; i < n; ++i)
        text += tail;
    return text + L")";
}

struct zkScriptHarness {
    zkUserSettings settings;
    zkDrawingSpecs specs;
    zkRecordingView view{&settings};
    zkRecordingOutput output;
    zkScript_OLD script{&settings, &specs, &view, &output};

    // The code of the run's error, 0 when it ran through.
    short run(const std::wstring& text)
    {
        script.tokenize(text);
        return script.getError()->getErrorCode();
    }

    // The whole message at the script-part detail level, code first.
    std::wstring message(short language = zkLocalization::kLanguageIDEnglishUS) const
    {
        return script.getError()->getErrorMessage(language, L"13");
    }

    // Whether the message shows this excerpt as its own line.
    bool showsExcerpt(const std::wstring& excerpt) const
    {
        return message().find(L"\n" + excerpt + L"\n") != std::wstring::npos;
    }
};

// A statement after OpenDrawing that fails with its code and the excerpt it shows.
struct zkExcerptCase {
    std::wstring statement;
    short code;
    std::wstring excerpt;
};

inline void zkExpectExcerpts(const std::vector<zkExcerptCase>& cases)
{
    for (const zkExcerptCase& c : cases) {
        zkScriptHarness h;
        EXPECT_EQ(h.run(zkInDrawing(c.statement)), c.code)
            << c.statement << L" " << h.message();
        EXPECT_TRUE(h.showsExcerpt(c.excerpt)) << c.statement << L" -> " << h.message();
    }
}

// A statement after OpenDrawing and the code of its run (0 when it runs through).
struct zkCodeCase {
    std::wstring statement;
    short code;
};

inline void zkExpectCodes(const std::vector<zkCodeCase>& cases)
{
    for (const zkCodeCase& c : cases) {
        zkScriptHarness h;
        EXPECT_EQ(h.run(zkInDrawing(c.statement)), c.code)
            << c.statement.substr(0, 60) << L" " << h.message();
    }
}

#endif
