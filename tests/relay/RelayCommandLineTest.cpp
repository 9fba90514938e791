/*
 * Runs argument lists through ParseRelayCommandLine and checks the options it fills in and the
 * exact error text it returns, without starting a relay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RelayCommandLine.h"

namespace {

relay::RelayCommandLine Parse(std::vector<const char*> arguments) {
    // The parser takes the arguments as main gets them, so the program name has to come first.
    arguments.insert(arguments.begin(), "tandrelle-relay");
    return relay::ParseRelayCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace

TEST(RelayCommandLine, TheOperatorsOptionsAreReadAndBadValuesNamed) {
    // Covers both spellings, a value after a space and one after an equals sign; 4095 clients is
    // the highest count accepted, as 4096 is refused below.
    const relay::RelayCommandLine good =
        Parse({"--port", "7777", "--join-deadline", "2.5", "--max-per-address=3", "--metrics-port", "0",
               "--max-clients", "4095"});
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(good.options.port, 7777);
    EXPECT_DOUBLE_EQ(good.options.rooms.joinDeadlineSeconds, 2.5);
    EXPECT_EQ(good.options.maxPerAddress, 3u);
    EXPECT_EQ(good.options.metricsPort, std::optional<uint16_t>(0));
    EXPECT_EQ(good.options.maxClients, 4095u);
    EXPECT_FALSE(Parse({"--port", "1"}).options.metricsPort) << "no metrics unless asked for";

    const struct {
        std::vector<const char*> arguments;
        const char* error;
    } bad[] = {
        {{"--port", "1", "--join-deadline", "0.1"}, "--join-deadline needs seconds from 0.5 to 600"},
        {{"--port", "1", "--max-per-address", "0"}, "--max-per-address needs a whole number from 1 to 4095"},
        {{"--port", "1", "--metrics-port", "70000"}, "--metrics-port needs a whole number from 0 to 65535"},
        {{"--port", "1", "--max-clients", "4096"}, "--max-clients needs a whole number from 2 to 4095"},
        {{"--port", "1.5"}, "--port needs a whole number from 0 to 65535"},
        {{"--join-deadline", "3"}, "--port is required"},
    };
    // An empty error means success, so a refused value has to give its whole message, range
    // included.
    for (const auto& c : bad) EXPECT_EQ(Parse(c.arguments).error, c.error);
}
