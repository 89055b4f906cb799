/*
 * A GoogleTest fixture that lets a test decide what the system version query returns, either a
 * packed number without error or a failure, by overriding the platform fact.
 */
#ifndef ZK_VERSION_ANSWER_TEST_H
#define ZK_VERSION_ANSWER_TEST_H

#include <zkplatform/system.h>

#include <gtest/gtest.h>

#include <cstdint>

// Each test answers the system version query itself and leaves no answer behind.
class zkVersionAnswerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Passing no answer removes the override, so a later test does not inherit this one's
        // version or failure.
        zkplatform::overrideSystemFact(zkplatform::kFactSystemVersion, std::nullopt);
    }

    static void answerVersion(int32_t packed)
    {
        zkplatform::overrideSystemFact(zkplatform::kFactSystemVersion,
                                       zkplatform::SystemFactAnswer{zkplatform::kFactNoError,
                                                                    packed});
    }

    static void failVersionQuery()
    {
        // The error field of -1 carries the failure; the 0 only fills the value field.
        zkplatform::overrideSystemFact(zkplatform::kFactSystemVersion,
                                       zkplatform::SystemFactAnswer{-1, 0});
    }
};

#endif
