// Main of the faulty-network suite: before anything else (no thread may exist
// yet) the process moves into a network namespace of its own, joined by a veth
// pair to the test peer's; then it runs as every other suite does.
#include <cstring>

#include "FaultyNetwork.h"
#include "TestMain.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    const bool made = !listing && faultnet::enter().isEmpty();
    testenv::runAllTests(argc, argv, [made] {
        if (made) faultnet::leave();
    });
}
